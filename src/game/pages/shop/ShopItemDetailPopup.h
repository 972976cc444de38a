/*
 * Declares the body of the item detail popup and the row it repeats for each reward. The two
 * classes hold references to scene parts and to templates, which have to be set before Initialize
 * since it skips what is unset; REFS lists every one of them. Initialize on the popup makes the
 * rows and calls Initialize on each.
 */
#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOShopItem.h"
#include "model/Shop.h"

namespace Engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace Engine
class Icon;

namespace Page::Shop {

class ShopItem;

// One reward of a bundled item: its small icon, name and number.
class ShopItemPackage : public Engine::Copyable<ShopItemPackage, Engine::Behaviour> {
public:
    // The parent that receives the icon copy, not the icon itself.
    Engine::ObjectRef<Engine::Transform> _icon;
    Engine::ObjectRef<Engine::Text> _name;
    Engine::ObjectRef<Engine::Text> _number;
    // Copied for each row; the original is not filled.
    Engine::ObjectRef<Icon> _iconTemplate;

    // Meant for a fresh copy of the row, as each call puts another icon under _icon.
    void Initialize(const Logic::Shop::Asset& asset);

    static constexpr auto REFS = Engine::Refs(&ShopItemPackage::_icon, &ShopItemPackage::_name,
                                              &ShopItemPackage::_number, &ShopItemPackage::_iconTemplate);
};

// The body of "アイテム詳細": one reward with its description, or the item and its rewards.
class ShopItemDetailPopup : public Engine::Copyable<ShopItemDetailPopup, Engine::Behaviour> {
public:
    // Switched on in the layout for several rewards; the other layout does not touch it.
    Engine::ObjectRef<Engine::GameObject> _scrollRect;
    Engine::ObjectRef<ShopItem> _shopItemTemplate;
    // Root of the layout for two or more rewards. Initialize turns it and _assetDetailPopup off
    // before turning one of them on.
    Engine::ObjectRef<Engine::GameObject> _setDetail;
    // Parent of the item's own detail view.
    Engine::ObjectRef<Engine::Transform> _contentFrame;
    // Parent of the reward rows, one copy of _packageTemplate each.
    Engine::ObjectRef<Engine::Transform> _contentArea;
    Engine::ObjectRef<ShopItemPackage> _packageTemplate;
    // Root of the layout for one reward or none.
    Engine::ObjectRef<Engine::GameObject> _assetDetailPopup;
    // Written in the single layout only; with several rewards the ShopItem copy shows the
    // description and name.
    Engine::ObjectRef<Engine::Text> _description;
    Engine::ObjectRef<Engine::Text> _itemName;
    Engine::ObjectRef<Engine::Transform> _iconFrame;
    // A template here, copied under _iconFrame, unlike ShopItemPackage::_icon, which is a parent.
    Engine::ObjectRef<Icon> _icon;

    void Initialize(const DTO::DTOShopItem& item);

    static constexpr auto REFS = Engine::Refs(
        &ShopItemDetailPopup::_scrollRect, &ShopItemDetailPopup::_shopItemTemplate,
        &ShopItemDetailPopup::_setDetail, &ShopItemDetailPopup::_contentFrame,
        &ShopItemDetailPopup::_contentArea, &ShopItemDetailPopup::_packageTemplate,
        &ShopItemDetailPopup::_assetDetailPopup, &ShopItemDetailPopup::_description,
        &ShopItemDetailPopup::_itemName, &ShopItemDetailPopup::_iconFrame, &ShopItemDetailPopup::_icon);
};

}  // namespace Page::Shop
