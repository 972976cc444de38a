/*
 * Fills a destination cell from its stage record and formats patrol times, which PatrolStartPopup
 * also uses.
 */
#include "pages/patrol/PatrolStageView.h"

#include <utility>

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "masterdata/records/DTOTreasureStage.h"
#include "pages/patrol/PatrolPicture.h"
#include "ui/ButtonBase.h"

namespace Page::Patrol {

std::string PatrolStageView::DurationText(std::int32_t seconds) {
    // Integer division drops the remainder: 7200 seconds gives 2, 5400 gives 1, and anything from
    // 0 to 3599 gives 0.
    return "みまわり時間 : " + std::to_string(seconds / 3600) + "時間";
}

void PatrolStageView::Create(const DTO::DTOTreasureStage& stage, std::function<void()> action) {
    if (RemainTimeText) RemainTimeText->SetText(DurationText(stage.time));
    if (Title) Title->SetText(stage.name);
    // A picture that does not load leaves the template's.
    LoadPicture(SELECT_BUNDLE + std::to_string(stage.id), StageImage);
    if (auto* button = GetGameObject()->GetComponent<ButtonBase>()) {
        // Clearing first means that filling the same cell again replaces the old action; otherwise
        // one tap would run both.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([action = std::move(action)] {
            if (action) action();
        });
    }
}

}  // namespace Page::Patrol
