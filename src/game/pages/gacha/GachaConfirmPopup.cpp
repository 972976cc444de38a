/*
 * Fills the body of the draw confirmation from an option, a currency, a balance and a cost.
 * SetData writes the numbers, decides whether the shortage note shows and picks the currency's
 * icon and label; the two static lookups supply the wording. The caller works out currency,
 * balance and cost beforehand, and nothing is charged here.
 */
#include "pages/gacha/GachaConfirmPopup.h"

#include "Core/GameObject.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "ui/icon/IconMaker.h"

namespace Page::Gacha {
namespace {

// Skips a reference that is unset or whose target is gone, so a layout may lack some of the texts.
void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

}  // namespace

const char* GachaConfirmPopup::CurrencyLabel(CurrencyTypes currency) {
    switch (currency) {
        case CurrencyTypes::PAID_DIA:
            return CURRENCY_LABEL_STRING_PAID_DIA;
        case CurrencyTypes::BOTH_DIA:
            return CURRENCY_LABEL_STRING_BOTH_DIA;
        case CurrencyTypes::FRIEND_POINT:
            return CURRENCY_LABEL_STRING_FRIEND_POINT;
        case CurrencyTypes::TICKET:
            return CURRENCY_LABEL_STRING_TICKET;
    }
    // Reached only by a value outside the listed currencies. The switch has no default, so a
    // compiler can warn when a new enumerator is not handled.
    return "";
}

const char* GachaConfirmPopup::ShortageText(CurrencyTypes currency) {
    switch (currency) {
        case CurrencyTypes::PAID_DIA:
        case CurrencyTypes::BOTH_DIA:
            return ALERT_STRING_DIA_NOT_ENOUGH;
        case CurrencyTypes::FRIEND_POINT:
            return ALERT_STRING_FRIEND_POINT_NOT_ENOUGH;
        case CurrencyTypes::TICKET:
            return ALERT_STRING_TICKET_NOT_ENOUGH;
    }
    return "";
}

// With a balance of 800 and a cost of 300 the texts read 800, 500 and (-300).
void GachaConfirmPopup::SetData(const GachaMasterManager::DTOGachaDetail& option,
                                const std::string& confirmText, CurrencyTypes currency, int balance,
                                int cost) {
    SetText(_confirmText, confirmText);
    SetText(_currentCurrencyNumText, std::to_string(balance));
    SetText(_afterPullingCurrencyNumText, std::to_string(balance - cost));
    SetText(_differenceCurrencyNumText, Engine::Format(DIFFERENCE_CURRENCY_NUM_TEXT_FORMAT, cost));
    if (auto* alert = _alertText.Get()) {
        // The comparison is strict: a balance of exactly the cost leaves 0 and shows no note.
        alert->GetGameObject()->SetActive(balance < cost);
        if (balance < cost) alert->SetText(ShortageText(currency));
    }
    // A ticket's picture depends on the option's ticketId, so it is made on demand; the other
    // currencies have one fixed sprite each.
    if (currency == CurrencyTypes::TICKET) {
        using Zelvin::Game::EnumList;
        IconMaker::MakeIcon(EnumList::SpriteType::Item, static_cast<int>(EnumList::AssetType::TICKET),
                            option.ticketId, _currencyLabelIconImage.Get());
    } else if (auto* icon = _currencyLabelIconImage.Get()) {
        for (const auto& [type, sprite] : CurrencyIconDefines)
            if (type == currency) {
                // The first entry for the currency ends the search even when its sprite is null,
                // in which case the icon keeps its current picture.
                if (sprite) icon->SetSprite(sprite);
                break;
            }
    }
    SetText(_currencyLabelText, CurrencyLabel(currency));
}

void GachaConfirmPopup::ShowRowAttentionPopup() {
    AC::ShowRowAttentionPopup();
}

}  // namespace Page::Gacha
