/*
 * Builds the whole object tree of the gacha page in code and registers that builder under
 * GACHA_TOP_TEMPLATE. BuildGachaTop puts a GachaTopScene on the root, then calls one helper for
 * each larger part and stores the component it returns in the scene's reference fields; the friend
 * canvas helper writes its two fields itself. Rows, cards and buttons meant as patterns, and the
 * popup bodies, are left inactive, so they stay out of sight until other code uses them. Many
 * child objects are found again by name, in this code or by the animator, so a name is as binding
 * here as a field.
 */
#include "pages/gacha/GachaTopTemplate.h"

#include <string>
#include <tuple>

#include "Animation/AnimationTrack.h"
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "pages/gacha/GachaConfirmPopup.h"
#include "pages/gacha/GachaExecuteButton.h"
#include "pages/gacha/GachaFriendPopup.h"
#include "pages/gacha/GachaPickupCard.h"
#include "pages/gacha/GachaPickupPopup.h"
#include "pages/gacha/GachaPossessionCurrenciesView.h"
#include "pages/gacha/GachaRatePopup.h"
#include "pages/gacha/GachaSelectCellView.h"
#include "pages/gacha/GachaSelectScroller.h"
#include "pages/gacha/GachaSelectSnapController.h"
#include "pages/gacha/GachaTicketPopup.h"
#include "pages/gacha/GachaTicketPopupCell.h"
#include "pages/gacha/GachaTopScene.h"
#include "scene/AnimationController.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/icon/Icon.h"
#include "ui/page/PageKit.h"

