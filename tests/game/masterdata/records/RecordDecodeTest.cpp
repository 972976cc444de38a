// One record of every group, built byte by byte at the offsets of the table files: a column read
// from the wrong place, or two columns swapped, changes a value that names its own offset.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "RecordBytes.h"
#include "masterdata/parsers/BinaryParser.h"
#include "masterdata/parsers/BinaryUtil.h"
#include "masterdata/records/DTOBattleSkillMain.h"
#include "masterdata/records/DTOCardSkill.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCharaConciergeHome.h"
#include "masterdata/records/DTOEventMaster.h"
#include "masterdata/records/DTOExchangeDetail.h"
#include "masterdata/records/DTOFriendLevel.h"
#include "masterdata/records/DTOGacha.h"
#include "masterdata/records/DTOGachaBeginner.h"
#include "masterdata/records/DTOGachaCommon.h"
#include "masterdata/records/DTOGachaOddsRarity.h"
#include "masterdata/records/DTOGachaStep.h"
#include "masterdata/records/DTOLevel.h"
#include "masterdata/records/DTOLoginBonusSetting.h"
#include "masterdata/records/DTOMemoryVoice.h"
#include "masterdata/records/DTOProduct.h"
#include "masterdata/records/DTOQuestDaily.h"
#include "masterdata/records/DTOQuestEventChapter.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/records/DTOSetting.h"
#include "masterdata/records/DTOShopItem.h"
#include "masterdata/records/DTOTreasureStage.h"
#include "masterdata/records/DTOTreasureStoryAfter.h"
#include "masterdata/records/DTOTutorialTalk.h"

