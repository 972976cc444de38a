#pragma once

// Every master record type with its table class DTO<Name>Container, keyed by the record's id:
//   X(form, record, key)
// form: Binary for a table read from a file of fixed-width records, Csv for comma-separated text.
// The list comes in parts so that the explicit instantiations spread over several translation
// units (DTOContainers<n>.cpp); a new record type is one row in any part, beside its header's
// include in DTOContainers.h.
// clang-format off
#define CLIENT_MASTER_RECORDS_1(X) \
    X(Binary, DTOAsset, std::int32_t) \
    X(Binary, DTOAttribute, std::int32_t) \
    X(Binary, DTOBannerType, std::int32_t) \
    X(Binary, DTOBattleEventRaid, std::int32_t) \
    X(Binary, DTOBattleEventReward, std::int32_t) \
    X(Binary, DTOBattleEventStage, std::int32_t) \
    X(Binary, DTOBattleEventStagecutin, std::int32_t) \
    X(Binary, DTOBattleEventStageserif, std::int32_t) \
    X(Binary, DTOBattleEventType, std::int32_t) \
    X(Binary, DTOBattleMainRaid, std::int32_t) \
    X(Binary, DTOBattleMainReward, std::int32_t) \
    X(Binary, DTOBattleMainStage, std::int32_t) \
    X(Binary, DTOBattleMainStagecutin, std::int32_t) \
    X(Binary, DTOBattleMainStageserif, std::int32_t) \
    X(Binary, DTOBattleSkillDetail, std::int32_t) \
    X(Binary, DTOBattleSkillMain, std::int32_t) \
    X(Binary, DTOBattleSkillRank, std::int32_t) \
    X(Binary, DTOBgm, std::int32_t) \
    X(Binary, DTOBundleAsset, std::int32_t) \
    X(Binary, DTOBundleAssetDetail, std::int32_t) \
    X(Binary, DTOCampaign, std::int32_t) \
    X(Binary, DTOCampaignPresent, std::int32_t) \
    X(Binary, DTOCampaignType, std::int32_t) \
    X(Binary, DTOCard, std::int32_t) \
    X(Binary, DTOCardLevel, std::int32_t) \
    X(Binary, DTOCardPotentialCostAll, std::int32_t) \
    X(Binary, DTOCardPotentialCostNormal, std::int32_t) \
    X(Binary, DTOCardPotentialCostReward, std::int32_t)

#define CLIENT_MASTER_RECORDS_2(X) \
    X(Binary, DTOCardPotentialReward, std::int32_t) \
    X(Binary, DTOCardRarity, std::int32_t) \
    X(Binary, DTOCardSell, std::int32_t) \
    X(Binary, DTOCardSeries, std::int32_t) \
    X(Binary, DTOCardSkill, std::int32_t) \
    X(Binary, DTOCardSkillType, std::int32_t) \
    X(Binary, DTOCardTalent, std::int32_t) \
    X(Binary, DTOChallenge, std::int32_t) \
    X(Binary, DTOChallengeCompleteReward, std::int32_t) \
    X(Binary, DTOChallengeContent, std::int32_t) \
    X(Binary, DTOChallengeSetting, std::int32_t) \
    X(Binary, DTOChara, std::int32_t) \
    X(Binary, DTOCharaConciergeBattleResult, std::int32_t) \
    X(Binary, DTOCharaConciergeHome, std::int32_t) \
    X(Binary, DTOCharaConciergeHomeType, std::int32_t) \
    X(Binary, DTOCharaConciergeMemory, std::int32_t) \
    X(Binary, DTOCharaConciergeQuest, std::int32_t) \
    X(Binary, DTOCharaConciergeQuestResult, std::int32_t) \
    X(Binary, DTOCharaConciergeShop, std::int32_t) \
    X(Binary, DTOCharaImage, std::int32_t) \
    X(Binary, DTOCharaLevel, std::int32_t) \
    X(Binary, DTOCharaLove, std::int32_t) \
    X(Binary, DTOComic, std::int32_t) \
    X(Binary, DTOConstant, std::int32_t) \
    X(Binary, DTOCount, std::int32_t) \
    X(Binary, DTOCurrency, std::int32_t) \
    X(Binary, DTODeck, std::int32_t) \
    X(Csv, DTODefaultStory, std::int32_t)

