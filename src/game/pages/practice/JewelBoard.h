#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "UI/Event.h"
#include "model/Shop.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The collected jewels by attribute, and where flying jewels land.
class JewelBoard : public Engine::Copyable<JewelBoard, Engine::Behaviour> {
public:
    // Counts and landing points of attributes 1, 2 and 3, in that order.
    std::vector<Engine::ObjectRef<Engine::Text>> _jewelCountList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _jewelDropPointList;
    std::vector<Logic::Item> _itemList;

    void UpdateJewel();

    static constexpr auto REFS = Engine::Refs(&JewelBoard::_jewelCountList, &JewelBoard::_jewelDropPointList);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::ListenerToken _stateToken = 0;
};

// One jewel of the master in the popup of the collected jewels.
class DropJewelPopupItem : public Engine::Copyable<DropJewelPopupItem, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Image> _icon;
    Engine::ObjectRef<Engine::Text> _count;

    void Initialize(int id);

    static constexpr auto REFS = Engine::Refs(&DropJewelPopupItem::_icon, &DropJewelPopupItem::_count);
};

// The collected jewels: a row for every jewel of the item master, built anew at each opening.
class DropJewelPopup : public Engine::Copyable<DropJewelPopup, Engine::Behaviour> {
public:
    static constexpr const char* TITLE = "獲得したチャーム";

    Engine::ObjectRef<Engine::GameObject> _grid;
    Engine::ObjectRef<DropJewelPopupItem> _baseItem;

    void Initialize();

    static constexpr auto REFS = Engine::Refs(&DropJewelPopup::_grid, &DropJewelPopup::_baseItem);
};
