#pragma once

#include <string>
#include <vector>

#include "app/EnumList.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/records/DTOQuestMainChapter.h"
#include "masterdata/records/DTOQuestMainMission.h"
#include "masterdata/records/DTOQuestMainTalkTitle.h"
#include "model/MainQuest.h"
#include "model/Reward.h"

// Views of the quest master tables of one quest type: a chapter, a stage and a stage's mission.
// Each reads its tables on first use and keeps what it found; a lookup that found nothing is asked
// again. They hold no player state.
namespace Logic {

class Quest;

class Mission {
public:
    using QuestType = Zelvin::Game::EnumList::QuestType;

    int id = 0;
    int missionId = 0;
    int value = 0;
    std::string condition{};
    QuestType questType = QuestType::NONE;
    DTO::DTOQuestMainMission master{};

    const DTO::DTOQuestMainMission& Master();
    // The master text with "[:value:]" and "[:condition:]" filled in.
    std::string Description();
};

class Stage {
public:
    using QuestType = Zelvin::Game::EnumList::QuestType;

    int chapterId = 0;
    int stageId = 0;
    int eventId = 0;
    QuestType questType = QuestType::NONE;
    DTO::DTOQuestMain master{};
    std::vector<Mission> missions;
    std::vector<DTO::DTOQuestMainTalkTitle> talkTitleMasterList;

    const DTO::DTOQuestMain& Master();
    void SetMaster(const DTO::DTOQuestMain& row) { master = row; }
    Zelvin::Game::EnumList::StageType Type();
    // The story's number within its chapter: the last two digits of its id; 0 for a playable stage.
    int StoryNumber();
    std::string StoryTitle();
    // Up to three, in slot order; empty slots are skipped.
    std::vector<Mission>& Missions();
    // A new record on every read.
    Reward MissionReward();
    Logic::Quest Quest() const;
    const std::vector<DTO::DTOQuestMainTalkTitle>& TalkTitleMasterList();
    DTO::DTOQuestMainTalkTitle GetTalkTitleMaster(int talkId);
    // The share of the stage's synchro talks seen, in whole percent; not clamped.
    int CalcSyncroTalkProgress(const MainQuest* userQuest);
};

class Quest {
public:
    using QuestType = Zelvin::Game::EnumList::QuestType;

    int chapterId = 0;
    int eventId = 0;
    QuestType questType = QuestType::NONE;
    DTO::DTOQuestMainChapter master{};
    std::vector<Stage> stages;

    const DTO::DTOQuestMainChapter& Master();
    // The chapter's stages in table order; an event quest lists every stage of its event.
    const std::vector<Stage>& Stages();
};

}  // namespace Logic
