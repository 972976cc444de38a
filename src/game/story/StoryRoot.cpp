/*
 * Starts the parts of the story screen and passes button presses to the handlers stored on the
 * root. Awake initialises attachments and controllers, and a press then runs a copy of its handler
 * through Call. Stepping back goes to the StoryManager instead, with a condition that tells which
 * rows may be returned to.
 */
#include "story/StoryRoot.h"

#include "Core/GameObject.h"
#include "UI/Canvas.h"
#include "story/AppliSkipTargetController.h"
#include "story/StoryManager.h"

namespace Zelvin::Game::Story {

void StoryRoot::Awake() {
    auto canvases = GetGameObject()->GetComponentsInChildren<Engine::Canvas>(true);
    std::vector<Engine::ObjectRef<Engine::Canvas>> disabled;
    for (auto* canvas : canvases) {
        // Only canvases that were on are remembered, so one that is off in the template stays off
        // afterwards.
        if (!canvas->Enabled()) continue;
        canvas->SetEnabled(false);
        disabled.emplace_back(canvas);
    }
    // Attached parts come before the controllers, so a controller's Initialize finds them already
    // initialised.
    for (const auto& attached : storyAttachment) {
        if (auto* part = attached.Get()) part->Initialize(this);
    }
    for (const auto& controllerRef : controllerBases) {
        if (auto* controller = controllerRef.Get()) controller->Initialize(this);
    }
    for (const auto& canvas : disabled) {
        // Checked again, since a canvas may have been destroyed during the initialisation.
        if (auto* live = canvas.Get()) live->SetEnabled(true);
    }
}

void StoryRoot::Call(const Handler& handler) {
    if (!handler) return;
    // A copy: the handler may replace itself.
    Handler call = handler;
    call();
}

void StoryRoot::OnClickFrontImageNext() {
    if (!_OnClickFrontImageNext) return;
    // Either handler may destroy this root, so the reference is tested after each call before a
    // member is touched again.
    Engine::ObjectRef<StoryRoot> self(this);
    Call(_OnClickFrontImageNext);
    if (!self) return;
    Call(_OnClickMessageNext);
    if (!self) return;
    if (auto* menu = sharedParts.menuArea.Get()) menu->SetActive(true);
}

void StoryRoot::OnChoiceSelected(int typeID, int valueID, OnFinish onFinish) {
    if (!_OnChoiceSelected) {
        // With no handler to take the choice, it finishes at once; an action waiting for onFinish
        // would otherwise hold up the story.
        if (onFinish) onFinish();
        return;
    }
    ChoiceHandler call = _OnChoiceSelected;
    call(typeID, valueID, std::move(onFinish));
}

void StoryRoot::OnClickBack() {
    // A separate flag records the lookup, so a root without the controller is not searched again
    // at each press.
    if (!_skipControllerLooked) {
        _skipController = GetGameObject()->GetComponent<AppliSkipTargetController>();
        _skipControllerLooked = true;
    }
    Engine::ObjectRef<AppliSkipTargetController> skip = _skipController;
    // Noted now to tell two cases apart: a root that has no skip controller accepts any row, while
    // one whose controller has since gone accepts none.
    const bool hasSkip = static_cast<bool>(skip);
    StoryManager::Instance()->BackToTargetID([skip, hasSkip](int id) {
        // FIXME: back at the first row the characters should be hidden first; the character
        // controllers are not built yet.
        if (!hasSkip) return true;
        auto* live = skip.Get();
        return live && live->HasSerif(id);
    });
}

}  // namespace Zelvin::Game::Story
