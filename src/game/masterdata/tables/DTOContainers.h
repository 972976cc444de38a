/*
 * Generates a table class for each row of the master record list and declares the templates behind
 * it extern. A row gives a form, a record and a key type; the form, Binary or Csv, is pasted onto
 * macro names to choose both the base class and the set of templates. The same template macros
 * serve twice: with `extern template` here, and with `template` in the numbered .cpp files, which
 * apply CLIENT_INSTANTIATE_TABLE to their own group of rows. Declarations and definitions
 * therefore come from one text and cannot drift apart in their signatures.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "masterdata/records/DTOAsset.h"
#include "masterdata/records/DTOAttribute.h"
#include "masterdata/records/DTOBannerType.h"
#include "masterdata/records/DTOBattleEventRaid.h"
#include "masterdata/records/DTOBattleEventReward.h"
#include "masterdata/records/DTOBattleEventStage.h"
#include "masterdata/records/DTOBattleEventStagecutin.h"
#include "masterdata/records/DTOBattleEventStageserif.h"
#include "masterdata/records/DTOBattleEventType.h"
#include "masterdata/records/DTOBattleMainRaid.h"
#include "masterdata/records/DTOBattleMainReward.h"
#include "masterdata/records/DTOBattleMainStage.h"
#include "masterdata/records/DTOBattleMainStagecutin.h"
#include "masterdata/records/DTOBattleMainStageserif.h"
#include "masterdata/records/DTOBattleSkillDetail.h"
#include "masterdata/records/DTOBattleSkillMain.h"
#include "masterdata/records/DTOBattleSkillRank.h"
#include "masterdata/records/DTOBgm.h"
#include "masterdata/records/DTOBundleAsset.h"
#include "masterdata/records/DTOBundleAssetDetail.h"
#include "masterdata/records/DTOCampaign.h"
#include "masterdata/records/DTOCampaignPresent.h"
#include "masterdata/records/DTOCampaignType.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOCardLevel.h"
#include "masterdata/records/DTOCardPotentialCostAll.h"
#include "masterdata/records/DTOCardPotentialCostNormal.h"
#include "masterdata/records/DTOCardPotentialCostReward.h"
#include "masterdata/records/DTOCardPotentialReward.h"
#include "masterdata/records/DTOCardRarity.h"
#include "masterdata/records/DTOCardSell.h"
#include "masterdata/records/DTOCardSeries.h"
#include "masterdata/records/DTOCardSkill.h"
#include "masterdata/records/DTOCardSkillType.h"
#include "masterdata/records/DTOCardTalent.h"
#include "masterdata/records/DTOChallenge.h"
#include "masterdata/records/DTOChallengeCompleteReward.h"
#include "masterdata/records/DTOChallengeContent.h"
#include "masterdata/records/DTOChallengeSetting.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCharaConciergeBattleResult.h"
#include "masterdata/records/DTOCharaConciergeHome.h"
#include "masterdata/records/DTOCharaConciergeHomeType.h"
#include "masterdata/records/DTOCharaConciergeMemory.h"
#include "masterdata/records/DTOCharaConciergeQuest.h"
#include "masterdata/records/DTOCharaConciergeQuestResult.h"
#include "masterdata/records/DTOCharaConciergeShop.h"
#include "masterdata/records/DTOCharaImage.h"
#include "masterdata/records/DTOCharaLevel.h"
#include "masterdata/records/DTOCharaLove.h"
#include "masterdata/records/DTOComic.h"
#include "masterdata/records/DTOConstant.h"
#include "masterdata/records/DTOCount.h"
#include "masterdata/records/DTOCurrency.h"
#include "masterdata/records/DTODeck.h"
#include "masterdata/records/DTODefaultStory.h"
#include "masterdata/records/DTOEventBirthdayLoginBonusSetting.h"
#include "masterdata/records/DTOEventItem.h"
#include "masterdata/records/DTOEventLoginBonus.h"
#include "masterdata/records/DTOEventMaster.h"
#include "masterdata/records/DTOEventPointReward.h"
#include "masterdata/records/DTOEventRankingReward.h"
#include "masterdata/records/DTOEventSpecialCard.h"
#include "masterdata/records/DTOEventSpecialType.h"
#include "masterdata/records/DTOEventType.h"
#include "masterdata/records/DTOExchangeDetail.h"
#include "masterdata/records/DTOExchangeTicket.h"
#include "masterdata/records/DTOFriendActivity.h"
#include "masterdata/records/DTOFriendActivityGift.h"
#include "masterdata/records/DTOFriendLevel.h"
#include "masterdata/records/DTOGacha.h"
#include "masterdata/records/DTOGachaBeginner.h"
#include "masterdata/records/DTOGachaBundle.h"
#include "masterdata/records/DTOGachaCommon.h"
#include "masterdata/records/DTOGachaFriend.h"
#include "masterdata/records/DTOGachaOddsRarity.h"
#include "masterdata/records/DTOGachaOddsReward.h"
#include "masterdata/records/DTOGachaStep.h"
#include "masterdata/records/DTOInformationType.h"
#include "masterdata/records/DTOItem.h"
#include "masterdata/records/DTOLevel.h"
#include "masterdata/records/DTOLoginBonus.h"
#include "masterdata/records/DTOLoginBonusReward.h"
#include "masterdata/records/DTOLoginBonusSetting.h"
#include "masterdata/records/DTOMemoryMovie.h"
#include "masterdata/records/DTOMemoryMovieChara.h"
#include "masterdata/records/DTOMemoryMovieCommon.h"
#include "masterdata/records/DTOMemoryStoryCampaignCampaign.h"
#include "masterdata/records/DTOMemoryStoryCharaCard.h"
#include "masterdata/records/DTOMemoryStoryCharaKizuna.h"
#include "masterdata/records/DTOMemoryStoryCharaLove.h"
#include "masterdata/records/DTOMemoryStoryEventEvent.h"
#include "masterdata/records/DTOMemoryStoryMainChapter.h"
#include "masterdata/records/DTOMemoryStoryMainMain.h"
#include "masterdata/records/DTOMemoryVoice.h"
#include "masterdata/records/DTONgword.h"
#include "masterdata/records/DTOOkword.h"
#include "masterdata/records/DTOPoint.h"
#include "masterdata/records/DTOPresentKind.h"
#include "masterdata/records/DTOProduct.h"
#include "masterdata/records/DTOProfileFirstname.h"
#include "masterdata/records/DTOProfileLastname.h"
#include "masterdata/records/DTOQuest.h"
#include "masterdata/records/DTOQuestDaily.h"
#include "masterdata/records/DTOQuestDailyChapter.h"
#include "masterdata/records/DTOQuestDailyMission.h"
#include "masterdata/records/DTOQuestDailyRewardJewel.h"
#include "masterdata/records/DTOQuestDailyRewardMission.h"
#include "masterdata/records/DTOQuestDailyTalk.h"
#include "masterdata/records/DTOQuestDailyTalkTitle.h"
#include "masterdata/records/DTOQuestEntrymessage.h"
#include "masterdata/records/DTOQuestEventChapter.h"
#include "masterdata/records/DTOQuestEventMission.h"
#include "masterdata/records/DTOQuestEventRewardJewel.h"
#include "masterdata/records/DTOQuestEventRewardMission.h"
#include "masterdata/records/DTOQuestEventStage.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/records/DTOQuestMainChapter.h"
#include "masterdata/records/DTOQuestMainMission.h"
#include "masterdata/records/DTOQuestMainRewardJewel.h"
#include "masterdata/records/DTOQuestMainRewardMission.h"
#include "masterdata/records/DTOQuestMainTalk.h"
#include "masterdata/records/DTOQuestMainTalkTitle.h"
#include "masterdata/records/DTOQuestTutorial.h"
#include "masterdata/records/DTOQuestTutorialChapter.h"
#include "masterdata/records/DTOQuestTutorialTalk.h"
#include "masterdata/records/DTOQuestTutorialTalkTitle.h"
#include "masterdata/records/DTORanking.h"
#include "masterdata/records/DTOReason.h"
#include "masterdata/records/DTOReview.h"
#include "masterdata/records/DTOReviewType.h"
#include "masterdata/records/DTOSdMotion.h"
#include "masterdata/records/DTOSdRehearsalmotion.h"
#include "masterdata/records/DTOSdTexture.h"
#include "masterdata/records/DTOSerial.h"
#include "masterdata/records/DTOSetting.h"
#include "masterdata/records/DTOShop.h"
#include "masterdata/records/DTOShopDirect.h"
#include "masterdata/records/DTOShopItem.h"
#include "masterdata/records/DTOStory.h"
#include "masterdata/records/DTOStoryCard.h"
#include "masterdata/records/DTOStoryEventConditionType.h"
#include "masterdata/records/DTOStoryEventMaster.h"
#include "masterdata/records/DTOStoryKizuna.h"
#include "masterdata/records/DTOStoryLove.h"
#include "masterdata/records/DTOStoryMain.h"
#include "masterdata/records/DTOTeam.h"
#include "masterdata/records/DTOTicket.h"
#include "masterdata/records/DTOTips.h"
#include "masterdata/records/DTOTreasureComic.h"
#include "masterdata/records/DTOTreasureFrame.h"
#include "masterdata/records/DTOTreasureOdds.h"
#include "masterdata/records/DTOTreasureRarity.h"
#include "masterdata/records/DTOTreasureReportReward.h"
#include "masterdata/records/DTOTreasureReward.h"
#include "masterdata/records/DTOTreasureStage.h"
#include "masterdata/records/DTOTreasureStoryAfter.h"
#include "masterdata/records/DTOTreasureStoryBefore.h"
#include "masterdata/records/DTOTreasureTimeShortening.h"
#include "masterdata/records/DTOTreasureType.h"
#include "masterdata/records/DTOTrophy.h"
#include "masterdata/records/DTOTutorialCard.h"
#include "masterdata/records/DTOTutorialIntroduction.h"
#include "masterdata/records/DTOTutorialNominate.h"
#include "masterdata/records/DTOTutorialTalk.h"
#include "masterdata/tables/CSVContainer.h"
#include "masterdata/tables/MasterDataContainer.h"
#include "masterdata/tables/MasterRecordList.h"

// The table base of each form.
#define CLIENT_TABLE_BASE_Binary(RECORD, KEY) ::Zelvin::MasterData::MasterDataContainer<KEY, RECORD>
// A form needs both a CLIENT_TABLE_BASE_ and a CLIENT_TABLE_TEMPLATES_ macro with its name as the
// suffix, because the paste picks them by spelling alone; a row with another form leaves an
// undefined name that does not compile. RECORD is unqualified here since the macro expands inside
// namespace DTO, where the record types are found directly. The leading :: on the base makes
// lookup start at the global namespace.
#define CLIENT_TABLE_BASE_Csv(RECORD, KEY) ::Zelvin::DTO::CSVContainer<KEY, RECORD>

// The templates a table of each form is built from, instantiated once in DTOContainers<n>.cpp
// (PREFIX is `extern template` in every other translation unit, `template` there).
#define CLIENT_TABLE_TEMPLATES_Binary(PREFIX, RECORD, KEY)                                \
    PREFIX class ::Zelvin::DTO::OrderedDictionary<KEY, ::DTO::RECORD>;                    \
    PREFIX class ::Zelvin::DTO::BinaryParser<::DTO::RECORD>;                              \
    PREFIX class ::Zelvin::DTO::DTOContainer<KEY, ::DTO::RECORD, ::Zelvin::DTO::Bytes,    \
                                             ::Zelvin::DTO::BinaryParser<::DTO::RECORD>>; \
    PREFIX class ::Zelvin::DTO::BinaryContainer<KEY, ::DTO::RECORD>;                      \
    PREFIX class ::Zelvin::MasterData::MasterDataContainer<KEY, ::DTO::RECORD>;           \
    PREFIX ::DTO::RECORD Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::RECORD>(           \
        std::span<const std::uint8_t>);                                                   \
    PREFIX ::Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::RECORD>(const ::DTO::RECORD&);
// Csv tables take std::string input and a CSVParser, and have no BytesToObject or ObjectToBytes
// line, unlike the Binary set. Records are written ::DTO::RECORD because this expands at global
// scope, outside namespace DTO. Instantiating DTOContainer compiles all its non-template members,
// including FetchKey, so the static_assert in KeyMemberOf applies to each row: the key must be
// std::int32_t, std::uint32_t, std::int64_t or std::string. Whether the key column exists and has
// that type is checked only at run time, when FetchKey first looks it up. The last line carries
// its own semicolon, so rows need none.
#define CLIENT_TABLE_TEMPLATES_Csv(PREFIX, RECORD, KEY)                                \
    PREFIX class ::Zelvin::DTO::OrderedDictionary<KEY, ::DTO::RECORD>;                 \
    PREFIX class ::Zelvin::DTO::CSVParser<::DTO::RECORD>;                              \
    PREFIX class ::Zelvin::DTO::DTOContainer<KEY, ::DTO::RECORD, std::string,          \
                                             ::Zelvin::DTO::CSVParser<::DTO::RECORD>>; \
    PREFIX class ::Zelvin::DTO::CSVContainer<KEY, ::DTO::RECORD>;

// Each table class has only its base's behaviour.
#define CLIENT_DECLARE_TABLE(FORM, RECORD, KEY)                              \
    namespace DTO {                                                          \
    class RECORD##Container : public CLIENT_TABLE_BASE_##FORM(RECORD, KEY) { \
    public:                                                                  \
        RECORD##Container() = default;                                       \
    };                                                                       \
    }                                                                        \
    CLIENT_TABLE_TEMPLATES_##FORM(extern template, RECORD, KEY)
// Expands once per row. A row of Binary, DTOCount, std::int32_t, for example, yields class
// DTO::DTOCountContainer deriving from ::Zelvin::MasterData::MasterDataContainer<std::int32_t,
// DTOCount>, then the seven extern declarations of the Binary set. The class closes namespace DTO
// before those declarations, since an explicit instantiation may not sit in a namespace that does
// not enclose its template. Each row also needs an instantiation in some .cpp, or uses of its
// non-inline members fail to link. The declaring macro is dropped after this line, while
// CLIENT_INSTANTIATE_TABLE stays defined for the .cpp files that include this header.
CLIENT_MASTER_RECORDS(CLIENT_DECLARE_TABLE)
#undef CLIENT_DECLARE_TABLE

#define CLIENT_INSTANTIATE_TABLE(FORM, RECORD, KEY) CLIENT_TABLE_TEMPLATES_##FORM(template, RECORD, KEY)
