/*
 * Shows the story's title card as the action of the script row with id 1 and reports when the
 * story may go on. Reading the row picks the title object and prepares its texts; Action later
 * switches that object on. The base controller ends by timer, while the app's version waits for a
 * tap and slides the card away. Both hand back a finished routine, so the end of the action is
 * told by onFinish and not by the routine.
 */
#include "story/TitleController.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "UI/Text.h"
#include "story/MenuHandler.h"
#include "story/StoryManager.h"
#include "story/StoryRoot.h"
#include "story/StoryTitleAnimation.h"

namespace Zelvin::Game::Story::Default {

namespace {

// A coroutine that ends at once, for callers with nothing to wait for.
Engine::Routine Nothing() {
    co_return;
}

}  // namespace

void TitleController::Awake() {
    if (titleObjs.empty()) titleObjs.emplace_back(GetGameObject());
}

void TitleController::Initialize(StoryRoot* root) {
    _root = root;
    // Repeats the fallback of Awake so that the list is filled whichever of the two runs first.
    if (titleObjs.empty()) titleObjs.emplace_back(GetGameObject());
    for (const auto& title : titleObjs) {
        if (auto* live = title.Get()) live->SetActive(false);
    }
}

int TitleController::TitleIndex() const {
    const int index = StoryManager::Instance()->_storyTypeID;
    // With three titles, type 5 falls back to defaultStoryType; TitleObject checks that value
    // again before using it as an index.
    return index >= 0 && index < static_cast<int>(titleObjs.size()) ? index : defaultStoryType;
}

Engine::GameObject* TitleController::TitleObject(int index) const {
    if (index < 0 || index >= static_cast<int>(titleObjs.size())) return nullptr;
    return titleObjs[static_cast<std::size_t>(index)].Get();
}

std::unique_ptr<IStoryAction> TitleController::generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) {
    if (row.id != 1) return nullptr;
    TitleControlParam param{StoryManager::Instance()->_nowPlayStoryTitle, TitleIndex()};
    // Kept in a member because Action writes the title into it later.
    if (auto* title = TitleObject(param.id)) textTitle = title->GetComponentInChildren<Engine::Text>(true);
    return MakeAction(std::move(param));
}

Engine::Routine TitleController::PrefareResources(OnError onError) {
    (void)onError;
    return Nothing();
}

Engine::Routine TitleController::Action(TitleControlParam param, OnFinish onFinish) {
    if (auto* root = _root.Get()) {
        if (auto* area = root->sharedParts.messageArea.Get()) area->SetActive(false);
    }
    auto* title = TitleObject(param.id);
    if (title) title->SetActive(true);
    if (auto* text = textTitle.Get()) text->SetText(param.title);
    // The title may be destroyed before the timer fires, so the callback holds a reference it can
    // check; onFinish runs either way.
    Engine::ObjectRef<Engine::GameObject> shown(title);
    _timer = Game::ActionController(
        [shown, onFinish = std::move(onFinish)] {
            if (auto* live = shown.Get()) live->SetActive(false);
            onFinish();
        },
        SHOW_TIME);
    return Nothing();
}

std::unique_ptr<IStoryAction> AppTitleController::generateActionFromCSVRow(
    const ::DTO::DTODefaultStory& row) {
    if (row.id != 1) return nullptr;
    const int index = TitleIndex();
    if (auto* title = TitleObject(index)) {
        if (auto* card = title->GetComponent<StoryTitleAnimation>()) {
            const auto* manager = StoryManager::Instance();
            // The card is filled while the rows are read, before Action switches it on.
            card->Create(manager->storyId, manager->chapterId, manager->charaId, manager->storyTitle,
                         manager->storyType);
        }
    }
    return MakeAction(TitleControlParam{StoryManager::Instance()->_nowPlayStoryTitle, index});
}

void AppTitleController::SetMenuActive(bool active) {
    auto* handler = GetGameObject()->GetComponent<MenuHandler>();
    // The menu handler may sit on the root object instead of this one.
    if (!handler) {
        if (auto* root = _root.Get()) handler = root->GetGameObject()->GetComponent<MenuHandler>();
    }
    if (auto* menu = handler ? handler->menuObj.Get() : nullptr) menu->GetGameObject()->SetActive(active);
}

Engine::Routine AppTitleController::Action(TitleControlParam param, OnFinish onFinish) {
    SetMenuActive(false);
    if (auto* title = TitleObject(param.id)) title->SetActive(true);
    m_id = param.id;
    // Drops the callback of an earlier card, so taps within the first 0.12 s do nothing.
    _OnclickNext = nullptr;
    Engine::ObjectRef<AppTitleController> self(this);
    _timer = Game::ActionController(
        [self, onFinish = std::move(onFinish)] {
            if (auto* live = self.Get()) live->_OnclickNext = onFinish;
        },
        TAP_DELAY);
    return Nothing();
}

void AppTitleController::ClickNext() {
    if (!_OnclickNext) return;
    // Taken out and cleared before the slide starts, so a second tap during the slide cannot
    // finish the action twice.
    OnFinish finish = std::move(_OnclickNext);
    _OnclickNext = nullptr;
    SetMenuActive(true);
    auto* title = TitleObject(m_id);
    if (!title) {
        // Without a card there is nothing to slide, but the story still has to go on.
        finish();
        return;
    }
    Engine::ObjectRef<Engine::GameObject> shown(title);
    // The card is hidden and the action finished after the slide has ended, 0.4 s after the tap.
    Platform::Tween::LocalMoveX(title->GetTransform(), LEAVE_X, LEAVE_TIME).OnComplete([shown, finish] {
        if (auto* live = shown.Get()) live->SetActive(false);
        finish();
    });
}

}  // namespace Zelvin::Game::Story::Default
