/*
 * Resolves quests, their stages and their missions against master data. Each quest type has its
 * own tables but they share the same record types, so every lookup is a switch on questType
 * followed by common code. A Quest creates its Stages and a Stage its Missions, handing down the
 * quest type and keys that the child needs for its own lookups. Rows and lists are loaded on first
 * use and kept in the object, so the keys must be set before the first call and not changed
 * afterwards.
 */
#include "model/Quest.h"

#include <algorithm>
#include <cmath>

#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/QuestDailyChapterMasterAccessor.h"
#include "masterdata/accessors/QuestDailyMasterAccessor.h"
#include "masterdata/accessors/QuestDailyMissionMasterAccessor.h"
#include "masterdata/accessors/QuestDailyRewardMissionMasterAccessor.h"
#include "masterdata/accessors/QuestDailyTalkTitleMasterAccessor.h"
#include "masterdata/accessors/QuestEventChapterMasterAccessor.h"
#include "masterdata/accessors/QuestEventMissionMasterAccessor.h"
#include "masterdata/accessors/QuestEventRewardMissionMasterAccessor.h"
#include "masterdata/accessors/QuestEventStageMasterAccessor.h"
#include "masterdata/accessors/QuestEventTalkTitleMasterAccessor.h"
#include "masterdata/accessors/QuestMainChapterMasterAccessor.h"
#include "masterdata/accessors/QuestMainMasterAccessor.h"
#include "masterdata/accessors/QuestMainMissionMasterAccessor.h"
#include "masterdata/accessors/QuestMainRewardMissionMasterAccessor.h"
#include "masterdata/accessors/QuestMainTalkTitleMasterAccessor.h"
#include "masterdata/accessors/QuestTutorialChapterMasterAccessor.h"
#include "masterdata/accessors/QuestTutorialMasterAccessor.h"
#include "masterdata/accessors/QuestTutorialMissionMasterAccessor.h"
#include "masterdata/accessors/QuestTutorialTalkTitleMasterAccessor.h"
#include "masterdata/accessors/StoryMainMasterAccessor.h"
#include "masterdata/records/DTOQuestMainRewardMission.h"
#include "model/TextUtil.h"

namespace Logic {

namespace {
using Zelvin::Game::MasterDataAccessor;
using QuestType = Zelvin::Game::EnumList::QuestType;

// Both kinds read the same event tables, where chapters, stages, rewards and talk titles are found
// by event id together with their own key.
bool IsEventKind(QuestType type) {
    return type == QuestType::EVENT || type == QuestType::BIRTHDAY_EVENT;
}

// Returns a copy, which the caller keeps, and a default record when the id is not found.
template <class R>
R FirstWithId(const std::vector<R>& rows, int id) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const R& row) { return row.id == id; });
    return it == rows.end() ? R{} : *it;
}
}  // namespace

const DTO::DTOQuestMainMission& Mission::Master() {
    // A nonzero id means the row is already loaded. A failed lookup leaves id 0, so it is tried
    // again on the next call.
    if (master.id != 0) return master;
    switch (questType) {
        case QuestType::MAIN:
            master = FirstWithId(MasterDataAccessor::questMainMission->All(), missionId);
            break;
        case QuestType::DAILY:
            master = FirstWithId(MasterDataAccessor::questDailyMission->All(), missionId);
            break;
        case QuestType::TUTORIAL:
            master = FirstWithId(MasterDataAccessor::questTutorialMission->All(), missionId);
            break;
        case QuestType::EVENT:
        case QuestType::BIRTHDAY_EVENT:
            // Missions are searched by id alone, even for events, so a Mission carries no event
            // id.
            master = FirstWithId(MasterDataAccessor::questEventMission->All(), missionId);
            break;
        default:
            break;
    }
    return master;
}

std::string Mission::Description() {
    std::string text = Master().text;
    // The value goes in before the condition, so a "[:value:]" inside the condition text would
    // stay as written. With value 3, "Clear [:value:] times" becomes "Clear 3 times".
    Text::ReplaceAll(text, "[:value:]", std::to_string(value));
    Text::ReplaceAll(text, "[:condition:]", condition);
    return text;
}

