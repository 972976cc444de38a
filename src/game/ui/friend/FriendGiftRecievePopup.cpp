/*
 * Fills the popup's texts by working back from the current friend points to the total before the
 * gifts.
 */
#include "ui/friend/FriendGiftRecievePopup.h"

#include <string>

#include "UI/Text.h"
#include "model/LocalData.h"
#include "model/User.h"

namespace Components {

void FriendGiftRecievePopup::SetData(const API::Gift& gift) {
    // With 120 points now and a gift of 20, the texts read 100, 120 and (+20).
    const int now = LocalData::User ? LocalData::User->friend_ : 0;
    if (_count) _count->SetText(std::to_string(gift.count) + "人");
    if (_beforePointNumText) _beforePointNumText->SetText(std::to_string(now - gift.point));
    if (_afterPointNumText) _afterPointNumText->SetText(std::to_string(now));
    if (_differencePointNumText) _differencePointNumText->SetText("(+" + std::to_string(gift.point) + ")");
}

}  // namespace Components
