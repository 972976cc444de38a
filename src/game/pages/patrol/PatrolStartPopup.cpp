#include "pages/patrol/PatrolStartPopup.h"

#include <string>

#include "UI/Image.h"
#include "UI/Text.h"
#include "masterdata/records/DTOTreasureStage.h"
#include "pages/patrol/PatrolBgController.h"
#include "pages/patrol/PatrolStageView.h"
#include "ui/FacadeBundles.h"

namespace Page::Patrol {

void PatrolStartPopup::Create(const DTO::DTOTreasureStage& stage) {
    if (TimeText) TimeText->SetText(PatrolStageView::DurationText(stage.time));
    if (TitleText) TitleText->SetText(stage.name);
    Engine::ObjectRef<Engine::Image> image = BgImage;
    FacadeBundles::Load(
        std::string(PatrolBgController::BG_BUNDLE) + stage.bg,
        [image](const FacadeBundles::Data& data) {
            if (auto sprite = FacadeBundles::FirstSprite(data); sprite && image) image->SetSprite(sprite);
        },
        [](const std::string&) {});
}

}  // namespace Page::Patrol
