/*
 * Drives small HUD pieces that draw the play held in InGameState or values passed to them.
 * TurnCount and ExperienceBonus subscribe to UpdatedState in Start and give their token back in
 * OnDestroy; the rest are filled by explicit calls. A missing widget reference skips the drawing,
 * but the gain animation still runs its callback, so a waiting caller can go on.
 */
#include "pages/practice/HudWidgets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Tween/Sequence.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "Tween/UIShortcuts.h"
#include "UI/CanvasGroup.h"
#include "UI/Text.h"
#include "pages/practice/CharacterController.h"
#include "pages/practice/InGameState.h"
#include "ui/cards/MissionIcon.h"
#include "ui/cards/SyncroIcon.h"

void TurnCount::Start() {
    Engine::ObjectRef<TurnCount> self(this);
    _stateToken = InGameState::instance().UpdatedState.AddListener([self] {
        if (auto* live = self.Get()) live->UpdatedState();
    });
    // The listener hears only later changes, so the first text is drawn here.
    UpdatedState();
}

void TurnCount::OnDestroy() {
    // Asks for the instance first, so a teardown after the state's disposal does not reach for it.
    if (InGameState::HasInstance()) InGameState::instance().UpdatedState.RemoveListener(_stateToken);
}

std::string TurnCount::Text() {
    auto& state = InGameState::instance();
    return "<size=34>" + std::to_string(state.currentTurn) + "</size>/" + std::to_string(state.TurnLimit());
}

void TurnCount::UpdatedState() {
    if (auto* text = _count.Get()) text->SetText(Text());
}

void InGameExpText::Start() {
    if (auto* group = _group.Get()) group->alpha = 0.0f;
}

void InGameExpText::AnimationStart(float value, std::function<void()> callback) {
    // Rounds down, not to the nearest: 12.9 is written as "12".
    if (auto* text = _exp.Get()) text->SetText(std::to_string(static_cast<long long>(std::floor(value))));
    auto* rect = GetTransform()->AsRect();
    auto* group = _group.Get();
    if (!rect || !group) {
        if (callback) callback();
        return;
    }
    // Remembered before the rise and restored at the end; otherwise each gain would start 30 units
    // above the last.
    const Engine::Vector2 home = rect->AnchoredPosition();
    group->alpha = 0.0f;
    Engine::ObjectRef<Engine::RectTransform> at(rect);
    Engine::ObjectRef<Engine::CanvasGroup> fade(group);
    // Rise and fade-in fill the first 0.5 seconds, then ExpAnimationEnd is raised, and after a
    // hold of 1 second the place and alpha are reset and the callback runs. Listeners of the event
    // thus hear of it a second before the caller does.
    Platform::Tween::Tweens::NewSequence()
        .Append(Platform::Tween::AnchorPosY(rect, home.y + RISE, RISE_TIME)
                    .SetEase(Platform::Tween::Ease::OutQuint))
        .Join(Platform::Tween::Fade(group, 1.0f, RISE_TIME))
        .AppendCallback([] { InGameState::instance().ExpAnimationEnd.Invoke(); })
        .AppendInterval(HOLD)
        .OnComplete([at, fade, home, callback = std::move(callback)] {
            if (auto* live = at.Get()) live->SetAnchoredPosition(home);
            if (auto* live = fade.Get()) live->alpha = 0.0f;
            if (callback) callback();
        });
}

void ExperienceBonus::Start() {
    if (auto* text = _experienceText.Get()) text->SetText("0");
    Engine::ObjectRef<ExperienceBonus> self(this);
    _stateToken = InGameState::instance().UpdatedState.AddListener([self] {
        if (auto* live = self.Get()) live->UpdateValue();
    });
}

void ExperienceBonus::OnDestroy() {
    if (InGameState::HasInstance()) InGameState::instance().UpdatedState.RemoveListener(_stateToken);
}

// Call once per row, as each call adds another icon under `_clearIcon`.
void InGameMission::Initialize(Logic::Mission& mission, bool isClear) {
    if (auto* prefab = _clearIconPrefab.Get(); prefab && _clearIcon) {
        auto* go = Engine::Instantiate(prefab->GetGameObject(), _clearIcon->GetTransform());
        go->SetActive(true);
        go->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        go->GetComponent<Components::MissionIcon>()->IsCleared(isClear);
    }
    if (auto* text = _descriptionText.Get()) text->SetText(mission.Description());
}

void SyncroIconList::Initialize() {
    CreateIcon();
    Hide();
}

void SyncroIconList::CreateIcon() {
    auto* base = _baseIcon.Get();
    auto* parent = _iconList.Get();
    if (!base || !parent) return;
    auto& state = InGameState::instance();
    std::vector<std::int32_t> shown;
    // In the order the partners were registered: the rolled game's order, each once.
    for (const auto& partner : state.Game.partnerList) {
        // Partners 5, 7, 5 give icons for 5 and 7 only. The id is noted before the figure is
        // looked up, so a partner without a living figure is skipped for good.
        if (std::find(shown.begin(), shown.end(), partner.charaId) != shown.end()) continue;
        shown.push_back(partner.charaId);
        auto found = state.PartnerList().find(partner.charaId);
        auto* live = found == state.PartnerList().end() ? nullptr : found->second.Get();
        if (!live) continue;
        auto* go = Engine::Instantiate(base->GetGameObject(), parent->GetTransform());
        go->SetActive(true);
        go->GetTransform()->SetLocalScale({1.2f, 1.2f, 1.0f});
        go->GetComponent<Components::SyncroIcon>()->Initialize(*live);
    }
    // The template sits out once copied; the copies were switched on one by one above.
    base->GetGameObject()->SetActive(false);
}

void SyncroIconList::Show() {
    if (auto* row = _iconList.Get()) row->SetActive(true);
}

void SyncroIconList::Hide() {
    if (auto* row = _iconList.Get()) row->SetActive(false);
}
