/*
 * Declares a reusable reward tile: Create loads it with a reward, and the stored copy then serves
 * the taps and the trade that follow. Two private flags outlive a refill, one for the listeners
 * and one for a pending request.
 */
#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOExchangeDetail.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
class ButtonBase;

namespace Page::Shop {

class ShopTicketExchangeConfirmPopup;
class ShopTicketExchangeResultPopup;

// One reward of a ticket: its icon, cost and exchanges left; a tap confirms and trades.
class ShopTicketExchangeDetailItem
    : public Engine::Copyable<ShopTicketExchangeDetailItem, Engine::Behaviour> {
public:
    using Action = std::function<void()>;

    Engine::ObjectRef<Engine::Image> itemImage;
    Engine::ObjectRef<Engine::Text> needTicketNumber;
    // Create hides this text's parent for rewards without a limit.
    Engine::ObjectRef<Engine::Text> exchangeLimit;
    Engine::ObjectRef<ButtonBase> button;
    Engine::ObjectRef<ButtonBase> introductionButton;
    Engine::ObjectRef<Engine::GameObject> maxExchangeObject;
    Engine::ObjectRef<ShopTicketExchangeConfirmPopup> confirmPopupTemplate;
    Engine::ObjectRef<ShopTicketExchangeResultPopup> resultPopupTemplate;

    int ticketId = 0;
    // A copy, so the tile does not depend on the caller's list staying alive until a tap.
    DTO::DTOExchangeDetail dTOExchangeDetail{};
    // Run after a successful trade; may be empty.
    Action action;
    // False until Create has run, so an unfilled tile ignores taps.
    bool canOpenConfirm = false;

    void Create(int ticketId, const DTO::DTOExchangeDetail& detail, Action action);
    void OpenConfirm();
    void OpenIntroduction();
    void OpenResult();
    // Whether an "exchange/trade" of this tile is on its way (a second tap then sends nothing).
    [[nodiscard]] bool IsSending() const { return _sending; }

    static constexpr int CARD_ASSET = 2;

private:
    void Trade(Engine::ObjectRef<Engine::GameObject> confirm);

    // Without this flag, each refill would add another listener and one tap would open several
    // popups.
    bool _bound = false;
    // Create leaves it alone, so a refilled tile stays blocked until the answer arrives.
    bool _sending = false;

public:
    static constexpr auto REFS = Engine::Refs(
        &ShopTicketExchangeDetailItem::itemImage, &ShopTicketExchangeDetailItem::needTicketNumber,
        &ShopTicketExchangeDetailItem::exchangeLimit, &ShopTicketExchangeDetailItem::button,
        &ShopTicketExchangeDetailItem::introductionButton, &ShopTicketExchangeDetailItem::maxExchangeObject,
        &ShopTicketExchangeDetailItem::confirmPopupTemplate,
        &ShopTicketExchangeDetailItem::resultPopupTemplate);
};

}  // namespace Page::Shop
