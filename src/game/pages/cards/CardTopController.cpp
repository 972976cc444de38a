/*
 * Shows the titled header, binds the card list and team editor buttons, and opens the chosen page
 * after a short delay with a parameter naming the wanted view.
 */
#include "pages/cards/CardTopController.h"

#include <string>

#include "Tween/Tweens.h"
#include "ui/BarsWhenReady.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::CardTop {
namespace {

// After a short pause that ignores the time scale, so the tap's press shows first.
void GoLater(const std::string& page, SceneChangeParam::CardParam::ViewType type) {
    // The call runs after GoLater has returned, so the page name and view type are captured by
    // value, and the parameter is not built until then.
    Platform::Tween::Tweens::DelayedCall(
        CardTopController::GO_DELAY,
        [page, type] {
            auto param = std::make_shared<SceneChangeParam::CardParam>();
            param->PageType = type;
            param->changeSceneMask = "card";
            PageKit::Go(page, param);
        },
        true);
}

}  // namespace

void CardTopController::Create(std::shared_ptr<CardParam>) {
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::HomeTitle), "カード", true);
    if (auto* button = _cardListButton.Get()) PageKit::Bind(button, *this, &CardTopController::GoCardList);
    if (auto* button = _cardEditButton.Get()) PageKit::Bind(button, *this, &CardTopController::GoCardEdit);
    // This page waits for no download, so loading ends as soon as the buttons are bound.
    setIsLoadingFinish(true);
}

void CardTopController::GoCardList() {
    GoLater("cardlist", CardParam::ViewType::LIST);
}

void CardTopController::GoCardEdit() {
    GoLater("deck", CardParam::ViewType::DECK);
}

}  // namespace Page::CardTop
