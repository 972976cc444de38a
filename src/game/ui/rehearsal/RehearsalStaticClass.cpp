/*
 * Builds the resource names that rehearsal screens use for a stage and moves the player on to
 * another scene. The thumbnail, title and background paths go through one local helper, which
 * tells main stages from event stages by the event id. The error popup's OK and the return to an
 * event both end in a prefab scene change, which is skipped without notice when there is no scene
 * manager. No state is kept here between calls.
 */
#include "ui/rehearsal/RehearsalStaticClass.h"

#include <cstdio>
#include <memory>

#include "media/MarrowGenerator.h"
#include "model/LocalData.h"
#include "model/Quest.h"
#include "model/User.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/GameParam.h"
#include "scene/params/QuestParam.h"
#include "ui/page/PageKit.h"

namespace Page::Rehearsal {

namespace {

// `suffix` + stage id for a main stage, `suffix` + "{event}_{stage}" inside the event's folder.
std::string ImagePath(int eventId, int stageId, const char* suffix) {
    // Event id 0 stands for a main stage: stage 3 with "/rehearsal_title_" gives
    // "partial/textures/page/rehearsal/rehearsal_title_3", while the same stage in event 12 gives
    // "partial/page/event/story12/textures/rehearsal/rehearsal_title_12_3".
    if (eventId == 0)
        return std::string(RehearsalStaticClass::REHEARSAL_TEXTURE_PATH) + suffix + std::to_string(stageId);
    return RehearsalStaticClass::GetRehearsalEventTexturePath(eventId) + suffix + std::to_string(eventId) +
           "_" + std::to_string(stageId);
}

void Change(const std::string& page, Zelvin::Game::Scene::TransferParamPtr param) {
    if (auto* scenes = AppliSceneManager::Instance()) scenes->ChangePrefabScene(page, std::move(param));
}

}  // namespace

std::string RehearsalStaticClass::GetRehearsalEventTexturePath(int eventId) {
    return "partial/page/event/story" + std::to_string(eventId) + "/textures/rehearsal";
}

std::string RehearsalStaticClass::GetRehearsalStageThumbnailPath(int eventId, int stageId) {
    return ImagePath(eventId, stageId, "/rehearsal_chapter_");
}

std::string RehearsalStaticClass::GetRehearsalTitleImagePath(int eventId, int stageId) {
    return ImagePath(eventId, stageId, "/rehearsal_title_");
}

std::string RehearsalStaticClass::GetRehearsalBackgroundImagePath(int eventId, int stageId) {
    return ImagePath(eventId, stageId, "/rehearsal_background_");
}

std::string RehearsalStaticClass::GetRehearsalSdTexturePath(int eventId, int stageId) {
    // The figure loader builds the same name; the rule lives there once.
    return MarrowGenerator::RehearsalTexturePath(eventId, stageId);
}

std::string RehearsalStaticClass::GetRehearsalCueSheet(bool isEvent, int charaId) {
    char sheet[48];
    // The id is padded to two digits, so id 7 in an event gives "04_rehearsal07_event".
    std::snprintf(sheet, sizeof sheet, isEvent ? "04_rehearsal%02d_event" : "04_rehearsal%02d_normal",
                  charaId);
    return sheet;
}

Popup* RehearsalStaticClass::ShowRehearsalErrorPopup(const std::string& message) {
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.showTitle = false;
    layout.ok = PageKit::Ok([] { Change("mypage", nullptr); });
    return PageKit::OpenText("", message, std::move(layout));
}

void RehearsalStaticClass::BackToEventQuestScene(int eventId) {
    using QuestType = Zelvin::Game::EnumList::QuestType;
    std::optional<QuestInterruptionData> interrupted;
    if (LocalData::User) interrupted = LocalData::User->GetInterruptedStageInfo();
    // With no user data, no unfinished game, or one that belongs to another event, the quest list
    // opens at chapter 1.
    if (!interrupted || interrupted->eventId != eventId) {
        auto param = std::make_shared<SceneChangeParam::QuestParam>();
        param->questType = QuestType::EVENT;
        param->eventId = eventId;
        param->chapterId = 1;
        Change("quest/chapter_and_stage_list", param);
        return;
    }
    Logic::Stage stage;
    stage.stageId = interrupted->masterId;
    stage.questType = interrupted->questType;
    stage.eventId = interrupted->eventId;
    auto param = std::make_shared<SceneChangeParam::GameParam>();
    // The chapter comes from the stage's master record, so the stage's id, quest type and event id
    // are filled in before it is asked for.
    param->chapterId = stage.Master().chapterId;
    param->stageId = stage.stageId;
    param->deckNo = interrupted->deckNo;
    param->questType = stage.questType;
    param->eventId = stage.eventId;
    Change("game", param);
}

}  // namespace Page::Rehearsal
