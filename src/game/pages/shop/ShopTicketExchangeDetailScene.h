/*
 * Declares a page that is also the data source of its own scroller, so the records behind the rows
 * are members of the page itself. Create sets the ticket id and the reward list; the scroller
 * callbacks and Refresh read them and must come after it.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "masterdata/records/DTOExchangeDetail.h"
#include "scene/SceneRoot.h"
#include "scene/params/TicketExchangeParam.h"

namespace Engine {
class Text;
}
namespace Platform::Scroller {
class Scroller;
}

namespace Page::Shop {

class ShopTicketExchangeDetailItemView;

// The page "ticket_exchange/detail": the rewards of one ticket, five to a row, with their costs
// and limits; after each trade the held count and the rows follow the merged player.
class ShopTicketExchangeDetailScene
    : public Engine::WithRefs<ShopTicketExchangeDetailScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::TicketExchangeParam>>,
      public Platform::Scroller::IScrollerDataSource {
public:
    // The row template takes its height and its vertical centre from this value too, so cell and
    // row change together.
    static constexpr float CELL_HEIGHT = 238.0f;

    Engine::ObjectRef<Platform::Scroller::Scroller> _exchangeListScroller;
    // Template the scroller makes its rows from; while it is unset, GetCellView returns null.
    Engine::ObjectRef<ShopTicketExchangeDetailItemView> _rowTemplate;
    Engine::ObjectRef<Engine::Text> _ticketNumber;
    Engine::ObjectRef<Engine::Text> _limitTo;
    // Stays 0 when the page is opened without a parameter.
    int ticketId = 0;
    // A copy of the ticket's records sorted by id, indexed by row number times tiles per row.
    std::vector<DTO::DTOExchangeDetail> dtoExchangeDetailList;

    using PrefabSceneRoot::Create;
    void Create(std::shared_ptr<SceneChangeParam::TicketExchangeParam> param) override;
    void Refresh();

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    static constexpr auto REFS = Engine::Refs(
        &ShopTicketExchangeDetailScene::_exchangeListScroller, &ShopTicketExchangeDetailScene::_rowTemplate,
        &ShopTicketExchangeDetailScene::_ticketNumber, &ShopTicketExchangeDetailScene::_limitTo);
};

}  // namespace Page::Shop