namespace Page::Gacha {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// Shared by labels that span their box. The negative amounts keep the text a little off the edges,
// and the label follows when the box is resized.
const Place WHOLE = Stretch({-8.0f, -4.0f});
// Used both as the height of the cell pattern and as the row size told to the carousel. If the two
// differed, rows would overlap or leave gaps. The list is 320 high, so it shows 3.2 rows at a
// time.
constexpr float CELL = 100.0f;
// Also gives the button area its height. Three buttons with gaps of 16 take 3 * 220 + 2 * 16 = 692
// of the area's 700; a fourth would not fit.
constexpr Vector2 DRAW_BUTTON{220.0f, 84.0f};
constexpr int FRIEND_SLOTS = 10;

// Relies on Box giving its object an Image, which is fetched here so that callers can store it
// directly.
Engine::Image* Picture(GameObject& parent, const std::string& name, const Place& place, Engine::Color color) {
    return Box(parent, name, place, color)->GetComponent<Engine::Image>();
}

// A small labelled box above a draw button; hidden until the button fills it.
GameObject* Balloon(GameObject& button, const std::string& name, float y, Engine::Color color,
                    Engine::ObjectRef<Engine::Text>& text) {
    // Two results come out of one call: the box is returned for switching the balloon on and off,
    // and its label goes into `text`, a reference to the button's own field.
    auto* view = Box(button, name, BottomCentre({0.0f, y}, {210.0f, 28.0f}), color);
    text = Label(*view, "Text", WHOLE, {Size::TINY, Palette::INK});
    view->SetActive(false);
    return view;
}

// Returns the carousel component with its scroller, cell pattern and arrow buttons already wired.
// The pattern hangs under the panel, outside the clipped list, so the list holds only real rows.
GachaSelectScroller* BuildCarousel(GameObject& root) {
    auto* area = Box(root, "GachaSelect", BottomLeft({120.0f, 322.0f}, {210.0f, 440.0f}), Palette::PANEL);
    auto* carousel = area->AddComponent<GachaSelectScroller>();
    auto* list = Box(*area, "Scroller", BottomLeft({105.0f, 220.0f}, {200.0f, 320.0f}), Palette::CLEAR);
    // Cuts rows at the edge of the 200 by 320 list; without it a row scrolled halfway out would be
    // drawn over the arrow buttons.
    list->AddComponent<Engine::RectMask2D>();
    auto* scroller = list->AddComponent<Platform::Scroller::Scroller>();
    scroller->scrollDirection = Platform::Scroller::ScrollDirection::Vertical;
    // The scroller's own snapping stays off because a GachaSelectSnapController on the same object
    // is handed this scroller below.
    scroller->snapping = false;
    carousel->_scroller = scroller;
    list->AddComponent<GachaSelectSnapController>()->_scroller = scroller;
    carousel->_cellViewSize = CELL;

    auto* cell = Box(*area, "CellTemplate", BottomLeft({0.0f, 0.0f}, {190.0f, CELL}), Palette::CLEAR);
    auto* view = cell->AddComponent<GachaSelectCellView>();
    view->cellIdentifier = "gacha_logo";
    view->_logoImage = Picture(*cell, "_logoImage", Stretch({-10.0f, -12.0f}), Palette::WHITE);
    // The button sits on the logo picture and not on the cell, so the margin around the picture
    // does not react to a press.
    view->_button = view->_logoImage->GetGameObject()->AddComponent<ButtonBase>();
    cell->SetActive(false);
    carousel->_cellTemplate = view;

    // Positions are centres. The list covers heights 60 to 380 of the 440 high panel, this button
    // 392 to 428 and the next one 12 to 48, so neither lies over the rows.
    carousel->_prevButton =
        Button(*area, "PrevButton", BottomLeft({105.0f, 410.0f}, {120.0f, 36.0f}), Palette::PINK, "▲");
    carousel->_nextButton =
        Button(*area, "NextButton", BottomLeft({105.0f, 30.0f}, {120.0f, 36.0f}), Palette::PINK, "▼");
    return carousel;
}

// Lays three groups, for diamonds, friend points and tickets, over the same box. They share the
// space, so the view has to show one at a time.
GachaPossessionCurrenciesView* BuildHoldings(GameObject& parent) {
    auto* box =
        Box(parent, "PossessionCurrencies", BottomLeft({1040.0f, 520.0f}, {176.0f, 64.0f}), Palette::PANEL);
    auto* view = box->AddComponent<GachaPossessionCurrenciesView>();
    const TextStyle caption{Size::SMALL, Palette::INK, Engine::TextAnchor::MiddleLeft};
    const TextStyle number{Size::CAPTION, Palette::PINK, Engine::TextAnchor::MiddleRight};
    auto* dia = Rect(*box, "DiaInfo", Stretch());
    Label(*dia, "PaidLabel", TopLeft({48.0f, -16.0f}, {90.0f, 28.0f}), caption, "有償");
    view->_paidDiaNumText = Label(*dia, "PaidNum", TopRight({-46.0f, -16.0f}, {90.0f, 28.0f}), number);
    Label(*dia, "FreeLabel", TopLeft({48.0f, -46.0f}, {90.0f, 28.0f}), caption, "無償");
    view->_freeDiaNumText = Label(*dia, "FreeNum", TopRight({-46.0f, -46.0f}, {90.0f, 28.0f}), number);
    view->_diaInfoView = dia;
    auto* friends = Rect(*box, "FriendPointInfo", Stretch());
    Label(*friends, "Label", TopLeft({64.0f, -16.0f}, {120.0f, 28.0f}),
          {Size::TINY, Palette::INK, Engine::TextAnchor::MiddleLeft}, "フレンドコイン");
    view->_friendPointNumText = Label(*friends, "Num", TopRight({-46.0f, -46.0f}, {90.0f, 28.0f}), number);
    view->_friendPointInfoView = friends;
    auto* ticket = Rect(*box, "TicketInfo", Stretch());
    view->_ticketIconImage =
        Picture(*ticket, "Icon", TopLeft({32.0f, -32.0f}, {48.0f, 48.0f}), Palette::MIST);
    Label(*ticket, "Label", TopLeft({110.0f, -16.0f}, {100.0f, 28.0f}), caption, "所持チケット");
    view->_ticketNumText = Label(*ticket, "Num", TopRight({-30.0f, -46.0f}, {60.0f, 28.0f}), number);
    view->_ticketInfoView = ticket;
    // Leaves the diamond group as the one visible at the start; the other two would otherwise be
    // drawn on top of it.
    ticket->SetActive(false);
    friends->SetActive(false);
    return view;
}

// The holder carries GachaExecuteButton, while the pressable ButtonBase is on the face inside it.
// The balloons and the step badge hang on the holder, so they are siblings of the face and not
// part of it.
GachaExecuteButton* BuildDrawButton(GameObject& root) {
    auto* holder =
        Box(root, "GachaExecuteButtonTemplate", BottomLeft({0.0f, 0.0f}, DRAW_BUTTON), Palette::CLEAR);
    auto* button = holder->AddComponent<GachaExecuteButton>();
    auto* face = Box(*holder, "Button", Stretch(), Palette::PINK);
    auto* price = Label(*face, "Price", Stretch({-80.0f, -8.0f}), {Size::LARGE, Palette::WHITE});
    button->_button = face->AddComponent<ButtonBase>();
    button->_button->styledTextObject = price;
    button->_currencyIconImage = Picture(*button->_button->GetGameObject(), "CurrencyIcon",
                                         BottomLeft({34.0f, 42.0f}, {36.0f, 36.0f}), Palette::WHITE);
    // All three balloons get the same place and size, so two shown together would cover each
    // other.
    button->_gachaDescriptionView =
        Balloon(*holder, "Description", 70.0f, Palette::WHITE, button->_gachaDescriptionText);
    button->_ticketPossessionNumView =
        Balloon(*holder, "TicketPossession", 70.0f, Palette::PALE, button->_ticketPossessionNumText);
    button->_limitedGachaInfoView =
        Balloon(*holder, "LimitedInfo", 70.0f, Palette::SALE_YELLOW, button->_limitedGachaInfoText);
    auto* step = Box(*holder, "NextStep", BottomLeft({40.0f, 14.0f}, {72.0f, 24.0f}), Palette::GOLD);
    button->_nextStepNumText = Label(*step, "Text", WHOLE, {Size::TINY, Palette::WHITE});
    step->SetActive(false);
    button->_nextStepNumView = step;
    using Type = GachaExecuteButton::BackgroundImageTypes;
    // Pairs each background type with a flat sprite. NONE and NORMAL_1 look alike but keep
    // separate sprite names.
    button->_backgroundImageDefines = {
        {Type::NONE, FlatSprite(Palette::PINK, "gacha_button_none")},
        {Type::NORMAL_1, FlatSprite(Palette::PINK, "gacha_button_normal_1")},
        {Type::NORMAL_10, FlatSprite(Palette::ORANGE, "gacha_button_normal_10")},
        {Type::PAID_1, FlatSprite(Palette::LILAC, "gacha_button_paid_1")},
        {Type::PAID_10, FlatSprite(Palette::ALERT, "gacha_button_paid_10")}};
    // Only these three currencies have an entry; a ticket has none here. BuildConfirmBody repeats
    // the same list for its own icon, so a new currency icon belongs in both.
    button->_currencyIconDefines = {
        {CurrencyTypes::PAID_DIA, FlatSprite(Palette::DIAMOND_BLUE, "icon_paid_dia")},
        {CurrencyTypes::BOTH_DIA, FlatSprite(Palette::DIAMOND_BLUE, "icon_dia")},
        {CurrencyTypes::FRIEND_POINT, FlatSprite(Palette::GOLD, "icon_friend_point")}};
    // Hides the pattern, which would otherwise show up in the corner of the page.
    holder->SetActive(false);
    return button;
}

GachaConfirmPopup* BuildConfirmBody(GameObject& root) {
    auto* body = Box(root, "GachaConfirmPopup", Centre({0.0f, 0.0f}, {760.0f, 250.0f}), Palette::CLEAR);
    auto* view = body->AddComponent<GachaConfirmPopup>();
    view->_confirmText =
        Label(*body, "ConfirmText", Centre({0.0f, 95.0f}, {740.0f, 40.0f}), {Size::LINE, Palette::INK});
    // Reads from left to right as icon, name, current amount, arrow, amount after the draw, and
    // difference. Offsets count from the middle of the 700 wide line: the difference, 100 wide and
    // centred at 300, ends at 350, exactly the line's right edge, so there is no room to widen it.
    auto* line = Box(*body, "CurrencyLine", Centre({0.0f, 30.0f}, {700.0f, 60.0f}), Palette::PALE);
    view->_currencyLabelIconImage =
        Picture(*line, "CurrencyIcon", Centre({-320.0f, 0.0f}, {40.0f, 40.0f}), Palette::DIAMOND_BLUE);
    view->_currencyLabelText = Label(*line, "CurrencyLabel", Centre({-200.0f, 0.0f}, {180.0f, 40.0f}),
                                     {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft});
    view->_currentCurrencyNumText = Label(*line, "Current", Centre({0.0f, 0.0f}, {120.0f, 40.0f}),
                                          {Size::NUMBER, Palette::INK, Engine::TextAnchor::MiddleRight});
    Label(*line, "Arrow", Centre({90.0f, 0.0f}, {50.0f, 40.0f}), {Size::NUMBER, Palette::INK}, "→");
    view->_afterPullingCurrencyNumText =
        Label(*line, "After", Centre({190.0f, 0.0f}, {130.0f, 40.0f}),
              {Size::NUMBER, Palette::PINK, Engine::TextAnchor::MiddleRight});
    view->_differenceCurrencyNumText =
        Label(*line, "Difference", Centre({300.0f, 0.0f}, {100.0f, 40.0f}), {Size::CAPTION, Palette::HINT});
    view->_alertText =
        Label(*body, "AlertText", Centre({0.0f, -35.0f}, {700.0f, 36.0f}), {Size::BODY, Palette::ALERT});
    // A button with a clear face, so only its pink text shows and it looks like a link.
    auto* link = Button(*body, "RowAttention", Centre({0.0f, -95.0f}, {360.0f, 36.0f}), Palette::CLEAR,
                        "資金決済法に基づく表示", {Size::SMALL, Palette::PINK});
    // The click goes to a method of the view, which sits on the link's own parent, so button and
    // target are destroyed together.
    PageKit::Bind(link, *view, &GachaConfirmPopup::ShowRowAttentionPopup);
    view->CurrencyIconDefines = {
        {CurrencyTypes::PAID_DIA, FlatSprite(Palette::DIAMOND_BLUE, "icon_paid_dia")},
        {CurrencyTypes::BOTH_DIA, FlatSprite(Palette::DIAMOND_BLUE, "icon_dia")},
        {CurrencyTypes::FRIEND_POINT, FlatSprite(Palette::GOLD, "icon_friend_point")}};
    body->SetActive(false);
    return view;
}

// The friend result's animator: "isOnce" or "isMulti" plays a short reveal that reports its end.
std::shared_ptr<Engine::AnimatorController> FriendAnimator() {
    using Engine::AnimatorConditionMode;
    // Made anew on each call, so no two panels share a controller.
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "GachaFriendPopup";
    controller->AddParameter(GachaFriendPopup::ONCE_TRIGGER,
                             Engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter(GachaFriendPopup::MULTI_TRIGGER,
                             Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base");
    // The resting state has no track and no event: the icons stay as they are until one of the
    // triggers is set.
    layer.AddState("Idle", 1.0f, true);
    // Both reveals are built alike and differ only in name, trigger and length, 0.5 against 1.0.
    // The times inside run from 0 to 1 for both, as shares of the state's length: the icons grow
    // from 0.6 to full size, the end event fires at 1, and the state moves on to "Shown".
    for (const auto& [state, trigger, length] :
         {std::tuple{"Once", GachaFriendPopup::ONCE_TRIGGER, 0.5f},
          std::tuple{"Multi", GachaFriendPopup::MULTI_TRIGGER, 1.0f}}) {
        // "Icons" has to match the name of the grid object that BuildFriendCanvas creates below
        // the animator's panel; after a rename of only one of them the track finds nothing to
        // scale.
        layer.AddState(state, length)
            .AddTrack(Engine::AnimationTrack::Scale("Icons",
                                                    {{0.0f, {0.6f, 0.6f, 1.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}}}))
            .AddEvent(1.0f, AnimationController::END_EVENT)
            .AddTransition("Shown")
            .ExitTime(1.0f);
        // An any-state transition also applies to the state it leads to. Without this setting, a
        // trigger set again during the reveal would restart it from the beginning.
        layer.AddAnyStateTransition(state).When(AnimatorConditionMode::If, trigger).canTransitionToSelf =
            false;
    }
    // Holds the finished picture after a reveal. The transitions in the loop refer to it by name,
    // so the spelling must stay the same in both places.
    layer.AddState("Shown", 1.0f, true);
    layer.defaultState = "Idle";
    return controller;
}

// Sets two fields of the page, the dimming canvas and the popup pattern inside it, and so takes
// the page instead of returning one component. Both objects end up inactive, and the popup is seen
// only when its canvas is active too.
void BuildFriendCanvas(GameObject& root, GachaTopScene& page) {
    auto* canvas = Box(root, "GachaFriendCanvas", Stretch(), Palette::DIM);
    page._gachaFriendCanvas = canvas;
    auto* panel =
        Box(*canvas, "GachaFriendPopup", Centre({0.0f, -2.0f}, {880.0f, 446.0f}), Palette::POPUP_FRAME);
    auto* popup = panel->AddComponent<GachaFriendPopup>();
    Label(*panel, "Title", TopLeft({440.0f, -30.0f}, {840.0f, 40.0f}), {Size::LARGE, Palette::PINK},
          "ガチャ結果");
    auto* icons = Box(*panel, "Icons", Centre({0.0f, 20.0f}, {820.0f, 260.0f}), Palette::CLEAR);
    // Cells of 120 with gaps of 16 and 12: six in a row take 6 * 120 + 5 * 16 = 800 of the 820
    // width, so ten slots make two rows, 252 of the 260 height. More than twelve slots would need
    // a third row and overflow.
    Grid(*icons, {120.0f, 120.0f}, {16.0f, 12.0f});
    // The icon template must exist before it is instantiated below. The check avoids a second
    // registration, and BuildTicketBody makes the same check, so the two helpers do not depend on
    // their order.
    if (!Engine::Templates::Contains(Icon::TEMPLATE)) Icon::RegisterTemplate();
    for (int i = 0; i < FRIEND_SLOTS; ++i) {
        auto* slot =
            Box(*icons, "Slot" + std::to_string(i), Centre({0.0f, 0.0f}, {120.0f, 120.0f}), Palette::CLEAR);
        auto* icon = Engine::InstantiateAs<Icon>(Icon::TEMPLATE, slot->GetTransform());
        // A failed instantiation leaves an empty slot and adds nothing to iconList. The list can
        // therefore be shorter than FRIEND_SLOTS; go by its size, not by the constant.
        if (!icon) continue;
        // Shrinks or enlarges the icon from its own size to the slot's 120. If Icon::SIZE were
        // 240, the factor would be 0.5.
        icon->GetTransform()->SetLocalScale({120.0f / Icon::SIZE, 120.0f / Icon::SIZE, 1.0f});
        icon->GetGameObject()->SetActive(false);
        popup->iconList.emplace_back(icon);
    }
    popup->_alertText = Label(*panel, "AlertText", BottomCentre({0.0f, 92.0f}, {840.0f, 28.0f}),
                              {Size::SMALL, Palette::HINT}, "獲得したカードはカード一覧で確認できます");
    popup->_okButton =
        Button(*panel, "OkButton", BottomCentre({0.0f, 44.0f}, {200.0f, 56.0f}), Palette::PINK, "OK");
    // The animator belongs on the panel because its track looks for "Icons" among the panel's
    // children.
    panel->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(FriendAnimator());
    popup->_animationController = panel->AddComponent<AnimationController>();
    panel->SetActive(false);
    page._gachaFriendPopupTemplate = popup;
    canvas->SetActive(false);
}

// A vertical scrolling list over the body; its content is the returned column.
// A clipped list over the body; its rows are stacked from the top by the body's code.
GameObject* ScrollList(GameObject& body, Vector2 size) {
    auto* view = Box(body, "View", Centre({0.0f, 0.0f}, size), Palette::CLEAR);
    // Rows that reach past `size` are cut at its edge instead of running over the popup's frame.
    view->AddComponent<Engine::RectMask2D>();
    return view;
}

constexpr Vector2 BODY{1000.0f, 330.0f};
// The cell widths passed to OddsLine have to add up to this: 450 + 450 for a rarity line, 100 + 80
// + 560 + 160 for a card line. A smaller sum leaves a blank strip on the right, a larger one runs
// over the edge.
constexpr float LINE_WIDTH = 900.0f;
constexpr float LINE_HEIGHT = 34.0f;

// Builds one table row with two children per column: a background named after the column plus
// "Cell", and a label with the plain column name. Code that fills the row finds the label by that
// plain name. The row is returned inactive, as a pattern.
GameObject* OddsLine(GameObject& body, const std::string& name,
                     const std::vector<std::pair<const char*, float>>& cells) {
    auto* line = Box(body, name, Centre({0.0f, 0.0f}, {LINE_WIDTH, LINE_HEIGHT}), Palette::WHITE);
    float x = 0.0f;
    for (const auto& [cell, width] : cells) {
        // `x` is the left edge of the column, and the place needs its centre. For "Attribute", 80
        // wide after a 100 wide "Rarity", x is 100 and the centre 140. Taking 2 off the width and
        // height leaves a thin line between neighbouring cells.
        const Place place =
            TopLeft({x + width / 2.0f, -LINE_HEIGHT / 2.0f}, {width - 2.0f, LINE_HEIGHT - 2.0f});
        // The cell's picture takes no pointer input, so a press or drag over it can reach what
        // lies behind.
        Box(*line, std::string(cell) + "Cell", place, Palette::WHITE)
            ->GetComponent<Engine::Image>()
            ->raycastTarget = false;
        Label(*line, cell, place, {Size::SMALL, Palette::INK});
        x += width;
    }
    line->SetActive(false);
    return line;
}

// Prepares four patterns, a section and a line each for rarities and for cards, and hands them to
// the view with the parent that the finished rows go under. The patterns hang under the body,
// beside that list.
GachaRatePopup* BuildRateBody(GameObject& root) {
    auto* body = Box(root, "GachaRatePopup", Centre({0.0f, 0.0f}, BODY), Palette::CLEAR);
    auto* view = body->AddComponent<GachaRatePopup>();
    view->oddsParent = ScrollList(*body, BODY)->GetTransform();

    // The section and its "Layout" have height 0 because they hold no rows yet; only the header
    // has a height of its own.
    auto* rarity = Rect(*body, "RaritySection", Centre({0.0f, 0.0f}, {LINE_WIDTH, 0.0f}));
    auto* header = Box(*rarity, "Header", Centre({0.0f, 0.0f}, {LINE_WIDTH, 40.0f}), Palette::PALE);
    Label(*header, "TitleText", WHOLE, {Size::BODY, Palette::PINK, Engine::TextAnchor::MiddleLeft});
    Rect(*rarity, "Layout", Centre({0.0f, 0.0f}, {LINE_WIDTH, 0.0f}));
    rarity->SetActive(false);
    view->_raritySectionTemplate = rarity;
    view->_rarityLineTemplate = OddsLine(*body, "RarityLine", {{"Rarity", 450.0f}, {"Rate", 450.0f}});

    auto* cards = Rect(*body, "CardSection", Centre({0.0f, 0.0f}, {LINE_WIDTH, 0.0f}));
    Button(*cards, "Button", Centre({0.0f, 0.0f}, {LINE_WIDTH, 40.0f}), Palette::LILAC, "",
           {Size::BODY, Palette::WHITE});
    // The column headings of the card section. Unlike the other lines this one is a fixed part of
    // its section and not a pattern.
    auto* top = OddsLine(*cards, "LineT",
                         {{"Rarity", 100.0f}, {"Attribute", 80.0f}, {"Name", 560.0f}, {"Rate", 160.0f}});
    // The first value is the child's name, the second the caption to show. Find("Name") gets the
    // label, since the background is called "NameCell". A child that is not found is skipped and
    // its heading stays as it was.
    for (const auto& [cell, text] :
         {std::pair{"Rarity", "レア度"}, {"Attribute", "属性"}, {"Name", "名前"}, {"Rate", "提供割合"}})
        if (auto* found = top->GetTransform()->Find(cell))
            if (auto* label = found->GetGameObject()->GetComponent<Engine::Text>()) label->SetText(text);
    // OddsLine returns its row switched off, so the headings are turned on again here. They still
    // stay hidden until the section around them is shown.
    top->SetActive(true);
    Rect(*cards, "Layout", Centre({0.0f, 0.0f}, {LINE_WIDTH, 0.0f}));
    cards->SetActive(false);
    view->_cardSectionTemplate = cards;
    // Uses the same four widths as the headings above, which keeps the columns aligned; change
    // both lists together.
    auto* line = OddsLine(*body, "CardLine",
                          {{"Rarity", 100.0f}, {"Attribute", 80.0f}, {"Name", 560.0f}, {"Rate", 160.0f}});
    // Lies inside the "Rarity" column: centred at 40 and 70 wide, it covers 5 to 75 of that
    // column's 100. The height 17 is half of LINE_HEIGHT.
    auto* mark = Box(*line, "Pickup", BottomLeft({40.0f, 17.0f}, {70.0f, 22.0f}), Palette::ALERT);
    Label(*mark, "Text", WHOLE, {Size::TINY, Palette::WHITE}, "PICK UP");
    view->_cardLineTemplate = line;
    view->whiteCellSprite = FlatSprite(Palette::WHITE, "gacha_rate_cell_white");
    view->grayCellSprite = FlatSprite(Palette::MIST, "gacha_rate_cell_gray");
    body->SetActive(false);
    return view;
}

// Cards are placed in a row with gaps of 24. Four cards take 4 * 200 + 3 * 24 = 872 of the 1000
// wide body, while five would need 1096.
GachaPickupPopup* BuildPickupBody(GameObject& root) {
    auto* body = Box(root, "GachaPickupPopup", Centre({0.0f, 0.0f}, BODY), Palette::CLEAR);
    auto* view = body->AddComponent<GachaPickupPopup>();
    auto* area = Rect(*body, "ContentArea", Stretch());
    Row(*area, 24.0f);
    view->_contentArea = area->GetTransform();
    auto* card = Box(*body, "PickupCard", Centre({0.0f, 0.0f}, {200.0f, 281.0f}), Palette::MIST);
    auto* pickup = card->AddComponent<GachaPickupCard>();
    // Placed on the card object itself, so the whole card reacts to a press.
    pickup->_button = card->AddComponent<ButtonBase>();
    card->SetActive(false);
    view->_cardTemplate = pickup;
    body->SetActive(false);
    return view;
}

// Builds two alternative views over the same body, the ticket list and a notice for having none.
// The list starts active and the notice inactive, so code that shows one has to hide the other.
GachaTicketPopup* BuildTicketBody(GameObject& root) {
    auto* body = Box(root, "GachaTicketPopup", Centre({0.0f, 0.0f}, {860.0f, 260.0f}), Palette::CLEAR);
    auto* view = body->AddComponent<GachaTicketPopup>();
    if (!Engine::Templates::Contains(Icon::TEMPLATE)) Icon::RegisterTemplate();
    // Returns the frame and the icon in it. The icon is null when instantiation fails; the frame
    // exists either way, so only the icon needs a null check.
    auto icon = [](GameObject& parent, Vector2 at) {
        auto* frame = Rect(parent, "IconFrame", BottomLeft(at, {80.0f, 80.0f}));
        auto* made = Engine::InstantiateAs<Icon>(Icon::TEMPLATE, frame->GetTransform());
        if (made) made->GetTransform()->SetLocalScale({80.0f / Icon::SIZE, 80.0f / Icon::SIZE, 1.0f});
        return std::pair{frame, made};
    };
    auto* list = Rect(*body, "TicketList", Stretch());
    view->_ticketList = list;
    view->_contentArea = ScrollList(*list, {860.0f, 260.0f})->GetTransform();
    // The row pattern hangs beside the list, not in it. At 96 high, two rows fit whole into the
    // 260 high list and a third is cut off.
    auto* cell = Box(*body, "TicketCell", Centre({0.0f, 0.0f}, {820.0f, 96.0f}), Palette::PALE);
    auto* row = cell->AddComponent<GachaTicketPopupCell>();
    auto [frame, made] = icon(*cell, {56.0f, 48.0f});
    row->_iconFrame = frame->GetTransform();
    row->_icon = made;
    // The columns follow one another across the 820 wide row: icon 16 to 96, name 120 to 480,
    // caption 500 to 620, remaining time 620 to 800. Widening one means moving those after it.
    row->_nameText = Label(*cell, "Name", BottomLeft({300.0f, 48.0f}, {360.0f, 40.0f}),
                           {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft});
    row->_expirationLabelText = Label(*cell, "ExpirationLabel", BottomLeft({560.0f, 48.0f}, {120.0f, 40.0f}),
                                      {Size::SMALL, Palette::HINT}, "残り");
    row->_expirationText =
        Label(*cell, "Expiration", BottomLeft({710.0f, 48.0f}, {180.0f, 40.0f}), {Size::BODY, Palette::PINK});
    cell->SetActive(false);
    view->_cellTemplate = row;
    auto* none = Rect(*body, "NoTicket", Stretch());
    view->_noTicket = none;
    // 430 is half of the body's 860, which centres the icon above the text.
    auto [noneFrame, noneIcon] = icon(*none, {430.0f, 170.0f});
    view->_iconFrame = noneFrame->GetTransform();
    view->_icon = noneIcon;
    view->text =
        Label(*none, "Text", BottomLeft({430.0f, 80.0f}, {800.0f, 40.0f}), {Size::BODY, Palette::INK});
    none->SetActive(false);
    body->SetActive(false);
    return view;
}

// One entry of the side button table. `field` is a pointer to member that says which reference of
// the scene receives the finished button, so a single loop can fill four different fields.
struct SideButton {
    const char* name;
    const char* label;
    float y;
    Engine::ObjectRef<ButtonBase> GachaTopScene::*field;
};

// The heights go down in steps of 64; with buttons 54 high that leaves a gap of 10. A further
// button would sit at 144 and needs its own field in the scene.
const SideButton SIDE_BUTTONS[] = {
    {"DetailButton", "ガチャ詳細", 400.0f, &GachaTopScene::_gachaDetailButton},
    {"TicketExpirationButton", "チケット期限", 336.0f, &GachaTopScene::_ticketExpirationDateButton},
    {"PurchaseLogButton", "購入履歴", 272.0f, &GachaTopScene::_diaPurchasedLogButton},
    {"TermsButton", "資金決済法", 208.0f, &GachaTopScene::_termsOfUseButton},
};

}  // namespace

// Expects a root without these parts and leaves it as the complete page. The order matters where
// one object is the parent of another: the view comes before the pictures, holdings and buttons
// inside it.
void BuildGachaTop(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    // Added before any of its references is set, so code that runs while the component is being
    // added cannot use them yet.
    auto* page = root.AddComponent<GachaTopScene>();
    // A child of the root and not of the gacha view, so it stays visible when the view is switched
    // off.
    page->_gachaBackgroundImage = Picture(root, "Background", Stretch(), Palette::PALE);
    page->_gachaSelectScroller = BuildCarousel(root);

    auto* view = Rect(root, "GachaView", Stretch());
    page->_gachaView = view;
    page->_gachaImage =
        Picture(*view, "KeyVisual", BottomLeft({580.0f, 400.0f}, {520.0f, 260.0f}), Palette::MIST);
    page->_gachaLogoImage =
        Picture(*view, "Logo", BottomLeft({420.0f, 505.0f}, {200.0f, 60.0f}), Palette::CLEAR);
    // Fits a logo into the 200 by 60 box without distortion: a 400 by 200 picture is drawn as 120
    // by 60.
    page->_gachaLogoImage->preserveAspect = true;
    auto* description =
        Box(*view, "Description", BottomLeft({580.0f, 252.0f}, {600.0f, 36.0f}), Palette::PANEL);
    page->_gachaDescriptionText = Label(*description, "Text", WHOLE, {Size::BODY, Palette::INK});
    auto* term = Box(*view, "TermLimit", BottomLeft({1040.0f, 466.0f}, {176.0f, 36.0f}), Palette::PANEL);
    Label(*term, "Label", BottomLeft({24.0f, 18.0f}, {44.0f, 30.0f}), {Size::TINY, Palette::HINT}, "期限");
    page->_termLimitText =
        Label(*term, "Text", BottomLeft({106.0f, 18.0f}, {130.0f, 30.0f}), {Size::SMALL, Palette::PINK});
    page->_termLimitView = term;
    page->_possessionCurrenciesView = BuildHoldings(*view);

    auto* area = Box(*view, "GachaExecuteButtonArea", BottomLeft({580.0f, 168.0f}, {700.0f, DRAW_BUTTON.y}),
                     Palette::CLEAR);
    Row(*area, 16.0f);
    page->_gachaExecuteButtonArea = area->GetTransform();
    // Built under the root on purpose: inside the area the pattern would be a child of the row
    // meant for the real buttons.
    page->_gachaExecuteButtonTemplate = BuildDrawButton(root);

    // `page->*entry.field` picks the scene's field named by the table entry and stores the new
    // button there; the member access binds first, so no parentheses are needed.
    for (const auto& entry : SIDE_BUTTONS)
        page->*entry.field = Button(*view, entry.name, BottomLeft({1040.0f, entry.y}, {176.0f, 54.0f}),
                                    Palette::LILAC, entry.label, {Size::CAPTION, Palette::WHITE});

    // Shares the page with the gacha view and starts hidden, so a freshly built page shows the
    // view and not this notice.
    auto* empty = Box(root, "NoGacha", Centre({60.0f, 0.0f}, {640.0f, 120.0f}), Palette::PANEL);
    Label(*empty, "Text", WHOLE, {Size::LINE, Palette::INK}, GachaTopScene::NO_GACHA_TEXT);
    empty->SetActive(false);
    page->_noGachaView = empty;

    page->_gachaConfirmPopup = BuildConfirmBody(root);
    page->_gachaRatePopup = BuildRateBody(root);
    page->_gachaPickupPopup = BuildPickupBody(root);
    page->_gachaTicketPopup = BuildTicketBody(root);
    BuildFriendCanvas(root, *page);
}

// Has to run before anything asks for the page under this template name.
void RegisterGachaTopTemplate() {
    Engine::Templates::Register(std::string(GACHA_TOP_TEMPLATE), BuildGachaTop);
}

}  // namespace Page::Gacha
