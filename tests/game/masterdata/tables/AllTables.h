#pragma once

#include "masterdata/tables/DTOAssetContainer.h"
#include "masterdata/tables/DTOAttributeContainer.h"
#include "masterdata/tables/DTOBannerTypeContainer.h"
#include "masterdata/tables/DTOBattleEventRaidContainer.h"
#include "masterdata/tables/DTOBattleEventRewardContainer.h"
#include "masterdata/tables/DTOBattleEventStageContainer.h"
#include "masterdata/tables/DTOBattleEventStagecutinContainer.h"
#include "masterdata/tables/DTOBattleEventStageserifContainer.h"
#include "masterdata/tables/DTOBattleEventTypeContainer.h"
#include "masterdata/tables/DTOBattleMainRaidContainer.h"
#include "masterdata/tables/DTOBattleMainRewardContainer.h"
#include "masterdata/tables/DTOBattleMainStageContainer.h"
#include "masterdata/tables/DTOBattleMainStagecutinContainer.h"
#include "masterdata/tables/DTOBattleMainStageserifContainer.h"
#include "masterdata/tables/DTOBattleSkillDetailContainer.h"
#include "masterdata/tables/DTOBattleSkillMainContainer.h"
#include "masterdata/tables/DTOBattleSkillRankContainer.h"
#include "masterdata/tables/DTOBgmContainer.h"
#include "masterdata/tables/DTOBundleAssetContainer.h"
#include "masterdata/tables/DTOBundleAssetDetailContainer.h"
#include "masterdata/tables/DTOCampaignContainer.h"
#include "masterdata/tables/DTOCampaignPresentContainer.h"
#include "masterdata/tables/DTOCampaignTypeContainer.h"
#include "masterdata/tables/DTOCardContainer.h"
#include "masterdata/tables/DTOCardLevelContainer.h"
#include "masterdata/tables/DTOCardPotentialCostAllContainer.h"
#include "masterdata/tables/DTOCardPotentialCostNormalContainer.h"
#include "masterdata/tables/DTOCardPotentialCostRewardContainer.h"
#include "masterdata/tables/DTOCardPotentialRewardContainer.h"
#include "masterdata/tables/DTOCardRarityContainer.h"
#include "masterdata/tables/DTOCardSellContainer.h"
#include "masterdata/tables/DTOCardSeriesContainer.h"
#include "masterdata/tables/DTOCardSkillContainer.h"
#include "masterdata/tables/DTOCardSkillTypeContainer.h"
#include "masterdata/tables/DTOCardTalentContainer.h"
#include "masterdata/tables/DTOChallengeCompleteRewardContainer.h"
#include "masterdata/tables/DTOChallengeContainer.h"
#include "masterdata/tables/DTOChallengeContentContainer.h"
#include "masterdata/tables/DTOChallengeSettingContainer.h"
#include "masterdata/tables/DTOCharaConciergeBattleResultContainer.h"
#include "masterdata/tables/DTOCharaConciergeHomeContainer.h"
#include "masterdata/tables/DTOCharaConciergeHomeTypeContainer.h"
#include "masterdata/tables/DTOCharaConciergeMemoryContainer.h"
#include "masterdata/tables/DTOCharaConciergeQuestContainer.h"
#include "masterdata/tables/DTOCharaConciergeQuestResultContainer.h"
#include "masterdata/tables/DTOCharaConciergeShopContainer.h"
#include "masterdata/tables/DTOCharaContainer.h"
#include "masterdata/tables/DTOCharaImageContainer.h"
#include "masterdata/tables/DTOCharaLevelContainer.h"
#include "masterdata/tables/DTOCharaLoveContainer.h"
#include "masterdata/tables/DTOComicContainer.h"
#include "masterdata/tables/DTOConstantContainer.h"
#include "masterdata/tables/DTOCountContainer.h"
#include "masterdata/tables/DTOCurrencyContainer.h"
#include "masterdata/tables/DTODeckContainer.h"
#include "masterdata/tables/DTODefaultStoryContainer.h"
#include "masterdata/tables/DTOEventBirthdayLoginBonusSettingContainer.h"
#include "masterdata/tables/DTOEventItemContainer.h"
#include "masterdata/tables/DTOEventLoginBonusContainer.h"
#include "masterdata/tables/DTOEventMasterContainer.h"
#include "masterdata/tables/DTOEventPointRewardContainer.h"
#include "masterdata/tables/DTOEventRankingRewardContainer.h"
#include "masterdata/tables/DTOEventSpecialCardContainer.h"
#include "masterdata/tables/DTOEventSpecialTypeContainer.h"
#include "masterdata/tables/DTOEventTypeContainer.h"
#include "masterdata/tables/DTOExchangeDetailContainer.h"
#include "masterdata/tables/DTOExchangeTicketContainer.h"
#include "masterdata/tables/DTOFriendActivityContainer.h"
#include "masterdata/tables/DTOFriendActivityGiftContainer.h"
#include "masterdata/tables/DTOFriendLevelContainer.h"
#include "masterdata/tables/DTOGachaBeginnerContainer.h"
#include "masterdata/tables/DTOGachaBundleContainer.h"
#include "masterdata/tables/DTOGachaCommonContainer.h"
#include "masterdata/tables/DTOGachaContainer.h"
#include "masterdata/tables/DTOGachaFriendContainer.h"
#include "masterdata/tables/DTOGachaOddsRarityContainer.h"
#include "masterdata/tables/DTOGachaOddsRewardContainer.h"
#include "masterdata/tables/DTOGachaStepContainer.h"
#include "masterdata/tables/DTOInformationTypeContainer.h"
#include "masterdata/tables/DTOItemContainer.h"
#include "masterdata/tables/DTOLevelContainer.h"
#include "masterdata/tables/DTOLoginBonusContainer.h"
#include "masterdata/tables/DTOLoginBonusRewardContainer.h"
#include "masterdata/tables/DTOLoginBonusSettingContainer.h"
#include "masterdata/tables/DTOMemoryMovieCharaContainer.h"
#include "masterdata/tables/DTOMemoryMovieCommonContainer.h"
#include "masterdata/tables/DTOMemoryMovieContainer.h"
#include "masterdata/tables/DTOMemoryStoryCampaignCampaignContainer.h"
#include "masterdata/tables/DTOMemoryStoryCharaCardContainer.h"
#include "masterdata/tables/DTOMemoryStoryCharaKizunaContainer.h"
#include "masterdata/tables/DTOMemoryStoryCharaLoveContainer.h"
#include "masterdata/tables/DTOMemoryStoryEventEventContainer.h"
#include "masterdata/tables/DTOMemoryStoryMainChapterContainer.h"
#include "masterdata/tables/DTOMemoryStoryMainMainContainer.h"
#include "masterdata/tables/DTOMemoryVoiceContainer.h"
#include "masterdata/tables/DTONgwordContainer.h"
#include "masterdata/tables/DTOOkwordContainer.h"
#include "masterdata/tables/DTOPointContainer.h"
#include "masterdata/tables/DTOPresentKindContainer.h"
#include "masterdata/tables/DTOProductContainer.h"
#include "masterdata/tables/DTOProfileFirstnameContainer.h"
#include "masterdata/tables/DTOProfileLastnameContainer.h"
#include "masterdata/tables/DTOQuestContainer.h"
#include "masterdata/tables/DTOQuestDailyChapterContainer.h"
#include "masterdata/tables/DTOQuestDailyContainer.h"
#include "masterdata/tables/DTOQuestDailyMissionContainer.h"
#include "masterdata/tables/DTOQuestDailyRewardJewelContainer.h"
#include "masterdata/tables/DTOQuestDailyRewardMissionContainer.h"
#include "masterdata/tables/DTOQuestDailyTalkContainer.h"
#include "masterdata/tables/DTOQuestDailyTalkTitleContainer.h"
#include "masterdata/tables/DTOQuestEntrymessageContainer.h"
#include "masterdata/tables/DTOQuestEventChapterContainer.h"
#include "masterdata/tables/DTOQuestEventMissionContainer.h"
#include "masterdata/tables/DTOQuestEventRewardJewelContainer.h"
#include "masterdata/tables/DTOQuestEventRewardMissionContainer.h"
#include "masterdata/tables/DTOQuestEventStageContainer.h"
#include "masterdata/tables/DTOQuestMainChapterContainer.h"
#include "masterdata/tables/DTOQuestMainContainer.h"
#include "masterdata/tables/DTOQuestMainMissionContainer.h"
#include "masterdata/tables/DTOQuestMainRewardJewelContainer.h"
#include "masterdata/tables/DTOQuestMainRewardMissionContainer.h"
#include "masterdata/tables/DTOQuestMainTalkContainer.h"
#include "masterdata/tables/DTOQuestMainTalkTitleContainer.h"
#include "masterdata/tables/DTOQuestTutorialChapterContainer.h"
#include "masterdata/tables/DTOQuestTutorialContainer.h"
#include "masterdata/tables/DTOQuestTutorialTalkContainer.h"
#include "masterdata/tables/DTOQuestTutorialTalkTitleContainer.h"
#include "masterdata/tables/DTORankingContainer.h"
#include "masterdata/tables/DTOReasonContainer.h"
#include "masterdata/tables/DTOReviewContainer.h"
#include "masterdata/tables/DTOReviewTypeContainer.h"
#include "masterdata/tables/DTOSdMotionContainer.h"
#include "masterdata/tables/DTOSdRehearsalmotionContainer.h"
#include "masterdata/tables/DTOSdTextureContainer.h"
#include "masterdata/tables/DTOSerialContainer.h"
#include "masterdata/tables/DTOSettingContainer.h"
#include "masterdata/tables/DTOShopContainer.h"
#include "masterdata/tables/DTOShopDirectContainer.h"
#include "masterdata/tables/DTOShopItemContainer.h"
#include "masterdata/tables/DTOStoryCardContainer.h"
#include "masterdata/tables/DTOStoryContainer.h"
#include "masterdata/tables/DTOStoryEventConditionTypeContainer.h"
#include "masterdata/tables/DTOStoryEventMasterContainer.h"
#include "masterdata/tables/DTOStoryKizunaContainer.h"
#include "masterdata/tables/DTOStoryLoveContainer.h"
#include "masterdata/tables/DTOStoryMainContainer.h"
#include "masterdata/tables/DTOTeamContainer.h"
#include "masterdata/tables/DTOTicketContainer.h"
#include "masterdata/tables/DTOTipsContainer.h"
#include "masterdata/tables/DTOTreasureComicContainer.h"
#include "masterdata/tables/DTOTreasureFrameContainer.h"
#include "masterdata/tables/DTOTreasureOddsContainer.h"
#include "masterdata/tables/DTOTreasureRarityContainer.h"
#include "masterdata/tables/DTOTreasureReportRewardContainer.h"
#include "masterdata/tables/DTOTreasureRewardContainer.h"
#include "masterdata/tables/DTOTreasureStageContainer.h"
#include "masterdata/tables/DTOTreasureStoryAfterContainer.h"
#include "masterdata/tables/DTOTreasureStoryBeforeContainer.h"
#include "masterdata/tables/DTOTreasureTimeShorteningContainer.h"
#include "masterdata/tables/DTOTreasureTypeContainer.h"
#include "masterdata/tables/DTOTrophyContainer.h"
#include "masterdata/tables/DTOTutorialCardContainer.h"
#include "masterdata/tables/DTOTutorialIntroductionContainer.h"
#include "masterdata/tables/DTOTutorialNominateContainer.h"
#include "masterdata/tables/DTOTutorialTalkContainer.h"