#define CLIENT_MASTER_RECORDS_3(X) \
    X(Binary, DTOEventBirthdayLoginBonusSetting, std::int32_t) \
    X(Binary, DTOEventItem, std::int32_t) \
    X(Binary, DTOEventLoginBonus, std::int32_t) \
    X(Binary, DTOEventMaster, std::int32_t) \
    X(Binary, DTOEventPointReward, std::int32_t) \
    X(Binary, DTOEventRankingReward, std::int32_t) \
    X(Binary, DTOEventSpecialCard, std::int32_t) \
    X(Binary, DTOEventSpecialType, std::int32_t) \
    X(Binary, DTOEventType, std::int32_t) \
    X(Binary, DTOExchangeDetail, std::int32_t) \
    X(Binary, DTOExchangeTicket, std::int32_t) \
    X(Binary, DTOFriendActivity, std::int32_t) \
    X(Binary, DTOFriendActivityGift, std::int32_t) \
    X(Binary, DTOFriendLevel, std::int32_t) \
    X(Binary, DTOGacha, std::int32_t) \
    X(Binary, DTOGachaBeginner, std::int32_t) \
    X(Binary, DTOGachaBundle, std::int32_t) \
    X(Binary, DTOGachaCommon, std::int32_t) \
    X(Binary, DTOGachaFriend, std::int32_t) \
    X(Binary, DTOGachaOddsRarity, std::int32_t) \
    X(Binary, DTOGachaOddsReward, std::int32_t) \
    X(Binary, DTOGachaStep, std::int32_t) \
    X(Binary, DTOInformationType, std::int32_t) \
    X(Binary, DTOItem, std::int32_t) \
    X(Binary, DTOLevel, std::int32_t) \
    X(Binary, DTOLoginBonus, std::int32_t) \
    X(Binary, DTOLoginBonusReward, std::int32_t) \
    X(Binary, DTOLoginBonusSetting, std::int32_t)

#define CLIENT_MASTER_RECORDS_4(X) \
    X(Binary, DTOMemoryMovie, std::int32_t) \
    X(Binary, DTOMemoryMovieChara, std::int32_t) \
    X(Binary, DTOMemoryMovieCommon, std::int32_t) \
    X(Binary, DTOMemoryStoryCampaignCampaign, std::int32_t) \
    X(Binary, DTOMemoryStoryCharaCard, std::int32_t) \
    X(Binary, DTOMemoryStoryCharaKizuna, std::int32_t) \
    X(Binary, DTOMemoryStoryCharaLove, std::int32_t) \
    X(Binary, DTOMemoryStoryEventEvent, std::int32_t) \
    X(Binary, DTOMemoryStoryMainChapter, std::int32_t) \
    X(Binary, DTOMemoryStoryMainMain, std::int32_t) \
    X(Binary, DTOMemoryVoice, std::int32_t) \
    X(Binary, DTONgword, std::int32_t) \
    X(Binary, DTOOkword, std::int32_t) \
    X(Binary, DTOPoint, std::int32_t) \
    X(Binary, DTOPresentKind, std::int32_t) \
    X(Binary, DTOProduct, std::int32_t) \
    X(Binary, DTOProfileFirstname, std::int32_t) \
    X(Binary, DTOProfileLastname, std::int32_t) \
    X(Binary, DTOQuest, std::int32_t) \
    X(Binary, DTOQuestDaily, std::int32_t) \
    X(Binary, DTOQuestDailyChapter, std::int32_t) \
    X(Binary, DTOQuestDailyMission, std::int32_t) \
    X(Binary, DTOQuestDailyRewardJewel, std::int32_t) \
    X(Binary, DTOQuestDailyRewardMission, std::int32_t) \
    X(Binary, DTOQuestDailyTalk, std::int32_t) \
    X(Binary, DTOQuestDailyTalkTitle, std::int32_t) \
    X(Binary, DTOQuestEntrymessage, std::int32_t) \
    X(Binary, DTOQuestEventChapter, std::int32_t)

