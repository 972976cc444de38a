#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOShopItem.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Page::Shop {

// One shop item as the popups show it: a plain icon and name, the same with the description, or
// (inside the purchase popup's count chooser) the chooser's own icon and name.
class ShopItem : public Engine::Copyable<ShopItem, Engine::Behaviour> {
public:
    enum class ViewType { SimpleView = 0, DetailView = 1, SliderView = 2 };

    Engine::ObjectRef<Engine::GameObject> _SimpleView;
    Engine::ObjectRef<Engine::Text> _simpleName;
    Engine::ObjectRef<Engine::Image> _simpleIcon;
    Engine::ObjectRef<Engine::GameObject> _detailView;
    Engine::ObjectRef<Engine::Text> _detailName;
    Engine::ObjectRef<Engine::Image> _detailIcon;
    Engine::ObjectRef<Engine::Text> _detailDescription;

    DTO::DTOShopItem _item{};
    ViewType _type = ViewType::SimpleView;
    Engine::ObjectRef<Engine::Image> _icon;
    Engine::ObjectRef<Engine::Text> _name;
    Engine::ObjectRef<Engine::Text> _description;

    void Create(const DTO::DTOShopItem& item, ViewType viewType, bool tapable);
    void UpdateView();
    // The item's rewards in the detail popup; a failed bundle opens nothing.
    static void ShowDetailPopup(const DTO::DTOShopItem& item);

    static constexpr auto REFS =
        Engine::Refs(&ShopItem::_SimpleView, &ShopItem::_simpleName, &ShopItem::_simpleIcon,
                     &ShopItem::_detailView, &ShopItem::_detailName, &ShopItem::_detailIcon,
                     &ShopItem::_detailDescription, Engine::RunTime(&ShopItem::_icon),
                     Engine::RunTime(&ShopItem::_name), Engine::RunTime(&ShopItem::_description));
};

}  // namespace Page::Shop
