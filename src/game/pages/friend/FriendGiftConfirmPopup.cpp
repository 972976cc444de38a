/*
 * Fills the four texts of the gift result, skipping any whose reference is empty. The gain is
 * worked out here: 120 before and 150 after gives (+30).
 */
#include "pages/friend/FriendGiftConfirmPopup.h"

#include "Text/Format.h"
#include "UI/Text.h"

namespace Page::Friend {

void FriendGiftConfirmPopup::Create(const std::string& comment, int prevPoint, int nextPoint) {
    if (auto* text = userComment.Get()) text->SetText(comment);
    if (auto* text = prevPt.Get()) text->SetText(std::to_string(prevPoint));
    if (auto* text = nextPt.Get()) text->SetText(std::to_string(nextPoint));
    if (auto* text = plusPt.Get()) text->SetText(Engine::Format("(+{0})", nextPoint - prevPoint));
}

}  // namespace Page::Friend