#define CLIENT_MASTER_RECORDS_5(X) \
    X(Binary, DTOQuestEventMission, std::int32_t) \
    X(Binary, DTOQuestEventRewardJewel, std::int32_t) \
    X(Binary, DTOQuestEventRewardMission, std::int32_t) \
    X(Binary, DTOQuestEventStage, std::int32_t) \
    X(Binary, DTOQuestMain, std::int32_t) \
    X(Binary, DTOQuestMainChapter, std::int32_t) \
    X(Binary, DTOQuestMainMission, std::int32_t) \
    X(Binary, DTOQuestMainRewardJewel, std::int32_t) \
    X(Binary, DTOQuestMainRewardMission, std::int32_t) \
    X(Binary, DTOQuestMainTalk, std::int32_t) \
    X(Binary, DTOQuestMainTalkTitle, std::int32_t) \
    X(Binary, DTOQuestTutorial, std::int32_t) \
    X(Binary, DTOQuestTutorialChapter, std::int32_t) \
    X(Binary, DTOQuestTutorialTalk, std::int32_t) \
    X(Binary, DTOQuestTutorialTalkTitle, std::int32_t) \
    X(Binary, DTORanking, std::int32_t) \
    X(Binary, DTOReason, std::int32_t) \
    X(Binary, DTOReview, std::int32_t) \
    X(Binary, DTOReviewType, std::int32_t) \
    X(Binary, DTOSdMotion, std::int32_t) \
    X(Binary, DTOSdRehearsalmotion, std::int32_t) \
    X(Binary, DTOSdTexture, std::int32_t) \
    X(Binary, DTOSerial, std::int32_t) \
    X(Binary, DTOSetting, std::uint32_t) \
    X(Binary, DTOShop, std::int32_t) \
    X(Binary, DTOShopDirect, std::int32_t) \
    X(Binary, DTOShopItem, std::int32_t) \
    X(Binary, DTOStory, std::int32_t)

#define CLIENT_MASTER_RECORDS_6(X) \
    X(Binary, DTOStoryCard, std::int32_t) \
    X(Binary, DTOStoryEventConditionType, std::int32_t) \
    X(Binary, DTOStoryEventMaster, std::int32_t) \
    X(Binary, DTOStoryKizuna, std::int32_t) \
    X(Binary, DTOStoryLove, std::int32_t) \
    X(Binary, DTOStoryMain, std::int32_t) \
    X(Binary, DTOTeam, std::int32_t) \
    X(Binary, DTOTicket, std::int32_t) \
    X(Binary, DTOTips, std::int32_t) \
    X(Binary, DTOTreasureComic, std::int32_t) \
    X(Binary, DTOTreasureFrame, std::int32_t) \
    X(Binary, DTOTreasureOdds, std::int32_t) \
    X(Binary, DTOTreasureRarity, std::int32_t) \
    X(Binary, DTOTreasureReportReward, std::int32_t) \
    X(Binary, DTOTreasureReward, std::int32_t) \
    X(Binary, DTOTreasureStage, std::int32_t) \
    X(Binary, DTOTreasureStoryAfter, std::int32_t) \
    X(Binary, DTOTreasureStoryBefore, std::int32_t) \
    X(Binary, DTOTreasureTimeShortening, std::int32_t) \
    X(Binary, DTOTreasureType, std::int32_t) \
    X(Binary, DTOTrophy, std::int32_t) \
    X(Binary, DTOTutorialCard, std::int32_t) \
    X(Binary, DTOTutorialIntroduction, std::int32_t) \
    X(Binary, DTOTutorialNominate, std::int32_t) \
    X(Binary, DTOTutorialTalk, std::int32_t)

#define CLIENT_MASTER_RECORDS(X) \
    CLIENT_MASTER_RECORDS_1(X) \
    CLIENT_MASTER_RECORDS_2(X) \
    CLIENT_MASTER_RECORDS_3(X) \
    CLIENT_MASTER_RECORDS_4(X) \
    CLIENT_MASTER_RECORDS_5(X) \
    CLIENT_MASTER_RECORDS_6(X)
// clang-format on
