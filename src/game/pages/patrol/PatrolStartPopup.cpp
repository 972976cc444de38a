/*
 * Fills the start confirmation from a stage record. Its time goes through the stage cell's
 * DurationText, so both show the same hours; the picture is chosen by the stage's `bg`, not its
 * id.
 */
#include "pages/patrol/PatrolStartPopup.h"

#include <string>

#include "UI/Image.h"
#include "UI/Text.h"
#include "masterdata/records/DTOTreasureStage.h"
#include "pages/patrol/PatrolBgController.h"
#include "pages/patrol/PatrolPicture.h"
#include "pages/patrol/PatrolStageView.h"

namespace Page::Patrol {

void PatrolStartPopup::Create(const DTO::DTOTreasureStage& stage) {
    if (TimeText) TimeText->SetText(PatrolStageView::DurationText(stage.time));
    if (TitleText) TitleText->SetText(stage.name);
    LoadPicture(std::string(PatrolBgController::BG_BUNDLE) + stage.bg, BgImage);
}

}  // namespace Page::Patrol