namespace {

using Zelvin::DTO::BinaryParser;
using Zelvin::DTO::BinaryUtil;

constexpr std::int32_t N(int offset) {
    return 1000 + offset;
}
constexpr float F(int offset) {
    return static_cast<float>(offset) + 0.5f;
}
std::string T(int offset) {
    return "@" + std::to_string(offset);
}

// An image with N(o) at every int offset, F(o) at every float offset and T(o) at every text offset.
RecordBytes Named(std::size_t size, std::initializer_list<int> ints, std::initializer_list<int> floats,
                  std::initializer_list<int> texts) {
    RecordBytes image(size);
    for (int o : ints) {
        image.I32(o, N(o));
    }
    for (int o : floats) {
        image.F32(o, F(o));
    }
    for (int o : texts) {
        image.Text(o, T(o));
    }
    return image;
}

template <class R>
void ExpectDecodes(const RecordBytes& image, const R& expected) {
    EXPECT_EQ(image.Bytes().size(), Zelvin::DTO::RecordLayout<R>::SIZE);
    EXPECT_EQ(BinaryUtil::BytesToObject<R>(image.Bytes()), expected);
    EXPECT_EQ(BinaryUtil::ObjectToBytes(expected), image.Bytes());
}

TEST(DTOCardSkill, DecodesEveryColumnFromItsOffset) {
    const auto image =
        Named(700, {0, 132, 136, 652, 656, 660, 668, 672, 676, 684, 688, 692}, {664, 680, 696}, {4, 140});
    ExpectDecodes(image, DTO::DTOCardSkill{.id = N(0),
                                           .name = T(4),
                                           .skillMotionId = N(132),
                                           .skillTypeId = N(136),
                                           .description = T(140),
                                           .attribute1 = N(652),
                                           .rarity1 = N(656),
                                           .number1 = N(660),
                                           .rate1 = F(664),
                                           .attribute2 = N(668),
                                           .rarity2 = N(672),
                                           .number2 = N(676),
                                           .rate2 = F(680),
                                           .attribute3 = N(684),
                                           .rarity3 = N(688),
                                           .number3 = N(692),
                                           .rate3 = F(696)});
}

TEST(DTOChara, DecodesEveryColumnFromItsOffset) {
    const auto image = Named(860, {0, 132, 344}, {}, {4, 68, 136, 200, 264, 328, 348});
    ExpectDecodes(image, DTO::DTOChara{.id = N(0),
                                       .name = T(4),
                                       .nickName = T(68),
                                       .teamId = N(132),
                                       .kana = T(136),
                                       .roma = T(200),
                                       .birthday = T(264),
                                       .blood = T(328),
                                       .levelUpperLimit = N(344),
                                       .description = T(348)});
}

TEST(DTOCharaConciergeHome, DecodesEveryColumnFromItsOffset) {
    const auto image = Named(608, {0, 4, 8, 12}, {}, {16, 32, 544});
    ExpectDecodes(image, DTO::DTOCharaConciergeHome{.id = N(0),
                                                    .type = N(4),
                                                    .time = N(8),
                                                    .imageId = N(12),
                                                    .expression = T(16),
                                                    .serif = T(32),
                                                    .voice = T(544)});
}

TEST(DTOBattleSkillMain, DecodesEveryColumnFromItsOffset) {
    const auto image = Named(348, {0, 196, 200, 204, 240, 276, 312}, {}, {4, 68, 208, 244, 280, 316});
    ExpectDecodes(image, DTO::DTOBattleSkillMain{.id = N(0),
                                                 .name = T(4),
                                                 .description = T(68),
                                                 .category = N(196),
                                                 .priority = N(200),
                                                 .charaId1 = N(204),
                                                 .voice1 = T(208),
                                                 .charaId2 = N(240),
                                                 .voice2 = T(244),
                                                 .charaId3 = N(276),
                                                 .voice3 = T(280),
                                                 .charaId4 = N(312),
                                                 .voice4 = T(316)});
}

TEST(DTOFriendLevel, DecodesEveryColumnFromItsOffset) {
    const auto image = Named(72, {0, 68}, {}, {4});
    ExpectDecodes(image, DTO::DTOFriendLevel{.id = N(0), .name = T(4), .totalExperience = N(68)});
}

TEST(DTOQuestMain, DecodesEveryColumnFromItsOffset) {
    const auto image =
        Named(660, {0,   4,   8,   268, 272, 276, 280, 284, 288, 292, 296, 300, 304, 308, 312, 316, 320, 324,
                    328, 332, 336, 340, 348, 352, 356, 360, 364, 368, 372, 440, 444, 448, 516, 520, 524, 592},
              {344}, {12, 76, 140, 204, 376, 452, 528, 596, 628});
    ExpectDecodes(image, DTO::DTOQuestMain{.id = N(0),
                                           .chapterId = N(4),
                                           .storyId = N(8),
                                           .title = T(12),
                                           .placeName = T(76),
                                           .placeTheme = T(140),
                                           .actionName = T(204),
                                           .cost = N(268),
                                           .turnLimit = N(272),
                                           .overLayerSd = N(276),
                                           .charaId1 = N(280),
                                           .charaAttribute1 = N(284),
                                           .charaTextureId1 = N(288),
                                           .charaId2 = N(292),
                                           .charaAttribute2 = N(296),
                                           .charaTextureId2 = N(300),
                                           .charaId3 = N(304),
                                           .charaAttribute3 = N(308),
                                           .charaTextureId3 = N(312),
                                           .maxSynchronize = N(316),
                                           .experienceUser = N(320),
                                           .experienceCard = N(324),
                                           .experienceChara = N(328),
                                           .experienceCharaBonus = N(332),
                                           .liveAttribute = N(336),
                                           .liveScore = N(340),
                                           .chanceRate = F(344),
                                           .rewardTrainingPoint = N(348),
                                           .rewardEventPoint = N(352),
                                           .battleRate = N(356),
                                           .rewardJewelId = N(360),
                                           .rewardMissionId = N(364),
                                           .missionId1 = N(368),
                                           .missionValue1 = N(372),
                                           .missionCondition1 = T(376),
                                           .missionContinuation1 = N(440),
                                           .missionId2 = N(444),
                                           .missionValue2 = N(448),
                                           .missionCondition2 = T(452),
                                           .missionContinuation2 = N(516),
                                           .missionId3 = N(520),
                                           .missionValue3 = N(524),
                                           .missionCondition3 = T(528),
                                           .missionContinuation3 = N(592),
                                           .startAt = T(596),
                                           .endAt = T(628)});
}

TEST(DTOQuestMain, StageFilesOfEveryKindAreCutIntoStageRecords) {
    const auto image = Named(660, {0, 268}, {}, {12});
    EXPECT_EQ(BinaryParser<DTO::DTOQuestMain>().Parse(Repeat(image.Bytes(), 3)).size(), 3u);
    // A file in the shorter daily layout does not line up with stage records.
    const auto daily = Named(584, {0}, {}, {});
    const auto stages = BinaryParser<DTO::DTOQuestMain>().Parse(Repeat(daily.Bytes(), 3));
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_NE(stages[1].id, N(0));
}

TEST(DTOTutorialTalk, DecodesEveryColumnFromItsOffset) {
    const auto image =
        Named(376, {0, 292, 296, 300, 304, 308, 312, 316, 320, 324, 328, 352, 372}, {332}, {4, 36, 336, 356});
    ExpectDecodes(image, DTO::DTOTutorialTalk{.id = N(0),
                                              .name = T(4),
                                              .meessage = T(36),
                                              .charaId1 = N(292),
                                              .motionId1 = N(296),
                                              .charaId2 = N(300),
                                              .motionId2 = N(304),
                                              .charaId3 = N(308),
                                              .motionId3 = N(312),
                                              .charaId4 = N(316),
                                              .motionId4 = N(320),
                                              .charaId5 = N(324),
                                              .motionId5 = N(328),
                                              .showTime = F(332),
                                              .uiEvent = T(336),
                                              .focus = N(352),
                                              .focusType = T(356),
                                              .active = N(372)});
}

TEST(DTOMemoryVoice, DecodesEveryColumnFromItsOffset) {
    const auto image = Named(420, {0}, {}, {4, 260, 292, 356, 388});
    ExpectDecodes(image, DTO::DTOMemoryVoice{.id = N(0),
                                             .title = T(4),
                                             .startAt = T(260),
                                             .conditionText = T(292),
                                             .cueSheetName = T(356),
                                             .cueName = T(388)});
    EXPECT_EQ(BinaryParser<DTO::DTOMemoryVoice>().Parse(Repeat(image.Bytes(), 2)).size(), 2u);
    EXPECT_EQ(BinaryParser<DTO::DTOMemoryVoice>().Parse(Zelvin::DTO::Bytes(839, 0)).size(), 1u);
}

TEST(DTOEventMaster, DecodesEveryColumnFromItsOffset) {
    const auto image = Named(212, {0, 68, 72, 76, 80}, {}, {4, 84, 116, 148, 180});
    const DTO::DTOEventMaster expected{.id = N(0),
                                       .name = T(4),
                                       .charaId = N(68),
                                       .prologueStoryId = N(72),
                                       .endingStoryId = N(76),
                                       .typeId = N(80),
                                       .pointName = T(84),
                                       .startAt = T(116),
                                       .endAt = T(148),
                                       .completionAt = T(180)};
    ExpectDecodes(image, expected);
    const auto events = BinaryParser<DTO::DTOEventMaster>().Parse(Repeat(image.Bytes(), 3));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], expected);
}

