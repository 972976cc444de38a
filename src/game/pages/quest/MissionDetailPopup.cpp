/*
 * Fills the missions popup of one stage: the reward icon first, then a row cloned from the
 * template for each mission, with the user's clear count and cleared state.
 */
#include "pages/quest/MissionDetailPopup.h"

#include <algorithm>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "model/User.h"
#include "ui/cards/MissionListItem.h"
#include "ui/icon/Icon.h"

namespace Page::Quest {

void MissionDetailPopup::Create(Logic::Stage stage, const User& user) {
    if (_rewardIcon) _rewardIcon->Create(Icon::SpriteType::Icon, stage.MissionReward());
    const auto& missions = stage.Missions();
    // Rows stop at MISSION_NUM, so a stage with five missions shows three and one with two shows
    // two.
    const int count = std::min(static_cast<int>(missions.size()), MISSION_NUM);
    for (int i = 0; i < count && _missionListItemTemplate && _missionListArea; ++i) {
        auto* made = Engine::Instantiate(_missionListItemTemplate->GetGameObject(), _missionListArea.Get());
        auto* row = made ? made->GetComponent<Components::MissionListItem>() : nullptr;
        // A clone without the row component is skipped, and the remaining missions still get
        // theirs.
        if (!row) continue;
        made->SetActive(true);
        row->Initialize(missions[i], user.MissionClearCount(stage.stageId, i, stage.questType, stage.eventId),
                        user.IsClearedMission(stage.stageId, i, stage.questType, stage.eventId));
    }
}

}  // namespace Page::Quest
