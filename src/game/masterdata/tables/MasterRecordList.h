/*
 * Lets one list of records drive repeated code: a caller defines a macro with four parameters and
 * passes its name as X, and the preprocessor applies it to each row. Six parts hold the rows, and
 * CLIENT_MASTER_RECORDS chains them in order for code that needs the whole list. What a row turns
 * into is decided by the caller's macro alone. No headers are included, so the expanding file must
 * already know std::int32_t, std::uint32_t and whichever types its macro uses. Nothing separates
 * the rows, so that macro must end its own output, for instance with a semicolon.
 */
#pragma once

// Every master record type with its table class, keyed by the record's id:
//   X(form, record, table, key)
// form:  Binary for a table read from a file of fixed-width records, Csv for comma-separated text.
// table: the table class, always <record>Container; spelled out so that a search finds it.
// The list comes in parts so that the explicit instantiations spread over several translation
// units (DTOContainers<n>.cpp); a new record type is one row in any part. The build writes one
// header per table, "masterdata/tables/<table>.h", from these rows.
// clang-format off
#define CLIENT_MASTER_RECORDS_1(X) \
    X(Binary, DTOAsset, DTOAssetContainer, std::int32_t) \
    X(Binary, DTOAttribute, DTOAttributeContainer, std::int32_t) \
    X(Binary, DTOBannerType, DTOBannerTypeContainer, std::int32_t) \
    X(Binary, DTOBattleEventRaid, DTOBattleEventRaidContainer, std::int32_t) \
    X(Binary, DTOBattleEventReward, DTOBattleEventRewardContainer, std::int32_t) \
    X(Binary, DTOBattleEventStage, DTOBattleEventStageContainer, std::int32_t) \
    X(Binary, DTOBattleEventStagecutin, DTOBattleEventStagecutinContainer, std::int32_t) \
    X(Binary, DTOBattleEventStageserif, DTOBattleEventStageserifContainer, std::int32_t) \
    X(Binary, DTOBattleEventType, DTOBattleEventTypeContainer, std::int32_t) \
    X(Binary, DTOBattleMainRaid, DTOBattleMainRaidContainer, std::int32_t) \
    X(Binary, DTOBattleMainReward, DTOBattleMainRewardContainer, std::int32_t) \
    X(Binary, DTOBattleMainStage, DTOBattleMainStageContainer, std::int32_t) \
    X(Binary, DTOBattleMainStagecutin, DTOBattleMainStagecutinContainer, std::int32_t) \
    X(Binary, DTOBattleMainStageserif, DTOBattleMainStageserifContainer, std::int32_t) \
    X(Binary, DTOBattleSkillDetail, DTOBattleSkillDetailContainer, std::int32_t) \
    X(Binary, DTOBattleSkillMain, DTOBattleSkillMainContainer, std::int32_t) \
    X(Binary, DTOBattleSkillRank, DTOBattleSkillRankContainer, std::int32_t) \
    X(Binary, DTOBgm, DTOBgmContainer, std::int32_t) \
    X(Binary, DTOBundleAsset, DTOBundleAssetContainer, std::int32_t) \
    X(Binary, DTOBundleAssetDetail, DTOBundleAssetDetailContainer, std::int32_t) \
    X(Binary, DTOCampaign, DTOCampaignContainer, std::int32_t) \
    X(Binary, DTOCampaignPresent, DTOCampaignPresentContainer, std::int32_t) \
    X(Binary, DTOCampaignType, DTOCampaignTypeContainer, std::int32_t) \
    X(Binary, DTOCard, DTOCardContainer, std::int32_t) \
    X(Binary, DTOCardLevel, DTOCardLevelContainer, std::int32_t) \
    X(Binary, DTOCardPotentialCostAll, DTOCardPotentialCostAllContainer, std::int32_t) \
    X(Binary, DTOCardPotentialCostNormal, DTOCardPotentialCostNormalContainer, std::int32_t) \
    X(Binary, DTOCardPotentialCostReward, DTOCardPotentialCostRewardContainer, std::int32_t)