TEST(DTOLoginBonusSetting, DecodesEveryColumnFromItsOffset) {
    const auto image = Named(2224, {0, 4, 8, 12, 16, 20, 24, 28}, {},
                             {32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 688, 1200, 1712});
    const DTO::DTOLoginBonusSetting expected{.id = N(0),
                                             .day = N(4),
                                             .charaId1 = N(8),
                                             .charaId2 = N(12),
                                             .charaId3 = N(16),
                                             .charaImageId1 = N(20),
                                             .charaImageId2 = N(24),
                                             .charaImageId3 = N(28),
                                             .expression11 = T(32),
                                             .expression12 = T(48),
                                             .expression13 = T(64),
                                             .expression21 = T(80),
                                             .expression22 = T(96),
                                             .expression23 = T(112),
                                             .expression31 = T(128),
                                             .expression32 = T(144),
                                             .expression33 = T(160),
                                             .message1 = T(176),
                                             .message2 = T(688),
                                             .message3 = T(1200),
                                             .voice = T(1712)};
    ExpectDecodes(image, expected);
    const auto rows = BinaryParser<DTO::DTOLoginBonusSetting>().Parse(Repeat(image.Bytes(), 2));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].voice, T(1712));
}

TEST(DTOGachaStep, SharesTheCommonColumnsAndAppendsStep) {
    const auto image = Named(172, {0, 132, 136, 140, 144, 148, 152, 156, 160, 164, 168}, {}, {4});
    const DTO::DTOGachaStep step{.id = N(0),
                                 .description = T(4),
                                 .times = N(132),
                                 .bundleId = N(136),
                                 .specialBundleId = N(140),
                                 .isPaid = N(144),
                                 .price = N(148),
                                 .ticketId = N(152),
                                 .addGachaPoint = N(156),
                                 .isDaily = N(160),
                                 .numberLimit = N(164),
                                 .step = N(168)};
    ExpectDecodes(image, step);
    const DTO::DTOGachaCommon common{.id = N(0),
                                     .description = T(4),
                                     .times = N(132),
                                     .bundleId = N(136),
                                     .specialBundleId = N(140),
                                     .isPaid = N(144),
                                     .price = N(148),
                                     .ticketId = N(152),
                                     .addGachaPoint = N(156),
                                     .isDaily = N(160),
                                     .numberLimit = N(164)};
    EXPECT_EQ(BinaryUtil::BytesToObject<DTO::DTOGachaCommon>(image.Bytes()), common);
    EXPECT_EQ(Zelvin::DTO::RecordLayout<DTO::DTOGachaBeginner>::SIZE, 168u);
}

