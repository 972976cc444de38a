#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One gacha as offered on the gacha page.
struct DTOGacha {
    std::int32_t id = 0;
    std::int32_t ascOrder = 0;
    std::string type{};
    std::string name{};
    std::string description{};
    std::string attention{};
    std::int32_t mainCardId = 0;
    std::string effect{};
    std::int32_t isTermHidden = 0;
    std::string startAt{};
    std::string endAt{};

    bool operator==(const DTOGacha&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOGacha> {
    using R = ::DTO::DTOGacha;
    static constexpr std::string_view NAME = "DTO.DTOGacha";
    static constexpr std::uint32_t SIZE = 1008;
    static constexpr std::array<FieldInfo<R>, 11> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("ascOrder", 4, &R::ascOrder),
        TextField("type", 8, 64, &R::type),
        TextField("name", 72, 64, &R::name),
        TextField("description", 136, 256, &R::description),
        TextField("attention", 392, 512, &R::attention),
        Int32Field("mainCardId", 904, &R::mainCardId),
        TextField("effect", 908, 32, &R::effect),
        Int32Field("isTermHidden", 940, &R::isTermHidden),
        TextField("startAt", 944, 32, &R::startAt),
        TextField("endAt", 976, 32, &R::endAt),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOGacha>(), "DTOGacha: 1008 bytes of fields back to back");
