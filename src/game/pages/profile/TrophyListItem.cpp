/*
 * Fills one reusable row of title icons and passes taps on to whoever set onClickDelegate. The
 * icons are made once and then redrawn by each SetData, with icon i showing title i of the row.
 * Listeners know just their index and look the title up when tapped, so they stay right when the
 * row gets other titles.
 */
#include "pages/profile/TrophyListItem.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/cards/TrophyIcon.h"

namespace Page::Profile {

void TrophyListItem::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    if (!_trophyIconTemplate) return;
    for (int i = 0; i < TROPHY_ICON_MAX_NUM; ++i) {
        auto* made = Engine::Instantiate(_trophyIconTemplate->GetGameObject(), GetTransform());
        // A failed copy is skipped, so the list can be shorter than three; later loops go by its
        // size.
        if (!made) continue;
        made->SetActive(true);
        _trophyIconList.emplace_back(made->GetComponent<Components::TrophyIcon>());
    }
}

void TrophyListItem::SetData(const std::vector<DTO::DTOTrophy>& trophyMasterList,
                             const User* trophyUserData) {
    // Does nothing if the row already has its icons.
    Initialize();
    _trophyMasterList = trophyMasterList;
    for (std::size_t i = 0; i < _trophyIconList.size(); ++i) {
        auto* icon = _trophyIconList[i].Get();
        if (!icon) continue;
        // A last row with one title shows icon 0 and hides icons 1 and 2.
        const bool shown = i < _trophyMasterList.size();
        icon->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        const int id = _trophyMasterList[i].id;
        // The icon may still show the title of the row's former place, so it is cleared before
        // being drawn again.
        icon->ResetTrophy();
        if (trophyUserData && trophyUserData->isUnlockTrophy(id))
            icon->ShowTrophy(id);
        else
            icon->ShowLockedTrophy();
    }
    // Once per row object: the rows are recycled with new titles.
    if (_isAddedOnClickEvent) return;
    _isAddedOnClickEvent = true;
    Engine::ObjectRef<TrophyListItem> self(this);
    for (std::size_t i = 0; i < _trophyIconList.size(); ++i)
        if (auto* icon = _trophyIconList[i].Get(); icon && icon->Button())
            icon->Button()->onClick.AddListener([self, i] {
                if (auto* row = self.Get()) row->OnClickTrophyIcon(static_cast<int>(i));
            });
}

void TrophyListItem::OnClickTrophyIcon(int index) {
    // Guards the lookup: index 2 on a row that now holds one title is ignored, as is a tap without
    // a delegate.
    if (index < 0 || index >= static_cast<int>(_trophyMasterList.size()) || !onClickDelegate) return;
    // The title and the delegate are both copied first, because the handler may refill this row
    // and replace the members while it runs.
    const DTO::DTOTrophy trophy = _trophyMasterList[static_cast<std::size_t>(index)];
    auto call = onClickDelegate;
    call(trophy);
}

void TrophyListItem::OnDestroy() {
    for (auto& ref : _trophyIconList)
        if (auto* icon = ref.Get(); icon && icon->Button()) icon->Button()->onClick.RemoveAllListeners();
}

}  // namespace Page::Profile
