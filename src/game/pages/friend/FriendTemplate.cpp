/*
 * Builds the friend page's object tree in code and registers it as a template. Build adds the
 * FriendController first, then makes the menu, the headers, the list and the popup bodies, storing
 * each part in the controller field that uses it. Small helpers make the repeated pieces, and the
 * row, heading and popup bodies are built hidden. Clicks and value changes reach the controller
 * through references that are checked at call time. Texts and positions set here are starting
 * values, many of which the views replace when they are filled.
 */
#include "pages/friend/FriendTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Canvas.h"
#include "UI/Dropdown.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "pages/friend/FriendController.h"
#include "pages/friend/FriendGiftConfirmPopup.h"
#include "pages/friend/FriendGiftPopup.h"
#include "pages/friend/FriendHistoryView.h"
#include "pages/friend/FriendRequestPop.h"
#include "pages/friend/FriendSearch.h"
#include "pages/friend/FriendView.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"
#include "ui/MemoryButton.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/icon/Icon.h"
#include "ui/page/PageKit.h"

namespace Page::Friend {

namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

constexpr float LIST_WIDTH = 860.0f;
constexpr Vector2 POPUP_BODY{900.0f, 300.0f};
constexpr Vector2 ROW_BUTTON{150.0f, 46.0f};

// Deactivates the whole object, not just the component, and hands the component back, so a builder
// can end with one return.
template <class T>
T* Hidden(GameObject& object, T* component) {
    object.SetActive(false);
    return component;
}

// A button whose face is a sprite of `color`: the pages grey it by its image colour.
ButtonBase* FaceButton(GameObject& parent, const std::string& name, const Place& place, Engine::Color color,
                       const std::string& label, int labelSize = Size::BUTTON) {
    auto* button = Button(parent, name, place, Palette::WHITE, label, {labelSize, Palette::WHITE});
    // The colour lives in the sprite and the image itself stays white. FriendView::SetLook sets
    // the image colour to white or grey, which would wipe out a colour kept there.
    button->GetGameObject()->GetComponent<Engine::Image>()->SetSprite(FlatSprite(color, name));
    // Keeps the button's own enable and disable colouring off, since callers such as
    // FriendView::SetUI set the look next to SetEnable.
    button->isEnableDisableColor = false;
    return button;
}

::Icon* CardIcon(GameObject& parent, float scale) {
    // Registers the icon's template on first need, so this page can be built whether or not
    // another page has done so already.
    if (!Engine::Templates::Contains(::Icon::TEMPLATE)) ::Icon::RegisterTemplate();
    auto* icon = Engine::InstantiateAs<::Icon>(::Icon::TEMPLATE, parent.GetTransform());
    if (icon) {
        icon->GetTransform()->SetLocalScale({scale, scale, 1.0f});
        // This icon is a pattern: FriendView::PlaceCardIcon copies it into the frame and activates
        // the copy, while the pattern stays hidden.
        icon->GetGameObject()->SetActive(false);
    }
    return icon;
}

// Gives a gold box that stands in until a title picture is set on its image, as
// FriendView::ShowTrophy does for the rows.
Engine::Image* Title(GameObject& parent, const std::string& name, const Place& place) {
    return Box(parent, name, place, Palette::GOLD)->GetComponent<Engine::Image>();
}

// The player's view shared by the confirmation and the gift bodies.
struct PlayerView {
    // Plain pointers, valid as long as the body they were built under; the builders copy them into
    // the ObjectRef fields of their component right away.
    GameObject* root = nullptr;
    Engine::Transform* frame = nullptr;
    ::Icon* icon = nullptr;
    Engine::Text *rank = nullptr, *relation = nullptr, *login = nullptr, *name = nullptr, *message = nullptr;
    Engine::Image *title1 = nullptr, *title2 = nullptr;
};

// Builds the player panel under `body` and returns its parts unfilled. The caller decides which
// parts its component keeps: BuildRequestPop takes them all, while BuildGift leaves out the
// message and the second title.
PlayerView BuildPlayerView(GameObject& body, const Place& place) {
    PlayerView view;
    view.root = Box(body, "friendView", place, Palette::PALE);
    auto& root = *view.root;
    view.frame = Rect(root, "iconFrame", TopLeft({60.0f, -60.0f}, {96.0f, 96.0f}))->GetTransform();
    // The icon is a child of the panel, not of iconFrame, so the frame starts empty and holds
    // nothing but what is placed in it later.
    view.icon = CardIcon(root, 0.75f);
    Label(root, "RankCaption", TopLeft({160.0f, -24.0f}, {60.0f, 30.0f}), {Size::SMALL, Palette::HINT},
          "Rank");
    view.rank =
        Label(root, "rankText", TopLeft({215.0f, -24.0f}, {60.0f, 30.0f}), {Size::BODY, Palette::PINK});
    view.name = Label(root, "nameText", TopLeft({360.0f, -24.0f}, {220.0f, 30.0f}),
                      {Size::LINE, Palette::INK, TextAnchor::MiddleLeft});
    view.relation = Label(root, "relationText", TopLeft({200.0f, -64.0f}, {140.0f, 30.0f}),
                          {Size::CAPTION, Palette::PINK});
    view.login = Label(root, "loginText", TopLeft({360.0f, -64.0f}, {180.0f, 30.0f}),
                       {Size::SMALL, Palette::HINT, TextAnchor::MiddleLeft});
    view.message = Label(root, "messageText", TopLeft({360.0f, -96.0f}, {260.0f, 30.0f}),
                         {Size::SMALL, Palette::INK, TextAnchor::MiddleLeft});
    view.title1 = Title(root, "FaveriteImage1", TopRight({-80.0f, -40.0f}, {120.0f, 40.0f}));
    view.title2 = Title(root, "FaveriteImage2", TopRight({-80.0f, -88.0f}, {120.0f, 40.0f}));
    // The second title starts hidden, so a body that never fills it does not show an empty gold
    // box.
    view.title2->GetGameObject()->SetActive(false);
    return view;
}

// Builds the hidden pattern of a list row. It carries the parts for all page kinds at once;
// FriendView::Init and SetUI choose which of them show and where the buttons stand.
FriendView* BuildRow(GameObject& parent) {
    auto* row = Box(parent, "FriendView",
                    TopLeft({LIST_WIDTH / 2.0f, -FriendController::ROW_HEIGHT / 2.0f},
                            {LIST_WIDTH - 20.0f, FriendController::ROW_HEIGHT - 8.0f}),
                    Palette::PANEL);
    auto* view = row->AddComponent<FriendView>();
    // Rows and headings carry different identifiers, "friend" and "heading", so that the two kinds
    // of cell can be told apart.
    view->cellIdentifier = "friend";
    view->IconFrame = Rect(*row, "IconFrame", TopLeft({64.0f, -59.0f}, {100.0f, 100.0f}))->GetTransform();
    // Placed beside IconFrame, not in it: PlaceCardIcon takes a single child of the frame that has
    // an Icon for a copy it made earlier.
    view->Icon = CardIcon(*row, 0.78f);
    Label(*row, "RankCaption", TopLeft({150.0f, -24.0f}, {60.0f, 28.0f}), {Size::SMALL, Palette::HINT},
          "Rank");
    view->RankText =
        Label(*row, "RankText", TopLeft({196.0f, -24.0f}, {50.0f, 28.0f}), {Size::BODY, Palette::PINK});
    view->UserNameText = Label(*row, "UserNameText", TopLeft({340.0f, -24.0f}, {200.0f, 30.0f}),
                               {Size::LINE, Palette::INK, TextAnchor::MiddleLeft});
    view->LoginText = Label(*row, "LoginText", TopLeft({500.0f, -24.0f}, {120.0f, 28.0f}),
                            {Size::SMALL, Palette::HINT, TextAnchor::MiddleLeft});
    view->UserMessageText = Label(*row, "UserMessageText", TopLeft({390.0f, -62.0f}, {420.0f, 30.0f}),
                                  {Size::SMALL, Palette::INK, TextAnchor::MiddleLeft});
    view->FaveriteImage1 = Title(*row, "FaveriteImage1", TopLeft({210.0f, -98.0f}, {120.0f, 28.0f}));
    view->FaveriteImage2 = Title(*row, "FaveriteImage2", TopLeft({340.0f, -98.0f}, {120.0f, 28.0f}));
    // FriendView::Create fills only the first title image, so the second stays hidden in the rows.
    view->FaveriteImage2->GetGameObject()->SetActive(false);
    auto* relation = Box(*row, "FriendRelation", TopLeft({480.0f, -98.0f}, {140.0f, 28.0f}), Palette::PALE);
    // The row keeps the box, not just the text in it, so that hiding the relation also hides its
    // pale background.
    view->FriendRelation = relation;
    view->RelationText = Label(*relation, "RelationText", Stretch(), {Size::SMALL, Palette::PINK});
    auto* giftText = Label(*row, "GiftText", TopLeft({600.0f, -98.0f}, {100.0f, 28.0f}),
                           {Size::SMALL, Palette::HINT}, "ギフト済");
    // Kept as an object because the row only switches it on and off; its wording is fixed here.
    view->GiftText = giftText->GetGameObject();
    // Places that FriendView::SetUI passes to PlaceButton: 1 is the middle, for a page with one
    // button; 2 is the lower place under the gift button; 3 and 4 are the upper and lower places
    // of the accept and deny pair. PlaceButton adds its own shift to x, so these x values are not
    // final.
    view->ButtonPos1 = {-20.0f, 0.0f};
    view->ButtonPos2 = {-20.0f, -26.0f};
    view->ButtonPos3 = {-20.0f, 26.0f};
    view->ButtonPos4 = {-20.0f, -28.0f};
    // Shrinks the accept and deny pair: a 46 high button becomes about 39, which leaves about 15
    // between the centres at 26 and -28.
    view->ButtonScale1 = 0.85f;
    // Label, size and place are only a start, since PlaceButton sets them again on the pages that
    // show this button.
    view->ActionButton = FaceButton(*row, "ActionButton", Centre({350.0f, 0.0f}, ROW_BUTTON), Palette::PINK,
                                    "申請する", Size::BODY);
    view->DenyButton = FaceButton(*row, "DenyButton", Centre({350.0f, -26.0f}, ROW_BUTTON), Palette::LILAC,
                                  "拒否", Size::BODY);
    // PlaceButton is not called for this button, so its label, size and place here are the ones
    // the list shows. At y 26 it clears the deny button at -26 by 6, as both are 46 high.
    view->GiftButton = FaceButton(*row, "GiftButton", Centre({350.0f, 26.0f}, ROW_BUTTON), Palette::ORANGE,
                                  "ギフトを贈る", Size::CAPTION);
    return Hidden(*row, view);
}

// Builds the hidden pattern of a date heading, the cell for the records that HistoryList marks
// with isFake.
FriendHistoryView* BuildHeading(GameObject& parent) {
    auto* row = Rect(parent, "FriendHistoryView",
                     TopLeft({LIST_WIDTH / 2.0f, -FriendController::HEADING_HEIGHT / 2.0f},
                             {LIST_WIDTH - 20.0f, FriendController::HEADING_HEIGHT}));
    auto* view = row->AddComponent<FriendHistoryView>();
    view->cellIdentifier = "heading";
    auto* band = Box(*row, "Band", Centre({0.0f, 0.0f}, {LIST_WIDTH - 20.0f, 40.0f}), Palette::POPUP_BAR);
    // The text starts empty; the 30 taken off the stretched width keeps the date clear of the
    // band's ends.
    view->DateText = Label(*band, "DateText", Stretch({-30.0f, 0.0f}),
                           {Size::LINE, Palette::WHITE, TextAnchor::MiddleLeft});
    return Hidden(*row, view);
}

FriendRequestPop* BuildRequestPop(GameObject& parent) {
    // The object name is spelled like the controller field FriendUpdateopup that holds this body.
    auto* body = Rect(parent, "FriendUpdateopup", Centre({0.0f, 0.0f}, POPUP_BODY));
    auto* pop = body->AddComponent<FriendRequestPop>();
    // Centred at -40 and 130 high, the panel reaches from 25 down to -105, which leaves room for
    // the title above and the caution line below.
    const PlayerView view = BuildPlayerView(*body, Centre({0.0f, -40.0f}, {780.0f, 130.0f}));
    pop->friendView = view.root;
    pop->iconFrame = view.frame;
    pop->icon = view.icon;
    pop->rankText = view.rank;
    pop->relationText = view.relation;
    pop->loginText = view.login;
    pop->nameText = view.name;
    pop->messageText = view.message;
    pop->FaveriteImage1 = view.title1;
    pop->FaveriteImage2 = view.title2;
    // At 20 the 70 high title would reach down to -15 and run into the player panel, whose top is
    // at 25, so this place suits a question without the panel. At 100 it ends at 65, clear of the
    // panel.
    pop->titlePos1 = {0.0f, 20.0f};
    pop->titlePos2 = {0.0f, 100.0f};
    pop->title = Label(*body, "title", Centre({0.0f, 100.0f}, {860.0f, 70.0f}), {Size::LINE, Palette::INK});
    pop->cautionText =
        Label(*body, "cautionText", Centre({0.0f, -130.0f}, {860.0f, 30.0f}), {Size::SMALL, Palette::WARN});
    return Hidden(*body, pop);
}

// Builds the hidden search body. FindButton is left unset, which FriendSearch::REFS allows by
// marking it optional; the two labels stay empty until FriendSearch::Create words them.
FriendSearch* BuildSearch(GameObject& parent) {
    auto* body = Rect(parent, "FindPopup", Centre({0.0f, 0.0f}, POPUP_BODY));
    auto* search = body->AddComponent<FriendSearch>();
    search->Comment =
        Label(*body, "Comment", Centre({0.0f, 80.0f}, {800.0f, 40.0f}), {Size::LINE, Palette::INK});
    search->SearchText =
        Label(*body, "SearchText", Centre({-300.0f, -10.0f}, {140.0f, 40.0f}), {Size::BODY, Palette::INK});
    search->InputField = TextField(*body, "InputField", {0.5f, 0.5f}, {60.0f, -10.0f}, {480.0f, 56.0f},
                                   Size::LINE, "10文字以内");
    // One more than FindFriend accepts, so an 11th character can be typed and the text is then
    // refused, where a limit of 10 would cut it without notice.
    search->InputField->SetCharacterLimit(static_cast<int>(FriendSearch::MAX_LENGTH) + 1);
    return Hidden(*body, search);
}

// Builds a dropdown with the sort keys as its options. The gift body uses it too and clears them,
// so anything added here reaches both places.
Engine::Dropdown* BuildDropdown(GameObject& parent, const Place& place) {
    auto* box = Box(parent, "FilterDown", place, Palette::WHITE);
    auto* choice = box->AddComponent<Engine::Dropdown>();
    choice->captionText =
        Label(*box, "Label", Stretch({-16.0f, 0.0f}), {Size::BODY, Palette::INK, TextAnchor::MiddleLeft});
    choice->captionImage = Box(*box, "Arrow", TopRight({-14.0f, -22.0f}, {12.0f, 12.0f}), Palette::PINK)
                               ->GetComponent<Engine::Image>();
    // The open list has a fixed size whatever `place` is: 132 high, room for three items of 44.
    auto* list = Box(*box, "Template", TopLeft({100.0f, -170.0f}, {200.0f, 132.0f}), Palette::WHITE);
    auto* content = Rect(*list, "Content", Stretch());
    // The one item is the pattern for the options, so its text stays empty here.
    auto* item = Box(*content, "Item", TopLeft({100.0f, -22.0f}, {200.0f, 44.0f}), Palette::PALE);
    item->AddComponent<Engine::Toggle>();
    choice->itemImage = Box(*item, "Item Mark", TopLeft({10.0f, -22.0f}, {8.0f, 24.0f}), Palette::PINK)
                            ->GetComponent<Engine::Image>();
    choice->itemText = Label(*item, "Item Label", Stretch({-16.0f, 0.0f}),
                             {Size::BODY, Palette::INK, TextAnchor::MiddleLeft});
    choice->templateRect = list->GetTransform()->AsRect();
    // Hidden until the dropdown is opened; otherwise the pattern would cover the page below the
    // box.
    list->SetActive(false);
    // The order matches the keys of SortFriends: 0 last login, 1 rank, 2 relation. Moving an
    // option here without changing the keys there would sort by the wrong value.
    choice->AddOptions({"最終ログイン", "ユーザーランク", "関係"});
    return choice;
}

Engine::Toggle* BuildOrder(GameObject& parent, const Place& place) {
    auto* box = Box(parent, "OrderByButton", place, Palette::WHITE);
    auto* toggle = box->AddComponent<Engine::Toggle>();
    Label(*box, "Label", Stretch({-12.0f, 0.0f}), {Size::BODY, Palette::INK}, "▼ 降順");
    // Starts on, in step with the 降順 label, and without notice, so setting the start value does
    // not count as a change by the player.
    toggle->SetIsOnWithoutNotify(true);
    return toggle;
}

Components::MemoryButton* PageButton(GameObject& parent, const std::string& name, const Place& place,
                                     const std::string& label) {
    // The button gets no label of its own, because the MemoryButton below needs a text it can
    // reach through _text.
    auto* button = Button(parent, name, place, Palette::TAB_OFF, "", {Size::BODY, Palette::INK});
    auto& go = *button->GetGameObject();
    auto* memory = go.AddComponent<Components::MemoryButton>();
    // Added before the text, so that the text is the later sibling and draws over the active face.
    memory->_activeImage = Box(go, "Active", Stretch(), Palette::PINK);
    memory->_text = Label(go, "Text", Stretch({-8.0f, 0.0f}), {Size::BODY, Palette::INK_DARK}, label);
    return memory;
}

Components::Badge* BadgeOn(Components::MemoryButton* button) {
    auto* go = Rect(*button->GetGameObject(), "Badge", TopRight({-6.0f, -6.0f}, {40.0f, 40.0f}));
    // Has to run before the lookup below, as the bare rect has no Badge until the template is
    // built onto it.
    Components::Badge::BuildTemplate(*go);
    // Hidden at the start, so no empty badge shows before there is a count.
    go->SetActive(false);
    return go->GetComponent<Components::Badge>();
}

FriendGiftPopup* BuildGift(GameObject& parent) {
    auto* body = Rect(parent, "FriendGiftPopup", Centre({0.0f, 0.0f}, POPUP_BODY));
    auto* gift = body->AddComponent<FriendGiftPopup>();
    const PlayerView view = BuildPlayerView(*body, Centre({0.0f, 35.0f}, {780.0f, 120.0f}));
    // The gift body keeps no reference to the message line and could not hide it later, so it is
    // switched off here.
    view.message->GetGameObject()->SetActive(false);
    gift->friendView = view.root;
    gift->iconFrame = view.frame;
    gift->icon = view.icon;
    gift->rankText = view.rank;
    gift->relationText = view.relation;
    gift->loginText = view.login;
    gift->nameText = view.name;
    gift->FaveriteImage1 = view.title1;
    gift->titlePos1 = {0.0f, 40.0f};
    // The same place as commentText starts in, above the player panel; titlePos1 lies lower,
    // inside the panel's area of -25 to 95.
    gift->titlePos2 = {0.0f, 115.0f};
    gift->commentText =
        Label(*body, "commentText", Centre({0.0f, 115.0f}, {860.0f, 70.0f}), {Size::LINE, Palette::INK});
    auto* label = Label(*body, "Label", Centre({-260.0f, -52.0f}, {160.0f, 36.0f}),
                        {Size::BODY, Palette::INK}, "メッセージ");
    gift->Label = label->GetGameObject();
    gift->sayHello = BuildDropdown(*body, Centre({60.0f, -52.0f}, {420.0f, 38.0f}));
    // BuildDropdown put the sort keys in; without this the player would be offered them as
    // greetings.
    gift->sayHello->ClearOptions();
    auto* points = Box(*body, "Points", Centre({0.0f, -95.0f}, {420.0f, 34.0f}), Palette::PALE);
    Label(*points, "Caption", Centre({-120.0f, 0.0f}, {200.0f, 32.0f}), {Size::BODY, Palette::INK},
          "獲得フレンドpt");
    gift->ptText =
        Label(*points, "ptText", Centre({100.0f, 0.0f}, {160.0f, 32.0f}), {Size::NUMBER, Palette::PINK});
    return Hidden(*body, gift);
}

// Builds the hidden body that shows friend points before and after a gift. The caption and arrow
// are fixed, while the comment and the three numbers stay empty until the component is filled.
FriendGiftConfirmPopup* BuildGiftConfirm(GameObject& parent) {
    auto* body = Rect(parent, "FriendGiftConfirmPopup", Centre({0.0f, 0.0f}, POPUP_BODY));
    auto* confirm = body->AddComponent<FriendGiftConfirmPopup>();
    confirm->userComment =
        Label(*body, "userComment", Centre({0.0f, 70.0f}, {860.0f, 90.0f}), {Size::LINE, Palette::INK});
    auto* points = Box(*body, "Points", Centre({0.0f, -60.0f}, {640.0f, 56.0f}), Palette::PALE);
    Label(*points, "Caption", Centre({-230.0f, 0.0f}, {160.0f, 40.0f}), {Size::BODY, Palette::INK},
          "フレンドpt");
    confirm->prevPt =
        Label(*points, "prevPt", Centre({-90.0f, 0.0f}, {100.0f, 40.0f}), {Size::NUMBER, Palette::INK});
    Label(*points, "Arrow", Centre({-20.0f, 0.0f}, {40.0f, 40.0f}), {Size::NUMBER, Palette::INK}, "→");
    confirm->nextPt =
        Label(*points, "nextPt", Centre({60.0f, 0.0f}, {100.0f, 40.0f}), {Size::NUMBER, Palette::PINK});
    confirm->plusPt =
        Label(*points, "plusPt", Centre({190.0f, 0.0f}, {140.0f, 40.0f}), {Size::BODY, Palette::PINK});
    return Hidden(*body, confirm);
}

// The page buttons: which page each shows.
struct PageEntry {
    const char* name;
    const char* label;
    float y;
    // Passed as it is to FriendController::OnclickPageMode, so it must stay in step with the page
    // numbers used there.
    int page;
    // Pointer to member, which lets one loop in Build store each button in its own controller
    // field.
    Engine::ObjectRef<Components::MemoryButton> FriendController::*field;
};
// In order from top to bottom, not by page number. The y values are measured on the page, not in
// the menu part: 75 apart for buttons 62 high, a gap of 13. A new entry also has to fit above the
// history button at -460.
const PageEntry MENU[] = {
    {"MenuListButton", "フレンド一覧", -140.0f, 3, &FriendController::MenuListButton},
    {"MenuRequestButton", "申請中", -215.0f, 1, &FriendController::MenuRequestButton},
    {"MenuAcceptButton", "承認待ち", -290.0f, 2, &FriendController::MenuAcceptButton},
    {"MenuSearchButton", "フレンド検索", -365.0f, 4, &FriendController::MenuSearchButton},
};

// Binds a click to the controller without keeping it alive. The listener holds an ObjectRef and a
// copy of the handler, so a click after the page is gone does nothing. A null button is skipped.
template <class F>
void OnClick(ButtonBase* button, FriendController& page, F handler) {
    if (!button) return;
    button->onClick.AddListener([self = Engine::ObjectRef<FriendController>(&page), handler] {
        if (auto* live = self.Get()) handler(*live);
    });
}

// The ButtonBase and the MemoryButton sit on the same object, as PageButton puts them there: the
// first takes the clicks, the second holds the active face and text.
ButtonBase* ButtonOf(Components::MemoryButton* memory) {
    return memory ? memory->GetGameObject()->GetComponent<ButtonBase>() : nullptr;
}

void Build(GameObject& root) {
    UiRoot(root);
    // Comes first because the rest of Build stores its parts in this component and binds listeners
    // to it.
    auto* page = root.AddComponent<FriendController>();
    // The page's own canvas: over another page, the history lifts it above that page.
    root.AddComponent<Engine::Canvas>();
    auto* back = Rect(root, "BackGroundCanvas", Stretch());
    page->BackGroundCanvas = back->AddComponent<Engine::Canvas>();
    back->AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    // The background covers the whole page, so it must not take the pointer input.
    back->GetComponent<Engine::Image>()->raycastTarget = false;

    auto* menu = Rect(root, "MenuButtonPart", TopLeft({125.0f, -250.0f}, {230.0f, 320.0f}));
    page->MenuButtonPart = menu;
    for (const auto& entry : MENU) {
        auto* button = PageButton(root, entry.name, TopLeft({125.0f, entry.y}, {210.0f, 62.0f}), entry.label);
        // The button was placed in page coordinates; `true` keeps that position when it moves
        // under the menu. Then hiding MenuButtonPart hides all four buttons.
        button->GetTransform()->SetParent(menu->GetTransform(), true);
        page->*entry.field = button;
        OnClick(ButtonOf(button), *page, [n = entry.page](FriendController& p) { p.OnclickPageMode(n); });
    }
    // Comes after the loop, which is what fills the button fields read here. The search button
    // gets no badge.
    page->ListCount = BadgeOn(page->MenuListButton.Get());
    page->RequestCount = BadgeOn(page->MenuRequestButton.Get());
    page->AcceptCount = BadgeOn(page->MenuAcceptButton.Get());

    auto* historyPart = Rect(root, "HistorySearchButtonPart", TopLeft({125.0f, -460.0f}, {210.0f, 62.0f}));
    page->HistorySearchButtonPart = historyPart;
    page->HistoryButton = FaceButton(*historyPart, "HistoryButton", Stretch(), Palette::LILAC, "交流履歴");
    PageKit::Bind(page->HistoryButton.Get(), *page, &FriendController::OnClickHistoryButton);

    auto* historyButtons = Rect(root, "HistoryButtonPart", TopLeft({125.0f, -250.0f}, {230.0f, 200.0f}));
    page->HistoryButtonPart = historyButtons;
    // Unlike the menu buttons, these are built inside their part, so their places are relative to
    // it: the part's top is at -150, so -40 here is -190 on the page.
    page->HistoryReceiveButton = PageButton(*historyButtons, "HistoryReceiveButton",
                                            TopLeft({115.0f, -40.0f}, {210.0f, 62.0f}), "もらったギフト");
    page->HistorySendButton = PageButton(*historyButtons, "HistorySendButton",
                                         TopLeft({115.0f, -115.0f}, {210.0f, 62.0f}), "贈ったギフト");
    OnClick(ButtonOf(page->HistoryReceiveButton.Get()), *page,
            [](FriendController& p) { p.ActionHistoryMode(true); });
    OnClick(ButtonOf(page->HistorySendButton.Get()), *page,
            [](FriendController& p) { p.ActionHistoryMode(false); });
    // Takes the same column as MenuButtonPart, both centred at (125, -250), so it starts hidden
    // and the two must not show together.
    historyButtons->SetActive(false);

    auto* header = Rect(root, "HeaderButtonPart", TopLeft({500.0f, -125.0f}, {460.0f, 50.0f}));
    page->HeaderButtonPart = header;
    page->FilterDown = BuildDropdown(*header, TopLeft({120.0f, -25.0f}, {230.0f, 44.0f}));
    // A second reference to the same dropdown: the listener below reads `dropdown`, so it has to
    // be set along with FilterDown.
    page->dropdown = page->FilterDown;
    // The new index is ignored, since SetFilter is given the dropdown itself and can read the
    // choice there.
    page->FilterDown->onValueChanged.AddListener([self = Engine::ObjectRef<FriendController>(page)](int) {
        if (auto* live = self.Get()) live->SetFilter(live->dropdown.Get());
    });
    page->OrderByButton = BuildOrder(*header, TopLeft({330.0f, -25.0f}, {150.0f, 44.0f}));
    page->OrderByButton->onValueChanged.AddListener(
        [self = Engine::ObjectRef<FriendController>(page)](bool on) {
            if (auto* live = self.Get()) live->SetOrderBy(on);
        });

    auto* search = Rect(root, "SearchButtonPart", TopLeft({500.0f, -125.0f}, {460.0f, 50.0f}));
    page->SearchButtonPart = search;
    page->SearchIDButton = FaceButton(*search, "SearchIDButton", TopLeft({110.0f, -25.0f}, {210.0f, 46.0f}),
                                      Palette::PINK, "ID検索", Size::BODY);
    page->SearchNameButton =
        FaceButton(*search, "SearchNameButton", TopLeft({340.0f, -25.0f}, {210.0f, 46.0f}), Palette::PINK,
                   "ユーザー名検索", Size::BODY);
    // FriendSearch::Create looks for "PlayerId" and "NickName" inside the kind it is given, so
    // these words must match there; another word would get the ID wording without the digits-only
    // field.
    OnClick(page->SearchIDButton.Get(), *page, [](FriendController& p) { p.OnClickFindFriend("PlayerId"); });
    OnClick(page->SearchNameButton.Get(), *page,
            [](FriendController& p) { p.OnClickFindFriend("NickName"); });
    // Shares its place with HeaderButtonPart, so it starts hidden while the sort controls show.
    search->SetActive(false);

    page->ListCountText = Label(root, "ListCountText", TopRight({-190.0f, -125.0f}, {360.0f, 40.0f}),
                                {Size::BODY, Palette::INK, TextAnchor::MiddleRight});

    auto* list = Box(root, "scroller", TopLeft({690.0f, -310.0f}, {LIST_WIDTH, 320.0f}), Palette::VEIL);
    // Clips the cells to the 320 high list, so rows that are partly scrolled out do not draw over
    // the header or the texts below.
    list->AddComponent<Engine::RectMask2D>();
    page->scroller = list->AddComponent<Platform::Scroller::Scroller>();
    page->scroller->spacing = 4.0f;
    // Both patterns hang under the root, outside the scroller, so they do not count as cells of
    // the list.
    page->scrollItem = BuildRow(root);
    page->scrollItem1 = BuildHeading(root);
    // Centred on the list, so a message for an empty list stands in its middle.
    page->NothingUserText = Label(root, "NothingUserText", TopLeft({690.0f, -310.0f}, {LIST_WIDTH, 60.0f}),
                                  {Size::LINE, Palette::HINT});

    page->ListUnderText = Label(root, "ListUnderText", TopLeft({470.0f, -505.0f}, {420.0f, 36.0f}),
                                {Size::SMALL, Palette::HINT, TextAnchor::MiddleLeft},
                                "ギフトは1日1回フレンドに贈ることができます");
    // Lies exactly on ListUnderText, so only one of the two can be shown at a time.
    page->SearchUnderText = Label(root, "SearchUnderText", TopLeft({470.0f, -505.0f}, {420.0f, 36.0f}),
                                  {Size::SMALL, Palette::HINT, TextAnchor::MiddleLeft},
                                  "申請から7日が経つと申請は取り消されます");
    // The first two are the starting places of the approve and deny buttons: 190 apart for a width
    // of 180, a gap of 10. The third equals the first and is where the gift button starts.
    page->AllButtonPos1 = {-140.0f, 135.0f};
    page->AllButtonPos2 = {-330.0f, 135.0f};
    page->AllButtonPos3 = {-140.0f, 135.0f};
    page->AllActionButton = FaceButton(
        root, "AllActionButton", BottomRight({-140.0f, 135.0f}, {180.0f, 52.0f}), Palette::PINK, "一括承認");
    page->AllDenyButton = FaceButton(root, "AllDenyButton", BottomRight({-330.0f, 135.0f}, {180.0f, 52.0f}),
                                     Palette::LILAC, "一括拒否");
    // Covers the place of AllActionButton and, at 220 wide, also touches AllDenyButton, so it
    // cannot share the screen with them.
    page->GiftButton = FaceButton(root, "GiftButton", BottomRight({-140.0f, 135.0f}, {220.0f, 52.0f}),
                                  Palette::ORANGE, "一括ギフト");

    // The four bodies come last and hidden; the controller fields keep them as the patterns for
    // its popups.
    page->FindPopup = BuildSearch(root);
    page->FriendUpdateopup = BuildRequestPop(root);
    page->FriendGiftPopupTemplate = BuildGift(root);
    page->FriendGiftConfirmPopupTemplate = BuildGiftConfirm(root);
}

}  // namespace

// Only stores Build under the key and builds nothing yet, so it has to run before the page is
// first created from FRIEND_TEMPLATE.
void RegisterFriendTemplates() {
    Engine::Templates::Register(std::string(FRIEND_TEMPLATE), Build);
}

}  // namespace Page::Friend
