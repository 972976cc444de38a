#include "pages/shop/ShopTicketExchangeConfirmPopup.h"

#include <string>

#include "Core/GameObject.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "model/IconMaker.h"
#include "pages/shop/ShopTicketExchange.h"

namespace Page::Shop {

namespace {

std::string RewardName(const DTO::DTOExchangeDetail& detail) {
    return IconMaker::GetItemName(detail.assetId, detail.referenceId, 0);
}

void Reward(const DTO::DTOExchangeDetail& detail, Engine::Image* image, Engine::Text* name) {
    IconMaker::MakeIcon(detail.assetId, std::to_string(detail.referenceId), image);
    if (name) name->SetText(RewardName(detail));
}

}  // namespace

void ShopTicketExchangeConfirmPopup::Create(const DTO::DTOExchangeDetail& detail, int ticketId) {
    if (auto* text = confirmText.Get())
        text->SetText(Engine::Format("「{0}」と交換しますか？", RewardName(detail)));
    Reward(detail, itemImage.Get(), itemName.Get());
    ShopTicketExchange::SetLimitLine(exchangeLimit.Get(), ticketId, detail);
    const int held = ShopTicketExchange::HeldCount(ticketId);
    if (auto* text = ticketNumberBefore.Get()) text->SetText(std::to_string(held));
    const bool short_ = held < detail.cost;
    if (auto* text = ticketNumberAfter.Get())
        text->SetText(short_ ? std::string("-")
                             : Engine::Format("{0} (-{1})", held - detail.cost, detail.cost));
    if (auto* message = ticketShortMessage.Get()) message->SetActive(short_);
}

void ShopTicketExchangeResultPopup::Create(const DTO::DTOExchangeDetail& detail, int ticketId) {
    if (auto* text = resultText.Get())
        text->SetText(Engine::Format("「{0}」と交換しました", RewardName(detail)));
    Reward(detail, itemImage.Get(), itemName.Get());
    ShopTicketExchange::SetLimitLine(exchangeLimit.Get(), ticketId, detail);
}

}  // namespace Page::Shop
