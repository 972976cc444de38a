/*
 * Fills a history cell: the base row setup runs first, then the creation date is written as
 * yyyy/MM/dd, or as empty text when it cannot be parsed.
 */
#include "pages/friend/FriendHistoryView.h"

#include "Time/DateTime.h"
#include "UI/Text.h"

namespace Page::Friend {

void FriendHistoryView::Create(const Logic::Friend& data, Friend::PAGE_TYPE type, RowAction action,
                               RowAction denyAction) {
    FriendScrollItem::Create(data, type, std::move(action), std::move(denyAction));
    const auto at = Engine::DateTime::TryParse(data.createdAt.value_or(""));
    if (auto* text = DateText.Get()) text->SetText(at ? at->ToString("yyyy/MM/dd") : std::string());
}

}  // namespace Page::Friend
