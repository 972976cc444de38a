#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Time/DateTime.h"
#include "Time/TimeSpan.h"
#include "UI/Event.h"
#include "masterdata/records/DTOShopItem.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
class ButtonBase;
class User;

namespace Page::Shop {

// One tile of the item shop: name, price, icon, the sales term's countdown, the purchases left and
// the lock at the limit; a tap opens the purchase popup.
class ShopItemListIcon : public Engine::Copyable<ShopItemListIcon, Engine::Behaviour> {
public:
    enum class LimitedType { NONE = 0, TIMELIMIT = 1, UPPERLIMIT = 2, TIMEUPPERLIMIT = 3 };
    using Action = std::function<void()>;

    Engine::ObjectRef<Engine::Text> _number;
    Engine::ObjectRef<Engine::Text> _name;
    Engine::ObjectRef<Engine::Text> _price;
    Engine::ObjectRef<Engine::Image> _icon;
    Engine::ObjectRef<Engine::GameObject> _limitedView;
    Engine::ObjectRef<Engine::GameObject> _timeLimitBaloon;
    Engine::ObjectRef<Engine::Text> _timeLimitText;
    Engine::ObjectRef<Engine::GameObject> _upperLimit;
    Engine::ObjectRef<Engine::Text> _upperLimitText;
    Engine::ObjectRef<Engine::GameObject> _resetTimeText;
    Engine::ObjectRef<Engine::GameObject> _lock;
    Engine::ObjectRef<Engine::GameObject> _new;
    Engine::ObjectRef<ButtonBase> _setDitailButton;
    Engine::ObjectRef<ButtonBase> _button;

    DTO::DTOShopItem _item{};
    Action _action;
    bool _purchasable = true;
    bool isOnceCreate = false;

    void Create(const DTO::DTOShopItem& item, Action action);
    void UpdateView();
    void Buy();
    [[nodiscard]] LimitedType IsLimitedType() const;
    void UpdateTime();
    void UpperLimit();
    [[nodiscard]] ButtonBase* Button() const;
    static void ShowDetailPopup(const DTO::DTOShopItem& item);

    // The countdown's text for the time left: days and hours, hours and minutes, minutes, seconds.
    [[nodiscard]] static std::string TimeLimitText(Engine::TimeSpan remaining);
    // Both term texts set: the item has a sales term.
    [[nodiscard]] static bool HasTerm(const DTO::DTOShopItem& item);
    // The end of the term; none when the text does not read as a time (such an end ends nothing).
    [[nodiscard]] static std::optional<Engine::DateTime> TermEnd(const DTO::DTOShopItem& item);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::weak_ptr<User> _subscribed;
    Engine::ListenerToken _token{};

public:
    static constexpr auto REFS = Engine::Refs(
        &ShopItemListIcon::_number, &ShopItemListIcon::_name, &ShopItemListIcon::_price,
        &ShopItemListIcon::_icon, &ShopItemListIcon::_limitedView, &ShopItemListIcon::_timeLimitBaloon,
        &ShopItemListIcon::_timeLimitText, &ShopItemListIcon::_upperLimit, &ShopItemListIcon::_upperLimitText,
        &ShopItemListIcon::_resetTimeText, &ShopItemListIcon::_lock, &ShopItemListIcon::_new,
        &ShopItemListIcon::_setDitailButton, &ShopItemListIcon::_button);
};

}  // namespace Page::Shop
