/*
 * Fills one row of a mission list with its description, progress and clear mark. Initialize
 * creates the mark's icon, and the other two methods pass later changes on to it.
 */
#include "ui/cards/MissionListItem.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "ui/cards/MissionIcon.h"

namespace Components {

void MissionListItem::Initialize(Logic::Mission mission, int count, bool isAchieved) {
    if (_clearImg) _clearImg->SetActive(isAchieved);
    if (_progressText) _progressText->GetGameObject()->SetActive(!isAchieved);
    // The icon is created only once, so a row can be initialized again for another mission without
    // stacking marks.
    if (_clearIconPrefab && _clearIcon && !_icon) {
        auto* made = Engine::Instantiate(_clearIconPrefab->GetGameObject(), _clearIcon.Get());
        if (made) {
            made->SetActive(true);
            made->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            _icon = made->GetComponent<MissionIcon>();
        }
    }
    if (_icon) _icon->IsCleared(isAchieved);
    if (_description) _description->SetText(mission.Description());
    // The count is shown as given: 3 of 5 reads 3/5 and sets the gauge to 0.6, and 7 of 5 reads
    // 7/5.
    if (_progressText) _progressText->SetText(std::to_string(count) + "/" + std::to_string(mission.value));
    // A goal of 0 would divide by zero: the gauge shows it as reached.
    if (_progressGuage)
        _progressGuage->SetValue(
            mission.value > 0 ? static_cast<float>(count) / static_cast<float>(mission.value) : 1.0f);
}

void MissionListItem::Cleard(bool isAchieved) {
    if (_icon) _icon->IsCleared(isAchieved);
}

// Without an icon the callback still runs, so a sequence waiting on it goes on.
void MissionListItem::ClearAnimation(std::function<void()> callback) {
    if (_icon) {
        _icon->ClearAnimation(std::move(callback));
    } else if (callback) {
        callback();
    }
}

}  // namespace Components
