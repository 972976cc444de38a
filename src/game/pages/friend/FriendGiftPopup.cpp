/*
 * Fills the gift popup in one of two layouts: a bare question with the total points for a group,
 * or a player's card with a message dropdown for one friend. Create stores the friends first, and
 * CheckValue later reads them to turn a dropdown position into a message id. Both rely on
 * MessageIds giving the same order for the same level.
 */
#include "pages/friend/FriendGiftPopup.h"

#include <cstdlib>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Text/Format.h"
#include "UI/Dropdown.h"
#include "UI/Text.h"
#include "app/EnumList.h"
#include "masterdata/accessors/ConstantMasterAccessor.h"
#include "masterdata/accessors/FriendActivityGiftMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "pages/friend/FriendView.h"
#include "ui/icon/Icon.h"

namespace Page::Friend {

namespace {

using Zelvin::Game::MasterDataAccessor;

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

// The constant is stored as text; atoi turns text that does not start with a number into 0.
int GiftPoint() {
    const auto row = static_cast<int>(Zelvin::Game::EnumList::ConstantList::GIFT_SEND_FRIEND_POINT);
    return std::atoi(MasterDataAccessor::constant->Find(row).value.c_str());
}

}  // namespace

std::vector<int> FriendGiftPopup::MessageIds(int level) {
    std::vector<int> ids;
    for (const auto& row : MasterDataAccessor::friendActivityGift->All())
        if (row.level == level) ids.push_back(row.id);
    return ids;
}

std::string FriendGiftPopup::GetDateView(const Engine::OptionalText& dateText) {
    return FriendView::GetDateView(dateText);
}

void FriendGiftPopup::ShowTrophy(Engine::Image* image, int trophyId) {
    FriendView::ShowTrophy(image, trophyId);
}

void FriendGiftPopup::Create(const std::vector<Logic::Friend>& friends, bool isAll) {
    data = friends;
    const int point = GiftPoint();
    int points = point;
    std::string question;
    const auto placeComment = [this](Engine::Vector2 at) {
        if (auto* text = commentText.Get())
            if (auto* rect = text->GetTransform()->AsRect()) rect->SetAnchoredPosition(at);
    };
    // The empty test also guards friends.front() below. A single friend with isAll set takes this
    // branch too, and selectedIdx keeps its earlier value.
    if (isAll || friends.empty()) {
        if (auto* view = friendView.Get()) view->SetActive(false);
        if (auto* choice = sayHello.Get()) choice->GetGameObject()->SetActive(false);
        if (auto* label = Label.Get()) label->SetActive(false);
        const int count = static_cast<int>(friends.size());
        // With 10 points per gift, three friends give 30 and an empty list gives 0.
        points = point * count;
        question = Engine::Format("{0}人のフレンドにギフトを贈りますか\n{1}pt 獲得できます", count, points);
        placeComment(titlePos1);
    } else {
        const Logic::Friend& one = friends.front();
        FriendView::PlaceCardIcon(icon.Get(), iconFrame.Get(), one);
        if (auto* shown = icon.Get()) shown->Create(FriendView::CARD_ASSET, one.cardId, 0, 0, 0);
        question =
            Engine::Format("<color=#F05C8D>{0}</color>さんにギフトを贈りますか", one.nickName.value_or(""));
        placeComment(titlePos2);
        SetText(rankText, std::to_string(one.levelId));
        SetText(relationText, FriendView::RelationName(one.friendLevelId));
        SetText(loginText, GetDateView(one.loginAt));
        ShowTrophy(FaveriteImage1.Get(), one.trophyId1);
        SetText(nameText, one.nickName.value_or(""));
        const auto ids = MessageIds(one.friendLevelId);
        // Set directly from the first message, since the dropdown is put on entry 0 without
        // notifying and CheckValue does not run for it.
        selectedIdx = ids.empty() ? 0 : ids.front();
        if (auto* choice = sayHello.Get()) {
            std::vector<std::string> texts;
            for (int id : ids)
                texts.push_back(MasterDataAccessor::friendActivityGift->Find(id).message);
            // Options already in the dropdown must go first, or the positions would no longer
            // match the order of ids.
            choice->ClearOptions();
            choice->AddOptions(texts);
            choice->SetValueWithoutNotify(0);
            // The listener holds a reference instead of a bare `this` and checks it, so a call
            // that comes after the popup has gone does nothing.
            choice->onValueChanged.AddListener([self = Engine::ObjectRef<FriendGiftPopup>(this)](int index) {
                if (auto* popup = self.Get()) popup->CheckValue(index);
            });
        }
    }
    SetText(ptText, std::to_string(points));
    SetText(commentText, question);
}

void FriendGiftPopup::CheckValue(int index) {
    // Rebuilds the list the options were made from. With ids 7, 9 and 12, index 1 selects 9; an
    // index outside the list leaves the earlier choice in place.
    const auto ids = MessageIds(data.empty() ? 0 : data.front().friendLevelId);
    if (index >= 0 && index < static_cast<int>(ids.size()))
        selectedIdx = ids[static_cast<std::size_t>(index)];
}

}  // namespace Page::Friend
