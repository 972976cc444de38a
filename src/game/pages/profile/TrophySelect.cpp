/*
 * Runs one edit slot: its icon, its selection mark and the action to run when it is chosen. Create
 * comes first, since SetImage draws nothing until the icon exists. A tap on the icon goes through
 * SetSelect, which sets the mark before it runs the action.
 */
#include "pages/profile/TrophySelect.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "ui/ButtonBase.h"
#include "ui/cards/TrophyIcon.h"

namespace Page::Profile {

void TrophySelect::Create(int id, Action act) {
    action = std::move(act);
    // The icon and its listener are made once; a later Create swaps the action and the picture,
    // and the listener picks up the new action through SetSelect.
    if (!icon && trophyIcon && parentTrans) {
        if (auto* made = Engine::Instantiate(trophyIcon->GetGameObject(), parentTrans.Get())) {
            made->SetActive(true);
            icon = made->GetComponent<Components::TrophyIcon>();
            if (auto* shown = icon.Get(); shown && shown->Button())
                shown->Button()->onClick.AddListener([self = Engine::ObjectRef<TrophySelect>(this)] {
                    if (auto* live = self.Get()) live->SetSelect();
                });
        }
    }
    SetImage(id);
}

void TrophySelect::SetSelect() {
    isSelected = true;
    if (auto* mark = selectedImage.Get()) mark->SetActive(true);
    // Runs a copy, so the action may call Create and replace the member.
    auto act = action;
    if (act) act(true);
}

void TrophySelect::NotSelect() {
    isSelected = false;
    if (auto* mark = selectedImage.Get()) mark->SetActive(false);
}

// Marks the slot like SetSelect but without running the action, for setting a starting state.
void TrophySelect::Init() {
    isSelected = true;
    if (auto* mark = selectedImage.Get()) mark->SetActive(true);
}

void TrophySelect::SetImage(int id) {
    auto* shown = icon.Get();
    if (!shown) return;
    if (id != 0)
        shown->ShowTrophy(id);
    else
        shown->ShowUnsetTrophyWithPlusIcon();
}

}  // namespace Page::Profile
