/*
 * Turns one gacha option into a draw button: background, currency icon, cost, step label and
 * balloon. SetData resets the button, stores the option and sets the visuals, then lets
 * ShowBalloon choose the balloon and disable the button when the draw limit is used up. A press
 * raises OnClickButtonEvent with the stored option. The enabled state is tracked in _isEnable
 * because the icon's tint is applied to and removed from its current colour.
 */
#include "pages/gacha/GachaExecuteButton.h"

#include "Core/GameObject.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/icon/IconMaker.h"

namespace Page::Gacha {
namespace {

using Zelvin::Game::EnumList;

void Show(const Engine::ObjectRef<Engine::GameObject>& view, bool shown) {
    if (auto* live = view.Get()) live->SetActive(shown);
}

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

// Returns the sprite of the first entry with the key, even a null one, or nullptr when none
// matches. Callers then leave the existing picture alone.
template <class Key, class Define>
std::shared_ptr<Engine::Sprite> FirstOf(const std::vector<Define>& defines, Key key) {
    for (const auto& [type, sprite] : defines)
        if (type == key) return sprite;
    return nullptr;
}

Engine::Color Scaled(Engine::Color color, Engine::Color scale, bool divide) {
    auto apply = [divide](float c, float s) { return divide ? (s != 0.0f ? c / s : c) : c * s; };
    return {apply(color.r, scale.r), apply(color.g, scale.g), apply(color.b, scale.b),
            apply(color.a, scale.a)};
}

}  // namespace

void GachaExecuteButton::Awake() {
    if (!_button) return;
    // The listener holds an object reference instead of a raw pointer, so a press after this
    // component is gone does nothing. The option is read at press time, so it is the one from the
    // latest SetData.
    _button->onClick.AddListener([self = Engine::ObjectRef<GachaExecuteButton>(this)] {
        if (auto* button = self.Get()) button->OnClickButtonEvent.Invoke(button->_gachaDetail);
    });
}

void GachaExecuteButton::OnDestroy() {
    // Clears every listener on the button, not just the one added in Awake.
    if (auto* button = _button.Get()) button->onClick.RemoveAllListeners();
    OnClickButtonEvent.RemoveAllListeners();
}

GachaExecuteButton::BackgroundImageTypes GachaExecuteButton::BackgroundOf(
    const GachaMasterManager::DTOGachaDetail& option) {
    const bool paid = option.isPaid == 1;
    // Only single and ten-card draws have a background; any other count gives NONE. Ten cards with
    // isPaid 1 give PAID_10.
    if (option.times == 1) return paid ? BackgroundImageTypes::PAID_1 : BackgroundImageTypes::NORMAL_1;
    if (option.times == 10) return paid ? BackgroundImageTypes::PAID_10 : BackgroundImageTypes::NORMAL_10;
    return BackgroundImageTypes::NONE;
}

std::string GachaExecuteButton::LimitText(const GachaMasterManager::DTOGachaDetail& option, int remaining) {
    // A once-a-day option needs no remaining count. A daily limit of 3 with 2 left takes the next
    // form and shows both numbers.
    if (option.isDaily == 1 && option.numberLimit == 1) return DAILY_ONCE;
    if (option.isDaily == 1) return Engine::Format(DAILY_FORMAT, option.numberLimit, remaining);
    return Engine::Format(REMAINING_FORMAT, remaining);
}

std::string GachaExecuteButton::StepText(int step, int max) {
    // At or past the last step the label shows max with the "and after" wording: step 2 of 5
    // prints 2, while steps 5 and 6 of 5 both print 5.
    return step < max ? Engine::Format(STEP_FORMAT, step) : Engine::Format(STEP_LAST_FORMAT, max);
}

void GachaExecuteButton::ResetUi() {
    if (auto* button = _button.Get()) {
        button->Initialize();
        button->SetText("");
    }
    // Also takes the disabled tint off the icon if the last option had left the button disabled.
    SetButtonEnable(true);
}

void GachaExecuteButton::SetButtonEnable(bool isEnable) {
    // This check keeps the tint balanced. Scaling works on the icon's current colour, so disabling
    // twice would darken it twice and one enable could not restore it.
    if (isEnable == _isEnable) return;
    _isEnable = isEnable;
    auto* button = _button.Get();
    if (button) button->SetEnable(isEnable);
    // Enabling divides by the button's disable scale and disabling multiplies by it.
    if (auto* icon = _currencyIconImage.Get(); icon && button)
        icon->SetColor(Scaled(icon->GetColor(), button->disableColorScale, isEnable));
}

void GachaExecuteButton::SetData(const GachaMasterManager::DTOGachaDetail& option,
                                 CurrencyTypes possessionCurrency) {
    // Must come first: it undoes what the previous option left on the button before ShowBalloon
    // can disable it again.
    ResetUi();
    _gachaDetail = option;
    auto* button = _button.Get();
    if (button) {
        if (auto sprite = FirstOf(_backgroundImageDefines, BackgroundOf(option)))
            button->SetImage(sprite, false);
    }
    // The currency the draw would consume now, which can differ from possessionCurrency.
    const CurrencyTypes currency = GachaMasterManager::GetConsumingCurrencyTypeBy(option);
    if (currency == CurrencyTypes::TICKET) {
        IconMaker::MakeIcon(EnumList::SpriteType::Item, static_cast<int>(EnumList::AssetType::TICKET),
                            option.ticketId, _currencyIconImage.Get());
    } else if (auto sprite = FirstOf(_currencyIconDefines, currency); sprite && _currencyIconImage) {
        _currencyIconImage->SetSprite(sprite);
    }
    if (button) button->SetText(std::to_string(GachaMasterManager::CostOf(currency, option)));
    ShowBalloon(option, possessionCurrency);

    // A step of 0 counts as no step, so the label stays hidden.
    const bool stepped = option.type == GachaTypes::STEP && option.step > 0;
    Show(_nextStepNumView, stepped);
    if (stepped)
        SetText(_nextStepNumText,
                StepText(option.step, GachaMasterManager::GetMaxStepNumBy(option.parentGachaId)));
}

void GachaExecuteButton::ShowBalloon(const GachaMasterManager::DTOGachaDetail& option,
                                     CurrencyTypes possessionCurrency) {
    // May be null; tickets held and draws made then count as 0.
    const User* user = LocalData::User.get();
    // A limit of zero or less means unlimited, which leaves room for the ticket count or the
    // description.
    if (option.numberLimit <= 0) {
        Show(_limitedGachaInfoView, false);
        // The ticket count appears only when the draw would use tickets and the caller's
        // possession currency is something else; otherwise the description gets its turn.
        if (possessionCurrency != CurrencyTypes::TICKET &&
            GachaMasterManager::GetConsumingCurrencyTypeBy(option) == CurrencyTypes::TICKET) {
            Show(_ticketPossessionNumView, true);
            SetText(_ticketPossessionNumText,
                    Engine::Format(TICKET_FORMAT, user ? user->GetTicketNumBy(option.ticketId) : 0));
            return;
        }
        Show(_ticketPossessionNumView, false);
        Show(_gachaDescriptionView, !option.description.empty());
        if (!option.description.empty())
            SetText(_gachaDescriptionText, AC::ReplaceNewlineCode(option.description));
        return;
    }
    // A limit of 3 with 1 draw made leaves 2.
    const int remaining =
        option.numberLimit - (user ? user->GetGachaPulledCountBy(option.parentGachaId, option.id) : 0);
    if (remaining <= 0) {
        Show(_limitedGachaInfoView, false);
        // Runs after ResetUi within SetData, so the disabled state holds until the next SetData.
        SetButtonEnable(false);
        return;
    }
    Show(_limitedGachaInfoView, true);
    SetText(_limitedGachaInfoText, LimitText(option, remaining));
}

}  // namespace Page::Gacha
