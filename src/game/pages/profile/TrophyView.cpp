/*
 * Draws one row of titles from a stretch of a longer list and wires its icons to a single
 * callback. Create is run again whenever the row is reused, and the listeners it adds carry their
 * own copies of the entry and the callback. Taps and long taps reach the same callback, told apart
 * by ActionType.
 */
#include "pages/profile/TrophyView.h"

#include "Core/GameObject.h"
#include "ui/ButtonBase.h"
#include "ui/cards/TrophyIcon.h"

namespace Page::Profile {

void TrophyView::TapAction(const MyTrophy& data, const TrophyAction& action) {
    if (action) action(data, ActionType::TAP);
}

void TrophyView::LongTapkAction(const MyTrophy& data, const TrophyAction& action) {
    if (action) action(data, ActionType::LONGTAP);
}

void TrophyView::Create(const std::vector<MyTrophy>& data, int index, TrophyAction action, bool isEditMode) {
    (void)isEditMode;
    GetGameObject()->SetActive(true);
    for (std::size_t i = 0; i < trophyIconList.size(); ++i) {
        auto* icon = trophyIconList[i].Get();
        if (!icon) continue;
        auto* button = icon->Button();
        if (button) {
            // A reused row still carries the listeners of its former titles; left in place, one
            // tap would report the old title too.
            button->onClick.RemoveAllListeners();
            button->onLongTap.RemoveAllListeners();
        }
        // With index 6 the icons take entries 6, 7 and 8; if the list has 8 entries, the third is
        // past the end and gets a default one.
        const std::size_t at = static_cast<std::size_t>(index) + i;
        const MyTrophy entry = at < data.size() ? data[at] : MyTrophy{};
        icon->GetGameObject()->SetActive(true);
        icon->ResetTrophy();
        if (entry.isGet) {
            icon->ShowTrophy(entry.mstId);
            if (entry.isMainSelected) icon->SetTrophyMain();
            if (entry.isSubSelected) icon->SetTrophySub();
            // A tap is wired just for an owned title worn in neither slot, so a worn one does not
            // react.
            if (button && !entry.isMainSelected && !entry.isSubSelected)
                button->onClick.AddListener([entry, action] { TapAction(entry, action); });
        } else {
            icon->ShowLockedTrophy();
        }
        // Added for locked titles as well, so their long tap is also reported.
        if (button) button->onLongTap.AddListener([entry, action] { LongTapkAction(entry, action); });
        if (entry.mstId == 0) icon->GetGameObject()->SetActive(false);
    }
}

}  // namespace Page::Profile
