#include "pages/practice/InGameUIManager.h"

#include <memory>

#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "UI/Text.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "pages/practice/CharacterController.h"
#include "scene/AnimationController.h"

namespace {

using UI = InGameState::UIEventType;
using Platform::Tween::Tweens;

void SetActive(const Engine::ObjectRef<Engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

bool IsTutorial(InGameState& state) {
    return state.GetQuestType() == Zelvin::Game::EnumList::QuestType::TUTORIAL;
}

}  // namespace

void InGameUIManager::Start() {
    SetActive(_turnCount, false);
    SetActive(_jewelBoard, false);
    SetActive(_effect, false);
    SetActive(_syncroTitle, false);
    SetActive(_guideObject, false);
    HideEventRaidButton();
    auto& state = InGameState::instance();
    SetActive(_pauseButton, !IsTutorial(state));
    SetActive(_fastButton, !IsTutorial(state));
    Subscribe();
}

void InGameUIManager::UpdateTurnCount() {
    auto& state = InGameState::instance();
    if (auto* text = _turnCountText.Get())
        text->SetText("<size=34>" + std::to_string(state.currentTurn) + "</size>/" +
                      std::to_string(state.TurnLimit()));
}

void InGameUIManager::Subscribe() {
    if (_syncroToken != 0) return;
    Engine::ObjectRef<InGameUIManager> self(this);
    _stateToken = InGameState::instance().UpdatedState.AddListener([self] {
        if (self) self->UpdateTurnCount();
    });
    _syncroToken = InGameState::instance().UpdatedSyncroPoint.AddListener([self] {
        if (self) self->UpdateSyncroPoint();
    });
}

void InGameUIManager::OnDestroy() {
    if (!InGameState::HasInstance()) return;
    InGameState::instance().UpdatedSyncroPoint.RemoveListener(_syncroToken);
    InGameState::instance().UpdatedState.RemoveListener(_stateToken);
}

void InGameUIManager::PrepareUI() {
    auto& state = InGameState::instance();
    UpdateTurnCount();
    SetActive(_turnCount, true);
    SetActive(_jewelBoard, true);
    SetActive(_guideObject, true);
    SetActive(_effect, true);
    SetActive(_syncroTitle, false);
    SetActive(_pauseButton, !IsTutorial(state));
    SetActive(_fastButton, !IsTutorial(state));
    ShowEventRaidButton();
}

void InGameUIManager::HideAllUI() {
    SetActive(_jewelBoard, false);
    SetActive(_effect, false);
    SetActive(_guideObject, false);
    SetActive(_syncroTitle, false);
}

void InGameUIManager::InProgressUI() {
    auto& state = InGameState::instance();
    SetActive(_jewelBoard, true);
    SetActive(_effect, false);
    SetActive(_guideObject, false);
    SetActive(_pauseButton, !IsTutorial(state));
    SetActive(_fastButton, !IsTutorial(state));
    const bool buff = state.IsSyncroBuff();
    SetActive(_syncroTitle, buff && !state.IsSkillTurn());
    SetActive(_turnCount, !buff);
}

void InGameUIManager::ShowEventRaidButton() {
    auto& state = InGameState::instance();
    if (state.GetQuestType() == Zelvin::Game::EnumList::QuestType::EVENT && state.eventRaid)
        SetActive(_eventRehearsalButton, true);
    else
        HideEventRaidButton();
}

void InGameUIManager::HideEventRaidButton() {
    SetActive(_eventRehearsalButton, false);
}

void InGameUIManager::UpdateSyncroPoint() {
    auto& state = InGameState::instance();
    if (!state.IsSyncroMaxCurrentTurn()) return;
    Engine::ObjectRef<InGameUIManager> self(this);
    Tweens::DelayedCall(GAUGE_TWEEN, [self] {
        if (self) self->SyncroFull();
    });
}

void InGameUIManager::SyncroFull() {
    Engine::ObjectRef<InGameUIManager> self(this);
    auto hold = [self] {
        Tweens::DelayedCall(
            SYNCRO_HOLD,
            [self] {
                if (!self) return;
                InGameState::instance().SyncroAnimationEnd.Invoke();
                if (auto* animation = self->_syncroAnimation.Get())
                    animation->GetGameObject()->SetActive(false);
                auto callback = std::move(self->_syncroCallback);
                self->_syncroCallback = nullptr;
                if (callback) callback();
            },
            true);
    };
    if (auto* animation = _syncroAnimation.Get())
        animation->AnimationStart(hold, false, false);
    else
        hold();
}

void InGameUIManager::StartAnimation(InGameState::UIEventData eventData, Callback callback) {
    auto& state = InGameState::instance();
    switch (eventData.type) {
        case UI::INPROGRESS:
            InProgressUI();
            callback();
            break;
        case UI::SYNCROGUAGE:
            Subscribe();
            // The refresh this fires starts the full-gauge effect later, which runs the held step.
            state.UpdateSyncroPoint();
            if (state.IsSyncroMaxCurrentTurn())
                _syncroCallback = std::move(callback);
            else
                callback();
            break;
        case UI::DROPITEM:
            DropItem(std::move(callback));
            break;
        case UI::CHARA_EXPERIENCE:
        case UI::CARD_EXPERIENCE:
            callback();
            break;
        case UI::EVENTPOINT:
            callback();
            break;
        case UI::EVENT_REHEARSAL_BAND:
            // Without a band to play the hit is still announced, so the raid offer is not lost.
            if (state.IsHitEventBattle()) state.HitEventBattle.Invoke();
            callback();
            break;
        case UI::SKILL_BG_ANIMATION:
            callback();
            break;
        case UI::SKILL_BG_ANIMATION_HIDE:
            callback();
            if (auto* animation = _skillBgAnimation.Get()) Engine::Object::Destroy(animation);
            _skillBgAnimation = nullptr;
            break;
        case UI::HIDE_EVENT_RAID_BUTTON:
            HideEventRaidButton();
            callback();
            break;
        default:
            break;  // not the HUD's step: no answer
    }
}

void InGameUIManager::DropItem(Callback callback) {
    auto& state = InGameState::instance();
    state.JewelDrop();
    const auto drops = state.DropItem();
    if (drops.empty()) {
        callback();
        return;
    }
    struct Count {
        std::size_t landed = 0;
        std::size_t total = 0;
        Callback done;
    };
    auto count = std::make_shared<Count>();
    count->total = drops.size();
    count->done = std::move(callback);
    Engine::ObjectRef<InGameUIManager> self(this);
    auto landed = [count] {
        if (++count->landed != count->total) return;
        Tweens::DelayedCall(
            JEWEL_SETTLE,
            [count] {
                auto done = std::move(count->done);
                if (done) done();
                InGameState::instance().JewelDropEnd.Invoke();
            },
            true);
    };
    for (std::size_t k = 0; k < drops.size(); ++k) {
        const Logic::Item item = drops[k];
        Tweens::DelayedCall(
            JEWEL_STAGGER * static_cast<float>(k),
            [self, item, landed] {
                if (self)
                    self->Fly(item, landed);
                else
                    landed();
            },
            true);
    }
}

void InGameUIManager::Fly(const Logic::Item& item, Callback landed) {
    auto& state = InGameState::instance();
    const int attribute = Zelvin::Game::MasterDataAccessor::item->Find(item.itemId).attribute;
    auto* board = _jewelBoard.Get();
    auto* icon = _jewelIcon.Get();
    // A jewel without an icon, a board or a slot on it has nowhere to go: it counts as landed.
    if (!board || !icon || attribute < 1 || attribute > static_cast<int>(state.JewelUIPositionList.size())) {
        landed();
        return;
    }
    auto* copy = Engine::Instantiate(icon, board->GetTransform());
    copy->SetActive(true);
    Engine::ObjectRef<Engine::GameObject> flying(copy);
    Platform::Tween::Move(copy->GetTransform(), state.GetJewelUIPosition(attribute), JEWEL_FLIGHT)
        .OnComplete([flying, landed] {
            if (auto* go = flying.Get()) Engine::Object::Destroy(go);
            landed();
        });
}
