/*
 * Fills the body shown after a purchase: a simple view of the item, a sentence with the total
 * spent and the count bought, and, for the card box alone, the player's card value before and
 * after. The old value comes from the running player in LocalData and the new one from the player
 * passed in. The merge of the two is therefore the last step.
 */
#include "pages/shop/ShopCompletePopup.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "model/LocalData.h"
#include "model/Point.h"
#include "model/User.h"
#include "pages/shop/ShopItem.h"
#include "pages/shop/ShopStaticClass.h"

namespace Page::Shop {

void ShopCompletePopup::Initialize(const std::shared_ptr<User>& newUser, const DTO::DTOShopItem& item,
                                   int count) {
    if (_shopItemTemplate && _contentFrame) {
        if (auto* made = Engine::Instantiate(_shopItemTemplate->GetGameObject(), _contentFrame.Get())) {
            made->SetActive(true);
            if (auto* view = made->GetComponent<ShopItem>())
                view->Create(item, ShopItem::ViewType::SimpleView, true);
        }
    }
    // The amount spent is unit price times count: 3 items at a price of 50 read as 150 diamonds
    // spent and 3 items bought.
    if (auto* text = _completeText.Get())
        text->SetText(
            Engine::Format("ダイヤを<color={0}>{1}</color>個消費して<color={2}>{3}</color>個購入しました",
                           "#dc5d8b", count * item.price, "#7dc7cb", count));
    // Both the card box figures and the closing merge dereference LocalData::User, so an empty
    // player is made when there is none.
    if (!LocalData::User) LocalData::User = std::make_shared<::User>();
    const bool cardBox = item.referenceId1 == CARD_BOX_POINT;
    if (auto* box = _itemBeforeAfter.Get()) box->SetActive(cardBox);
    if (cardBox) {
        ShopStaticClass::SetShopItemNonFrameIcon(_icon.Get(), item);
        Logic::Point point;
        point.pointId = CARD_BOX_POINT;
        if (auto* title = _itemBeforeAfterTitle.Get()) title->SetText(point.Master().name);
        // Has to be read before UpdateValue runs, or the gain would be lost. A card value going
        // from 100 to 105 shows "105  (+5)"; without a newUser both figures are equal and the gain
        // reads +0.
        const int before = LocalData::User->card;
        const int after = newUser ? newUser->card : before;
        if (auto* text = _beforeNum.Get()) text->SetText(std::to_string(before));
        if (auto* text = _afterNum.Get()) text->SetText(Engine::Format("{0}  (+{1})", after, after - before));
    }
    // No save here: the session cache is written by the next save.
    LocalData::User->UpdateValue(newUser);
}

}  // namespace Page::Shop
