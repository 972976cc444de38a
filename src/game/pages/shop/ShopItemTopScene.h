/*
 * Declares a page that is its own data source for the scroller. The scroller pulls rows through
 * the three overrides, which read dtoShopItem, while Create and Update are what refill that list.
 * The page therefore has to pair each refill with a reload.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "masterdata/records/DTOShopItem.h"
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
class ButtonBase;

namespace Page::Shop {

class ShopView;

// The page "shop/item": the items on sale, three to a row; an item whose term ends leaves the list
// at the next frame.
class ShopItemTopScene
    : public Engine::WithRefs<ShopItemTopScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::ShopParam>>,
      public Platform::Scroller::IScrollerDataSource {
public:
    // Every row has this height, whatever its index.
    static constexpr float CELL_HEIGHT = 214.0f;

    Engine::ObjectRef<Engine::Transform> _content;
    Engine::ObjectRef<Components::CharacterConciergeView> _characterConciergeTemplate;
    Engine::ObjectRef<Engine::Transform> _characterConciergeArea;
    Engine::ObjectRef<Engine::GameObject> _diaConfirmPopup;
    Engine::ObjectRef<Platform::Scroller::Scroller> shopListScroller;
    // The row template that GetCellView gives to the scroller; without it no cell is made.
    Engine::ObjectRef<ShopView> shopItemList;
    Engine::ObjectRef<ButtonBase> _rowAttentionButton;
    Engine::ObjectRef<ButtonBase> _shopHistoryButton;
    // The items as last fetched. Changing it without a reload would leave the scroller with rows
    // that no longer match.
    std::vector<DTO::DTOShopItem> dtoShopItem;

    using PrefabSceneRoot::Create;
    void Create(std::shared_ptr<SceneChangeParam::ShopParam> param) override;
    // Redraws from dtoShopItem and keeps the scroll position; it does not fetch the items again.
    void ReloadList();
    void CreateList() {}
    void ShowRowAttention();
    void ShowShopHistory();

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    // Whether a listed item's term has ended by now (an end that does not read ends nothing).
    [[nodiscard]] bool AnyTermEnded() const;

protected:
    void Update() override;

public:
    // The concierge parts and the confirm popup are marked Optional; the other references are not.
    static constexpr auto REFS = Engine::Refs(
        &ShopItemTopScene::_content, Engine::Optional(&ShopItemTopScene::_characterConciergeTemplate),
        Engine::Optional(&ShopItemTopScene::_characterConciergeArea),
        Engine::Optional(&ShopItemTopScene::_diaConfirmPopup), &ShopItemTopScene::shopListScroller,
        &ShopItemTopScene::shopItemList, &ShopItemTopScene::_rowAttentionButton,
        &ShopItemTopScene::_shopHistoryButton);
};

}  // namespace Page::Shop
