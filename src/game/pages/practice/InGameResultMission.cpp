/*
 * Lists the stage's missions and plays a clear animation for those newly achieved. Initialize
 * makes the rows and schedules the animations, Next opens the wait, and Update ends the step once
 * as many animations have ended as were scheduled. The step's callback then runs after END_DELAY.
 */
#include "pages/practice/InGameResultMission.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "app/TimerManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/practice/InGameState.h"
#include "ui/ButtonBase.h"
#include "ui/cards/MissionListItem.h"
#include "ui/cards/SyncroTalk.h"

using QuestType = Zelvin::Game::EnumList::QuestType;

void InGameResultMission::Excute(Callback callback) {
    GetGameObject()->SetActive(true);
    _callback = std::move(callback);
    Initialize();
    Next();
}

void InGameResultMission::Initialize() {
    _clearAnimationCount = 0;
    _animationEndCount = 0;
    // A touch does nothing here; the step ends by itself.
    if (auto* button = _touchButton.Get()) button->onClick.AddListener([] {});
    auto& state = InGameState::instance();
    auto& stage = state.Stage();
    // Without a player in the state an empty one stands in, so the calls below need no null
    // checks.
    const auto after = state.user ? state.user : std::make_shared<User>();
    auto& missions = stage.Missions();
    for (std::size_t i = 0; i < missions.size() && _missionItemTemplate && _missionList; ++i) {
        auto* made = Engine::Instantiate(_missionItemTemplate->GetGameObject(), _missionList.Get());
        auto* row = made ? made->GetComponent<Components::MissionListItem>() : nullptr;
        if (!row) continue;
        made->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        made->SetActive(true);
        const int index = static_cast<int>(i);
        // In the tutorial each mission plays as cleared once, without asking the player's records.
        if (stage.questType == QuestType::TUTORIAL) {
            row->Initialize(missions[i], 1, false);
            ScheduleClear(row);
            continue;
        }
        const int count = after->MissionClearCount(stage.stageId, index, stage.questType, stage.eventId);
        const bool clearedAfter =
            after->IsClearedMission(stage.stageId, index, stage.questType, stage.eventId);
        row->Initialize(missions[i], count, false);
        if (!clearedAfter) continue;
        // Cleared before this play: marked at once. Cleared by this play: animated.
        if (LocalData::User &&
            LocalData::User->IsClearedMission(stage.stageId, index, stage.questType, stage.eventId))
            row->Cleard(true);
        else
            ScheduleClear(row);
    }
    if (_syncroTalkTemplate && _syncro) {
        if (auto* made = Engine::Instantiate(_syncroTalkTemplate->GetGameObject(), _syncro.Get())) {
            made->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            made->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            made->SetActive(true);
            if (auto* talk = made->GetComponent<Components::SyncroTalk>()) talk->SetData(stage, after);
        }
    }
}

void InGameResultMission::ScheduleClear(Components::MissionListItem* row) {
    // Counted first, so the delays grow by row: the first animation starts after one
    // CLEAR_INTERVAL, the third after three.
    ++_clearAnimationCount;
    const Engine::ObjectRef<InGameResultMission> self(this);
    const Engine::ObjectRef<Components::MissionListItem> target(row);
    (void)TimerManager::SetTimeout(
        [self, target] {
            auto* item = target.Get();
            if (!item) {
                // A row that is gone still counts as ended, or Update would wait for it without
                // end.
                if (auto* step = self.Get()) ++step->_animationEndCount;
                return;
            }
            item->ClearAnimation([self] {
                if (auto* step = self.Get()) ++step->_animationEndCount;
            });
        },
        static_cast<float>(_clearAnimationCount) * CLEAR_INTERVAL);
}

void InGameResultMission::Next() {
    _waiting = true;
}

void InGameResultMission::Update() {
    // With nothing to animate both counts are 0 and the step goes on at the first update.
    if (!_waiting || _animationEndCount < _clearAnimationCount) return;
    _waiting = false;
    (void)TimerManager::SetTimeout(
        [self = Engine::ObjectRef<InGameResultMission>(this)] {
            auto* step = self.Get();
            if (!step) return;
            // Emptied before the call, so the queue is moved on only once.
            if (auto callback = std::exchange(step->_callback, {})) callback();
        },
        END_DELAY);
}
