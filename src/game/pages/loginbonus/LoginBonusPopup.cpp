/*
 * Fills a copy of the popup body with one reward and opens it in a popup with a single button.
 * Open copies the template, centres and activates the copy, lets Initialize fill it, and only then
 * builds the popup around it.
 */
#include "pages/loginbonus/LoginBonusPopup.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "model/TextUtil.h"
#include "pages/loginbonus/LoginBonusAssets.h"
#include "ui/Popup.h"

namespace Page::LoginBonus {

void LoginBonusPopup::Initialize(Logic::LoginBonus, const DTO::DTOLoginBonusReward& reward) {
    if (auto* name = _itemName.Get()) {
        std::string text = name->GetText();
        // With the name "Gem", "[:name:]を受け取りました" becomes "Gemを受け取りました". The placeholder is gone
        // afterwards, so a body can be filled only once; Open works on a fresh copy for that
        // reason.
        Logic::Text::ReplaceAll(text, NAME_PLACEHOLDER, reward.name);
        name->SetText(text);
    }
    // A row of no day (a bonus sent without one) has no icon to show.
    if (reward.day == 0 && reward.assetId1 == 0 && reward.thumbnail.empty()) {
        if (auto* number = _itemNumber.Get()) number->SetText({});
        if (auto* image = _itemImage.Get()) image->GetGameObject()->SetActive(false);
        return;
    }
    Assets::SetRewardIcon(reward, _itemImage.Get(), _itemNumber.Get());
}

Popup* LoginBonusPopup::Open(Engine::GameObject* body, Logic::LoginBonus& bonus,
                             const DTO::DTOLoginBonusReward& reward, std::function<void()> onOk) {
    Engine::GameObject* copy = body ? Engine::Instantiate(body) : nullptr;
    if (copy) {
        // Centred in the popup's body area, wherever the template keeps it.
        if (auto* rect = copy->GetTransform()->AsRect()) {
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
        // The template body is kept inactive, so its copy has to be switched on.
        copy->SetActive(true);
        if (auto* view = copy->GetComponent<LoginBonusPopup>()) view->Initialize(bonus, reward);
    }
    auto* popup = AC::Popup(bonus.Master().name, copy, false);
    if (!popup) return nullptr;
    PopupOptions options;
    options.size = PopupTypes::Size::M;
    PopupTypes::ButtonInfo ok;
    ok.title = "OK";
    ok.imageType = PopupTypes::ButtonImageTypes::OK_M;
    ok.isNativeBackButton = true;
    ok.onClick = std::move(onOk);
    options.buttonInfoList = std::vector<PopupTypes::ButtonInfo>{std::move(ok)};
    // The options, with the button and its action, go in before the popup opens.
    popup->SetOptions(std::move(options));
    popup->Open();
    return popup;
}

}  // namespace Page::LoginBonus
