/*
 * Runs one reward tile of the medal exchange, from its display to the finished trade. Create
 * stores the reward and decides whether a tap may open the confirmation; OpenConfirm offers the
 * trade button just when the tickets suffice, and that button leads to Trade. A successful answer
 * updates LocalData::User, opens the result, lets the owner refresh and closes the confirmation,
 * in that order. Callbacks hold object references and check them, because the tile may be gone by
 * the time they run.
 */
#include "pages/shop/ShopTicketExchangeDetailItem.h"

#include <memory>
#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "model/IconMaker.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/TicketExchange.h"
#include "pages/shop/ShopBundleBody.h"
#include "pages/shop/ShopTicketExchange.h"
#include "pages/shop/ShopTicketExchangeConfirmPopup.h"
#include "pages/shop/ShopTicketExchangeResultPopup.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/page/PageKit.h"

namespace Page::Shop {

namespace {

constexpr const char* TITLE = "メダル交換";
constexpr const char* TRADE = "交換する";

}  // namespace

// Called again for each refill, so each branch sets both the shown and the hidden state; otherwise
// a tile would keep marks of its previous reward.
void ShopTicketExchangeDetailItem::Create(int ticket, const DTO::DTOExchangeDetail& detail,
                                          Action onExchanged) {
    ticketId = ticket;
    dTOExchangeDetail = detail;
    action = std::move(onExchanged);
    IconMaker::MakeIcon(detail.assetId, std::to_string(detail.referenceId), itemImage.Get());
    if (auto* text = needTicketNumber.Get()) text->SetText(std::to_string(detail.cost));
    auto* line = exchangeLimit ? exchangeLimit->GetTransform()->Parent() : nullptr;
    // No limit means the tile can be tapped regardless of past exchanges. This test comes first
    // because Remaining would return 0 here and make the reward look used up.
    if (detail.upperLimit <= 0) {
        if (auto* text = exchangeLimit.Get()) text->SetText("");
        if (line) line->GetGameObject()->SetActive(false);
        if (auto* max = maxExchangeObject.Get()) max->SetActive(false);
        canOpenConfirm = true;
    } else {
        const int remaining = ShopTicketExchange::Remaining(ticketId, detail);
        if (auto* text = exchangeLimit.Get())
            text->SetText(remaining > 0
                              ? Engine::Format("<size=11>あと</size> <color=green>{0}</color> 個", remaining)
                              : std::string());
        if (line) line->GetGameObject()->SetActive(true);
        if (auto* max = maxExchangeObject.Get()) max->SetActive(remaining == 0);
        // With a limit of 3 and 3 exchanges made, remaining is 0: the count is blank, the maximum
        // mark shows and taps do nothing. Missing tickets do not block the tap; OpenConfirm deals
        // with them.
        canOpenConfirm = remaining > 0;
    }
    if (auto* intro = introductionButton.Get())
        intro->GetGameObject()->SetActive(detail.assetId == CARD_ASSET);
    if (_bound) return;
    // Bound once: the row's tiles are refilled on every reload.
    _bound = true;
    // The listeners capture no reward data; they read the tile's fields when tapped, so they stay
    // right after a refill.
    Engine::ObjectRef<ShopTicketExchangeDetailItem> self(this);
    if (auto* tap = button.Get())
        tap->onClick.AddListener([self] {
            if (auto* tile = self.Get()) tile->OpenConfirm();
        });
    if (auto* intro = introductionButton.Get())
        intro->onClick.AddListener([self] {
            if (auto* tile = self.Get()) tile->OpenIntroduction();
        });
}

void ShopTicketExchangeDetailItem::OpenConfirm() {
    if (!canOpenConfirm) return;
    const bool enough = ShopTicketExchange::HeldCount(ticketId) >= dTOExchangeDetail.cost;
    auto* body = CopyPart(confirmPopupTemplate);
    if (!body) return;
    // The trade button's callback is built before the popup exists, so it shares this slot, which
    // is filled once OpenBody returns. If no popup opens, the slot stays empty and Trade finds
    // nothing to close.
    auto confirm = std::make_shared<Engine::ObjectRef<Engine::GameObject>>();
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.cancel = PageKit::Cancel();
    // Without enough tickets the popup has no trade button, just cancel, while its body shows the
    // shortage.
    if (enough)
        layout.ok =
            PageKit::PopupButton{TRADE,
                                 [self = Engine::ObjectRef<ShopTicketExchangeDetailItem>(this), confirm] {
                                     if (auto* tile = self.Get()) tile->Trade(*confirm);
                                 },
                                 true};
    body->Create(dTOExchangeDetail, ticketId);
    if (auto* popup = PageKit::OpenBody(TITLE, body->GetGameObject(), std::move(layout)))
        *confirm = Engine::ObjectRef<Engine::GameObject>(popup->GetGameObject());
}

void ShopTicketExchangeDetailItem::Trade(Engine::ObjectRef<Engine::GameObject> confirm) {
    // Stops a second tap from trading twice while an answer is pending.
    if (_sending) return;
    auto created = AppliAPIManager::CreateRequest<API::TicketExchange>();
    if (!created) return;
    auto request = created.Value();
    request->SetData({ticketId, dTOExchangeDetail.id, 1});
    // Set after the request has been created, so a failed creation does not leave the tile
    // blocked.
    _sending = true;
    Engine::ObjectRef<ShopTicketExchangeDetailItem> self(this);
    request->Send(
        [self, confirm](const API::TicketExchangeResponse& response) {
            auto* tile = self.Get();
            if (!tile) return;
            tile->_sending = false;
            // No save here: the session cache is written by the next save.
            if (!LocalData::User) LocalData::User = std::make_shared<::User>();
            // Must come before the result and the refresh, which would otherwise work from the
            // counts before the trade.
            LocalData::User->UpdateValue(response.User);
            tile->OpenResult();
            // Copied before the call because a refresh may run Create on this tile and replace
            // action while it is executing. OpenResult comes earlier for a similar reason: it
            // reads the reward that a refill would overwrite.
            Action refresh = tile->action;
            if (refresh) refresh();
            if (auto* go = confirm.Get())
                if (auto* popup = go->GetComponent<Popup>()) popup->Close();
        },
        // The app-wide error popup tells the player; the confirmation stays open.
        [self](auto&, const auto&) {
            // Frees the tile so the player can try again from the open confirmation.
            if (auto* tile = self.Get()) tile->_sending = false;
        });
}

void ShopTicketExchangeDetailItem::OpenResult() {
    auto* body = CopyPart(resultPopupTemplate);
    if (!body) return;
    body->Create(dTOExchangeDetail, ticketId);
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.ok = PageKit::Ok();
    PageKit::OpenBody(TITLE, body->GetGameObject(), std::move(layout));
}

// Treats referenceId as a card, which holds because Create shows the button just for CARD_ASSET
// rewards.
void ShopTicketExchangeDetailItem::OpenIntroduction() {
    AC::ShowCardIntroductionPopup(dTOExchangeDetail.referenceId, {});
}

}  // namespace Page::Shop
