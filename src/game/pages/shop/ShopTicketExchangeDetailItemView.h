#pragma once

#include <functional>
#include <vector>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "masterdata/records/DTOExchangeDetail.h"

namespace Page::Shop {

class ShopTicketExchangeDetailItem;

// One row of a ticket's rewards: five tiles, made once per row and refilled on every reload.
class ShopTicketExchangeDetailItemView
    : public Engine::Copyable<ShopTicketExchangeDetailItemView, Platform::Scroller::CellView> {
public:
    static constexpr int VIEW_ITEM_NUM = 5;

    Engine::ObjectRef<ShopTicketExchangeDetailItem> _tileTemplate;
    std::vector<Engine::ObjectRef<ShopTicketExchangeDetailItem>> ticketExchangeDetailItemList;

    void Create(int ticketId, const std::vector<DTO::DTOExchangeDetail>& details, int index,
                std::function<void()> action);

    static constexpr auto REFS =
        Engine::Refs(&ShopTicketExchangeDetailItemView::_tileTemplate,
                     Engine::RunTime(&ShopTicketExchangeDetailItemView::ticketExchangeDetailItemList));
};

}  // namespace Page::Shop
