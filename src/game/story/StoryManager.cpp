/*
 * Loads a story script, plays its actions and leaves for the next screen. LoadStoryFromPrefab
 * reads the rows and creates the root, then Initalize lets the row hooks rework the rows, builds
 * the action list and waits for the resources. StartStory then runs ProgressStory, which plays one
 * action at a time and applies a jump or a step back only at the end of a row. Both kinds of jump
 * share _moveToStoryId, where -1 means none. NextPage picks the next screen from param and
 * releases the root and the player.
 */
#include "story/StoryManager.h"

#include <utility>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "masterdata/parsers/ParseFailedException.h"
#include "media/AppliSoundManager.h"
#include "model/AppliEventManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/IntroductionRequest.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/EventStoryParam.h"
#include "scene/params/GallanParam.h"
#include "scene/params/QuestParam.h"
#include "scene/params/StoryListParam.h"
#include "story/StoryBuilder.h"
#include "story/StoryRoot.h"
#include "story/StoryScriptReader.h"

namespace Zelvin::Game::Story {

namespace {

constexpr const char* LOAD_PREFIX = "[StoryManager.LoadStory]";
constexpr const char* INITIALIZE_PREFIX = "[StoryManager.Initialize]";
constexpr const char* TUTORIAL_MYPAGE = "tutorial/mypage";
// The same id that RouteTutorial compares as text when this second story ends.
constexpr int TUTORIAL_SECOND_STORY = 10002;

void ChangePage(const std::string& page, AppliSceneManager::Param pageParam = nullptr) {
    AppliSceneManager::Instance()->ChangePrefabScene(page, std::move(pageParam));
}

}  // namespace

// Script errors and a template without a root are reported before this returns; the later steps
// report from the Initalize coroutine. The script is read first, so a bad one leaves no object
// behind.
void StoryManager::LoadStoryFromPrefab(const std::string& title, std::string_view strStoryCsv,
                                       std::string_view controllerPrefab, OnFinish onLoadFinish,
                                       OnError onLoadError) {
    auto fail = [&onLoadError](const std::string& text) {
        if (onLoadError) onLoadError(LOAD_PREFIX + text);
    };
    std::vector<::DTO::DTODefaultStory> rows;
    try {
        rows = StoryScriptReader::Read(strStoryCsv);
    } catch (const DTO::ParseFailedException& error) {
        fail(error.what());
        return;
    }
    Engine::GameObject* created = Engine::Instantiate(controllerPrefab, GetGameObject()->GetTransform());
    StoryRoot* root = created ? created->GetComponent<StoryRoot>() : nullptr;
    if (!root) {
        // The template was created but holds no root, so nothing else would refer to the object;
        // it is removed here.
        if (created) Engine::Object::Destroy(created);
        fail("no story root in the template \"" + std::string(controllerPrefab) + "\"");
        return;
    }
    // By value: the preparation reports after this call has returned.
    OnError report = [onLoadError](const std::string& text) {
        if (onLoadError) onLoadError(LOAD_PREFIX + text);
    };
    (void)StartCoroutine(Initalize(title, std::move(rows), root, std::move(onLoadFinish), std::move(report)));
}

// The arguments are taken by value because the coroutine goes on after LoadStoryFromPrefab has
// returned. Its errors pass through both reporters, so the text begins with
// "[StoryManager.LoadStory][StoryManager.Initialize]".
Engine::Routine StoryManager::Initalize(std::string title, std::vector<::DTO::DTODefaultStory> storylist,
                                        Engine::ObjectRef<StoryRoot> controller, OnFinish onFinish,
                                        OnError onError) {
    auto report = [onError](const std::string& text) {
        if (onError) onError(INITIALIZE_PREFIX + text);
    };
    // What an earlier load left behind must go first: SetIdToActionIndex refuses an id that is
    // still recorded, and an old pending jump would be applied at the end of the first row.
    _idToActionIndex.clear();
    _actionList.clear();
    _moveToStoryId = -1;
    _nowPlayStoryTitle = std::move(title);
    _readyController = controller;
    StoryRoot* root = controller.Get();
    if (!root) co_return;
    root->GetTransform()->SetParent(GetGameObject()->GetTransform(), false);

    for (const auto& hookRef : root->dtoReplacer) {
        auto* hook = hookRef.Get();
        if (!hook) continue;
        // Not cleared between rows: a hook fills every field itself.
        ::DTO::DTODefaultStory output;
        // The result is written back into the row, so the hooks chain: the second hook receives
        // what the first one made. Their order in dtoReplacer therefore matters.
        for (auto& row : storylist) {
            hook->ReworkDTO(row, output);
            row = output;
        }
    }

    // The builder reports where each row's actions begin, and the index is kept here for the jumps
    // in ProgressStory.
    StoryBuilder builder(root->controllerBases,
                         [this](int id, int index) { return SetIdToActionIndex(id, index); });
    try {
        _actionList = builder.CreateActionList(storylist);
    } catch (const DTO::ParseFailedException& error) {
        // A story that cannot be built must not start: the root goes and StartStory answers false.
        _actionList.clear();
        _readyController.Reset();
        Engine::Object::Destroy(root->GetGameObject());
        report(error.what());
        co_return;
    }
    // Preparation is awaited before onFinish, so the caller does not start the story too early. An
    // error that a worker only reports does not keep onFinish from running.
    Engine::Routine preparation = builder.ResourceWorkers(report);
    co_await preparation;
    if (onFinish) onFinish();
}

// Play modes are reset for each start, so auto, skip or a step back from an earlier run does not
// carry over. onPlayEnd is kept in _onFinish until ProgressStory takes it out.
bool StoryManager::StartStory(OnFinish onPlayEnd) {
    if (!_readyController) return false;
    isAutoNow = false;
    isSkipNow = false;
    isBackNow = false;
    autoSpeed = 2.0F;
    _onFinish = std::move(onPlayEnd);
    (void)StartCoroutine(ProgressStory());
    return true;
}

// Neighbouring actions with the same storyId form one row. With actions of rows 1, 1, 2, 3, a move
// to row 3 requested in the first action still lets the second one run; then the index goes from 1
// to 3, row 2 is passed over and the stack holds 1, 3.
Engine::Routine StoryManager::ProgressStory() {
    _playStoryStack.clear();
    if (_actionList.empty()) {
        if (auto finish = std::move(_onFinish)) finish();
        co_return;
    }
    // The first row is recorded here and later ones at the top of the loop, when rowStarts is set.
    // The stack thus has one entry per row entered, not one per action.
    _playStoryStack.push_back(_actionList.front()->storyId);
    bool rowStarts = false;
    std::size_t i = 0;
    while (i < _actionList.size()) {
        IStoryAction& action = *_actionList[i];
        if (rowStarts) _playStoryStack.push_back(action.storyId);
        rowStarts = false;
        // The ticket tells this action's finish from a late one of an earlier action. Only plain
        // values are captured: the callback outlives this frame in the controllers.
        const std::uint64_t ticket = ++_actionTicket;
        _actionDone = false;
        Engine::ObjectRef<StoryManager> self(this);
        IStoryAction::OnFinish markDone = [self, ticket] {
            if (auto* live = self.Get(); live && live->_actionTicket == ticket) live->_actionDone = true;
        };
        Engine::Routine routine = action.Action(std::move(markDone));
        (void)StartCoroutine(std::move(routine));
        // The action may call markDone while StartCoroutine is still running it, so the flag is
        // cleared before the start and checked before waiting.
        if (!_actionDone) co_await Engine::WaitUntil([this] { return _actionDone; });

        // The size test comes first, because the last action has no successor to compare with.
        const bool rowEnds = i + 1 == _actionList.size() || _actionList[i + 1]->storyId != action.storyId;
        if (!rowEnds) {
            ++i;
            continue;
        }
        rowStarts = true;
        // Looked at only here, at the row's end, so the remaining actions of a row are not cut off
        // by a jump.
        if (_moveToStoryId >= 0) {
            if (const auto target = _idToActionIndex.find(_moveToStoryId); target != _idToActionIndex.end()) {
                // The request is used up before the target row starts; otherwise the end of that
                // row would jump to it again.
                _moveToStoryId = -1;
                isBackNow = false;
                i = static_cast<std::size_t>(target->second);
                // A row without actions starts where the next row does; past the end the story ends.
                continue;
            }
        }
        ++i;
    }
    // The callback is moved to a local before it runs, so it is not executed out of the member. It
    // may release this player: that destruction waits for the frame's end, so the clear below
    // still works on a live object.
    if (auto finish = std::move(_onFinish)) finish();
    _actionList.clear();
}

// emplace does not overwrite, so a repeated id keeps its first index.
bool StoryManager::SetIdToActionIndex(int id, int actionIdx) {
    return _idToActionIndex.emplace(id, actionIdx).second;
}

// Chooses the row to return to and leaves the move itself to ProgressStory. With rows 1, 2, 3
// played, 3 is the current row and is dropped; if the condition accepts 2, the target is 2 and the
// stack keeps only 1. Row 2 is pushed again when it starts, so the target must not stay on the
// stack.
void StoryManager::BackToTargetID(const TargetCondition& targetIDCondition) {
    if (!targetIDCondition || _playStoryStack.empty()) return;
    isBackNow = true;
    // The current row is the fallback target when it is the only one on the stack. If the
    // condition accepts none of the earlier rows, the loop ends with the first row as the target.
    _moveToStoryId = _playStoryStack.back();
    _playStoryStack.pop_back();
    while (!_playStoryStack.empty()) {
        _moveToStoryId = _playStoryStack.back();
        _playStoryStack.pop_back();
        if (targetIDCondition(_moveToStoryId)) break;
    }
}

void StoryManager::OnClickSkip() {
    if (auto* root = _readyController.Get(); root && root->_OnClickSkip) root->_OnClickSkip();
}

void StoryManager::NextPage() {
    if (_routed || !param) {
        Engine::Debug::LogWarning("[StoryManager.NextPage] no story to leave");
        return;
    }
    // Set before routing, so a second call stops at the check above. Nothing here clears it; a new
    // story gets a new player that starts with false.
    _routed = true;
    using FromScene = SceneChangeParam::StoryParam::FromScene;
    const auto& story = *param;
    switch (story.fromScene) {
        case FromScene::QUEST: {
            auto next = std::make_shared<SceneChangeParam::QuestParam>();
            next->questType = 1;
            next->chapterId = story.chapterId;
            next->stageId = story.stageId;
            next->showStorySaveMessage = story.showStorySaveMessageOnQuestList;
            ChangePage("quest/chapter_and_stage_list", next);
            break;
        }
        case FromScene::QUEST_RESULT:
            ChangePage(TUTORIAL_MYPAGE);
            break;
        case FromScene::STORY_LIST: {
            auto next = std::make_shared<SceneChangeParam::StoryListParam>();
            next->storyListType = SceneChangeParam::StoryListParam::StoryListTypes::MAIN_STORY;
            next->initialChapterId = story.chapterId;
            ChangePage("story_list", next);
            break;
        }
        case FromScene::GALLAN_MEMORY:
        case FromScene::GALLAN_MEMORY_LIST: {
            // During the tutorial this origin leads to the tutorial page instead. The user is
            // tested for presence before being asked.
            if (story.fromScene == FromScene::GALLAN_MEMORY && LocalData::User &&
                LocalData::User->IsTutorial()) {
                ChangePage(TUTORIAL_MYPAGE);
                break;
            }
            auto next = std::make_shared<SceneChangeParam::GallanParam>();
            next->charaId = story.charaId;
            next->storyId = story.storyId;
            next->alreadyRead = story.alreadyRead;
            // Both origins share the same parameter and differ only in the page.
            ChangePage(story.fromScene == FromScene::GALLAN_MEMORY ? "gallan" : "gallan_story_list", next);
            break;
        }
        case FromScene::TOP:
            RouteTutorial();
            break;
        case FromScene::POTENTIAL:
            AppliSceneManager::Instance()->HistoryPopBackScene();
            break;
        case FromScene::EVENT_STORY_MAP: {
            auto next = std::make_shared<SceneChangeParam::EventStoryParam>();
            next->eventId = story.eventId;
            ChangePage("event/story/storymap", next);
            break;
        }
        case FromScene::EVENT_STORY_TOP:
            AppliEventManager::SceneChange(AppliEventManager::EventStoryScene::TOP, nullptr);
            break;
        case FromScene::MEMORY_EVENT_STORY: {
            auto next = std::make_shared<SceneChangeParam::StoryListParam>();
            next->storyListType = SceneChangeParam::StoryListParam::StoryListTypes::CAMPAIGN_STORY;
            // The campaign list receives the event id in the field that the main story list uses
            // for the chapter.
            next->initialChapterId = story.eventId;
            ChangePage("story_list", next);
            break;
        }
    }
    ReleaseStoryController();
}

// Follows the tutorial by the player's own storyId: 10001 leads through the movie to 10002, which
// posts the introduction step before the tutorial page opens, and 10004 goes to that page
// directly. The callbacks capture nothing of this object, because NextPage releases it as soon as
// this returns.
void StoryManager::RouteTutorial() {
    if (storyId == "10002") {
        auto created = AppliAPIManager::CreateRequest<API::IntroductionRequest>();
        if (!created.Ok()) {
            Engine::Debug::LogError("[StoryManager.NextPage] introduction/step: no session");
            return;
        }
        created.Value()->SetData(API::IntroductionPost{1, 0});
        // Errors take the app-wide popup and its resend; only a good answer moves on.
        created.Value()->Send(
            [](const API::IntroductionResponse& response) {
                // The user is updated before saving and before the page changes, so the save and
                // the next page see the new values.
                if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
                (void)LocalData::Save();
                ChangePage(TUTORIAL_MYPAGE);
            },
            {});
    } else if (storyId == "10004") {
        ChangePage(TUTORIAL_MYPAGE);
    } else if (storyId == "10001") {
        // The opening movie, then the second tutorial story on the same road.
        AC::PlayMovie(OPENING_MOVIE_PATH, OPENING_MOVIE_NAME, [] {
            auto next = std::make_shared<SceneChangeParam::StoryParam>();
            next->type = SceneChangeParam::StoryParam::Type::TUTORIAL;
            next->storyId = TUTORIAL_SECOND_STORY;
            next->fromScene = SceneChangeParam::StoryParam::FromScene::TOP;
            AC::TutorialStory(next);
        });
    }
}

// The root and the player are separate objects and are destroyed one by one. Without a live root
// only the player goes, and the music is left alone.
void StoryManager::ReleaseStoryController() {
    if (auto* root = _readyController.Get()) {
        if (AppliSoundManager::Exists()) AppliSoundManager::Instance()->StopBgm(false);
        Engine::Object::Destroy(root->GetGameObject());
        _readyController.Reset();
    }
    // Deferred to the frame's end: this may run inside the player's own routines. Forgotten at
    // once, so the next access makes a fresh player.
    Engine::Object::Destroy(GetGameObject());
    DestoryInstance();
}

}  // namespace Zelvin::Game::Story
