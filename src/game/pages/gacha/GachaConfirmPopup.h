/*
 * Declares the confirmation body together with its fixed wording and the scene references that
 * SetData writes to. The strings carry rich-text tags and {0} placeholders, so they need a text
 * component and formatter that understand them.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "pages/gacha/GachaMasterManager.h"

namespace Engine {
// Forward declarations suffice because the class holds these types only through references and
// shared pointers.
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Page::Gacha {

// The body of the draw confirmation: the question, the balance before and after, the cost and a
// shortage note.
class GachaConfirmPopup : public Engine::Copyable<GachaConfirmPopup, Engine::Behaviour> {
public:
    using CurrencyIconDefine = std::pair<CurrencyTypes, std::shared_ptr<Engine::Sprite>>;

    static constexpr const char* CURRENCY_LABEL_STRING_PAID_DIA = "<color=#F5A5B0>有償</color>ダイヤ";
    static constexpr const char* CURRENCY_LABEL_STRING_BOTH_DIA = "所持ダイヤ";
    static constexpr const char* CURRENCY_LABEL_STRING_FRIEND_POINT = "フレンドコイン";
    static constexpr const char* CURRENCY_LABEL_STRING_TICKET = "所持チケット";
    // The minus sign is part of the format, so the cost is passed as a positive number: 300 gives
    // (-300).
    static constexpr const char* DIFFERENCE_CURRENCY_NUM_TEXT_FORMAT = "(-{0})";
    // Unlike the other two notes, this one also asks whether to buy more.
    static constexpr const char* ALERT_STRING_DIA_NOT_ENOUGH = "※ダイヤが足りません。購入しますか？";
    static constexpr const char* ALERT_STRING_FRIEND_POINT_NOT_ENOUGH = "※フレンドコインが足りません。";
    static constexpr const char* ALERT_STRING_TICKET_NOT_ENOUGH = "※チケットが足りません。";

    Engine::ObjectRef<Engine::Text> _confirmText;
    Engine::ObjectRef<Engine::Text> _alertText;
    Engine::ObjectRef<Engine::Text> _currencyLabelText;
    Engine::ObjectRef<Engine::Image> _currencyLabelIconImage;
    Engine::ObjectRef<Engine::Text> _currentCurrencyNumText;
    Engine::ObjectRef<Engine::Text> _afterPullingCurrencyNumText;
    Engine::ObjectRef<Engine::Text> _differenceCurrencyNumText;
    // Icon per currency, searched from the front, so the first entry for a currency wins. Tickets
    // are not looked up here.
    std::vector<CurrencyIconDefine> CurrencyIconDefines;

    void SetData(const GachaMasterManager::DTOGachaDetail& option, const std::string& confirmText,
                 CurrencyTypes currency, int balance, int cost);
    // The legal notice (a link on the body).
    void ShowRowAttentionPopup();

    // Both lookups depend on the currency alone and return string constants, so the result may be
    // kept without copying.
    [[nodiscard]] static const char* CurrencyLabel(CurrencyTypes currency);
    [[nodiscard]] static const char* ShortageText(CurrencyTypes currency);

    // Lists the object references by hand, so a new ObjectRef member has to be added here too.
    // CurrencyIconDefines stays out because it holds shared sprites.
    static constexpr auto REFS = Engine::Refs(
        &GachaConfirmPopup::_confirmText, &GachaConfirmPopup::_alertText,
        &GachaConfirmPopup::_currencyLabelText, &GachaConfirmPopup::_currencyLabelIconImage,
        &GachaConfirmPopup::_currentCurrencyNumText, &GachaConfirmPopup::_afterPullingCurrencyNumText,
        &GachaConfirmPopup::_differenceCurrencyNumText);
};

}  // namespace Page::Gacha
