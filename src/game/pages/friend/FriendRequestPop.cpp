/*
 * Fills the confirmation popup for a friend action. The page type and the deny flag choose the
 * question, and the page type also decides where the title stands and whether the player's card is
 * shown.
 */
#include "pages/friend/FriendRequestPop.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Text/Format.h"
#include "UI/Text.h"
#include "pages/friend/FriendView.h"
#include "ui/icon/Icon.h"

namespace Page::Friend {

namespace {

using PAGE = Friend::PAGE_TYPE;

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

}  // namespace

void FriendRequestPop::Create(const Logic::Friend& friendData, Friend::PAGE_TYPE page, bool isDeny) {
    // Must come before GetTitleText, which reads the name from data and may fill the card from it.
    data = friendData;
    GetTitleText(page, isDeny);
}

std::string FriendRequestPop::GetDateView(const Engine::OptionalText& dateText) {
    return FriendView::GetDateView(dateText);
}

void FriendRequestPop::ShowTrophy(Engine::Image* image, int trophyId) {
    FriendView::ShowTrophy(image, trophyId);
}

void FriendRequestPop::GetTitleText(Friend::PAGE_TYPE page, bool isDeny) {
    SetText(cautionText, "");
    const std::string name = data.nickName.value_or("");
    // Moves the title and shows or hides the card together, so the two cannot disagree. The card's
    // fields are filled only when it is visible.
    const auto place = [this](Engine::Vector2 at, bool playerShown) {
        if (auto* text = title.Get())
            if (auto* rect = text->GetTransform()->AsRect()) rect->SetAnchoredPosition(at);
        if (auto* view = friendView.Get()) view->SetActive(playerShown);
        if (playerShown) SetFriendViewUI();
    };
    std::string text;
    switch (page) {
        case PAGE::REQUSET:
            place(titlePos1, false);
            text = Engine::Format("<color=#F05C8D>{0}</color>さんへのフレンド申請を取り下げますか？", name);
            break;
        case PAGE::ACCEPT:
            place(titlePos1, false);
            // isDeny picks between rejecting and approving here, and between ending the friendship
            // and sending a gift on LIST. REQUSET and SEARCH have one question each and ignore it.
            text = Engine::Format(isDeny ? "<color=#F05C8D>{0}</color>さんからのフレンド申請を拒否しますか？"
                                         : "<color=#F05C8D>{0}</color>さんからのフレンド申請を承認しますか？",
                                  name);
            break;
        case PAGE::LIST:
            place(titlePos2, true);
            text = isDeny ? "フレンドを解除しますか？" : "ギフトを贈りますか？";
            break;
        case PAGE::SEARCH:
            place(titlePos2, true);
            text = "フレンド申請しますか？";
            break;
        // Any other page ends with an empty title, while the title position and the card's
        // visibility stay as they were.
        default:
            break;
    }
    SetText(title, text);
}

// Reads everything from data, so it can run again for another player once data has been replaced.
void FriendRequestPop::SetFriendViewUI() {
    FriendView::PlaceCardIcon(icon.Get(), iconFrame.Get(), data);
    if (auto* shown = icon.Get()) shown->Create(FriendView::CARD_ASSET, data.cardId, 0, 0, 0);
    SetText(rankText, std::to_string(data.levelId));
    SetText(relationText, FriendView::RelationName(data.friendLevelId));
    SetText(nameText, data.nickName.value_or(""));
    SetText(loginText, GetDateView(data.loginAt));
    ShowTrophy(FaveriteImage1.Get(), data.trophyId1);
}

}  // namespace Page::Friend
