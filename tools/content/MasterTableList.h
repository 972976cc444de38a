#pragma once

// Every master table the client loads: its table key ("#" for a decimal number) and its table type.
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
#include "masterdata/tables/DTOQuestDailyRewardJewelContainer.h"
#include "masterdata/tables/DTOQuestEntrymessageContainer.h"
#include "masterdata/tables/DTOQuestEventRewardJewelContainer.h"
#include "masterdata/tables/DTOQuestMainChapterContainer.h"
#include "masterdata/tables/DTOQuestMainContainer.h"
#include "masterdata/tables/DTOQuestMainMissionContainer.h"
#include "masterdata/tables/DTOQuestMainRewardJewelContainer.h"
#include "masterdata/tables/DTOQuestMainRewardMissionContainer.h"
#include "masterdata/tables/DTOQuestMainTalkContainer.h"
#include "masterdata/tables/DTOQuestMainTalkTitleContainer.h"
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

// X(pattern, container) once per table.
#define CLIENT_MASTER_TABLES(X)                                                   \
    X("attribute", DTOAttributeContainer)                                         \
    X("card", DTOCardContainer)                                                   \
    X("card/level", DTOCardLevelContainer)                                        \
    X("card/potential/cost/normal", DTOCardPotentialCostNormalContainer)          \
    X("card/potential/cost/all", DTOCardPotentialCostAllContainer)                \
    X("card/potential/cost/reward", DTOCardPotentialCostRewardContainer)          \
    X("card/potential/reward", DTOCardPotentialRewardContainer)                   \
    X("card/rarity", DTOCardRarityContainer)                                      \
    X("card/sell", DTOCardSellContainer)                                          \
    X("card/series", DTOCardSeriesContainer)                                      \
    X("card/skill", DTOCardSkillContainer)                                        \
    X("card/skill/type", DTOCardSkillTypeContainer)                               \
    X("card/talent", DTOCardTalentContainer)                                      \
    X("chara", DTOCharaContainer)                                                 \
    X("chara/image", DTOCharaImageContainer)                                      \
    X("chara/level", DTOCharaLevelContainer)                                      \
    X("chara/love/#", DTOCharaLoveContainer)                                      \
    X("deck", DTODeckContainer)                                                   \
    X("sd/motion", DTOSdMotionContainer)                                          \
    X("sd/commonmotion", DTOSdMotionContainer)                                    \
    X("sd/rehearsalmotion", DTOSdRehearsalmotionContainer)                        \
    X("sd/texture", DTOSdTextureContainer)                                        \
    X("team", DTOTeamContainer)                                                   \
    X("chara/concierge/battle/result", DTOCharaConciergeBattleResultContainer)    \
    X("chara/concierge/home/#", DTOCharaConciergeHomeContainer)                   \
    X("chara/concierge/home/type", DTOCharaConciergeHomeTypeContainer)            \
    X("chara/concierge/memory", DTOCharaConciergeMemoryContainer)                 \
    X("chara/concierge/quest", DTOCharaConciergeQuestContainer)                   \
    X("chara/concierge/quest/result", DTOCharaConciergeQuestResultContainer)      \
    X("chara/concierge/shop", DTOCharaConciergeShopContainer)                     \
    X("battle/event/raid/#", DTOBattleEventRaidContainer)                         \
    X("battle/event/reward/#", DTOBattleEventRewardContainer)                     \
    X("battle/event/stage/#", DTOBattleEventStageContainer)                       \
    X("battle/event/stagecutin", DTOBattleEventStagecutinContainer)               \
    X("battle/event/stageserif", DTOBattleEventStageserifContainer)               \
    X("battle/event/type", DTOBattleEventTypeContainer)                           \
    X("battle/main/raid/#", DTOBattleMainRaidContainer)                           \
    X("battle/main/reward/#", DTOBattleMainRewardContainer)                       \
    X("battle/main/stage", DTOBattleMainStageContainer)                           \
    X("battle/main/stagecutin", DTOBattleMainStagecutinContainer)                 \
    X("battle/main/stageserif", DTOBattleMainStageserifContainer)                 \
    X("battle/skill/detail/#", DTOBattleSkillDetailContainer)                     \
    X("battle/skill/main/#", DTOBattleSkillMainContainer)                         \
    X("battle/skill/rank", DTOBattleSkillRankContainer)                           \
    X("friend/activity", DTOFriendActivityContainer)                              \
    X("friend/activity/gift", DTOFriendActivityGiftContainer)                     \
    X("friend/level", DTOFriendLevelContainer)                                    \
    X("quest/main", DTOQuestMainContainer)                                        \
    X("quest/daily", DTOQuestMainContainer)                                       \
    X("quest/tutorial", DTOQuestMainContainer)                                    \
    X("quest/event/stage/#", DTOQuestMainContainer)                               \
    X("quest/main/chapter", DTOQuestMainChapterContainer)                         \
    X("quest/daily/chapter", DTOQuestMainChapterContainer)                        \
    X("quest/tutorial/chapter", DTOQuestMainChapterContainer)                     \
    X("quest/event/chapter/#", DTOQuestMainChapterContainer)                      \
    X("quest/main/mission", DTOQuestMainMissionContainer)                         \
    X("quest/daily/mission", DTOQuestMainMissionContainer)                        \
    X("quest/tutorial/mission", DTOQuestMainMissionContainer)                     \
    X("quest/event/mission", DTOQuestMainMissionContainer)                        \
    X("quest/main/reward/mission", DTOQuestMainRewardMissionContainer)            \
    X("quest/daily/reward/mission", DTOQuestMainRewardMissionContainer)           \
    X("quest/event/reward/mission/#", DTOQuestMainRewardMissionContainer)         \
    X("quest/main/reward/jewel/#", DTOQuestMainRewardJewelContainer)              \
    X("quest/daily/reward/jewel/#", DTOQuestDailyRewardJewelContainer)            \
    X("quest/event/reward/jewel/#", DTOQuestEventRewardJewelContainer)            \
    X("quest/main/talk/#", DTOQuestMainTalkContainer)                             \
    X("quest/daily/talk/#", DTOQuestMainTalkContainer)                            \
    X("quest/tutorial/talk/#", DTOQuestMainTalkContainer)                         \
    X("quest/event/talk/story/event#/#", DTOQuestMainTalkContainer)               \
    X("quest/event/talk/birthday/event#/#", DTOQuestMainTalkContainer)            \
    X("quest/main/talk/title/#", DTOQuestMainTalkTitleContainer)                  \
    X("quest/daily/talk/title/#", DTOQuestMainTalkTitleContainer)                 \
    X("quest/tutorial/talk/title/#", DTOQuestMainTalkTitleContainer)              \
    X("quest/event/talk/story/event#/title/#", DTOQuestMainTalkTitleContainer)    \
    X("quest/event/talk/birthday/event#/title/#", DTOQuestMainTalkTitleContainer) \
    X("quest/entrymessage", DTOQuestEntrymessageContainer)                        \
    X("quest", DTOQuestContainer)                                                 \
    X("tutorial/talk/#", DTOTutorialTalkContainer)                                \
    X("tutorial/introduction", DTOTutorialIntroductionContainer)                  \
    X("tutorial/card", DTOTutorialCardContainer)                                  \
    X("tutorial/nominate", DTOTutorialNominateContainer)                          \
    X("comic", DTOComicContainer)                                                 \
    X("tips", DTOTipsContainer)                                                   \
    X("story", DTOStoryContainer)                                                 \
    X("story/main", DTOStoryMainContainer)                                        \
    X("story/love/#", DTOStoryLoveContainer)                                      \
    X("story/card", DTOStoryCardContainer)                                        \
    X("story/kizuna", DTOStoryKizunaContainer)                                    \
    X("memory/movie", DTOMemoryMovieContainer)                                    \
    X("memory/movie/common", DTOMemoryMovieCommonContainer)                       \
    X("memory/movie/chara/#", DTOMemoryMovieCharaContainer)                       \
    X("memory/voice/#", DTOMemoryVoiceContainer)                                  \
    X("memory/story/campaign/campaign", DTOMemoryStoryCampaignCampaignContainer)  \
    X("memory/story/chara/card/#", DTOMemoryStoryCharaCardContainer)              \
    X("memory/story/chara/kizuna", DTOMemoryStoryCharaKizunaContainer)            \
    X("memory/story/chara/love/#", DTOMemoryStoryCharaLoveContainer)              \
    X("memory/story/event/event", DTOMemoryStoryEventEventContainer)              \
    X("memory/story/main/chapter", DTOMemoryStoryMainChapterContainer)            \
    X("memory/story/main/main", DTOMemoryStoryMainMainContainer)                  \
    X("event/master", DTOEventMasterContainer)                                    \
    X("event/type", DTOEventTypeContainer)                                        \
    X("event/item", DTOEventItemContainer)                                        \
    X("event/special/type", DTOEventSpecialTypeContainer)                         \
    X("event/special/card/#", DTOEventSpecialCardContainer)                       \
    X("event/point/reward/#", DTOEventPointRewardContainer)                       \
    X("event/ranking/reward/#", DTOEventRankingRewardContainer)                   \
    X("event/login/bonus/#", DTOEventLoginBonusContainer)                         \
    X("event/login/bonus/setting/#", DTOEventBirthdayLoginBonusSettingContainer)  \
    X("story/event/condition/type", DTOStoryEventConditionTypeContainer)          \
    X("story/event/master/#", DTOStoryEventMasterContainer)                       \
    X("login/bonus", DTOLoginBonusContainer)                                      \
    X("login/bonus/reward/#", DTOLoginBonusRewardContainer)                       \
    X("login/bonus/setting/#", DTOLoginBonusSettingContainer)                     \
    X("challenge", DTOChallengeContainer)                                         \
    X("challenge/content", DTOChallengeContentContainer)                          \
    X("challenge/setting/#", DTOChallengeSettingContainer)                        \
    X("challenge/complete/reward", DTOChallengeCompleteRewardContainer)           \
    X("trophy", DTOTrophyContainer)                                               \
    X("campaign", DTOCampaignContainer)                                           \
    X("campaign/present", DTOCampaignPresentContainer)                            \
    X("campaign/type", DTOCampaignTypeContainer)                                  \
    X("serial", DTOSerialContainer)                                               \
    X("review", DTOReviewContainer)                                               \
    X("review/type", DTOReviewTypeContainer)                                      \
    X("gacha", DTOGachaContainer)                                                 \
    X("gacha/beginner/#", DTOGachaBeginnerContainer)                              \
    X("gacha/common/#", DTOGachaCommonContainer)                                  \
    X("gacha/step/#", DTOGachaStepContainer)                                      \
    X("gacha/friend/#", DTOGachaFriendContainer)                                  \
    X("gacha/bundle/#", DTOGachaBundleContainer)                                  \
    X("gacha/odds/rarity/#", DTOGachaOddsRarityContainer)                         \
    X("gacha/odds/reward/#", DTOGachaOddsRewardContainer)                         \
    X("currency", DTOCurrencyContainer)                                           \
    X("point", DTOPointContainer)                                                 \
    X("item", DTOItemContainer)                                                   \
    X("ticket", DTOTicketContainer)                                               \
    X("count", DTOCountContainer)                                                 \
    X("shop", DTOShopContainer)                                                   \
    X("shop/item", DTOShopItemContainer)                                          \
    X("shop/direct", DTOShopDirectContainer)                                      \
    X("product", DTOProductContainer)                                             \
    X("exchange/ticket", DTOExchangeTicketContainer)                              \
    X("exchange/detail/#", DTOExchangeDetailContainer)                            \
    X("treasure/stage", DTOTreasureStageContainer)                                \
    X("treasure/type", DTOTreasureTypeContainer)                                  \
    X("treasure/rarity", DTOTreasureRarityContainer)                              \
    X("treasure/frame", DTOTreasureFrameContainer)                                \
    X("treasure/time/shortening", DTOTreasureTimeShorteningContainer)             \
    X("treasure/comic/#", DTOTreasureComicContainer)                              \
    X("treasure/story/before/#", DTOTreasureStoryBeforeContainer)                 \
    X("treasure/story/after/#", DTOTreasureStoryAfterContainer)                   \
    X("treasure/odds/#", DTOTreasureOddsContainer)                                \
    X("treasure/reward/#", DTOTreasureRewardContainer)                            \
    X("treasure/report/reward", DTOTreasureReportRewardContainer)                 \
    X("asset", DTOAssetContainer)                                                 \
    X("bundle/asset", DTOBundleAssetContainer)                                    \
    X("bundle/asset/detail", DTOBundleAssetDetailContainer)                       \
    X("constant", DTOConstantContainer)                                           \
    X("level", DTOLevelContainer)                                                 \
    X("present/kind", DTOPresentKindContainer)                                    \
    X("reason", DTOReasonContainer)                                               \
    X("profile/firstname", DTOProfileFirstnameContainer)                          \
    X("profile/lastname", DTOProfileLastnameContainer)                            \
    X("ngword", DTONgwordContainer)                                               \
    X("okword", DTOOkwordContainer)                                               \
    X("banner/type", DTOBannerTypeContainer)                                      \
    X("information/type", DTOInformationTypeContainer)                            \
    X("ranking", DTORankingContainer)                                             \
    X("bgm", DTOBgmContainer)                                                     \
    X("setting", DTOSettingContainer)
