/*
 * Shows a pause and play strip and fades it out after a short idle time. Open starts the timer,
 * SwitchButton restarts it, and Update triggers Close once the limit is passed. Both buttons raise
 * the same _onClick, and a press alone does not swap them: that takes a call to SwitchButton.
 */
#include "ui/movie/MovieController.h"

#include "Core/GameObject.h"
#include "Time/Time.h"
#include "Tween/UIShortcuts.h"
#include "UI/CanvasGroup.h"
#include "ui/ButtonBase.h"

namespace {

Engine::CanvasGroup* GroupOf(Engine::GameObject* go) {
    auto* group = go->GetComponent<Engine::CanvasGroup>();
    return group ? group : go->AddComponent<Engine::CanvasGroup>();
}

}  // namespace

void MovieController::Awake() {
    GroupOf(GetGameObject())->alpha = 0.0f;
    const Engine::ObjectRef<MovieController> self(this);
    for (auto* button : {pauseButton.Get(), playButton.Get()}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            auto* c = self.Get();
            if (c && c->_onClick) {
                // Runs a copy, because the action may replace _onClick or destroy this controller
                // while it is running.
                auto action = c->_onClick;
                action();
            }
        });
    }
}

void MovieController::Open() {
    GetGameObject()->SetActive(true);
    Platform::Tween::Fade(GroupOf(GetGameObject()), 1.0f, FADE_SECONDS);
    visibleStatus = VisibleStatus::Open;
    timer = 0.0f;
}

void MovieController::Close() {
    const Engine::ObjectRef<Engine::GameObject> go(GetGameObject());
    // The object is deactivated only after the fade, and the ObjectRef covers its destruction in
    // between.
    Platform::Tween::Fade(GroupOf(GetGameObject()), 0.0f, FADE_SECONDS).OnComplete([go] {
        if (auto* g = go.Get()) g->SetActive(false);
    });
}

void MovieController::SwitchButton(bool sw) {
    timer = 0.0f;
    if (auto* button = pauseButton.Get()) button->GetGameObject()->SetActive(!sw);
    if (auto* button = playButton.Get()) button->GetGameObject()->SetActive(sw);
}

void MovieController::Update() {
    if (visibleStatus != VisibleStatus::Open) return;
    timer += Engine::Time::DeltaTime();
    if (timer > VISIBLE_SECONDS) {
        // Changed first, so later frames of the fade do not start Close again.
        visibleStatus = VisibleStatus::Close;
        Close();
    }
}
