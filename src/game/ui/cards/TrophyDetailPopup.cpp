/*
 * Shows one title in a popup body. BuildTemplate lays out the parts and an inactive icon to copy
 * from. SetData makes the visible icon from it on the first call, then fills the icon and the
 * texts from the title's master row. Later calls reuse that icon, so the same body can be given
 * another title.
 */
#include "ui/cards/TrophyDetailPopup.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Text.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/TrophyMasterAccessor.h"
#include "masterdata/records/DTOTrophy.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/TrophyIcon.h"

namespace Components {

void TrophyDetailPopup::SetData(int trophyMasterId, bool isLocked) {
    if (!_trophyIcon && _trophyIconPrefab && _trophyIconArea) {
        auto* made = Engine::Instantiate(_trophyIconPrefab->GetGameObject(), _trophyIconArea.Get());
        if (made) {
            // The copy comes from an inactive object, so it has to be switched on to be seen.
            made->SetActive(true);
            made->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            _trophyIcon = made->GetComponent<TrophyIcon>();
        }
    }
    const auto& row = Zelvin::Game::MasterDataAccessor::trophy->Find(trophyMasterId);
    // If no icon could be made, the texts below are still filled.
    if (auto* icon = _trophyIcon.Get()) {
        if (isLocked) {
            icon->ShowLockedTrophy();
        } else {
            icon->ShowTrophy(row.id);
        }
    }
    if (auto* text = _trophyNameText.Get()) text->SetText(isLocked ? LOCKED_NAME : row.name);
    // The condition is shown for a locked title too; only the picture and the name are withheld.
    if (auto* text = _trophyConditionText.Get()) text->SetText(row.condition);
}

void TrophyDetailPopup::BuildTemplate(Engine::GameObject& root) {
    using namespace TemplateParts;
    Root(root, {640.0f, 200.0f});
    auto* body = root.AddComponent<TrophyDetailPopup>();
    body->_trophyIconArea =
        Rect(root, "TrophyIconArea", BottomLeft({90.0f, 100.0f}, {120.0f, 120.0f}))->GetTransform();
    auto* prefab = Engine::Instantiate(TrophyIcon::TEMPLATE, root.GetTransform());
    if (prefab) {
        // Stays hidden, because it is just the source that SetData copies into the icon area.
        prefab->SetActive(false);
        body->_trophyIconPrefab = prefab->GetComponent<TrophyIcon>();
    }
    body->_trophyNameText = Label(root, "TrophyNameText", TopLeft({400.0f, -50.0f}, {440.0f, 40.0f}),
                                  {Palette::TextSize::LINE, Palette::INK, Engine::TextAnchor::MiddleLeft});
    Label(root, "ConditionCaption", TopLeft({220.0f, -100.0f}, {80.0f, 28.0f}),
          {Palette::TextSize::CAPTION, Palette::HINT, Engine::TextAnchor::MiddleLeft}, "獲得条件");
    body->_trophyConditionText =
        Label(root, "TrophyConditionText", TopLeft({400.0f, -140.0f}, {440.0f, 60.0f}),
              {Palette::TextSize::BODY, Palette::INK_SOFT, Engine::TextAnchor::UpperLeft});
}

}  // namespace Components