// This part holds the one Csv row, DTODefaultStory; the other 27 rows are Binary. A macro applied
// here or to the whole list therefore has to cope with both forms. One way is to paste the form
// onto a name: ROW_##form(record, table, key) becomes ROW_Binary 27 times and ROW_Csv once in this
// part, and a form without its own macro stops the build. The cut from the part before falls
// inside a family of names, as DTOCardPotentialCostReward ends that part and
// DTOCardPotentialReward opens this one, so one part alone may miss related tables.
#define CLIENT_MASTER_RECORDS_2(X) \
    X(Binary, DTOCardPotentialReward, DTOCardPotentialRewardContainer, std::int32_t) \
    X(Binary, DTOCardRarity, DTOCardRarityContainer, std::int32_t) \
    X(Binary, DTOCardSell, DTOCardSellContainer, std::int32_t) \
    X(Binary, DTOCardSeries, DTOCardSeriesContainer, std::int32_t) \
    X(Binary, DTOCardSkill, DTOCardSkillContainer, std::int32_t) \
    X(Binary, DTOCardSkillType, DTOCardSkillTypeContainer, std::int32_t) \
    X(Binary, DTOCardTalent, DTOCardTalentContainer, std::int32_t) \
    X(Binary, DTOChallenge, DTOChallengeContainer, std::int32_t) \
    X(Binary, DTOChallengeCompleteReward, DTOChallengeCompleteRewardContainer, std::int32_t) \
    X(Binary, DTOChallengeContent, DTOChallengeContentContainer, std::int32_t) \
    X(Binary, DTOChallengeSetting, DTOChallengeSettingContainer, std::int32_t) \
    X(Binary, DTOChara, DTOCharaContainer, std::int32_t) \
    X(Binary, DTOCharaConciergeBattleResult, DTOCharaConciergeBattleResultContainer, std::int32_t) \
    X(Binary, DTOCharaConciergeHome, DTOCharaConciergeHomeContainer, std::int32_t) \
    X(Binary, DTOCharaConciergeHomeType, DTOCharaConciergeHomeTypeContainer, std::int32_t) \
    X(Binary, DTOCharaConciergeMemory, DTOCharaConciergeMemoryContainer, std::int32_t) \
    X(Binary, DTOCharaConciergeQuest, DTOCharaConciergeQuestContainer, std::int32_t) \
    X(Binary, DTOCharaConciergeQuestResult, DTOCharaConciergeQuestResultContainer, std::int32_t) \
    X(Binary, DTOCharaConciergeShop, DTOCharaConciergeShopContainer, std::int32_t) \
    X(Binary, DTOCharaImage, DTOCharaImageContainer, std::int32_t) \
    X(Binary, DTOCharaLevel, DTOCharaLevelContainer, std::int32_t) \
    X(Binary, DTOCharaLove, DTOCharaLoveContainer, std::int32_t) \
    X(Binary, DTOComic, DTOComicContainer, std::int32_t) \
    X(Binary, DTOConstant, DTOConstantContainer, std::int32_t) \
    X(Binary, DTOCount, DTOCountContainer, std::int32_t) \
    X(Binary, DTOCurrency, DTOCurrencyContainer, std::int32_t) \
    X(Binary, DTODeck, DTODeckContainer, std::int32_t) \
    X(Csv, DTODefaultStory, DTODefaultStoryContainer, std::int32_t)