// Type, StoryNumber, StoryTitle, Missions and MissionReward all start from this row. An unhandled
// quest type leaves it zeroed, which they read as no story and no missions.
const DTO::DTOQuestMain& Stage::Master() {
    if (master.id != 0) return master;
    switch (questType) {
        case QuestType::MAIN:
            master = MasterDataAccessor::questMain->Find(stageId);
            break;
        case QuestType::DAILY:
            master = MasterDataAccessor::questDaily->Find(stageId);
            break;
        case QuestType::TUTORIAL:
            master = MasterDataAccessor::questTutorial->Find(stageId);
            break;
        case QuestType::EVENT:
        case QuestType::BIRTHDAY_EVENT:
            // The stage id alone is not enough here; stages of an event are found through the
            // event first.
            master = MasterDataAccessor::questEventStage->Find(eventId, stageId);
            break;
        default:
            break;
    }
    return master;
}

Zelvin::Game::EnumList::StageType Stage::Type() {
    using StageType = Zelvin::Game::EnumList::StageType;
    // A stage counts as a story exactly when its row names one.
    return Master().storyId != 0 ? StageType::STORY : StageType::STAGE;
}

int Stage::StoryNumber() {
    // The last two digits of the story id: 1012 gives 12, and a stage without a story gives 0.
    return Master().storyId % 100;
}

std::string Stage::StoryTitle() {
    const int storyId = Master().storyId;
    // Titles come from the main story table whatever the quest type is; id 0 is answered without a
    // lookup.
    return storyId == 0 ? std::string() : MasterDataAccessor::storyMain->Find(storyId).title;
}

// Turns the three mission columns of the stage row into a list. The reference is to the stage's
// own list, so changes made by a caller stay. A stage without missions has nothing to keep and
// goes through the columns again on each call.
std::vector<Mission>& Stage::Missions() {
    if (!missions.empty()) return missions;
    const auto& row = Master();
    const int ids[] = {row.missionId1, row.missionId2, row.missionId3};
    const int values[] = {row.missionValue1, row.missionValue2, row.missionValue3};
    const std::string* conditions[] = {&row.missionCondition1, &row.missionCondition2,
                                       &row.missionCondition3};
    for (int n = 0; n < 3; ++n) {
        // Empty slots are left out, so an index in the list is not a slot number: ids 11, 0, 13
        // give two missions, and 13 sits at index 1.
        if (ids[n] == 0) continue;
        Mission mission;
        mission.missionId = ids[n];
        mission.value = values[n];
        mission.condition = *conditions[n];
        // The mission needs the type to choose its table; without it, its text could not be found
        // by the right switch case.
        mission.questType = questType;
        missions.push_back(std::move(mission));
    }
    return missions;
}

// Not kept in the stage: each call looks the reward up again. An unhandled type gives a reward
// with all zeros.
Reward Stage::MissionReward() {
    const int key = Master().rewardMissionId;
    DTO::DTOQuestMainRewardMission row{};
    switch (questType) {
        case QuestType::MAIN:
        // Tutorial stages have no reward table of their own here and share the one of the main
        // quests.
        case QuestType::TUTORIAL:
            row = MasterDataAccessor::questMainRewardMission->Find(key);
            break;
        case QuestType::DAILY:
            row = MasterDataAccessor::questDailyRewardMission->Find(key);
            break;
        case QuestType::EVENT:
        case QuestType::BIRTHDAY_EVENT:
            row = MasterDataAccessor::questEventRewardMission->Find(eventId, key);
            break;
        default:
            break;
    }
    return Reward{.assetId = row.assetId, .referenceId = row.referenceId, .assetNumber = row.assetNumber};
}

// Builds a new quest from the keys alone. It shares nothing with this stage and loads its chapter
// row and stage list when asked.
Logic::Quest Stage::Quest() const {
    Logic::Quest quest;
    quest.chapterId = chapterId;
    quest.questType = questType;
    quest.eventId = eventId;
    return quest;
}

