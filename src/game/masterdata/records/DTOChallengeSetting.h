#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Time/DateTime.h"
#include "Time/TimeSpan.h"
#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One step of a challenge.
struct DTOChallengeSetting {
    std::int32_t id = 0;
    std::int32_t challengeContentId = 0;
    std::string condition{};
    std::int32_t value = 0;
    std::int32_t assetId1 = 0;
    std::int32_t referenceId1 = 0;
    std::int32_t assetNumber1 = 0;
    std::int32_t assetId2 = 0;
    std::int32_t referenceId2 = 0;
    std::int32_t assetNumber2 = 0;
    std::int32_t assetId3 = 0;
    std::int32_t referenceId3 = 0;
    std::int32_t assetNumber3 = 0;

    static constexpr int ASSET_ID_MAX = 3;
    static constexpr int REFERENCE_ID_MAX = 3;
    static constexpr int ASSET_NUMBER_MAX = 3;

    // assetId1 to assetId3 by number; any other number gives 0.
    std::int32_t AssetId(int n) const {
        static constexpr std::array COLUMNS{&DTOChallengeSetting::assetId1, &DTOChallengeSetting::assetId2,
                                            &DTOChallengeSetting::assetId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // referenceId1 to referenceId3 by number; any other number gives 0.
    std::int32_t ReferenceId(int n) const {
        static constexpr std::array COLUMNS{&DTOChallengeSetting::referenceId1,
                                            &DTOChallengeSetting::referenceId2,
                                            &DTOChallengeSetting::referenceId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // assetNumber1 to assetNumber3 by number; any other number gives 0.
    std::int32_t AssetNumber(int n) const {
        static constexpr std::array COLUMNS{&DTOChallengeSetting::assetNumber1,
                                            &DTOChallengeSetting::assetNumber2,
                                            &DTOChallengeSetting::assetNumber3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // A condition holding "-" is a window of the day, "H:M-H:M"; an hour above 23 reads as 23:59:59.
    // Absent for any other condition and for a window that does not read as two times.
    struct DayWindow {
        Engine::TimeSpan start;
        Engine::TimeSpan end;
    };
    static std::optional<DayWindow> WindowOf(std::string_view condition);
    // Whether the step's window holds the time of day of `gameNow`, both bounds included; false
    // for a step without a window.
    bool WindowHolds(Engine::DateTime gameNow) const;

    enum class State { Ready, InProgress, Received };
    // The challenge list's order of one challenge's steps: by id, then the steps whose reward is
    // ready, those in progress and those received.
    static std::vector<DTOChallengeSetting> OrderForList(
        std::vector<DTOChallengeSetting> steps,
        const std::function<State(const DTOChallengeSetting&)>& stateOf);
    // The step shown for a content that shows one step at a time: the steps ordered by condition read
    // as a whole number (0 when it is not one) and then by value; of them the first ready one, else
    // the first in progress, else the last received. Absent without steps.
    static std::optional<DTOChallengeSetting> ShownStep(
        std::vector<DTOChallengeSetting> steps,
        const std::function<State(const DTOChallengeSetting&)>& stateOf);
    // The beginner challenge's current step, its steps numbered 1, 2, 3 ...: the one after the last
    // step whose reward was received (that step itself when it is the last), 1 when none was.
    static std::int32_t BeginnerCurrentStep(const std::vector<DTOChallengeSetting>& steps,
                                            const std::function<bool(const DTOChallengeSetting&)>& received);

    bool operator==(const DTOChallengeSetting&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOChallengeSetting> {
    using R = ::DTO::DTOChallengeSetting;
    static constexpr std::string_view NAME = "DTO.DTOChallengeSetting";
    static constexpr std::uint32_t SIZE = 112;
    static constexpr std::array<FieldInfo<R>, 13> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("challengeContentId", 4, &R::challengeContentId),
        TextField("condition", 8, 64, &R::condition),
        Int32Field("value", 72, &R::value),
        Int32Field("assetId1", 76, &R::assetId1),
        Int32Field("referenceId1", 80, &R::referenceId1),
        Int32Field("assetNumber1", 84, &R::assetNumber1),
        Int32Field("assetId2", 88, &R::assetId2),
        Int32Field("referenceId2", 92, &R::referenceId2),
        Int32Field("assetNumber2", 96, &R::assetNumber2),
        Int32Field("assetId3", 100, &R::assetId3),
        Int32Field("referenceId3", 104, &R::referenceId3),
        Int32Field("assetNumber3", 108, &R::assetNumber3),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOChallengeSetting>(),
              "DTOChallengeSetting: 112 bytes of fields back to back");
