/*
 * Lays a run of consecutive rewards over the tiles of one row, creating the tiles on first use and
 * handing each the shared refresh action.
 */
#include "pages/shop/ShopTicketExchangeDetailItemView.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "pages/shop/ShopTicketExchangeDetailItem.h"

namespace Page::Shop {

void ShopTicketExchangeDetailItemView::Create(int ticketId,
                                              const std::vector<DTO::DTOExchangeDetail>& details, int index,
                                              std::function<void()> action) {
    GetGameObject()->SetActive(true);
    // Later calls find the list filled and reuse its tiles, which keeps their listeners and any
    // pending request.
    if (ticketExchangeDetailItemList.empty() && _tileTemplate) {
        for (int k = 0; k < VIEW_ITEM_NUM; ++k) {
            auto* made = Engine::Instantiate(_tileTemplate->GetGameObject(), GetTransform());
            if (made)
                ticketExchangeDetailItemList.emplace_back(made->GetComponent<ShopTicketExchangeDetailItem>());
        }
    }
    for (int k = 0; k < static_cast<int>(ticketExchangeDetailItemList.size()); ++k) {
        auto* tile = ticketExchangeDetailItemList[static_cast<std::size_t>(k)].Get();
        if (!tile) continue;
        // With 7 rewards and index 5, the first two tiles show rewards 5 and 6 and the other three
        // are hidden.
        const bool shown = index + k >= 0 && index + k < static_cast<int>(details.size());
        tile->GetGameObject()->SetActive(shown);
        if (shown) tile->Create(ticketId, details[static_cast<std::size_t>(index + k)], action);
    }
}

}  // namespace Page::Shop
