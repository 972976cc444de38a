/*
 * Opens, fills and closes the pause panel. Show activates it, has Initialize rebuild the synchro
 * talk and mission rows from the shared InGameState, then scales and fades it in; Hide plays the
 * reverse and deactivates it. The buttons only run the actions stored on the panel. Each opening
 * clears those actions, so they have to be assigned after Show has been called.
 */
#include "pages/practice/InGamePausePopup.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Tween/Sequence.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "Tween/UIShortcuts.h"
#include "UI/CanvasGroup.h"
#include "model/Quest.h"
#include "model/User.h"
#include "pages/practice/InGameState.h"
#include "ui/cards/MissionListItem.h"
#include "ui/cards/SyncroTalk.h"

namespace {

using Platform::Tween::Tweens;

void DestroyChildren(Engine::Transform* parent) {
    if (!parent) return;
    // Counting down keeps the remaining indices valid whether or not a destroyed child leaves its
    // parent at once.
    for (int i = parent->ChildCount() - 1; i >= 0; --i)
        Engine::Object::Destroy(parent->GetChild(i)->GetGameObject());
}

}  // namespace

void InGamePausePopup::Show(Callback callback) {
    GetGameObject()->SetActive(true);
    Initialize();
    auto* transform = GetTransform();
    transform->SetLocalScale({0.0f, 0.0f, 1.0f});
    auto* group = _canvasGroup.Get();
    if (group) group->alpha = 0.0f;
    // The fade runs beside the scaling, so callback comes after the longer of the two: 0.5 s, with
    // the fade done at 0.2 s.
    auto sequence = Tweens::NewSequence();
    sequence.Append(
        Platform::Tween::Scale(transform, 1.0f, OPEN_TIME).SetEase(Platform::Tween::Ease::OutBack));
    if (group) sequence.Join(Platform::Tween::Fade(group, 1.0f, FADE_TIME));
    sequence.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void InGamePausePopup::Initialize() {
    CancelQuestAction = nullptr;
    SuspendAction = nullptr;
    ResumeAction = nullptr;
    auto& state = InGameState::instance();
    auto* area = _stageSynchroArea.Get();
    // Emptied before the prefab is checked, so a reopened panel never shows the talk of its last
    // opening beside the new one.
    DestroyChildren(area);
    if (auto* prefab = _stageSyncroTalkPrefab.Get(); prefab && area) {
        auto* go = Engine::Instantiate(prefab->GetGameObject(), area);
        go->SetActive(true);
        go->GetComponent<Components::SyncroTalk>()->SetData(state.Stage(), state.user);
    }
    CreateMission();
}

void InGamePausePopup::CreateMission() {
    auto* area = _missionListArea.Get();
    auto* prefab = _missionListItemPrefab.Get();
    DestroyChildren(area);
    if (!area || !prefab) return;
    auto& state = InGameState::instance();
    auto& missions = state.Stage().Missions();
    // The smaller bound wins: five missions give three rows, two give two. The index also keys the
    // clear count and the cleared flag, so it must stay the mission's place in the stage's list.
    for (int index = 0; index < MISSION_NUM && index < static_cast<int>(missions.size()); ++index) {
        auto* go = Engine::Instantiate(prefab->GetGameObject(), area);
        go->SetActive(true);
        const int count = state.user ? state.user->MissionClearCount(state.StageId(), index,
                                                                     state.GetQuestType(), state.EventId())
                                     : 0;
        const bool achieved =
            state.user &&
            state.user->IsClearedMission(state.StageId(), index, state.GetQuestType(), state.EventId());
        go->GetComponent<Components::MissionListItem>()->Initialize(missions[static_cast<std::size_t>(index)],
                                                                    count, achieved);
    }
}

void InGamePausePopup::Hide(Callback callback) {
    auto* transform = GetTransform();
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* group = _canvasGroup.Get();
    // The callback may destroy the panel, so it is looked up again afterwards; it is still active
    // while the callback runs.
    Engine::ObjectRef<InGamePausePopup> self(this);
    auto sequence = Tweens::NewSequence();
    sequence.Append(Platform::Tween::Scale(transform, 0.0f, OPEN_TIME));
    if (group) sequence.Join(Platform::Tween::Fade(group, 0.0f, FADE_TIME));
    sequence.OnComplete([self, callback = std::move(callback)] {
        if (callback) callback();
        if (auto* live = self.Get()) live->GetGameObject()->SetActive(false);
    });
}

// Like the other two buttons, this leaves the panel open; closing it is up to the action.
void InGamePausePopup::CancelQuest() {
    Run(CancelQuestAction);
}

void InGamePausePopup::Suspend() {
    Run(SuspendAction);
}

void InGamePausePopup::Resume() {
    Run(ResumeAction);
}
