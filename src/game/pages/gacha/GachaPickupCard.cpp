/*
 * Binds one featured card to its button: stores the ids, loads the large picture and routes a tap
 * to the card introduction popup.
 */
#include "pages/gacha/GachaPickupCard.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "app/AC.h"
#include "model/Card.h"
#include "ui/ButtonBase.h"

namespace Page::Gacha {

void GachaPickupCard::Initialize(int masterId, std::vector<int> masterIdList) {
    // Stored ahead of the button check, because PickupCardonTap reads both fields whether or not a
    // button is set.
    _masterId = masterId;
    _masterIdList = std::move(masterIdList);
    auto* button = _button.Get();
    if (!button) return;
    Card card;
    card.masterId = masterId;
    AC::SetSprite(AC::SpriteType::CardL, card.CardImageId(),
                  button->GetGameObject()->GetComponent<Engine::Image>());
    // Clearing first keeps a repeated Initialize from opening the popup twice on one tap.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self = Engine::ObjectRef<GachaPickupCard>(this)] {
        if (auto* card = self.Get()) card->PickupCardonTap();
    });
}

void GachaPickupCard::PickupCardonTap() {
    AC::ShowCardIntroductionPopup(_masterId, _masterIdList);
}

}  // namespace Page::Gacha