TEST(DTOGachaOddsRarity, RateIsALittleEndianFloatAfterTwoIntegers) {
    const Zelvin::DTO::Bytes bytes{0x01, 0, 0, 0, 0x05, 0, 0, 0, 0x00, 0x00, 0x48, 0x41};
    EXPECT_EQ(BinaryUtil::BytesToObject<DTO::DTOGachaOddsRarity>(bytes),
              (DTO::DTOGachaOddsRarity{.id = 1, .rarity = 5, .rate = 12.5f}));
}

TEST(DTOGacha, WholeRecordsOnly) {
    EXPECT_EQ(BinaryParser<DTO::DTOGacha>().Parse(Zelvin::DTO::Bytes(2016, 0)).size(), 2u);
    EXPECT_EQ(BinaryParser<DTO::DTOGacha>().Parse(Zelvin::DTO::Bytes(2015, 0)).size(), 1u);
}

TEST(DTOShopItem, DecodesEveryColumnFromItsOffset) {
    const auto image = Named(828, {0, 4, 648, 652, 656, 660, 664, 668, 672, 676, 680, 684, 752, 756, 760}, {},
                             {8, 136, 688, 764, 796});
    ExpectDecodes(image, DTO::DTOShopItem{.id = N(0),
                                          .ascOrder = N(4),
                                          .name = T(8),
                                          .description = T(136),
                                          .price = N(648),
                                          .assetId1 = N(652),
                                          .referenceId1 = N(656),
                                          .assetNumber1 = N(660),
                                          .assetId2 = N(664),
                                          .referenceId2 = N(668),
                                          .assetNumber2 = N(672),
                                          .assetId3 = N(676),
                                          .referenceId3 = N(680),
                                          .assetNumber3 = N(684),
                                          .thumbnail = T(688),
                                          .upperLimit = N(752),
                                          .isDaily = N(756),
                                          .isPaid = N(760),
                                          .startAt = T(764),
                                          .endAt = T(796)});
    EXPECT_EQ(BinaryParser<DTO::DTOShopItem>().Parse(Zelvin::DTO::Bytes(1655, 0)).size(), 1u);
}

TEST(DTOExchangeDetail, SixIntegerColumnsInOrder) {
    const Zelvin::DTO::Bytes bytes{0x02, 0, 0, 0, 0x0A, 0, 0, 0, 0,    0, 0, 0,
                                   0x04, 0, 0, 0, 0x65, 0, 0, 0, 0x01, 0, 0, 0};
    EXPECT_EQ(BinaryUtil::BytesToObject<DTO::DTOExchangeDetail>(bytes),
              (DTO::DTOExchangeDetail{
                  .id = 2, .cost = 10, .upperLimit = 0, .assetId = 4, .referenceId = 101, .assetNumber = 1}));
}

TEST(DTOProduct, RevenueTokenStartsAtByte200) {
    const auto image =
        Named(268, {0, 196, 232, 236, 240, 244, 248, 252, 256, 260, 264}, {}, {4, 68, 132, 200});
    ExpectDecodes(image, DTO::DTOProduct{.id = N(0),
                                         .name = T(4),
                                         .iosProductId = T(68),
                                         .androidProductId = T(132),
                                         .upperLimit = N(196),
                                         .revenueEventToken = T(200),
                                         .assetId1 = N(232),
                                         .referenceId1 = N(236),
                                         .assetNumber1 = N(240),
                                         .assetId2 = N(244),
                                         .referenceId2 = N(248),
                                         .assetNumber2 = N(252),
                                         .assetId3 = N(256),
                                         .referenceId3 = N(260),
                                         .assetNumber3 = N(264)});
}

TEST(DTOTreasureStage, DecodesEveryColumnFromItsOffset) {
    const auto image = Named(428, {0, 4, 328}, {}, {8, 72, 332, 364, 396});
    ExpectDecodes(image, DTO::DTOTreasureStage{.id = N(0),
                                               .typeId = N(4),
                                               .name = T(8),
                                               .description = T(72),
                                               .time = N(328),
                                               .bg = T(332),
                                               .startAt = T(364),
                                               .endAt = T(396)});
}

