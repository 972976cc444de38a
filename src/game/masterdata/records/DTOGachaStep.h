#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One draw option of a "Step" gacha.
struct DTOGachaStep {
    std::int32_t id = 0;
    std::string description{};
    std::int32_t times = 0;
    std::int32_t bundleId = 0;
    std::int32_t specialBundleId = 0;
    std::int32_t isPaid = 0;
    std::int32_t price = 0;
    std::int32_t ticketId = 0;
    std::int32_t addGachaPoint = 0;
    std::int32_t isDaily = 0;
    std::int32_t numberLimit = 0;
    std::int32_t step = 0;

    // The step of a step-up gacha the player stands at: 1 plus the draw counts of the options with a
    // step of 1 or more, but at most the highest step of the file (and at least 1).
    static std::int32_t CurrentStep(const std::vector<DTOGachaStep>& options,
                                    const std::function<std::int32_t(const DTOGachaStep&)>& drawCount);
    // Offered at that step: its own step or every step (0).
    bool OfferedAt(std::int32_t currentStep) const { return step == 0 || step == currentStep; }

    bool operator==(const DTOGachaStep&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOGachaStep> {
    using R = ::DTO::DTOGachaStep;
    static constexpr std::string_view NAME = "DTO.DTOGachaStep";
    static constexpr std::uint32_t SIZE = 172;
    static constexpr std::array<FieldInfo<R>, 12> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("description", 4, 128, &R::description),
        Int32Field("times", 132, &R::times),
        Int32Field("bundleId", 136, &R::bundleId),
        Int32Field("specialBundleId", 140, &R::specialBundleId),
        Int32Field("isPaid", 144, &R::isPaid),
        Int32Field("price", 148, &R::price),
        Int32Field("ticketId", 152, &R::ticketId),
        Int32Field("addGachaPoint", 156, &R::addGachaPoint),
        Int32Field("isDaily", 160, &R::isDaily),
        Int32Field("numberLimit", 164, &R::numberLimit),
        Int32Field("step", 168, &R::step),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOGachaStep>(),
              "DTOGachaStep: 172 bytes of fields back to back");
