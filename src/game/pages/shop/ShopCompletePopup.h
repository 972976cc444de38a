#pragma once

#include <memory>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOShopItem.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine
class User;

namespace Page::Shop {

class ShopItem;

// The body after a purchase: what was spent and bought (the card box before and after); it
// merges the purchase's answer into the running player.
class ShopCompletePopup : public Engine::Copyable<ShopCompletePopup, Engine::Behaviour> {
public:
    static constexpr int CARD_BOX_POINT = 303;

    Engine::ObjectRef<Engine::Transform> _contentFrame;
    Engine::ObjectRef<ShopItem> _shopItemTemplate;
    Engine::ObjectRef<Engine::Text> _completeText;
    Engine::ObjectRef<Engine::GameObject> _itemBeforeAfter;
    Engine::ObjectRef<Engine::Text> _itemBeforeAfterTitle;
    Engine::ObjectRef<Engine::Image> _icon;
    Engine::ObjectRef<Engine::Text> _beforeNum;
    Engine::ObjectRef<Engine::Text> _afterNum;

    void Initialize(const std::shared_ptr<User>& newUser, const DTO::DTOShopItem& item, int count);

    static constexpr auto REFS =
        Engine::Refs(&ShopCompletePopup::_contentFrame, &ShopCompletePopup::_shopItemTemplate,
                     &ShopCompletePopup::_completeText, &ShopCompletePopup::_itemBeforeAfter,
                     &ShopCompletePopup::_itemBeforeAfterTitle, &ShopCompletePopup::_icon,
                     &ShopCompletePopup::_beforeNum, &ShopCompletePopup::_afterNum);
};

}  // namespace Page::Shop
