/*
 * Shows one gacha's logo in the carousel and passes a tap on to the action set by its owner. The
 * listener is added once in Awake, while SetData swaps the id and the action as the cell is
 * reused.
 */
#include "pages/gacha/GachaSelectCellView.h"

#include <utility>

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "pages/gacha/GachaStaticData.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"

namespace Page::Gacha {

void GachaSelectCellView::Awake() {
    if (!_button) return;
    _button->onClick.AddListener([self = Engine::ObjectRef<GachaSelectCellView>(this)] {
        if (auto* cell = self.Get()) cell->OnClick();
    });
}

void GachaSelectCellView::SetData(int gachaId, Action action) {
    _gachaId = gachaId;
    _action = std::move(action);
    FacadeBundles::Load(
        GachaStaticData::GetGachaLogoAssetBundlePath(gachaId),
        [self = Engine::ObjectRef<GachaSelectCellView>(this), gachaId](const FacadeBundles::Data& data) {
            auto* cell = self.Get();
            // A recycled cell may show another gacha by now.
            if (!cell || cell->_gachaId != gachaId) return;
            auto sprite = FacadeBundles::FirstSprite(data);
            if (auto* image = cell->_logoImage.Get(); image && sprite) {
                image->SetSprite(sprite);
                image->preserveAspect = true;
            }
            // The cell becomes active only once a load has succeeded, even if the bundle held no
            // sprite.
            cell->GetGameObject()->SetActive(true);
        },
        [](const std::string&) {});
}

void GachaSelectCellView::OnClick() {
    if (_action) {
        // The copy keeps the function alive while it runs, should the action lead to SetData
        // replacing _action.
        auto action = _action;
        action();
    }
}

}  // namespace Page::Gacha
