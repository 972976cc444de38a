#pragma once

#include <functional>
#include <vector>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "Scroller/IScrollerDataSource.h"
#include "pages/menu/ItemList.h"
#include "scene/SceneRoot.h"

namespace Engine {
class GameObject;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}
class Icon;

namespace Page::ItemList {

// One icon of a row: the entry's icon and its selection mark.
class ItemCell : public Engine::Copyable<ItemCell, Engine::Behaviour> {
public:
    Engine::ObjectRef<Icon> IconPref;
    Engine::ObjectRef<Engine::GameObject> Selected;
    Engine::ObjectRef<Engine::Toggle> toggle;
    std::optional<UserItem> item;

    // Shown with the entry's icon (count capped at 99999), hidden without one.
    void Create(const std::optional<UserItem>& entry);
    void SelectedItem(bool isOn);

    static constexpr auto REFS = Engine::Refs(&ItemCell::IconPref, &ItemCell::Selected, &ItemCell::toggle);
};

// One row of five icons.
class ItemView : public Engine::Copyable<ItemView, Platform::Scroller::CellView> {
public:
    using Action = std::function<void(const UserItem&)>;
    std::vector<Engine::ObjectRef<ItemCell>> rowCellViews;

    void Create(const std::vector<UserItem>& data, int index, Engine::ToggleGroup* checkControl,
                Action action);
    void CheckItem(bool isOn, const UserItem& data, const Action& action);

    static constexpr auto REFS = Engine::Refs(&ItemView::rowCellViews);
};

// The page "itemlist": what the player owns besides cards and diamonds, five icons to a row, and
// the selected entry's name, count, description and (for a ticket) time left.
class ItemContorller : public Engine::WithRefs<ItemContorller, Zelvin::Game::Scene::PrefabSceneRoot<>>,
                       public Platform::Scroller::IScrollerDataSource {
public:
    static constexpr float ROW_HEIGHT = 100.0f;

    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<ItemView> rowTemplate;
    int numberOfCellsPerRow = NUMBER_OF_CELLS_PER_ROW;
    Engine::ObjectRef<Engine::ToggleGroup> CheckControl;
    Engine::ObjectRef<Engine::Text> ItemTitle, itemNum, ItemContent;
    Engine::ObjectRef<Engine::GameObject> _itemDeleteAt;
    Engine::ObjectRef<Engine::Text> _deleteTimeText, _deleteText;
    std::vector<UserItem> itemList;

    using PrefabSceneRoot<>::Create;
    void Create() override;
    void MakeItemIcon(const UserItem& item);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;
    static constexpr auto REFS = Engine::Refs(
        &ItemContorller::scroller, &ItemContorller::rowTemplate, &ItemContorller::CheckControl,
        &ItemContorller::ItemTitle, &ItemContorller::itemNum, &ItemContorller::ItemContent,
        &ItemContorller::_deleteTimeText, &ItemContorller::_deleteText, &ItemContorller::_itemDeleteAt);
};

}  // namespace Page::ItemList
