/*
 * Defines a stage record of 45 columns and the layout of its 656-byte row. The row repeats two
 * groups three times, one for characters and one for missions, and each repeated column is a
 * member of its own. The layout table ties those members to byte offsets, while the numbered
 * accessors let callers loop over a group without naming each member. The accessors only read the
 * record and keep no state, so they can be called in any order and reflect the members' current
 * values.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// An event stage.
struct DTOQuestEventStage {
    std::int32_t id = 0;
    std::int32_t chapterId = 0;
    std::int32_t storyId = 0;
    std::string title{};
    std::string placeName{};
    std::string placeTheme{};
    std::string actionName{};
    std::int32_t cost = 0;
    std::int32_t turnLimit = 0;
    // Three character slots of id, attribute and texture id follow. The row stores them slot by
    // slot, 12 bytes apart, so charaId n sits at 276 + 12 * (n - 1), which is 300 for slot 3. The
    // same n must go to CharaId, CharaAttribute and CharaTextureId to get values of one slot.
    std::int32_t charaId1 = 0;
    std::int32_t charaAttribute1 = 0;
    std::int32_t charaTextureId1 = 0;
    std::int32_t charaId2 = 0;
    std::int32_t charaAttribute2 = 0;
    std::int32_t charaTextureId2 = 0;
    std::int32_t charaId3 = 0;
    std::int32_t charaAttribute3 = 0;
    std::int32_t charaTextureId3 = 0;
    std::int32_t maxSynchronize = 0;
    std::int32_t experienceUser = 0;
    std::int32_t experienceCard = 0;
    std::int32_t experienceChara = 0;
    std::int32_t experienceCharaBonus = 0;
    std::int32_t liveAttribute = 0;
    std::int32_t liveScore = 0;
    float chanceRate = 0.0f;
    std::int32_t rewardTrainingPoint = 0;
    std::int32_t rewardEventPoint = 0;
    std::int32_t battleRate = 0;
    std::int32_t rewardJewelId = 0;
    std::int32_t rewardMissionId = 0;
    // Three mission slots of id, value, condition and continuation follow. A slot takes 4 + 4 + 64
    // + 4 = 76 bytes, so missionId n sits at 364 + 76 * (n - 1), which is 516 for slot 3.
    std::int32_t missionId1 = 0;
    std::int32_t missionValue1 = 0;
    std::string missionCondition1{};
    std::int32_t missionContinuation1 = 0;
    std::int32_t missionId2 = 0;
    std::int32_t missionValue2 = 0;
    std::string missionCondition2{};
    std::int32_t missionContinuation2 = 0;
    std::int32_t missionId3 = 0;
    std::int32_t missionValue3 = 0;
    std::string missionCondition3{};
    std::int32_t missionContinuation3 = 0;
    // The period is held as text and takes no part in the accessors below; a caller has to
    // interpret it before comparing it with a clock.
    std::string startAt{};
    std::string endAt{};

    // These are the highest valid slot numbers, not exclusive bounds: a loop runs from 1 up to and
    // including 3. The accessors do not read them, so adding a slot means changing the constant,
    // the COLUMNS table, the members and the layout together.
    static constexpr int CHARA_ID_MAX = 3;
    static constexpr int CHARA_ATTRIBUTE_MAX = 3;
    static constexpr int CHARA_TEXTURE_ID_MAX = 3;
    static constexpr int MISSION_ID_MAX = 3;
    static constexpr int MISSION_VALUE_MAX = 3;
    static constexpr int MISSION_CONDITION_MAX = 3;
    static constexpr int MISSION_CONTINUATION_MAX = 3;

    // charaId1 to charaId3 by number; any other number gives 0.
    std::int32_t CharaId(int n) const {
        // The table order gives the slot number. Deduction of the std::array type needs all
        // entries to be pointers to members of one type, so a text column could not be mixed in.
        static constexpr std::array COLUMNS{&DTOQuestEventStage::charaId1, &DTOQuestEventStage::charaId2,
                                            &DTOQuestEventStage::charaId3};
        // The 1 is the number of the first column, so n = 1 reads charaId1 and n = 3 reads
        // charaId3. A result of 0 does not tell a stored 0 from a number out of range.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // charaAttribute1 to charaAttribute3 by number; any other number gives 0.
    std::int32_t CharaAttribute(int n) const {
        static constexpr std::array COLUMNS{&DTOQuestEventStage::charaAttribute1,
                                            &DTOQuestEventStage::charaAttribute2,
                                            &DTOQuestEventStage::charaAttribute3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // charaTextureId1 to charaTextureId3 by number; any other number gives 0.
    std::int32_t CharaTextureId(int n) const {
        static constexpr std::array COLUMNS{&DTOQuestEventStage::charaTextureId1,
                                            &DTOQuestEventStage::charaTextureId2,
                                            &DTOQuestEventStage::charaTextureId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // missionId1 to missionId3 by number; any other number gives 0.
    std::int32_t MissionId(int n) const {
        // These ids belong to the stage's mission slots; rewardMissionId is a separate single
        // column and cannot be reached by number.
        static constexpr std::array COLUMNS{&DTOQuestEventStage::missionId1, &DTOQuestEventStage::missionId2,
                                            &DTOQuestEventStage::missionId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // missionValue1 to missionValue3 by number; any other number gives 0.
    std::int32_t MissionValue(int n) const {
        static constexpr std::array COLUMNS{&DTOQuestEventStage::missionValue1,
                                            &DTOQuestEventStage::missionValue2,
                                            &DTOQuestEventStage::missionValue3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // missionCondition1 to missionCondition3 by number; any other number gives the empty text.
    const std::string& MissionCondition(int n) const {
        // These entries point to std::string members, which is why the fallback here is a text and
        // not 0.
        static constexpr std::array COLUMNS{&DTOQuestEventStage::missionCondition1,
                                            &DTOQuestEventStage::missionCondition2,
                                            &DTOQuestEventStage::missionCondition3};
        // The result is passed on by reference, not copied, so a caller that needs the text for
        // longer than this record lives should make its own copy.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // missionContinuation1 to missionContinuation3 by number; any other number gives 0.
    std::int32_t MissionContinuation(int n) const {
        static constexpr std::array COLUMNS{&DTOQuestEventStage::missionContinuation1,
                                            &DTOQuestEventStage::missionContinuation2,
                                            &DTOQuestEventStage::missionContinuation3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // Compares all 45 data members in the order of declaration, chanceRate exactly as a float; the
    // static constants take no part.
    bool operator==(const DTOQuestEventStage&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestEventStage> {
    using R = ::DTO::DTOQuestEventStage;
    static constexpr std::string_view NAME = "DTO.DTOQuestEventStage";
    static constexpr std::uint32_t SIZE = 656;
    // Each offset is the sum of the widths before it, so a column inserted in the middle moves all
    // later offsets and raises both the count and SIZE. The 36 numeric columns take 144 bytes, the
    // seven 64-byte texts 448 and the two period texts 64, together 656.
    static constexpr std::array<FieldInfo<R>, 45> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("chapterId", 4, &R::chapterId),
        Int32Field("storyId", 8, &R::storyId),
        TextField("title", 12, 64, &R::title),
        TextField("placeName", 76, 64, &R::placeName),
        TextField("placeTheme", 140, 64, &R::placeTheme),
        TextField("actionName", 204, 64, &R::actionName),
        Int32Field("cost", 268, &R::cost),
        Int32Field("turnLimit", 272, &R::turnLimit),
        Int32Field("charaId1", 276, &R::charaId1),
        Int32Field("charaAttribute1", 280, &R::charaAttribute1),
        Int32Field("charaTextureId1", 284, &R::charaTextureId1),
        Int32Field("charaId2", 288, &R::charaId2),
        Int32Field("charaAttribute2", 292, &R::charaAttribute2),
        Int32Field("charaTextureId2", 296, &R::charaTextureId2),
        Int32Field("charaId3", 300, &R::charaId3),
        Int32Field("charaAttribute3", 304, &R::charaAttribute3),
        Int32Field("charaTextureId3", 308, &R::charaTextureId3),
        Int32Field("maxSynchronize", 312, &R::maxSynchronize),
        Int32Field("experienceUser", 316, &R::experienceUser),
        Int32Field("experienceCard", 320, &R::experienceCard),
        Int32Field("experienceChara", 324, &R::experienceChara),
        Int32Field("experienceCharaBonus", 328, &R::experienceCharaBonus),
        Int32Field("liveAttribute", 332, &R::liveAttribute),
        Int32Field("liveScore", 336, &R::liveScore),
        Float32Field("chanceRate", 340, &R::chanceRate),
        Int32Field("rewardTrainingPoint", 344, &R::rewardTrainingPoint),
        Int32Field("rewardEventPoint", 348, &R::rewardEventPoint),
        Int32Field("battleRate", 352, &R::battleRate),
        Int32Field("rewardJewelId", 356, &R::rewardJewelId),
        Int32Field("rewardMissionId", 360, &R::rewardMissionId),
        Int32Field("missionId1", 364, &R::missionId1),
        Int32Field("missionValue1", 368, &R::missionValue1),
        TextField("missionCondition1", 372, 64, &R::missionCondition1),
        Int32Field("missionContinuation1", 436, &R::missionContinuation1),
        Int32Field("missionId2", 440, &R::missionId2),
        Int32Field("missionValue2", 444, &R::missionValue2),
        TextField("missionCondition2", 448, 64, &R::missionCondition2),
        Int32Field("missionContinuation2", 512, &R::missionContinuation2),
        Int32Field("missionId3", 516, &R::missionId3),
        Int32Field("missionValue3", 520, &R::missionValue3),
        TextField("missionCondition3", 524, 64, &R::missionCondition3),
        Int32Field("missionContinuation3", 588, &R::missionContinuation3),
        TextField("startAt", 592, 32, &R::startAt),
        TextField("endAt", 624, 32, &R::endAt),
    }};
};

// The check runs at compile time, so a gap or overlap between columns stops the build instead of
// shifting values when rows are read.
static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestEventStage>(),
              "DTOQuestEventStage: 656 bytes of fields back to back");
