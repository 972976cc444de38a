#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "model/Shop.h"

namespace Engine {
class Text;
class Transform;
}  // namespace Engine
class Icon;

namespace Page::Shop {

// One reward of a bundled item: its small icon, name and number.
class ShopItemPackage : public Engine::Copyable<ShopItemPackage, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Transform> _icon;
    Engine::ObjectRef<Engine::Text> _name;
    Engine::ObjectRef<Engine::Text> _number;
    Engine::ObjectRef<Icon> _iconTemplate;

    void Initialize(const Logic::Shop::Asset& asset);

    static constexpr auto REFS = Engine::Refs(&ShopItemPackage::_icon, &ShopItemPackage::_name,
                                              &ShopItemPackage::_number, &ShopItemPackage::_iconTemplate);
};

}  // namespace Page::Shop