// Each part is a single logical line. The backslash must be the very last character of a row, as
// even a trailing space can break the join, and the last row has none, so that the macro ends
// there. When a row is added after DTOLoginBonusSetting, that row needs a backslash first, or the
// new one falls outside the macro. A // comment can't be put between rows either: lines are joined
// before comments are removed, so it would swallow all the rows after it. The blank line below
// keeps a stray final backslash from pulling in the next definition.
#define CLIENT_MASTER_RECORDS_3(X) \
    X(Binary, DTOEventBirthdayLoginBonusSetting, DTOEventBirthdayLoginBonusSettingContainer, std::int32_t) \
    X(Binary, DTOEventItem, DTOEventItemContainer, std::int32_t) \
    X(Binary, DTOEventLoginBonus, DTOEventLoginBonusContainer, std::int32_t) \
    X(Binary, DTOEventMaster, DTOEventMasterContainer, std::int32_t) \
    X(Binary, DTOEventPointReward, DTOEventPointRewardContainer, std::int32_t) \
    X(Binary, DTOEventRankingReward, DTOEventRankingRewardContainer, std::int32_t) \
    X(Binary, DTOEventSpecialCard, DTOEventSpecialCardContainer, std::int32_t) \
    X(Binary, DTOEventSpecialType, DTOEventSpecialTypeContainer, std::int32_t) \
    X(Binary, DTOEventType, DTOEventTypeContainer, std::int32_t) \
    X(Binary, DTOExchangeDetail, DTOExchangeDetailContainer, std::int32_t) \
    X(Binary, DTOExchangeTicket, DTOExchangeTicketContainer, std::int32_t) \
    X(Binary, DTOFriendActivity, DTOFriendActivityContainer, std::int32_t) \
    X(Binary, DTOFriendActivityGift, DTOFriendActivityGiftContainer, std::int32_t) \
    X(Binary, DTOFriendLevel, DTOFriendLevelContainer, std::int32_t) \
    X(Binary, DTOGacha, DTOGachaContainer, std::int32_t) \
    X(Binary, DTOGachaBeginner, DTOGachaBeginnerContainer, std::int32_t) \
    X(Binary, DTOGachaBundle, DTOGachaBundleContainer, std::int32_t) \
    X(Binary, DTOGachaCommon, DTOGachaCommonContainer, std::int32_t) \
    X(Binary, DTOGachaFriend, DTOGachaFriendContainer, std::int32_t) \
    X(Binary, DTOGachaOddsRarity, DTOGachaOddsRarityContainer, std::int32_t) \
    X(Binary, DTOGachaOddsReward, DTOGachaOddsRewardContainer, std::int32_t) \
    X(Binary, DTOGachaStep, DTOGachaStepContainer, std::int32_t) \
    X(Binary, DTOInformationType, DTOInformationTypeContainer, std::int32_t) \
    X(Binary, DTOItem, DTOItemContainer, std::int32_t) \
    X(Binary, DTOLevel, DTOLevelContainer, std::int32_t) \
    X(Binary, DTOLoginBonus, DTOLoginBonusContainer, std::int32_t) \
    X(Binary, DTOLoginBonusReward, DTOLoginBonusRewardContainer, std::int32_t) \
    X(Binary, DTOLoginBonusSetting, DTOLoginBonusSettingContainer, std::int32_t)

// A row gives bare names, without a namespace. With a macro whose body is "class table;", the
// first row here becomes "class DTOMemoryMovieContainer;", which declares the right class only if
// the expansion stands inside namespace DTO or the macro writes DTO:: itself. The names must match
// the classes letter for letter, and close ones such as DTOQuestDailyTalk and
// DTOQuestDailyTalkTitle are separate records with separate tables. A row entered twice, here or
// in another part, makes a macro that defines something per row define it twice, which the
// compiler or linker may reject.
#define CLIENT_MASTER_RECORDS_4(X) \
    X(Binary, DTOMemoryMovie, DTOMemoryMovieContainer, std::int32_t) \
    X(Binary, DTOMemoryMovieChara, DTOMemoryMovieCharaContainer, std::int32_t) \
    X(Binary, DTOMemoryMovieCommon, DTOMemoryMovieCommonContainer, std::int32_t) \
    X(Binary, DTOMemoryStoryCampaignCampaign, DTOMemoryStoryCampaignCampaignContainer, std::int32_t) \
    X(Binary, DTOMemoryStoryCharaCard, DTOMemoryStoryCharaCardContainer, std::int32_t) \
    X(Binary, DTOMemoryStoryCharaKizuna, DTOMemoryStoryCharaKizunaContainer, std::int32_t) \
    X(Binary, DTOMemoryStoryCharaLove, DTOMemoryStoryCharaLoveContainer, std::int32_t) \
    X(Binary, DTOMemoryStoryEventEvent, DTOMemoryStoryEventEventContainer, std::int32_t) \
    X(Binary, DTOMemoryStoryMainChapter, DTOMemoryStoryMainChapterContainer, std::int32_t) \
    X(Binary, DTOMemoryStoryMainMain, DTOMemoryStoryMainMainContainer, std::int32_t) \
    X(Binary, DTOMemoryVoice, DTOMemoryVoiceContainer, std::int32_t) \
    X(Binary, DTONgword, DTONgwordContainer, std::int32_t) \
    X(Binary, DTOOkword, DTOOkwordContainer, std::int32_t) \
    X(Binary, DTOPoint, DTOPointContainer, std::int32_t) \
    X(Binary, DTOPresentKind, DTOPresentKindContainer, std::int32_t) \
    X(Binary, DTOProduct, DTOProductContainer, std::int32_t) \
    X(Binary, DTOProfileFirstname, DTOProfileFirstnameContainer, std::int32_t) \
    X(Binary, DTOProfileLastname, DTOProfileLastnameContainer, std::int32_t) \
    X(Binary, DTOQuest, DTOQuestContainer, std::int32_t) \
    X(Binary, DTOQuestDaily, DTOQuestDailyContainer, std::int32_t) \
    X(Binary, DTOQuestDailyChapter, DTOQuestDailyChapterContainer, std::int32_t) \
    X(Binary, DTOQuestDailyMission, DTOQuestDailyMissionContainer, std::int32_t) \
    X(Binary, DTOQuestDailyRewardJewel, DTOQuestDailyRewardJewelContainer, std::int32_t) \
    X(Binary, DTOQuestDailyRewardMission, DTOQuestDailyRewardMissionContainer, std::int32_t) \
    X(Binary, DTOQuestDailyTalk, DTOQuestDailyTalkContainer, std::int32_t) \
    X(Binary, DTOQuestDailyTalkTitle, DTOQuestDailyTalkTitleContainer, std::int32_t) \
    X(Binary, DTOQuestEntrymessage, DTOQuestEntrymessageContainer, std::int32_t) \
    X(Binary, DTOQuestEventChapter, DTOQuestEventChapterContainer, std::int32_t)

