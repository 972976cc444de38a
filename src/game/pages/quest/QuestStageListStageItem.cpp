/*
 * Fills one stage row of the stage list and reports taps on it. Initialize makes the partner view
 * and the mission marks once, and has to run before SetData, which skips parts that are not there.
 * SetData can then be called again for each stage the row has to show.
 */
#include "pages/quest/QuestStageListStageItem.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Text.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/cards/MissionIcon.h"
#include "ui/cards/SyncroTalk.h"

namespace Page::Quest {

void QuestStageListStageItem::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    if (_syncroTalkTemplate && _syncroTalkArea) {
        auto* made = Engine::Instantiate(_syncroTalkTemplate->GetGameObject(), _syncroTalkArea.Get());
        if (made) {
            made->SetActive(true);
            made->GetTransform()->SetLocalScale({_syncroTalkScale, _syncroTalkScale, 0.0f});
            _syncroTalk = made->GetComponent<Components::SyncroTalk>();
        }
    }
    // The position in _missionIconList serves as the mission index in SetData, so three marks
    // stand for missions 0, 1 and 2.
    for (int i = 0; i < MISSION_NUM && _missionIconTemplate && _missionIconArea; ++i) {
        auto* made = Engine::Instantiate(_missionIconTemplate->GetGameObject(), _missionIconArea.Get());
        if (!made) continue;
        made->SetActive(true);
        _missionIconList.emplace_back(made->GetComponent<Components::MissionIcon>());
    }
}

void QuestStageListStageItem::SetData(const Logic::Stage& stage, const User& user) {
    _stage = stage;
    const auto& master = _stage.Master();
    if (_placeNameText) _placeNameText->SetText(master.placeName);
    if (_titleText) _titleText->SetText(master.title);
    if (_syncroTalk) _syncroTalk->SetData(_stage, LocalData::User);
    for (std::size_t i = 0; i < _missionIconList.size(); ++i)
        if (auto* icon = _missionIconList[i].Get())
            icon->IsCleared(
                user.IsClearedMission(_stage.stageId, static_cast<int>(i), _stage.questType, _stage.eventId));
    if (_consumeApText) _consumeApText->SetText(std::to_string(master.cost));
    const auto info = user.GetInterruptedStageInfo();
    // Both the master id and the quest type of the unfinished game must match; with no unfinished
    // game the mark is off.
    if (_interruptedIcon)
        _interruptedIcon->SetActive(info && info->masterId == master.id &&
                                    info->questType == _stage.questType);
    if (_newIcon)
        _newIcon->SetActive(user.IsUnlockStage(_stage.stageId, _stage.questType) &&
                            !user.IsClearedStage(_stage.stageId, _stage.questType, _stage.eventId));
}

void QuestStageListStageItem::AddOnClickEventOnce(std::function<void(const Logic::Stage&)> onClick) {
    if (_isAddedOnClickEvent || !_clickable) return;
    _isAddedOnClickEvent = true;
    // The listener holds no stage of its own but reads _stage at the tap, so a row first filled
    // with stage 4 and later with stage 7 reports 7. Further calls return early, and the first
    // handler stays.
    Engine::ObjectRef<QuestStageListStageItem> self(this);
    _clickable->onClick.AddListener([self, onClick = std::move(onClick)] {
        if (auto* cell = self.Get(); cell && onClick) onClick(cell->_stage);
    });
}

void QuestStageListStageItem::RestartMissionIconAnimation() {
    for (const auto& icon : _missionIconList)
        if (icon) icon->UpdateSprite();
}

// Clears every listener on the button, including ones added elsewhere.
void QuestStageListStageItem::OnDestroy() {
    if (_clickable) _clickable->onClick.RemoveAllListeners();
}

}  // namespace Page::Quest
