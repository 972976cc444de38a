// The catalogue against its listings, written out here by hand: the table files by folder, the
// numbered families' folders and the accessors that read another record than their name gives.
// The keys are the ones the real accessors ask the loader for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MasterDataFixture.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/CardPotentialCostAllMasterAccessor.h"
#include "masterdata/accessors/CharaLoveMasterAccessor.h"
#include "masterdata/accessors/DTOCache.h"
#include "masterdata/accessors/EventBirthdayLoginBonusSettingMasterAccessor.h"
#include "masterdata/accessors/GachaOddsRarityMasterAccessor.h"
#include "masterdata/accessors/MasterAccessorRows.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/QuestEventTalkMasterAccessor.h"
#include "masterdata/accessors/QuestEventTalkTitleMasterAccessor.h"
#include "masterdata/accessors/SdCommonmotionMasterAccessor.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/records/DTOQuestMainChapter.h"
#include "masterdata/records/DTOQuestMainMission.h"
#include "masterdata/records/DTOQuestMainRewardMission.h"
#include "masterdata/records/DTOQuestMainTalk.h"
#include "masterdata/records/DTOQuestMainTalkTitle.h"
#include "masterdata/records/DTOSdMotion.h"

namespace {

using TestSupport::MasterDataFixture;
using Zelvin::Game::MasterDataAccessor;
using QuestType = Zelvin::Game::EnumList::QuestType;

// The ways to ask an accessor for its records: without arguments, by a number, or by event, number
// and quest type.
enum class Kind { Plain, Numbered, PerEvent };

// One expected departure from the naming rule. The kind and record are compared for each entry,
// the key only where it is filled in.
struct Exception {
    std::string field;
    Kind kind;
    // For a numbered family this is the key of table 3, the number Touch() asks for.
    std::string key;  // empty for the per-event folders
    std::string record;
};

// Every registry field in declaration order.
const std::vector<std::string> FIELDS = {
    "asset",
    "attribute",
    "bgm",
    "campaign",
    "card",
    "challenge",
    "chara",
    "comic",
    "constant",
    "count",
    "currency",
    "deck",
    "gacha",
    "item",
    "level",
    "ngword",
    "okword",
    "point",
    "quest",
    "ranking",
    "reason",
    "review",
    "serial",
    "setting",
    "shop",
    "story",
    "team",
    "ticket",
    "tips",
    "trophy",
    "product",
    "bannerType",
    "battleEventStagecutin",
    "battleEventStageserif",
    "battleEventType",
    "battleEventRaid",
    "battleEventReward",
    "battleEventStage",
    "battleMainStage",
    "battleMainStagecutin",
    "battleMainStageserif",
    "battleMainRaid",
    "battleMainReward",
    "battleSkillRank",
    "battleSkillDetail",
    "battleSkillMain",
    "bundleAsset",
    "bundleAssetDetail",
    "campaignPresent",
    "campaignType",
    "cardLevel",
    "cardRarity",
    "cardSell",
    "cardSeries",
    "cardSkill",
    "cardTalent",
    "cardPotentialReward",
    "cardPotentialCostAll",
    "cardPotentialCostNormal",
    "cardPotentialCostReward",
    "cardSkillType",
    "challengeContent",
    "challengeCompleteReward",
    "challengeSetting",
    "charaImage",
    "charaLevel",
    "charaConciergeMemory",
    "charaConciergeQuest",
    "charaConciergeShop",
    "charaConciergeBattleResult",
    "charaConciergeHome",
    "charaConciergeHomeType",
    "charaConciergeQuestResult",
    "charaLove",
    "eventItem",
    "eventMaster",
    "eventType",
    "eventLoginBonus",
    "eventPointReward",
    "eventRankingReward",
    "eventSpecialType",
    "eventSpecialCard",
    "exchangeTicket",
    "exchangeDetail",
    "friendActivity",
    "friendLevel",
    "friendActivityGift",
    "gachaBeginner",
    "gachaCommon",
    "gachaFriend",
    "gachaOddsRarity",
    "gachaOddsReward",
    "gachaStep",
    "gachaBundle",
    "informationType",
    "loginBonus",
    "loginBonusReward",
    "loginBonusSetting",
    "eventBirthdayLoginBonusSetting",
    "memoryMovie",
    "memoryMovieCommon",
    "memoryMovieChara",
    "memoryStoryCampaignCampaign",
    "memoryStoryCharaKizuna",
    "memoryStoryCharaCard",
    "memoryStoryCharaLove",
    "memoryStoryEventEvent",
    "memoryStoryMainChapter",
    "memoryStoryMainMain",
    "memoryVoice",
    "presentKind",
    "profileFirstname",
    "profileLastname",
    "questDaily",
    "questEntrymessage",
    "questMain",
    "questTutorial",
    "questDailyChapter",
    "questDailyMission",
    "questDailyRewardMission",
    "questDailyRewardJewel",
    "questDailyTalk",
    "questDailyTalkTitle",
    "questEventMission",
    "questEventChapter",
    "questEventRewardJewel",
    "questEventRewardMission",
    "questEventStage",
    "questMainChapter",
    "questMainMission",
    "questMainRewardMission",
    "questMainRewardJewel",
    "questMainTalk",
    "questEventTalk",
    "questEventTalkTitle",
    "questMainTalkTitle",
    "questTutorialChapter",
    "questTutorialTalk",
    "questTutorialTalkTitle",
    "questTutorialMission",
    "reviewType",
    "sdMotion",
    "sdCommonMotion",
    "sdRehearsalmotion",
    "sdTexture",
    "shopDirect",
    "shopItem",
    "storyCard",
    "storyKizuna",
    "storyMain",
    "storyEventConditionType",
    "storyEventMaster",
    "storyLove",
    "treasureFrame",
    "treasureRarity",
    "treasureStage",
    "treasureType",
    "treasureComic",
    "treasureOdds",
    "treasureReportReward",
    "treasureReward",
    "treasureStoryAfter",
    "treasureStoryBefore",
    "treasureTimeShortening",
    "tutorialCard",
    "tutorialIntroduction",
    "tutorialNominate",
    "tutorialTalk",
};

// The numbered subset of FIELDS, in the same order. It is compared as a sequence, so a new
// numbered accessor belongs at its place in the registry and not at the end.
const std::vector<std::string> NUMBERED_FIELDS = {
    "battleEventRaid",
    "battleEventReward",
    "battleEventStage",
    "battleMainRaid",
    "battleMainReward",
    "battleSkillDetail",
    "battleSkillMain",
    "challengeSetting",
    "charaConciergeHome",
    "charaLove",
    "eventLoginBonus",
    "eventPointReward",
    "eventRankingReward",
    "eventSpecialCard",
    "exchangeDetail",
    "gachaBeginner",
    "gachaCommon",
    "gachaFriend",
    "gachaOddsRarity",
    "gachaOddsReward",
    "gachaStep",
    "gachaBundle",
    "loginBonusReward",
    "loginBonusSetting",
    "eventBirthdayLoginBonusSetting",
    "memoryMovieChara",
    "memoryStoryCharaCard",
    "memoryStoryCharaLove",
    "memoryVoice",
    "questDailyRewardJewel",
    "questDailyTalk",
    "questDailyTalkTitle",
    "questEventChapter",
    "questEventRewardJewel",
    "questEventRewardMission",
    "questEventStage",
    "questMainRewardJewel",
    "questMainTalk",
    "questMainTalkTitle",
    "questTutorialTalk",
    "questTutorialTalkTitle",
    "storyEventMaster",
    "storyLove",
    "treasureComic",
    "treasureOdds",
    "treasureReward",
    "treasureStoryAfter",
    "treasureStoryBefore",
    "tutorialTalk",
};

// These two have no entry in the folder lists below. Their paths are checked through their
// patterns in ClassConstantsNameTheFiles.
const std::vector<std::string> PER_EVENT_FIELDS = {"questEventTalk", "questEventTalkTitle"};

// The plain tables by folder.
const std::vector<std::pair<std::string, std::vector<std::string>>> PLAIN_BY_FOLDER = {
    {"", {"asset",    "attribute", "bgm",      "campaign", "card",    "challenge", "chara",  "comic",
          "constant", "count",     "currency", "deck",     "gacha",   "item",      "level",  "ngword",
          "okword",   "point",     "product",  "quest",    "ranking", "reason",    "review", "serial",
          "setting",  "shop",      "story",    "team",     "ticket",  "tips",      "trophy"}},
    {"banner", {"type"}},
    {"battle/event", {"stagecutin", "stageserif", "type"}},
    {"battle/main", {"stage", "stagecutin", "stageserif"}},
    {"battle/skill", {"rank"}},
    {"bundle", {"asset"}},
    {"bundle/asset", {"detail"}},
    {"campaign", {"present", "type"}},
    {"card", {"level", "rarity", "sell", "series", "skill", "talent"}},
    {"card/potential", {"reward"}},
    {"card/potential/cost", {"all", "normal", "reward"}},
    {"card/skill", {"type"}},
    {"challenge", {"content"}},
    {"challenge/complete", {"reward"}},
    {"chara", {"image", "level"}},
    {"chara/concierge", {"memory", "quest", "shop"}},
    {"chara/concierge/battle", {"result"}},
    {"chara/concierge/home", {"type"}},
    {"chara/concierge/quest", {"result"}},
    {"event", {"item", "master", "type"}},
    {"event/special", {"type"}},
    {"exchange", {"ticket"}},
    {"friend", {"activity", "level"}},
    {"friend/activity", {"gift"}},
    {"information", {"type"}},
    {"login", {"bonus"}},
    {"memory", {"movie"}},
    {"memory/movie", {"common"}},
    {"memory/story/campaign", {"campaign"}},
    {"memory/story/chara", {"kizuna"}},
    {"memory/story/event", {"event"}},
    {"memory/story/main", {"chapter", "main"}},
    {"present", {"kind"}},
    {"profile", {"firstname", "lastname"}},
    {"quest", {"daily", "entrymessage", "main", "tutorial"}},
    {"quest/daily", {"chapter", "mission"}},
    {"quest/daily/reward", {"mission"}},
    {"quest/event", {"mission"}},
    {"quest/main", {"chapter", "mission"}},
    {"quest/main/reward", {"mission"}},
    {"quest/tutorial", {"chapter", "mission"}},
    {"review", {"type"}},
    {"sd", {"commonmotion", "motion", "rehearsalmotion", "texture"}},
    {"shop", {"direct", "item"}},
    {"story", {"card", "kizuna", "main"}},
    {"story/event/condition", {"type"}},
    {"treasure", {"frame", "rarity", "stage", "type"}},
    {"treasure/report", {"reward"}},
    {"treasure/time", {"shortening"}},
    {"tutorial", {"card", "introduction", "nominate"}},
};

// The folders of the numbered families.
const std::vector<std::string> NUMBERED_FOLDERS = {
    "battle/event/raid",
    "battle/event/reward",
    "battle/event/stage",
    "battle/main/raid",
    "battle/main/reward",
    "battle/skill/detail",
    "battle/skill/main",
    "challenge/setting",
    "chara/concierge/home",
    "chara/love",
    "event/login/bonus",
    "event/login/bonus/setting",
    "event/point/reward",
    "event/ranking/reward",
    "event/special/card",
    "exchange/detail",
    "gacha/beginner",
    "gacha/bundle",
    "gacha/common",
    "gacha/friend",
    "gacha/odds/rarity",
    "gacha/odds/reward",
    "gacha/step",
    "login/bonus/reward",
    "login/bonus/setting",
    "memory/movie/chara",
    "memory/story/chara/card",
    "memory/story/chara/love",
    "memory/voice",
    "quest/daily/reward/jewel",
    "quest/daily/talk",
    "quest/daily/talk/title",
    "quest/event/chapter",
    "quest/event/reward/jewel",
    "quest/event/reward/mission",
    "quest/event/stage",
    "quest/main/reward/jewel",
    "quest/main/talk",
    "quest/main/talk/title",
    "quest/tutorial/talk",
    "quest/tutorial/talk/title",
    "story/event/master",
    "story/love",
    "treasure/comic",
    "treasure/odds",
    "treasure/reward",
    "treasure/story/after",
    "treasure/story/before",
    "tutorial/talk",
};

// The accessors that read another record than their name gives.
const Exception EXCEPTIONS[] = {
    {"questDaily", Kind::Plain, "quest/daily", "DTO.DTOQuestMain"},
    {"questTutorial", Kind::Plain, "quest/tutorial", "DTO.DTOQuestMain"},
    {"questEventStage", Kind::Numbered, "quest/event/stage/3", "DTO.DTOQuestMain"},
    {"questDailyChapter", Kind::Plain, "quest/daily/chapter", "DTO.DTOQuestMainChapter"},
    {"questEventChapter", Kind::Numbered, "quest/event/chapter/3", "DTO.DTOQuestMainChapter"},
    {"questTutorialChapter", Kind::Plain, "quest/tutorial/chapter", "DTO.DTOQuestMainChapter"},
    {"questDailyMission", Kind::Plain, "quest/daily/mission", "DTO.DTOQuestMainMission"},
    {"questEventMission", Kind::Plain, "quest/event/mission", "DTO.DTOQuestMainMission"},
    {"questTutorialMission", Kind::Plain, "quest/tutorial/mission", "DTO.DTOQuestMainMission"},
    {"questDailyRewardMission", Kind::Plain, "quest/daily/reward/mission", "DTO.DTOQuestMainRewardMission"},
    {"questEventRewardMission", Kind::Numbered, "quest/event/reward/mission/3",
     "DTO.DTOQuestMainRewardMission"},
    {"questDailyTalk", Kind::Numbered, "quest/daily/talk/3", "DTO.DTOQuestMainTalk"},
    {"questEventTalk", Kind::PerEvent, "", "DTO.DTOQuestMainTalk"},
    {"questTutorialTalk", Kind::Numbered, "quest/tutorial/talk/3", "DTO.DTOQuestMainTalk"},
    {"questDailyTalkTitle", Kind::Numbered, "quest/daily/talk/title/3", "DTO.DTOQuestMainTalkTitle"},
    {"questEventTalkTitle", Kind::PerEvent, "", "DTO.DTOQuestMainTalkTitle"},
    {"questTutorialTalkTitle", Kind::Numbered, "quest/tutorial/talk/title/3", "DTO.DTOQuestMainTalkTitle"},
    {"sdCommonMotion", Kind::Plain, "sd/commonmotion", "DTO.DTOSdMotion"},
};

// What one registry field does at its first use.
struct Row {
    std::string name;  // of the class, less "MasterAccessor"
    // The registry member's name, which the tests use to look up exceptions and to label failures.
    std::string field;
    // Worked out from the calls the accessor accepts, not from the registry's own KIND column.
    Kind kind;
    // Taken from the loader's request log. It is "?" when the first use did not make exactly one
    // request.
    std::string key;  // the key of table 3 for a numbered family; event 12, table 3 per event
    // The record's layout name with its prefix, such as "DTO.DTOCard".
    std::string record;
    // An address kept only for comparison. MasterDataAccessor::Clear() replaces the accessors, so
    // it must not be read through after that.
    const void* accessor;
};

// Sorts an accessor by which All() call compiles for it. The checks run from the fewest arguments
// up, and the last branch takes whatever is left without testing it.
template <class A>
Kind KindOf(A& accessor) {
    // The requires-expression turns a call that does not compile into false, and if constexpr
    // drops the other branches. This works because A is a template parameter; in an ordinary
    // function an invalid call would be an error.
    if constexpr (requires { accessor.All(); }) {
        return Kind::Plain;
    } else if constexpr (requires { accessor.All(3); }) {
        return Kind::Numbered;
    } else {
        return Kind::PerEvent;
    }
}

// Makes the first use of an accessor, which sends its key to the loader. The branches must match
// those of KindOf(), so that the kind and the key in a row describe the same call. The records are
// thrown away, and a missing table does no harm because All() then answers an empty list.
template <class A>
void Touch(A& accessor) {
    // The arguments fix the keys the tests expect: number 3 gives "chara/love/3", and event 12
    // with number 3 and EVENT gives "quest/event/talk/story/event12/3".
    if constexpr (requires { accessor.All(); }) {
        (void)accessor.All();
    } else if constexpr (requires { accessor.All(3); }) {
        (void)accessor.All(3);
    } else {
        (void)accessor.All(12, 3, QuestType::EVENT);
    }
}

// Builds one row for each registry field, in the order of the registry list, by using the accessor
// and reading back what it asked the loader for. It needs accessors and a cache that hold no
// tables yet: a table already kept would cause no request and its row would get the key "?". Call
// it once for a fixture, before other reads.
std::vector<Row> RegistryRows(MasterDataFixture& master) {
    std::vector<Row> rows;
    auto add = [&](const char* name, const char* field, auto& accessor) {
        using A = std::remove_reference_t<decltype(accessor)>;
        // Empties the log first, so that the requests read below belong to this accessor alone.
        master.Loader().ClearRequests();
        Touch(accessor);
        const auto& requests = master.Loader().Requests();
        // With one request its key is copied into the row; with none or several the key becomes
        // "?". That mark is in no listing and does not end in "/3", so the key test fails for such
        // a plain or numbered field.
        rows.push_back({name, field, KindOf(accessor), requests.size() == 1 ? requests[0] : "?",
                        std::string(Zelvin::DTO::RecordLayout<typename A::RecordType>::NAME), &accessor});
    };
// Takes only the name and the field from each registry entry. The kind, record and folder given
// there are left unused, so the rows show what the accessors really do and the hand-written lists
// are not compared with the registry's own text.
#define CATALOGUE_ROW(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    add(#NAME, #FIELD, *MasterDataAccessor::FIELD);
    // Expands to one add() call for each entry, so a new registry entry gets its row without a
    // change here.
    CLIENT_MASTER_ACCESSORS(CATALOGUE_ROW)
#undef CATALOGUE_ROW
    return rows;
}

// Turns a class name into its field name, "CardLevel" into "cardLevel". The text must not be
// empty, and the cast to unsigned char keeps a negative char away from std::tolower, which is not
// defined for it.
std::string LowerFirst(std::string text) {
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// The way back, from "cardLevel" to "CardLevel", used to build the record name expected for a
// field. The same conditions hold.
std::string UpperFirst(std::string text) {
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Pins the registry's order as well as its content. The whole field list and the two subsets are
// compared as sequences, so moving an entry fails even when nothing is missing.
TEST(MasterDataAccessor, FieldsInDeclarationOrderOfEachKind) {
    MasterDataFixture master;
    const std::vector<Row> rows = RegistryRows(master);
    std::vector<std::string> fields, numbered, perEvent;
    for (const Row& row : rows) {
        fields.push_back(row.field);
        if (row.kind == Kind::Numbered) numbered.push_back(row.field);
        if (row.kind == Kind::PerEvent) perEvent.push_back(row.field);
        // The field is the class name with its first letter lowered, but for one.
        if (row.field != "sdCommonMotion") {
            // sdCommonMotion is left out because its class is spelled SdCommonmotion, which would
            // give "sdCommonmotion" with a small m.
            EXPECT_EQ(row.field, LowerFirst(row.name));
        }
    }
    EXPECT_EQ(fields, FIELDS);
    EXPECT_EQ(numbered, NUMBERED_FIELDS);
    EXPECT_EQ(perEvent, PER_EVENT_FIELDS);
    // The total is 117 plain, 49 numbered and 2 per-event accessors. Adding one means changing
    // this number and the count of its kind in the next test.
    EXPECT_EQ(rows.size(), 168u);
}

// Compares the requested keys with the folder lists as sets, so the order of those lists is free.
// A missing key and an extra one both fail.
TEST(MasterDataAccessor, EveryTableHasTheKeyOfItsListing) {
    MasterDataFixture master;
    std::set<std::string> plainKeys, numberedFolders, keys;
    for (const Row& row : RegistryRows(master)) {
        SCOPED_TRACE(row.field);
        // insert() reports false for a key seen before, which shows two accessors reading the same
        // table. The per-event keys take part only in this check.
        EXPECT_TRUE(keys.insert(row.key).second) << "two accessors load " << row.key;
        if (row.kind == Kind::Plain) plainKeys.insert(row.key);
        if (row.kind == Kind::Numbered) {
            // ASSERT and not EXPECT, because cutting off the last two characters is only right for
            // a key that ends in "/3".
            ASSERT_TRUE(row.key.ends_with("/3")) << row.key;
            // Leaves the folder without the slash and the number: "chara/love/3" becomes
            // "chara/love".
            numberedFolders.insert(row.key.substr(0, row.key.size() - 2));
        }
    }
    std::set<std::string> listedPlain;
    // Joins folder and name as the keys are written. The empty folder stands for the root, so
    // "card" gets no leading slash, while "card/potential/cost" and "all" give
    // "card/potential/cost/all".
    for (const auto& [folder, names] : PLAIN_BY_FOLDER) {
        for (const auto& name : names)
            listedPlain.insert(folder.empty() ? name : folder + "/" + name);
    }
    // The set drops repeats, so a name listed twice by mistake leaves this count short.
    EXPECT_EQ(listedPlain.size(), 117u);
    EXPECT_EQ(plainKeys, listedPlain);
    EXPECT_EQ(numberedFolders, std::set<std::string>(NUMBERED_FOLDERS.begin(), NUMBERED_FOLDERS.end()));
    // Counts the list itself and not the set made from it, since the set comparison above would
    // not notice a folder written twice.
    EXPECT_EQ(NUMBERED_FOLDERS.size(), 49u);
}

// A field's record is expected to be "DTO.DTO" and the field with a capital first letter, so
// cardLevel reads "DTO.DTOCardLevel". Fields in EXCEPTIONS are compared with their entry instead,
// which also checks their kind.
TEST(MasterDataAccessor, RecordTypesFollowTheNameButForTheExceptions) {
    MasterDataFixture master;
    std::map<std::string, const Exception*> exceptions;
    for (const Exception& e : EXCEPTIONS)
        exceptions[e.field] = &e;
    // A field entered twice would overwrite its first entry in the map and make this count too
    // small.
    EXPECT_EQ(exceptions.size(), 18u);
    std::set<std::string> records;
    for (const Row& row : RegistryRows(master)) {
        SCOPED_TRACE(row.field);
        records.insert(row.record);
        auto it = exceptions.find(row.field);
        if (it == exceptions.end()) {
            // sdCommonMotion does not come here, although its record also differs from its name:
            // it has an entry in EXCEPTIONS.
            EXPECT_EQ(row.record, "DTO.DTO" + UpperFirst(row.field));
            continue;
        }
        const Exception& e = *it->second;
        EXPECT_EQ(row.kind, e.kind);
        EXPECT_EQ(row.record, e.record);
        // The per-event entries carry no key, so only their kind and record are compared.
        if (!e.key.empty()) {
            EXPECT_EQ(row.key, e.key);
        }
    }
    // The 168 accessors less the 18 exceptions, whose records are already read by the accessor
    // they are named after. For example, questDaily, questTutorial and questEventStage add nothing
    // to the record of questMain.
    EXPECT_EQ(records.size(), 150u);
}

// Checks the constants and patterns on the classes themselves, with no fixture and no table
// loaded. One or more classes stand for each kind of accessor.
TEST(MasterDataAccessor, ClassConstantsNameTheFiles) {
    using namespace DTO::Accessor;
    // A plain accessor splits its key into folder and file name, and a table in the root has an
    // empty path.
    EXPECT_EQ(CardMasterAccessor::FILE_PATH, "");
    EXPECT_EQ(CardMasterAccessor::FILE_NAME, "card");
    EXPECT_EQ(CardPotentialCostAllMasterAccessor::FILE_PATH, "card/potential/cost");
    EXPECT_EQ(CardPotentialCostAllMasterAccessor::FILE_NAME, "all");
    // For a numbered family the path is the whole folder, and the number takes the place of a file
    // name.
    EXPECT_EQ(GachaOddsRarityMasterAccessor::FILE_PATH, "gacha/odds/rarity");
    EXPECT_EQ(EventBirthdayLoginBonusSettingMasterAccessor::FILE_PATH, "event/login/bonus/setting");
    // Talk and talk title have the same path. What separates them is the "title" part that comes
    // after the event, visible in the patterns below.
    EXPECT_EQ(QuestEventTalkMasterAccessor::FILE_PATH, "quest/event/talk");
    EXPECT_EQ(QuestEventTalkTitleMasterAccessor::FILE_PATH, "quest/event/talk");
    EXPECT_EQ(SdCommonmotionMasterAccessor::FILE_NAME, "commonmotion");

    using Zelvin::MasterData::TablePatterns;
    using Patterns = std::vector<std::string>;
    // A pattern is the key with "#" wherever a number goes, so a plain table's pattern is its key
    // unchanged.
    EXPECT_EQ(TablePatterns<CardMasterAccessor>(), Patterns{"card"});
    EXPECT_EQ(TablePatterns<CardPotentialCostAllMasterAccessor>(), Patterns{"card/potential/cost/all"});
    EXPECT_EQ(TablePatterns<CharaLoveMasterAccessor>(), Patterns{"chara/love/#"});
    // A per-event accessor has two patterns, story first and then birthday, because the quest type
    // decides the folder. The order counts in this comparison.
    EXPECT_EQ(TablePatterns<QuestEventTalkMasterAccessor>(),
              (Patterns{"quest/event/talk/story/event#/#", "quest/event/talk/birthday/event#/#"}));
    EXPECT_EQ(
        TablePatterns<QuestEventTalkTitleMasterAccessor>(),
        (Patterns{"quest/event/talk/story/event#/title/#", "quest/event/talk/birthday/event#/title/#"}));
}

// The registry's Clear() goes further than the Clear() of one accessor: it also empties the shared
// cache, so the next Find() has to load the table again. The test takes the addresses and counts
// first, clears, and compares.
TEST(MasterDataAccessor, ClearReplacesEveryAccessorAndEmptiesTheCache) {
    MasterDataFixture master;
    master.Put<DTO::DTOCard>("card", {{.id = 1}});
    const std::vector<Row> before = RegistryRows(master);
    // Index 4 is the place of card in the registry order, after asset, attribute, bgm and
    // campaign. This shows that the stored addresses are those the registry hands out before the
    // clearing.
    EXPECT_EQ(&*MasterDataAccessor::card, before[4].accessor);
    ASSERT_EQ(MasterDataAccessor::card->Find(1).id, 1);
    // Taken after the Find(), so later differences come from Clear() and what follows it. The
    // total also includes the requests RegistryRows() made for the other tables.
    const int loads = master.Loads("card");
    const int total = master.TotalLoads();

    MasterDataAccessor::Clear();
    EXPECT_FALSE(Zelvin::Game::DTOCache::Instance().Exists("card"));
    std::size_t i = 0;
// Walks the same registry list that filled the rows, so i++ keeps each field beside its own old
// address. The old addresses are compared and not followed.
#define CATALOGUE_ROW(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    EXPECT_NE(static_cast<const void*>(&*MasterDataAccessor::FIELD), before[i++].accessor) << #FIELD;
    CLIENT_MASTER_ACCESSORS(CATALOGUE_ROW)
#undef CATALOGUE_ROW
    // Building the accessors reads no table.
    EXPECT_EQ(master.TotalLoads(), total);
    // The fixture still has the card table, so the record comes back through the new accessor at
    // the cost of exactly one more load.
    EXPECT_EQ(MasterDataAccessor::card->Find(1).id, 1);
    EXPECT_EQ(master.Loads("card"), loads + 1);
}

}  // namespace

namespace {

// Checks that a key fits a pattern as a whole and that its numbers come out from left to right, as
// 12 and then 3 for event12/3. Each "#" needs at least one digit and a value that fits an int, so
// an empty place, "x", "-1" and 99999999999 are refused. A further part such as "/4" is refused
// too, and a title key does not fit the talk pattern.
TEST(MasterTablePattern, NumbersStandForTheirSigns) {
    struct Case {
        const char* pattern;
        const char* key;
        bool match;
        // What each "#" stood for, in order; empty for a pattern without one and for keys that do
        // not match.
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"card", "card", true, {}},
        {"card", "card/level", false, {}},
        {"chara/love/#", "chara/love/3", true, {3}},
        {"chara/love/#", "chara/love/", false, {}},
        {"chara/love/#", "chara/love/x", false, {}},
        {"chara/love/#", "chara/love/-1", false, {}},
        {"chara/love/#", "chara/love/3/4", false, {}},
        {"chara/love/#", "chara/love/99999999999", false, {}},
        {"quest/event/talk/story/event#/#", "quest/event/talk/story/event12/3", true, {12, 3}},
        {"quest/event/talk/story/event#/#", "quest/event/talk/story/event12/title/3", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.key);
        std::vector<int> numbers;
        EXPECT_EQ(Zelvin::MasterData::MatchTablePattern(c.pattern, c.key, &numbers), c.match);
        // The numbers are compared only after a match, so the test sets no rule for what a failed
        // match leaves in the vector.
        if (c.match) {
            EXPECT_EQ(numbers, c.numbers);
        }
    }
}

}  // namespace