template <class... Types>
struct TableList {};

// Every table over a binary master record type.
using AllBinaryTables = TableList<
    DTO::DTOAttributeContainer, DTO::DTOCardContainer, DTO::DTOCardLevelContainer,
    DTO::DTOCardPotentialCostNormalContainer, DTO::DTOCardPotentialCostAllContainer,
    DTO::DTOCardPotentialCostRewardContainer, DTO::DTOCardPotentialRewardContainer,
    DTO::DTOCardRarityContainer, DTO::DTOCardSellContainer, DTO::DTOCardSeriesContainer,
    DTO::DTOCardSkillContainer, DTO::DTOCardSkillTypeContainer, DTO::DTOCardTalentContainer,
    DTO::DTOCharaContainer, DTO::DTOCharaImageContainer, DTO::DTOCharaLevelContainer,
    DTO::DTOCharaLoveContainer, DTO::DTODeckContainer, DTO::DTOSdMotionContainer,
    DTO::DTOSdRehearsalmotionContainer, DTO::DTOSdTextureContainer, DTO::DTOTeamContainer,
    DTO::DTOCharaConciergeBattleResultContainer, DTO::DTOCharaConciergeHomeContainer,
    DTO::DTOCharaConciergeHomeTypeContainer, DTO::DTOCharaConciergeMemoryContainer,
    DTO::DTOCharaConciergeQuestContainer, DTO::DTOCharaConciergeQuestResultContainer,
    DTO::DTOCharaConciergeShopContainer, DTO::DTOBattleEventRaidContainer, DTO::DTOBattleEventRewardContainer,
    DTO::DTOBattleEventStageContainer, DTO::DTOBattleEventStagecutinContainer,
    DTO::DTOBattleEventStageserifContainer, DTO::DTOBattleEventTypeContainer, DTO::DTOBattleMainRaidContainer,
    DTO::DTOBattleMainRewardContainer, DTO::DTOBattleMainStageContainer,
    DTO::DTOBattleMainStagecutinContainer, DTO::DTOBattleMainStageserifContainer,
    DTO::DTOBattleSkillDetailContainer, DTO::DTOBattleSkillMainContainer, DTO::DTOBattleSkillRankContainer,
    DTO::DTOFriendActivityContainer, DTO::DTOFriendActivityGiftContainer, DTO::DTOFriendLevelContainer,
    DTO::DTOQuestMainContainer, DTO::DTOQuestMainChapterContainer, DTO::DTOQuestMainMissionContainer,
    DTO::DTOQuestMainRewardMissionContainer, DTO::DTOQuestMainRewardJewelContainer,
    DTO::DTOQuestDailyRewardJewelContainer, DTO::DTOQuestEventRewardJewelContainer,
    DTO::DTOQuestMainTalkContainer, DTO::DTOQuestMainTalkTitleContainer, DTO::DTOQuestEntrymessageContainer,
    DTO::DTOQuestContainer, DTO::DTOTutorialTalkContainer, DTO::DTOTutorialIntroductionContainer,
    DTO::DTOTutorialCardContainer, DTO::DTOTutorialNominateContainer, DTO::DTOComicContainer,
    DTO::DTOTipsContainer, DTO::DTOStoryContainer, DTO::DTOStoryMainContainer, DTO::DTOStoryLoveContainer,
    DTO::DTOStoryCardContainer, DTO::DTOStoryKizunaContainer, DTO::DTOMemoryMovieContainer,
    DTO::DTOMemoryMovieCommonContainer, DTO::DTOMemoryMovieCharaContainer, DTO::DTOMemoryVoiceContainer,
    DTO::DTOMemoryStoryCampaignCampaignContainer, DTO::DTOMemoryStoryCharaCardContainer,
    DTO::DTOMemoryStoryCharaKizunaContainer, DTO::DTOMemoryStoryCharaLoveContainer,
    DTO::DTOMemoryStoryEventEventContainer, DTO::DTOMemoryStoryMainChapterContainer,
    DTO::DTOMemoryStoryMainMainContainer, DTO::DTOEventMasterContainer, DTO::DTOEventTypeContainer,
    DTO::DTOEventItemContainer, DTO::DTOEventSpecialTypeContainer, DTO::DTOEventSpecialCardContainer,
    DTO::DTOEventPointRewardContainer, DTO::DTOEventRankingRewardContainer, DTO::DTOEventLoginBonusContainer,
    DTO::DTOEventBirthdayLoginBonusSettingContainer, DTO::DTOStoryEventConditionTypeContainer,
    DTO::DTOStoryEventMasterContainer, DTO::DTOLoginBonusContainer, DTO::DTOLoginBonusRewardContainer,
    DTO::DTOLoginBonusSettingContainer, DTO::DTOChallengeContainer, DTO::DTOChallengeContentContainer,
    DTO::DTOChallengeSettingContainer, DTO::DTOChallengeCompleteRewardContainer, DTO::DTOTrophyContainer,
    DTO::DTOCampaignContainer, DTO::DTOCampaignTypeContainer, DTO::DTOCampaignPresentContainer,
    DTO::DTOSerialContainer, DTO::DTOReviewContainer, DTO::DTOReviewTypeContainer, DTO::DTOGachaContainer,
    DTO::DTOGachaBeginnerContainer, DTO::DTOGachaCommonContainer, DTO::DTOGachaStepContainer,
    DTO::DTOGachaFriendContainer, DTO::DTOGachaBundleContainer, DTO::DTOGachaOddsRarityContainer,
    DTO::DTOGachaOddsRewardContainer, DTO::DTOCurrencyContainer, DTO::DTOPointContainer,
    DTO::DTOItemContainer, DTO::DTOTicketContainer, DTO::DTOCountContainer, DTO::DTOShopContainer,
    DTO::DTOShopItemContainer, DTO::DTOShopDirectContainer, DTO::DTOProductContainer,
    DTO::DTOExchangeTicketContainer, DTO::DTOExchangeDetailContainer, DTO::DTOTreasureStageContainer,
    DTO::DTOTreasureTypeContainer, DTO::DTOTreasureRarityContainer, DTO::DTOTreasureFrameContainer,
    DTO::DTOTreasureTimeShorteningContainer, DTO::DTOTreasureComicContainer,
    DTO::DTOTreasureStoryBeforeContainer, DTO::DTOTreasureStoryAfterContainer, DTO::DTOTreasureOddsContainer,
    DTO::DTOTreasureRewardContainer, DTO::DTOTreasureReportRewardContainer, DTO::DTOAssetContainer,
    DTO::DTOBundleAssetContainer, DTO::DTOBundleAssetDetailContainer, DTO::DTOConstantContainer,
    DTO::DTOLevelContainer, DTO::DTOPresentKindContainer, DTO::DTOReasonContainer,
    DTO::DTOProfileLastnameContainer, DTO::DTOProfileFirstnameContainer, DTO::DTONgwordContainer,
    DTO::DTOOkwordContainer, DTO::DTOBannerTypeContainer, DTO::DTOInformationTypeContainer,
    DTO::DTORankingContainer, DTO::DTOBgmContainer, DTO::DTOSettingContainer, DTO::DTOQuestDailyContainer,
    DTO::DTOQuestTutorialContainer, DTO::DTOQuestEventStageContainer, DTO::DTOQuestDailyChapterContainer,
    DTO::DTOQuestTutorialChapterContainer, DTO::DTOQuestEventChapterContainer,
    DTO::DTOQuestDailyMissionContainer, DTO::DTOQuestEventMissionContainer,
    DTO::DTOQuestDailyRewardMissionContainer, DTO::DTOQuestEventRewardMissionContainer,
    DTO::DTOQuestDailyTalkContainer, DTO::DTOQuestTutorialTalkContainer, DTO::DTOQuestDailyTalkTitleContainer,
    DTO::DTOQuestTutorialTalkTitleContainer>;