// DTOSetting is the only row in the whole list with a std::uint32_t key; the rest use
// std::int32_t. A macro should therefore take the type from its key parameter rather than write
// std::int32_t itself. With a fixed signed type, DTOSetting would name
// MasterDataContainer<std::int32_t, DTOSetting>, a different specialization from the one its row
// describes. The range differs as well: an unsigned key can hold 3000000000, which is above the
// signed limit of 2147483647, while a signed -1 converted to this key type becomes 4294967295 and
// would be looked up as that id.
#define CLIENT_MASTER_RECORDS_5(X) \
    X(Binary, DTOQuestEventMission, DTOQuestEventMissionContainer, std::int32_t) \
    X(Binary, DTOQuestEventRewardJewel, DTOQuestEventRewardJewelContainer, std::int32_t) \
    X(Binary, DTOQuestEventRewardMission, DTOQuestEventRewardMissionContainer, std::int32_t) \
    X(Binary, DTOQuestEventStage, DTOQuestEventStageContainer, std::int32_t) \
    X(Binary, DTOQuestMain, DTOQuestMainContainer, std::int32_t) \
    X(Binary, DTOQuestMainChapter, DTOQuestMainChapterContainer, std::int32_t) \
    X(Binary, DTOQuestMainMission, DTOQuestMainMissionContainer, std::int32_t) \
    X(Binary, DTOQuestMainRewardJewel, DTOQuestMainRewardJewelContainer, std::int32_t) \
    X(Binary, DTOQuestMainRewardMission, DTOQuestMainRewardMissionContainer, std::int32_t) \
    X(Binary, DTOQuestMainTalk, DTOQuestMainTalkContainer, std::int32_t) \
    X(Binary, DTOQuestMainTalkTitle, DTOQuestMainTalkTitleContainer, std::int32_t) \
    X(Binary, DTOQuestTutorial, DTOQuestTutorialContainer, std::int32_t) \
    X(Binary, DTOQuestTutorialChapter, DTOQuestTutorialChapterContainer, std::int32_t) \
    X(Binary, DTOQuestTutorialTalk, DTOQuestTutorialTalkContainer, std::int32_t) \
    X(Binary, DTOQuestTutorialTalkTitle, DTOQuestTutorialTalkTitleContainer, std::int32_t) \
    X(Binary, DTORanking, DTORankingContainer, std::int32_t) \
    X(Binary, DTOReason, DTOReasonContainer, std::int32_t) \
    X(Binary, DTOReview, DTOReviewContainer, std::int32_t) \
    X(Binary, DTOReviewType, DTOReviewTypeContainer, std::int32_t) \
    X(Binary, DTOSdMotion, DTOSdMotionContainer, std::int32_t) \
    X(Binary, DTOSdRehearsalmotion, DTOSdRehearsalmotionContainer, std::int32_t) \
    X(Binary, DTOSdTexture, DTOSdTextureContainer, std::int32_t) \
    X(Binary, DTOSerial, DTOSerialContainer, std::int32_t) \
    X(Binary, DTOSetting, DTOSettingContainer, std::uint32_t) \
    X(Binary, DTOShop, DTOShopContainer, std::int32_t) \
    X(Binary, DTOShopDirect, DTOShopDirectContainer, std::int32_t) \
    X(Binary, DTOShopItem, DTOShopItemContainer, std::int32_t) \
    X(Binary, DTOStory, DTOStoryContainer, std::int32_t)