TEST(DTOTreasureStoryAfter, SlotColumnsRepeatEvery556Bytes) {
    RecordBytes image(4076);
    image.I32(0, 1).Text(4, "msg").Text(516, "bg").Text(3884, "voice").Text(3948, "bgm").Text(4012, "se");
    for (int slot = 1; slot <= 6; ++slot) {
        const int base = 548 + (slot - 1) * 556;
        image.I32(base, 10 * slot + 1)
            .Text(base + 4, "e" + std::to_string(slot))
            .I32(base + 36, 10 * slot + 2)
            .I32(base + 40, 10 * slot + 3)
            .Text(base + 44, "m" + std::to_string(slot));
    }
    const auto row = BinaryUtil::BytesToObject<DTO::DTOTreasureStoryAfter>(image.Bytes());
    EXPECT_EQ(row.message, "msg");
    EXPECT_EQ(row.bg, "bg");
    EXPECT_EQ(row.charaId6, 61);
    EXPECT_EQ(row.charamessage6, "m6");
    EXPECT_EQ(row.voice, "voice");
    EXPECT_EQ(row.bgm, "bgm");
    EXPECT_EQ(row.se, "se");
    for (int slot = 1; slot <= 6; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(row.CharaId(slot), 10 * slot + 1);
        EXPECT_EQ(row.CharaExpression(slot), "e" + std::to_string(slot));
        EXPECT_EQ(row.CharaShow(slot), 10 * slot + 2);
        EXPECT_EQ(row.CharaPosition(slot), 10 * slot + 3);
        EXPECT_EQ(row.Charamessage(slot), "m" + std::to_string(slot));
    }
    EXPECT_EQ(BinaryUtil::ObjectToBytes(row), image.Bytes());
}

TEST(DTOSetting, KeyIsUnsigned) {
    RecordBytes image(80);
    image.U32(0, 0xFFFFFFF0u).Text(4, "type").I32(68, -1).I32(72, -2).I32(76, 3);
    ExpectDecodes(
        image, DTO::DTOSetting{.id = 0xFFFFFFF0u, .type = "type", .defaultValue = -1, .min = -2, .max = 3});
}

TEST(DTOLevel, DecodesEveryColumnFromItsOffset) {
    const auto image = Named(20, {0, 4, 8, 12, 16}, {}, {});
    ExpectDecodes(
        image,
        DTO::DTOLevel{
            .id = N(0), .totalExperience = N(4), .maxAction = N(8), .maxBattle = N(12), .maxStory = N(16)});
}

TEST(DTOQuestDaily, DecodesEveryColumnFromItsOffset) {
    const auto image =
        Named(584, {0,   4,   8,   268, 272, 276, 280, 284, 288, 292, 296, 300, 304, 308, 312, 316, 320,
                    324, 328, 332, 336, 344, 348, 352, 356, 360, 428, 432, 436, 504, 508, 512, 580},
              {340}, {12, 76, 140, 204, 364, 440, 516});
    ExpectDecodes(image, DTO::DTOQuestDaily{.id = N(0),
                                            .chapterId = N(4),
                                            .storyId = N(8),
                                            .title = T(12),
                                            .placeName = T(76),
                                            .placeTheme = T(140),
                                            .actionName = T(204),
                                            .cost = N(268),
                                            .turnLimit = N(272),
                                            .charaId1 = N(276),
                                            .charaAttribute1 = N(280),
                                            .charaTextureId1 = N(284),
                                            .charaId2 = N(288),
                                            .charaAttribute2 = N(292),
                                            .charaTextureId2 = N(296),
                                            .charaId3 = N(300),
                                            .charaAttribute3 = N(304),
                                            .charaTextureId3 = N(308),
                                            .maxSynchronize = N(312),
                                            .experienceUser = N(316),
                                            .experienceCard = N(320),
                                            .experienceChara = N(324),
                                            .experienceCharaBonus = N(328),
                                            .liveAttribute = N(332),
                                            .liveScore = N(336),
                                            .chanceRate = F(340),
                                            .rewardTrainingPoint = N(344),
                                            .rewardJewelId = N(348),
                                            .rewardMissionId = N(352),
                                            .missionId1 = N(356),
                                            .missionValue1 = N(360),
                                            .missionCondition1 = T(364),
                                            .missionContinuation1 = N(428),
                                            .missionId2 = N(432),
                                            .missionValue2 = N(436),
                                            .missionCondition2 = T(440),
                                            .missionContinuation2 = N(504),
                                            .missionId3 = N(508),
                                            .missionValue3 = N(512),
                                            .missionCondition3 = T(516),
                                            .missionContinuation3 = N(580)});
}

TEST(DTOQuestEventChapter, DecodesEveryColumnFromItsOffset) {
    const auto image = Named(132, {0}, {}, {4, 68, 100});
    ExpectDecodes(image,
                  DTO::DTOQuestEventChapter{.id = N(0), .title = T(4), .startAt = T(68), .endAt = T(100)});
}

}  // namespace