const std::vector<DTO::DTOQuestMainTalkTitle>& Stage::TalkTitleMasterList() {
    if (!talkTitleMasterList.empty()) return talkTitleMasterList;
    switch (questType) {
        case QuestType::MAIN:
            talkTitleMasterList = MasterDataAccessor::questMainTalkTitle->All(stageId);
            break;
        case QuestType::DAILY:
            talkTitleMasterList = MasterDataAccessor::questDailyTalkTitle->All(stageId);
            break;
        case QuestType::TUTORIAL:
            talkTitleMasterList = MasterDataAccessor::questTutorialTalkTitle->All(stageId);
            break;
        case QuestType::EVENT:
        case QuestType::BIRTHDAY_EVENT:
            // Event and birthday stages share this table, so the quest type is passed along with
            // the two ids.
            talkTitleMasterList = MasterDataAccessor::questEventTalkTitle->All(eventId, stageId, questType);
            break;
        default:
            break;
    }
    return talkTitleMasterList;
}

// Returns a copy, zeroed when the stage has no title for that talk, so the result does not depend
// on the kept list.
DTO::DTOQuestMainTalkTitle Stage::GetTalkTitleMaster(int talkId) {
    const auto& rows = TalkTitleMasterList();
    auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.talkId == talkId; });
    return it == rows.end() ? DTO::DTOQuestMainTalkTitle{} : *it;
}

int Stage::CalcSyncroTalkProgress(const MainQuest* userQuest) {
    // A tutorial counts as complete without looking at the player's record, which may be null.
    if (questType == QuestType::TUTORIAL) return 100;
    const auto& titles = TalkTitleMasterList();
    // A stage without titles must stop here, or the division below would be by zero. A null record
    // means no progress yet.
    if (!userQuest || titles.empty()) return 0;
    const float share =
        static_cast<float>(userQuest->synchronizeTalkCount) / static_cast<float>(titles.size());
    // Rounds down, so 2 of 3 talks give 66 and 100 is not shown before the last talk is counted.
    return static_cast<int>(std::floor(share * 100.0f));
}

const DTO::DTOQuestMainChapter& Quest::Master() {
    if (master.id != 0) return master;
    switch (questType) {
        case QuestType::MAIN:
            master = MasterDataAccessor::questMainChapter->Find(chapterId);
            break;
        case QuestType::DAILY:
            master = MasterDataAccessor::questDailyChapter->Find(chapterId);
            break;
        case QuestType::TUTORIAL:
            master = MasterDataAccessor::questTutorialChapter->Find(chapterId);
            break;
        case QuestType::EVENT:
        case QuestType::BIRTHDAY_EVENT:
            // An event chapter is found by event id and chapter id together, so eventId must be
            // set on the quest.
            master = MasterDataAccessor::questEventChapter->Find(eventId, chapterId);
            break;
        default:
            break;
    }
    return master;
}

// Builds stages holding only their keys; each one loads its own master row later. An empty result
// is not remembered, so the table is searched again next time.
const std::vector<Stage>& Quest::Stages() {
    if (!stages.empty()) return stages;
    // A pointer lets one loop serve all tables without copying them.
    const std::vector<DTO::DTOQuestMain>* rows = nullptr;
    switch (questType) {
        case QuestType::MAIN:
            rows = &MasterDataAccessor::questMain->All();
            break;
        case QuestType::DAILY:
            rows = &MasterDataAccessor::questDaily->All();
            break;
        case QuestType::TUTORIAL:
            rows = &MasterDataAccessor::questTutorial->All();
            break;
        case QuestType::EVENT:
        case QuestType::BIRTHDAY_EVENT:
            rows = &MasterDataAccessor::questEventStage->All(eventId);
            break;
        default:
            return stages;
    }
    for (const auto& row : *rows) {
        // Event rows were already chosen by event id, so all of them are kept whatever chapter
        // they name, and they receive this quest's chapterId. The other tables hold every chapter
        // and must be filtered.
        if (!IsEventKind(questType) && row.chapterId != chapterId) continue;
        Stage stage;
        stage.chapterId = chapterId;
        stage.stageId = row.id;
        stage.questType = questType;
        // Passed on because a stage of an event needs it for its row, its reward and its talk
        // titles.
        stage.eventId = eventId;
        stages.push_back(std::move(stage));
    }
    return stages;
}

}  // namespace Logic
