/*
 * Declares the ticket list page, which serves as data source for its own scroller with one cell
 * per stored ticket. Create fills the stored list before the scroller reads it. HeldTickets is
 * static and needs no page, so the same selection can be had without opening one.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "masterdata/records/DTOCharaConciergeShop.h"
#include "masterdata/records/DTOExchangeTicket.h"
#include "scene/SceneRoot.h"
#include "scene/params/ShopParam.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}
namespace Components {
class CharacterConciergeView;
}

namespace Page::Shop {

class ShopTicketExchangeItem;

// The page "ticket_exchange": one row per ticket the player holds, with a character's line.
class ShopTicketExchangeListScene
    : public Engine::WithRefs<ShopTicketExchangeListScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::ShopParam>>,
      public Platform::Scroller::IScrollerDataSource {
public:
    // The row template is 117 high, so each cell leaves 10 units free between neighbouring rows.
    static constexpr float CELL_HEIGHT = 127.0f;
    // Used for the random pick only, when the parameter names no concierge; the shop's top page
    // passes 1 instead.
    static constexpr int CONCIERGE_KIND = 2;

    // Never filled itself: ShowConcierge copies it under the area below and fills the copy.
    Engine::ObjectRef<Components::CharacterConciergeView> _characterConciergeTemplate;
    Engine::ObjectRef<Engine::Transform> _characterConciergeArea;
    Engine::ObjectRef<Platform::Scroller::Scroller> _exchangeListScroller;
    Engine::ObjectRef<ShopTicketExchangeItem> _itemTemplate;
    // Active only while the stored list is empty; Create sets this on every run.
    Engine::ObjectRef<Engine::GameObject> _noTicketMessage;
    // Copies of the master records; the scroller's data index is the index into this vector.
    std::vector<DTO::DTOExchangeTicket> dtoExchangeTicketList;

    using PrefabSceneRoot::Create;
    void Create(std::shared_ptr<SceneChangeParam::ShopParam> param) override;
    void SetConcierge(const DTO::DTOCharaConciergeShop& row);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    // The tickets the player holds (count above 0), by display order; their terms play no part.
    [[nodiscard]] static std::vector<DTO::DTOExchangeTicket> HeldTickets();

    static constexpr auto REFS = Engine::Refs(&ShopTicketExchangeListScene::_characterConciergeTemplate,
                                              &ShopTicketExchangeListScene::_characterConciergeArea,
                                              &ShopTicketExchangeListScene::_exchangeListScroller,
                                              &ShopTicketExchangeListScene::_itemTemplate,
                                              &ShopTicketExchangeListScene::_noTicketMessage);
};

}  // namespace Page::Shop