// The shortest part, with 25 rows against 28 in each of the others. Its key column has to agree
// with the table classes: the row for DTOTrophy gives DTOTrophyContainer and std::int32_t, and
// that class derives from MasterDataContainer<std::int32_t, DTOTrophy>. If just one side changes,
// code generated from the row and code using the class name different specializations. Rows run in
// alphabetical order within and across the parts, so a macro that numbers tables by position, such
// as one filling an enum, would give new numbers to everything after an inserted row.
#define CLIENT_MASTER_RECORDS_6(X) \
    X(Binary, DTOStoryCard, DTOStoryCardContainer, std::int32_t) \
    X(Binary, DTOStoryEventConditionType, DTOStoryEventConditionTypeContainer, std::int32_t) \
    X(Binary, DTOStoryEventMaster, DTOStoryEventMasterContainer, std::int32_t) \
    X(Binary, DTOStoryKizuna, DTOStoryKizunaContainer, std::int32_t) \
    X(Binary, DTOStoryLove, DTOStoryLoveContainer, std::int32_t) \
    X(Binary, DTOStoryMain, DTOStoryMainContainer, std::int32_t) \
    X(Binary, DTOTeam, DTOTeamContainer, std::int32_t) \
    X(Binary, DTOTicket, DTOTicketContainer, std::int32_t) \
    X(Binary, DTOTips, DTOTipsContainer, std::int32_t) \
    X(Binary, DTOTreasureComic, DTOTreasureComicContainer, std::int32_t) \
    X(Binary, DTOTreasureFrame, DTOTreasureFrameContainer, std::int32_t) \
    X(Binary, DTOTreasureOdds, DTOTreasureOddsContainer, std::int32_t) \
    X(Binary, DTOTreasureRarity, DTOTreasureRarityContainer, std::int32_t) \
    X(Binary, DTOTreasureReportReward, DTOTreasureReportRewardContainer, std::int32_t) \
    X(Binary, DTOTreasureReward, DTOTreasureRewardContainer, std::int32_t) \
    X(Binary, DTOTreasureStage, DTOTreasureStageContainer, std::int32_t) \
    X(Binary, DTOTreasureStoryAfter, DTOTreasureStoryAfterContainer, std::int32_t) \
    X(Binary, DTOTreasureStoryBefore, DTOTreasureStoryBeforeContainer, std::int32_t) \
    X(Binary, DTOTreasureTimeShortening, DTOTreasureTimeShorteningContainer, std::int32_t) \
    X(Binary, DTOTreasureType, DTOTreasureTypeContainer, std::int32_t) \
    X(Binary, DTOTrophy, DTOTrophyContainer, std::int32_t) \
    X(Binary, DTOTutorialCard, DTOTutorialCardContainer, std::int32_t) \
    X(Binary, DTOTutorialIntroduction, DTOTutorialIntroductionContainer, std::int32_t) \
    X(Binary, DTOTutorialNominate, DTOTutorialNominateContainer, std::int32_t) \
    X(Binary, DTOTutorialTalk, DTOTutorialTalkContainer, std::int32_t)

// Passes the name X on to each part, where it is expanded only once it meets a row's parentheses,
// giving 5 times 28 plus 25, or 165 uses in all. A new part has to be added to this chain by hand;
// if it is left out, its rows are silently absent from whatever expands the full list, and nothing
// fails to compile here. Expanding this and a single part with the same defining macro in one
// translation unit repeats that part's definitions. X itself must not expand this macro, since the
// preprocessor won't expand a macro again inside its own expansion.
#define CLIENT_MASTER_RECORDS(X) \
    CLIENT_MASTER_RECORDS_1(X) \
    CLIENT_MASTER_RECORDS_2(X) \
    CLIENT_MASTER_RECORDS_3(X) \
    CLIENT_MASTER_RECORDS_4(X) \
    CLIENT_MASTER_RECORDS_5(X) \
    CLIENT_MASTER_RECORDS_6(X)
// clang-format on
