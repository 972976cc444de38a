#pragma once

#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One kind of medal, with its exchange shop.
struct DTOExchangeTicket {
    std::int32_t id = 0;
    std::int32_t ascOrder = 0;
    std::string name{};
    std::int32_t upperLimit = 0;
    std::string startAt{};
    std::string endAt{};
    std::string description{};

    bool operator==(const DTOExchangeTicket&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOExchangeTicket> {
    using R = ::DTO::DTOExchangeTicket;
    static constexpr std::string_view NAME = "DTO.DTOExchangeTicket";
    static constexpr std::uint32_t SIZE = 652;
    static constexpr std::array<FieldInfo<R>, 7> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("ascOrder", 4, &R::ascOrder),
        TextField("name", 8, 64, &R::name),
        Int32Field("upperLimit", 72, &R::upperLimit),
        TextField("startAt", 76, 32, &R::startAt),
        TextField("endAt", 108, 32, &R::endAt),
        TextField("description", 140, 512, &R::description),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOExchangeTicket>(),
              "DTOExchangeTicket: 652 bytes of fields back to back");
