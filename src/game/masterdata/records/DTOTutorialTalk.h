/*
 * Holds one talk step with five numbered character slots and maps it to a 376-byte record. Each
 * slot is a pair of members, charaId and motionId, which the two accessors select by the same slot
 * number. The layout lists the columns in file order, the pairs side by side.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One step of a tutorial talk sequence.
struct DTOTutorialTalk {
    std::int32_t id = 0;
    std::string name{};
    // The column name is a separate string in FIELDS, so renaming this member would leave the
    // column's name as it is.
    std::string meessage{};
    std::int32_t charaId1 = 0;
    std::int32_t motionId1 = 0;
    std::int32_t charaId2 = 0;
    std::int32_t motionId2 = 0;
    std::int32_t charaId3 = 0;
    std::int32_t motionId3 = 0;
    std::int32_t charaId4 = 0;
    std::int32_t motionId4 = 0;
    std::int32_t charaId5 = 0;
    std::int32_t motionId5 = 0;
    float showTime = 0.0f;
    std::string uiEvent{};
    std::int32_t focus = 0;
    std::string focusType{};
    std::int32_t active = 0;

    // Slot numbers run from 1 to this value inclusive, as in the accessors below.
    static constexpr int CHARA_ID_MAX = 5;
    static constexpr int MOTION_ID_MAX = 5;

    // charaId1 to charaId5 by number; any other number gives 0.
    std::int32_t CharaId(int n) const {
        // Listed in slot order, since the place in the list gives the number: CharaId(2) reads
        // charaId2, and MotionId(2) gives the motion of the same slot.
        static constexpr std::array COLUMNS{&DTOTutorialTalk::charaId1, &DTOTutorialTalk::charaId2,
                                            &DTOTutorialTalk::charaId3, &DTOTutorialTalk::charaId4,
                                            &DTOTutorialTalk::charaId5};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // motionId1 to motionId5 by number; any other number gives 0.
    std::int32_t MotionId(int n) const {
        static constexpr std::array COLUMNS{&DTOTutorialTalk::motionId1, &DTOTutorialTalk::motionId2,
                                            &DTOTutorialTalk::motionId3, &DTOTutorialTalk::motionId4,
                                            &DTOTutorialTalk::motionId5};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // showTime is compared as a float, exactly and without tolerance; a NaN there makes a row
    // unequal even to itself.
    bool operator==(const DTOTutorialTalk&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTutorialTalk> {
    using R = ::DTO::DTOTutorialTalk;
    static constexpr std::string_view NAME = "DTO.DTOTutorialTalk";
    static constexpr std::uint32_t SIZE = 376;
    // A pair takes 8 bytes, so slot n has charaId at 292 + 8 * (n - 1) and motionId 4 bytes later:
    // 316 and 320 for slot 4. The pairs end at 332, where the only float column begins.
    static constexpr std::array<FieldInfo<R>, 18> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 32, &R::name),
        TextField("meessage", 36, 256, &R::meessage),
        Int32Field("charaId1", 292, &R::charaId1),
        Int32Field("motionId1", 296, &R::motionId1),
        Int32Field("charaId2", 300, &R::charaId2),
        Int32Field("motionId2", 304, &R::motionId2),
        Int32Field("charaId3", 308, &R::charaId3),
        Int32Field("motionId3", 312, &R::motionId3),
        Int32Field("charaId4", 316, &R::charaId4),
        Int32Field("motionId4", 320, &R::motionId4),
        Int32Field("charaId5", 324, &R::charaId5),
        Int32Field("motionId5", 328, &R::motionId5),
        Float32Field("showTime", 332, &R::showTime),
        TextField("uiEvent", 336, 16, &R::uiEvent),
        Int32Field("focus", 352, &R::focus),
        TextField("focusType", 356, 16, &R::focusType),
        Int32Field("active", 372, &R::active),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTutorialTalk>(),
              "DTOTutorialTalk: 376 bytes of fields back to back");
