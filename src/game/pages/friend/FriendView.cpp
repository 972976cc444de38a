/*
 * Fills one row of the friend lists from a record and arranges its buttons for the page that shows
 * it. Create stores the record, resets the row with Init, fills icon and texts, binds the clicks,
 * and ends with SetUI, which picks, labels and places the buttons. Rows are refilled with other
 * records, so each step has to undo what an earlier record or page left behind. Missing parts are
 * skipped, so a row without some of its buttons still works.
 */
#include "pages/friend/FriendView.h"

#include <memory>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "masterdata/accessors/FriendLevelMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "net/api/GameDateTime.h"
#include "pages/friend/FriendRules.h"
#include "scene/params/ProfileParam.h"
#include "ui/ButtonBase.h"
#include "ui/icon/Icon.h"
#include "ui/page/PageKit.h"

namespace Page::Friend {

namespace {

using PAGE = Friend::PAGE_TYPE;
// Stops the build if the plain number in the header and the enum drift apart, which would make the
// icons load another kind of asset.
static_assert(FriendView::CARD_ASSET == static_cast<int>(Zelvin::Game::EnumList::AssetType::CARD));

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(ButtonBase* button, bool shown) {
    if (button) button->GetGameObject()->SetActive(shown);
}

}  // namespace

// `true` includes inactive children: Init uses this to find a label that is switched off and turn
// it on again.
Engine::Text* FriendView::LabelOf(ButtonBase* button) {
    return button ? button->GetGameObject()->GetComponentInChildren<Engine::Text>(true) : nullptr;
}

// Colours face and label together. White leaves the sprite's own colour as it is, while grey
// darkens it.
void FriendView::SetLook(ButtonBase* button, bool white) {
    if (!button) return;
    const Engine::Color color = white ? Engine::Color::white() : Engine::Color::grey();
    if (auto* image = button->GetGameObject()->GetComponent<Engine::Image>()) image->SetColor(color);
    if (auto* label = LabelOf(button)) label->SetColor(color);
}

std::string FriendView::RelationName(int friendLevelId) {
    return Zelvin::Game::MasterDataAccessor::friendLevel->Find(friendLevelId).name;
}

// Measures against the game's clock, not a time passed in, so the text is right for the moment the
// row is filled.
std::string FriendView::GetDateView(const Engine::OptionalText& dateText) {
    return RelativeTime(dateText, Zelvin::Game::GameDateTime::Now());
}

void FriendView::ShowTrophy(Engine::Image* image, int trophyId) {
    if (!image) return;
    // No title worn: nothing to load (the download of a picture that does not exist would only fail).
    image->GetGameObject()->SetActive(trophyId > 0);
    // A failed load leaves the image as it was.
    if (trophyId > 0) AC::SetSprite(AC::SpriteType::TROPHY, std::to_string(trophyId), image);
}

::Icon* FriendView::PlaceCardIcon(::Icon* iconTemplate, Engine::Transform* frame, const Logic::Friend& data) {
    if (!iconTemplate || !frame) return nullptr;
    ::Icon* icon = nullptr;
    // A recycled row refills the copy it placed before; anything else in the frame goes.
    if (frame->ChildCount() == 1) icon = frame->GetChild(0)->GetGameObject()->GetComponent<::Icon>();
    if (!icon) {
        // Taken out at once: a destroy waits for the end of the frame.
        while (frame->ChildCount() > 0) {
            auto* child = frame->GetChild(0);
            // Detaching is also what lowers ChildCount; without it this loop would not end.
            child->SetParent(nullptr, false);
            Engine::Object::Destroy(child->GetGameObject());
        }
        auto* copy = Engine::Instantiate(iconTemplate->GetGameObject(), frame);
        if (!copy) return nullptr;
        // The pattern is kept inactive, and a copy starts out the same way.
        copy->SetActive(true);
        if (auto* rect = copy->GetTransform()->AsRect()) {
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
        icon = copy->GetComponent<::Icon>();
    }
    // Runs for new and reused copies alike, so a recycled row shows the card of its new record.
    if (icon) icon->Create(CARD_ASSET, data.cardId, 0, data.cardTalent, 0);
    return icon;
}

// Brings the row back to a known start. SetUI changes only what its page needs: a row greyed on
// the search page would stay grey on the accept page without this.
void FriendView::Init() {
    if (auto* button = ActionButton.Get()) {
        SetShown(button, true);
        if (auto* label = LabelOf(button)) label->GetGameObject()->SetActive(true);
        SetLook(button, true);
        button->SetEnable(true);
    }
    SetShown(UserNameText ? UserNameText->GetGameObject() : nullptr, true);
    SetShown(GiftText.Get(), false);
    SetShown(FriendRelation.Get(), false);
    SetShown(DenyButton.Get(), true);
    SetShown(GiftButton.Get(), false);
}

void FriendView::Create(const Logic::Friend& data, Friend::PAGE_TYPE type, RowAction action,
                        RowAction denyAction) {
    // Has to come first, as SetUI and the button listeners read friendData.
    FriendScrollItem::Create(data, type, action, denyAction);
    Init();
    if (auto* icon = PlaceCardIcon(Icon.Get(), IconFrame.Get(), data)) {
        auto* button = icon->Clickable();
        // A reused icon still has the listener of its earlier player, and a tap would then open
        // that profile too.
        button->onClick.RemoveAllListeners();
        button->onLongTap.RemoveAllListeners();
        button->animationParam = ButtonBase::animationList::none;
        icon->SetShowDetailPopupByLongTap(false);
        // Takes the id by value, so the listener does not depend on `data`, which may be gone by
        // the time of a tap.
        button->onClick.AddListener([playerId = data.playerId.value_or("")] {
            auto param = std::make_shared<SceneChangeParam::ProfileParam>();
            param->playerId = playerId;
            PageKit::Go("profile/top", param);
        });
    }
    // Every text is written even when the record lacks the value; an empty string clears what the
    // earlier player left.
    SetText(RankText, std::to_string(data.levelId));
    SetText(LoginText, GetDateView(data.loginAt));
    SetText(UserNameText, data.nickName.value_or(""));
    SetText(UserMessageText, data.introduction.value_or(""));
    SetText(RelationText, RelationName(data.friendLevelId));
    Engine::ObjectRef<FriendView> self(this);
    const auto bind = [&](const Engine::ObjectRef<ButtonBase>& ref, RowAction act) {
        auto* button = ref.Get();
        if (!button) return;
        button->onClick.RemoveAllListeners();
        // Reads friendData at the time of the click, so the action gets the record the row shows
        // then. The reference to the row is checked first, and an empty action is ignored.
        button->onClick.AddListener([self, act = std::move(act)] {
            auto* row = self.Get();
            if (row && act) act(row->friendData);
        });
    };
    bind(ActionButton, action);
    bind(DenyButton, denyAction);
    // Shares `action` with ActionButton; SetUI does not leave both showing on one page, so the
    // page tells which one is meant.
    bind(GiftButton, action);
    ShowTrophy(FaveriteImage1.Get(), data.trophyId1);
    // Comes last, because it changes the visibility and looks that Init has just reset.
    SetUI(type);
}

void FriendView::PlaceButton(ButtonBase* button, const std::string& label, Engine::Vector2 place, float scale,
                             int labelSize) {
    if (!button) return;
    if (auto* text = LabelOf(button)) {
        text->SetText(label);
        text->fontSize = labelSize;
    }
    if (auto* rect = button->GetTransform()->AsRect()) {
        // Shifts x only: ButtonPos2 of (-20, -26) becomes (-20 + BUTTON_SHIFT, -26).
        rect->SetAnchoredPosition({place.x + BUTTON_SHIFT, place.y});
        rect->SetLocalScale({scale, scale, 1.0f});
    }
}

// Relies on Init having just run: cases hide or restyle parts from that start and do not show
// again what an earlier page hid.
void FriendView::SetUI(Friend::PAGE_TYPE page) {
    auto* action = ActionButton.Get();
    auto* deny = DenyButton.Get();
    auto* gift = GiftButton.Get();
    const bool gifts = page == PAGE::LIST || page == PAGE::HISTORY;
    // After the switch the gift button is left showing on LIST only, as the HISTORY case hides it
    // again.
    SetShown(gift, gifts);
    if (gift) gift->SetEnable(gifts);
    switch (page) {
        case PAGE::REQUSET:
            SetShown(action, false);
            PlaceButton(deny, "申請取り下げ", ButtonPos1, 1.0f, 17);
            SetShown(gift, false);
            break;
        case PAGE::ACCEPT:
            PlaceButton(action, "承認", ButtonPos3, ButtonScale1, 20);
            PlaceButton(deny, "拒否", ButtonPos4, ButtonScale1, 20);
            break;
        case PAGE::LIST:
            SetShown(action, false);
            PlaceButton(deny, "フレンド解除", ButtonPos2, 1.0f, 17);
            SetShown(FriendRelation.Get(), true);
            // A friend who cannot be sent a gift now keeps the button, but grey and disabled. The
            // other branch also takes a missing button, which SetLook skips.
            if (gift && !friendData.canSendGift) {
                gift->SetEnable(false);
                SetLook(gift, false);
            } else {
                SetLook(gift, true);
            }
            break;
        case PAGE::SEARCH: {
            PlaceButton(action, "申請する", ButtonPos1, 1.0f, 20);
            SetShown(deny, false);
            // Only status 0 leaves the request open; with another status the button stays visible,
            // grey and disabled.
            const bool free = friendData.status == 0;
            SetLook(action, free);
            if (action) action->SetEnable(free);
            break;
        }
        case PAGE::HISTORY:
            SetShown(action, false);
            SetShown(deny, false);
            SetShown(gift, false);
            SetShown(FriendRelation.Get(), true);
            break;
        // Other page kinds keep what Init set: the action and deny buttons show, the relation does
        // not.
        default:
            break;
    }
}

}  // namespace Page::Friend
