/*
 * Fills one item row and binds its press to the item on show, replacing the listener of an earlier
 * fill.
 */
#include "ui/recovery/RecoveryItemView.h"

#include <utility>

#include "ui/ButtonBase.h"
#include "ui/recovery/RecoveryParts.h"

namespace Components {

using namespace RecoveryParts;

void RecoveryItemView::Create(const RecoveryItem& shown, RecoveryKind,
                              std::function<void(const RecoveryItem&)> action) {
    item = shown;
    SetText(ItemName, item.name);
    SetText(UserCount, std::to_string(item.userCount));
    SetText(Date, item.date.empty() ? RecoveryRules::NO_DATE : item.date);
    FillItemIcon(IconFrame.Get(), item);
    auto* button = GetGameObject()->GetComponent<ButtonBase>();
    if (!button) return;
    // A row can be filled more than once; without this removal one press would run the action of
    // each earlier fill as well.
    if (_pressToken != 0) button->onClick.RemoveListener(_pressToken);
    Engine::ObjectRef<RecoveryItemView> self = this;
    _pressToken = button->onClick.AddListener([self, action = std::move(action)] {
        if (auto* cell = self.Get(); cell && action) action(cell->item);
    });
}

}  // namespace Components
