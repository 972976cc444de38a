/*
 * Defines a stage record of 46 columns and the layout of its 660-byte row. Three character slots
 * and three mission slots are spread over separately named members; the layout table gives each
 * its byte offset, and the accessors turn a slot number into the matching member. The record has
 * the same columns as DTOQuestEventStage plus overLayerSd, yet the two types are unrelated in
 * code, so a change to the common columns has to be made in both. Offsets differ as well, so a row
 * of one cannot be read with the layout of the other.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One practice stage.
struct DTOQuestMain {
    std::int32_t id = 0;
    std::int32_t chapterId = 0;
    std::int32_t storyId = 0;
    std::string title{};
    std::string placeName{};
    std::string placeTheme{};
    std::string actionName{};
    std::int32_t cost = 0;
    std::int32_t turnLimit = 0;
    // This column has no counterpart in DTOQuestEventStage. It sits at 276, so everything after it
    // lies 4 bytes further on than there: charaId1 is at 280 instead of 276.
    std::int32_t overLayerSd = 0;
    // The character slots are stored one after another, 12 bytes each: charaId n is at 280 + 12 *
    // (n - 1), so slot 2 starts at 292. Values read with different slot numbers do not belong
    // together.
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
    // A mission slot takes 76 bytes, 64 of them for the condition text: missionId n is at 368 + 76
    // * (n - 1), so slot 2 starts at 444 and slot 3 at 520.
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
    std::string startAt{};
    std::string endAt{};

    // All seven limits are 3 and inclusive, since slots are numbered from 1. They are separate
    // constants, one per accessor, and nothing here ties them to the length of the COLUMNS tables,
    // so both must be kept in step by hand.
    static constexpr int CHARA_ID_MAX = 3;
    static constexpr int CHARA_ATTRIBUTE_MAX = 3;
    static constexpr int CHARA_TEXTURE_ID_MAX = 3;
    static constexpr int MISSION_ID_MAX = 3;
    static constexpr int MISSION_VALUE_MAX = 3;
    static constexpr int MISSION_CONDITION_MAX = 3;
    static constexpr int MISSION_CONTINUATION_MAX = 3;

    // charaId1 to charaId3 by number; any other number gives 0.
    std::int32_t CharaId(int n) const {
        // Pointers to members are used because the three columns are not adjacent in the struct:
        // attribute and texture id lie between them, so stepping from charaId1 would not reach
        // charaId2.
        static constexpr std::array COLUMNS{&DTOQuestMain::charaId1, &DTOQuestMain::charaId2,
                                            &DTOQuestMain::charaId3};
        // Numbering starts at 1 to match the member names, unlike WeekdayFlag in the chapter
        // records, which starts at 0. Passing a zero-based index would give 0 for the first slot
        // and miss the third.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // charaAttribute1 to charaAttribute3 by number; any other number gives 0.
    std::int32_t CharaAttribute(int n) const {
        static constexpr std::array COLUMNS{&DTOQuestMain::charaAttribute1, &DTOQuestMain::charaAttribute2,
                                            &DTOQuestMain::charaAttribute3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // charaTextureId1 to charaTextureId3 by number; any other number gives 0.
    std::int32_t CharaTextureId(int n) const {
        static constexpr std::array COLUMNS{&DTOQuestMain::charaTextureId1, &DTOQuestMain::charaTextureId2,
                                            &DTOQuestMain::charaTextureId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // missionId1 to missionId3 by number; any other number gives 0.
    std::int32_t MissionId(int n) const {
        // A slot's id, value, condition and continuation come from four separate accessors, so a
        // caller reads a whole mission by giving the same number to each.
        static constexpr std::array COLUMNS{&DTOQuestMain::missionId1, &DTOQuestMain::missionId2,
                                            &DTOQuestMain::missionId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // missionValue1 to missionValue3 by number; any other number gives 0.
    std::int32_t MissionValue(int n) const {
        static constexpr std::array COLUMNS{&DTOQuestMain::missionValue1, &DTOQuestMain::missionValue2,
                                            &DTOQuestMain::missionValue3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // missionCondition1 to missionCondition3 by number; any other number gives the empty text.
    const std::string& MissionCondition(int n) const {
        // The table holds pointers to text members, so the same lookup yields a std::string here
        // where the other accessors yield an integer.
        static constexpr std::array COLUMNS{&DTOQuestMain::missionCondition1,
                                            &DTOQuestMain::missionCondition2,
                                            &DTOQuestMain::missionCondition3};
        // No copy is made on return, so a reference kept by the caller must not outlive the
        // record, and later changes to the member show through it.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // missionContinuation1 to missionContinuation3 by number; any other number gives 0.
    std::int32_t MissionContinuation(int n) const {
        static constexpr std::array COLUMNS{&DTOQuestMain::missionContinuation1,
                                            &DTOQuestMain::missionContinuation2,
                                            &DTOQuestMain::missionContinuation3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // Equality covers the id and all other columns, so two stages that differ only in their period
    // texts are unequal; chanceRate is compared without tolerance.
    bool operator==(const DTOQuestMain&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOQuestMain> {
    using R = ::DTO::DTOQuestMain;
    static constexpr std::string_view NAME = "DTO.DTOQuestMain";
    static constexpr std::uint32_t SIZE = 660;
    // The columns add up in blocks: 12 bytes of ids, four texts to 268, three integers to 280, the
    // character slots to 316, thirteen numeric columns to 368, the mission slots to 596 and two
    // period texts to 660. A new column must be entered here with its offset, and the count of 46,
    // SIZE and the later offsets change with it.
    static constexpr std::array<FieldInfo<R>, 46> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("chapterId", 4, &R::chapterId),
        Int32Field("storyId", 8, &R::storyId),
        TextField("title", 12, 64, &R::title),
        TextField("placeName", 76, 64, &R::placeName),
        TextField("placeTheme", 140, 64, &R::placeTheme),
        TextField("actionName", 204, 64, &R::actionName),
        Int32Field("cost", 268, &R::cost),
        Int32Field("turnLimit", 272, &R::turnLimit),
        Int32Field("overLayerSd", 276, &R::overLayerSd),
        Int32Field("charaId1", 280, &R::charaId1),
        Int32Field("charaAttribute1", 284, &R::charaAttribute1),
        Int32Field("charaTextureId1", 288, &R::charaTextureId1),
        Int32Field("charaId2", 292, &R::charaId2),
        Int32Field("charaAttribute2", 296, &R::charaAttribute2),
        Int32Field("charaTextureId2", 300, &R::charaTextureId2),
        Int32Field("charaId3", 304, &R::charaId3),
        Int32Field("charaAttribute3", 308, &R::charaAttribute3),
        Int32Field("charaTextureId3", 312, &R::charaTextureId3),
        Int32Field("maxSynchronize", 316, &R::maxSynchronize),
        Int32Field("experienceUser", 320, &R::experienceUser),
        Int32Field("experienceCard", 324, &R::experienceCard),
        Int32Field("experienceChara", 328, &R::experienceChara),
        Int32Field("experienceCharaBonus", 332, &R::experienceCharaBonus),
        Int32Field("liveAttribute", 336, &R::liveAttribute),
        Int32Field("liveScore", 340, &R::liveScore),
        Float32Field("chanceRate", 344, &R::chanceRate),
        Int32Field("rewardTrainingPoint", 348, &R::rewardTrainingPoint),
        Int32Field("rewardEventPoint", 352, &R::rewardEventPoint),
        Int32Field("battleRate", 356, &R::battleRate),
        Int32Field("rewardJewelId", 360, &R::rewardJewelId),
        Int32Field("rewardMissionId", 364, &R::rewardMissionId),
        Int32Field("missionId1", 368, &R::missionId1),
        Int32Field("missionValue1", 372, &R::missionValue1),
        TextField("missionCondition1", 376, 64, &R::missionCondition1),
        Int32Field("missionContinuation1", 440, &R::missionContinuation1),
        Int32Field("missionId2", 444, &R::missionId2),
        Int32Field("missionValue2", 448, &R::missionValue2),
        TextField("missionCondition2", 452, 64, &R::missionCondition2),
        Int32Field("missionContinuation2", 516, &R::missionContinuation2),
        Int32Field("missionId3", 520, &R::missionId3),
        Int32Field("missionValue3", 524, &R::missionValue3),
        TextField("missionCondition3", 528, 64, &R::missionCondition3),
        Int32Field("missionContinuation3", 592, &R::missionContinuation3),
        TextField("startAt", 596, 32, &R::startAt),
        TextField("endAt", 628, 32, &R::endAt),
    }};
};

// The layout is proved while compiling, so an offset that was not moved after an insertion fails
// the build. The byte count in the message is plain text and has to be updated by hand along with
// SIZE.
static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOQuestMain>(),
              "DTOQuestMain: 660 bytes of fields back to back");
