/*
 * Builds the object trees behind four named templates: the team editor page and its three popup
 * bodies. RegisterDeckTemplates hands the builders over by name. BuildDeck makes the page, and
 * nests two hidden prefabs in it: BuildTeamPage makes a list cell with five slots, which in turn
 * holds the card from BuildSlotCard. The builders lay out widgets and store them in the fields of
 * the components they add; no tap handler is attached here. The popups are linked to the page by
 * template name, not by object, so those names must match the registered ones.
 */
#include "pages/cards/DeckTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "pages/cards/CardItem.h"
#include "pages/cards/CardTemplateParts.h"
#include "pages/cards/DeckController.h"
#include "pages/cards/DeckItem.h"
#include "pages/cards/DeckTransitionStopper.h"
#include "pages/cards/RecommendedPopup.h"
#include "pages/cards/SelectLabelingPopup.h"
#include "pages/cards/TeamNamePopup.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"
#include "ui/Palette.h"
#include "ui/TabButton.h"
#include "ui/TemplateParts.h"

namespace Page::CardTop {
namespace {

using Engine::GameObject;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// Shared by the list and the team page inside it: the page is placed at half this height, -135, so
// both follow one change.
constexpr float PAGE_HEIGHT = 270.0f;
constexpr Engine::Vector2 SLOT_SIZE{136.0f, 230.0f};
constexpr int SLOTS = 5;
// The strip is laid out for exactly ten marks: 10 * 30 wide plus 9 gaps of 4 is 336, inside its
// 340.
constexpr int NUMBER_MARKS = 10;
// A world figure comes at 65 times its skeleton's size; the frame brings it to a slot's size.
constexpr float MARROW_FRAME_SCALE = 0.3f / 65.0f;

// The slot's card: its medium picture with the button, and a plate of three faces below.
CardItem* BuildSlotCard(GameObject& parent) {
    // Stretches over whatever parent it is given, so a copy placed in a holder takes that holder's
    // size.
    auto* root = Box(parent, "CardItem", Stretch(), Palette::MIST);
    // Relies on Box having added an Image; the picture keeps its proportions instead of being
    // pulled to the slot's shape.
    root->GetComponent<Engine::Image>()->preserveAspect = true;
    root->AddComponent<ButtonBase>();
    auto* cell = root->AddComponent<CardItem>();
    // Centred at 36 with a height of 72, so the plate covers the bottom 72 units of the slot.
    auto* plate = Box(*root, "Plate", BottomCentre({0.0f, 36.0f}, {SLOT_SIZE.x, 72.0f}), Palette::PANEL);
    // The order fixes the indices used below: 0 is Status, 1 Power, 2 Potential. Reordering the
    // names would put the labels on the wrong face.
    for (const char* variant : {"Status", "Power", "Potential"})
        cell->_viewList.emplace_back(Rect(*plate, variant, Stretch()));
    // A reference to the face object itself, not to the list entry, so it does not depend on where
    // the list keeps its elements.
    auto& status = *cell->_viewList[0].Get();
    cell->_nickName =
        Label(status, "NickName", TopLeft({68.0f, -12.0f}, {130.0f, 20.0f}), {Size::TINY, Palette::HINT});
    cell->_name =
        Label(status, "Name", TopLeft({68.0f, -34.0f}, {130.0f, 22.0f}), {Size::TINY, Palette::INK});
    cell->_level =
        Label(status, "Level", TopLeft({68.0f, -57.0f}, {130.0f, 24.0f}), {Size::CAPTION, Palette::PINK});
    cell->_lockList.emplace_back(
        Tag(*root, "Lock", TopLeft({30.0f, -14.0f}, {56.0f, 24.0f}), Palette::GOLD, "保護", Size::TINY));
    cell->_isDeck =
        Tag(*root, "IsDeck", TopRight({-34.0f, -14.0f}, {64.0f, 24.0f}), Palette::PINK, "編成中", Size::TINY);
    auto* talent = Tag(*root, "Talent", TopRight({-34.0f, -42.0f}, {64.0f, 24.0f}), Palette::WHITE,
                       "王子開花", Size::TINY);
    // Keeps the tag's background Image rather than the tag, so one of the sprites listed next can
    // be set on it.
    cell->_talent = talent->GetComponent<Engine::Image>();
    const Engine::Color talentLooks[] = {Palette::LILAC, Palette::ORANGE, Palette::GOLD, Palette::ALERT};
    // Entry 0 is talent_1 and entry 3 is talent_4, so a talent level is one more than its index.
    // The bound of 4 must match the number of colours above.
    for (int i = 0; i < 4; ++i)
        cell->_talentList.push_back(FlatSprite(talentLooks[i], "talent_" + std::to_string(i + 1)));
    cell->_ByeCount =
        Tag(*root, "ByeCount", Centre({0.0f, 0.0f}, {48.0f, 48.0f}), Palette::PINK, "", Size::LARGE);
    // The clear box is the switch: turning it on or off shows or hides the strip and its text
    // together.
    auto* check = Box(*root, "IsCheck", Stretch(), Palette::CLEAR);
    Box(*check, "Image", Centre({0.0f, 0.0f}, {SLOT_SIZE.x, 60.0f}), Palette::LOCKED);
    Label(*check, "Text", Centre({0.0f, 0.0f}, {SLOT_SIZE.x, 60.0f}), {Size::TINY, Palette::WHITE});
    check->SetActive(false);
    cell->_isCheck = check;
    // The figure stands on the frame's point, over the picture; the list's mask clips it.
    auto* figure = Rect(*root, "MarrowFrame", BottomLeft({100.0f, 74.0f}, {10.0f, 10.0f}));
    // About 0.0046 on x and y. The scale sits on the frame, so a figure placed under it needs no
    // scaling of its own. The frame's centre at height 74 is just above the plate, whose top is at
    // 72.
    figure->GetTransform()->SetLocalScale({MARROW_FRAME_SCALE, MARROW_FRAME_SCALE, 1.0f});
    cell->_MarrowFrame = figure->GetTransform();
    auto& power = *cell->_viewList[1].Get();
    // One row of the Power face; the member pointer says which CardItem field receives the label
    // made for it.
    struct Stat {
        const char* name;
        Engine::ObjectRef<Engine::Text> CardItem::*field;
        Engine::Color colour;
        float y;
    };
    // The rows step down by 18, the label height, so they touch without overlapping; a fourth at
    // -66 would run below the 72-high plate.
    const Stat stats[] = {{"Mental", &CardItem::_mental, Palette::GOLD, -12.0f},
                          {"Beauty", &CardItem::_beauty, Palette::PINK, -30.0f},
                          {"Vital", &CardItem::_vital, Palette::BP_BLUE, -48.0f}};
    for (const auto& stat : stats)
        cell->*stat.field =
            Label(power, stat.name, TopLeft({68.0f, stat.y}, {130.0f, 18.0f}), {Size::TINY, stat.colour});
    auto& potential = *cell->_viewList[2].Get();
    cell->_potentialRate = Label(potential, "PotentialRate", Stretch(), {Size::CAPTION, Palette::PINK});
    // Added after the root's other children, so as the last sibling it is drawn over the picture,
    // the tags and the figure.
    cell->_CardMask = Box(*root, "CardMask", Stretch(), Palette::VEIL);
    cell->_CardMask->SetActive(false);
    // The card is a pattern to copy, so it stays hidden itself.
    root->SetActive(false);
    return cell;
}

// One team: five holders in a row, the leader first; the masks over it.
DeckItem* BuildTeamPage(GameObject& parent) {
    // Half of 775 and half of the height place the page's centre, which makes it fill its parent
    // from the top left corner.
    auto* root = Rect(parent, "DeckItem", TopLeft({387.5f, -PAGE_HEIGHT / 2.0f}, {775.0f, PAGE_HEIGHT}));
    auto* item = root->AddComponent<DeckItem>();
    // The scroller tells kinds of cell apart by this identifier when it reuses them, so it has to
    // be set on the prefab.
    item->cellIdentifier = "deck";
    const float step = 775.0f / SLOTS;
    for (int i = 0; i < SLOTS; ++i) {
        // The half step centres a slot in its share of the width. With a step of 155 the centres
        // are 77.5, 232.5, 387.5, 542.5 and 697.5, and slots 136 wide leave gaps of 19.
        const float x = step * (static_cast<float>(i) + 0.5f);
        auto* holder = Button(*root, "Slot" + std::to_string(i + 1), BottomLeft({x, 140.0f}, SLOT_SIZE),
                              Palette::VEIL, "＋", {Size::LARGE, Palette::HINT});
        // Pushed in slot order, so index 0 is the leader's holder; the leader plate and frame
        // below are placed over that same slot by step / 2.
        item->holders.emplace_back(holder);
    }
    auto* leader =
        Box(*root, "mainCardImage", BottomLeft({step / 2.0f, 262.0f}, {110.0f, 22.0f}), Palette::GOLD);
    Label(*leader, "Label", Stretch(), {Size::TINY, Palette::WHITE}, "リーダー");
    leader->SetActive(false);
    item->mainCardImage = leader;
    auto* frame =
        Box(*root, "mainCardMask",
            BottomLeft({step / 2.0f, 140.0f}, {SLOT_SIZE.x + 8.0f, SLOT_SIZE.y + 8.0f}), Palette::CLEAR);
    // The frame overhangs the first slot by 4 units on each side and lies over its button; without
    // this it would catch the taps meant for the slot.
    frame->GetComponent<Engine::Image>()->raycastTarget = false;
    frame->SetActive(false);
    item->mainCardMask = frame;
    // Stretched over the whole page, with a message that a team in practice cannot be edited;
    // hidden until it is switched on.
    auto* mask = Box(*root, "questDeckMask", Stretch(), Palette::DIM);
    Label(*mask, "Label", Stretch(), {Size::LINE, Palette::WHITE}, "練習中のチームは編集できません");
    mask->SetActive(false);
    item->questDeckMask = mask;
    // Made under the page, so the pattern card goes along with each copy of the page.
    item->cardObj = BuildSlotCard(*root);
    root->SetActive(false);
    return item;
}

// One button of the editor page, with the DeckController field that will refer to it.
struct PageButton {
    const char* name;
    const char* label;
    Place place;
    Engine::Color colour;
    Engine::ObjectRef<ButtonBase> DeckController::*field;
};

// A button added here is built and stored by the loop in BuildDeck; it needs a field of the
// matching type in DeckController.
const PageButton PAGE_BUTTONS[] = {
    {"TeamEdit", "名前変更", TopLeft({575.0f, -178.0f}, {120.0f, 38.0f}), Palette::LILAC,
     &DeckController::TeamEdit},
    {"PrvButton", "◀", BottomLeft({58.0f, 320.0f}, {64.0f, 120.0f}), Palette::PINK,
     &DeckController::PrvButton},
    {"FwdButton", "▶", BottomRight({-58.0f, 320.0f}, {64.0f, 120.0f}), Palette::PINK,
     &DeckController::FwdButton},
    {"ViewChangeButton", "表示切替", BottomLeft({250.0f, 140.0f}, {170.0f, 48.0f}), Palette::LILAC,
     &DeckController::ViewChangeButton},
    {"SkillButton", "練習特技", BottomLeft({440.0f, 140.0f}, {170.0f, 48.0f}), Palette::LILAC,
     &DeckController::SkillButton},
    {"FavoriteButton", "おまかせ編成", BottomLeft({660.0f, 140.0f}, {220.0f, 48.0f}), Palette::ORANGE,
     &DeckController::FavoriteButton},
    {"TeamSaveButton", "チーム保存", BottomLeft({880.0f, 140.0f}, {180.0f, 48.0f}), Palette::PINK,
     &DeckController::TeamSaveButton},
};

void BuildDeck(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<DeckController>();
    // Its `ask` callback is left unset here. Until one is assigned, a held page change is marked
    // as held but no question is raised.
    root.AddComponent<DeckTransitionStopper>();

    auto* tabs = Rect(root, "TabArea", TopLeft({250.0f, -120.0f}, {470.0f, 50.0f}));
    Row(*tabs, 8.0f);
    page->tabButtonArea = tabs->GetTransform();
    // Built under the page root, not in the tab row, so the pattern takes no place among the real
    // tabs.
    page->tabButtonPrefab = BuildTab(root);

    // Which team of the kind: ten marks over a strip of empty ones.
    auto* empty = Rect(root, "DeckNoEmptyImage", TopRight({-200.0f, -120.0f}, {340.0f, 30.0f}));
    Row(*empty, 4.0f);
    for (int i = 0; i < NUMBER_MARKS; ++i)
        Box(*empty, "Empty" + std::to_string(i + 1), Centre({0.0f, 0.0f}, {30.0f, 30.0f}),
            Palette::DOT_EMPTY);
    page->DeckNoEmptyImage = empty;
    auto* full = Rect(root, "DeckNoFullImage", TopRight({-200.0f, -120.0f}, {340.0f, 30.0f}));
    for (int i = 0; i < NUMBER_MARKS; ++i) {
        // Runs from -153 for the first mark to 153 for the tenth; the step of 34 equals the empty
        // strip's width of 30 plus its gap of 4, so both strips line up. Fixed positions keep a
        // mark in place while its neighbours are hidden.
        const float x = -153.0f + 34.0f * static_cast<float>(i);
        auto* mark =
            Box(*full, "No" + std::to_string(i + 1), Centre({x, 0.0f}, {30.0f, 30.0f}), Palette::PINK);
        Label(*mark, "Label", Stretch(), {Size::SMALL, Palette::WHITE}, std::to_string(i + 1));
        // With the marks hidden, the empty strip made before at the same place shows through.
        mark->SetActive(false);
        page->deckNoImgList.emplace_back(mark);
    }
    page->DeckNoFullImage = full;

    auto* caption =
        Box(root, "TeamNameLabelPlate", TopLeft({110.0f, -178.0f}, {150.0f, 38.0f}), Palette::PINK);
    page->TeamNameLabel = Label(*caption, "TeamNameLabel", Stretch(), {Size::BODY, Palette::WHITE});
    auto* plate = Box(root, "TeamNamePlate", TopLeft({350.0f, -178.0f}, {300.0f, 38.0f}), Palette::WHITE);
    page->TeamNameText = Label(*plate, "TeamNameText", Stretch({-16.0f, 0.0f}),
                               {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft});
    auto* label = Box(root, "LabelingImage", TopLeft({685.0f, -178.0f}, {80.0f, 38.0f}), Palette::MIST);
    label->AddComponent<ButtonBase>();
    page->LabelingImage = label->GetComponent<Engine::Image>();
    // The index is the label number. The labelling popup names its toggles 1 to 3, so entry 0 has
    // no toggle there.
    page->LabelingSpriteList = {FlatSprite(Palette::MIST, "label_0"), FlatSprite(Palette::GOLD, "label_1"),
                                FlatSprite(Palette::PINK, "label_2"),
                                FlatSprite(Palette::BP_BLUE, "label_3")};
    Label(*label, "Label", Stretch(), {Size::SMALL, Palette::INK_DARK}, "ラベル");
    page->PwDetailPoint = Label(root, "PwDetailPoint", TopRight({-250.0f, -178.0f}, {460.0f, 38.0f}),
                                {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleRight});

    // Writes through the member pointer, so each table row fills its own controller field.
    for (const auto& entry : PAGE_BUTTONS)
        page->*entry.field =
            Button(root, entry.name, entry.place, entry.colour, entry.label, {Size::BUTTON, Palette::WHITE});

    auto* list = Box(root, "Scroller", BottomLeft({568.0f, 320.0f}, {775.0f, PAGE_HEIGHT}), Palette::VEIL);
    // Clips whatever leaves the list's area, such as the neighbouring pages while scrolling.
    list->AddComponent<Engine::RectMask2D>();
    auto* scroller = list->AddComponent<Platform::Scroller::Scroller>();
    scroller->scrollDirection = Platform::Scroller::ScrollDirection::Horizontal;
    // A page is as wide as the list, 775, so a snapped position shows exactly one team; with
    // looping the last team leads on to the first.
    scroller->snapping = true;
    scroller->loop = true;
    page->scroller = scroller;
    page->SDMask = list;
    page->cellViewPrefab = BuildTeamPage(root);
    // Stored as a name, so the popup body can be made when it is needed instead of living in the
    // page.
    page->TeamNamePopup = std::string(TEAM_NAME_TEMPLATE);
    page->RecommendedPopup = std::string(RECOMMENDED_TEMPLATE);
    page->LabelingPopup = std::string(LABELING_TEMPLATE);
}

void BuildTeamName(GameObject& body) {
    Root(body, {560.0f, 130.0f});
    auto* rename = body.AddComponent<TeamNamePopup>();
    Label(body, "Caption", TopLeft({280.0f, -24.0f}, {520.0f, 30.0f}), {Size::BODY, Palette::INK},
          "チーム名を入力してください（8文字まで）");
    rename->_userNameInput =
        TextField(body, "NameInput", {0.5f, 0.0f}, {0.0f, 45.0f}, {460.0f, 50.0f}, Size::LINE, "チーム名");
}

// A row of toggles in one group, the first on; the list holds them at their index.
void ToggleRow(GameObject& body, const std::string& name, float y, const char* const (&labels)[4],
               std::vector<Engine::ObjectRef<Engine::Toggle>>& list,
               Engine::ObjectRef<Engine::ToggleGroup>& group) {
    // Four toggles of 140 with three gaps of 10 take 590 of the 620 available.
    auto* row = Rect(body, name, TopLeft({330.0f, y}, {620.0f, 44.0f}));
    Row(*row, 10.0f);
    auto* toggles = row->AddComponent<Engine::ToggleGroup>();
    group = toggles;
    for (int i = 0; i < 4; ++i) {
        auto* toggle = LabelToggle(*row, name + std::to_string(i), Centre({0.0f, 0.0f}, {140.0f, 44.0f}),
                                   labels[i], Size::BODY);
        // Set silently and before joining the group, so a single toggle is on when the group forms
        // and no listener hears of it.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(toggles);
        list.emplace_back(toggle);
    }
}

void BuildRecommended(GameObject& body) {
    Root(body, {660.0f, 230.0f});
    auto* choice = body.AddComponent<RecommendedPopup>();
    Label(body, "AttributeCaption", TopLeft({330.0f, -20.0f}, {620.0f, 28.0f}), {Size::CAPTION, Palette::INK},
          "編成する属性");
    const char* const attributes[4] = {"すべて", "心属性", "美属性", "体属性"};
    // Each row gets its own group, so choosing an attribute leaves the chosen status alone.
    ToggleRow(body, "Attribute", -60.0f, attributes, choice->AttributeCheckList, choice->AttirbuteGroup);
    Label(body, "StatusCaption", TopLeft({330.0f, -110.0f}, {620.0f, 28.0f}), {Size::CAPTION, Palette::INK},
          "優先する能力");
    const char* const statuses[4] = {"総合力", "心が高い", "美が高い", "体が高い"};
    ToggleRow(body, "Status", -150.0f, statuses, choice->StatusCheckList, choice->StatusGroup);
}

void BuildLabeling(GameObject& body) {
    Root(body, {760.0f, 250.0f});
    auto* label = body.AddComponent<SelectLabelingPopup>();
    label->ContentText1 =
        Label(body, "ContentText1", TopLeft({380.0f, -30.0f}, {720.0f, 36.0f}), {Size::LINE, Palette::INK});
    auto* row = Rect(body, "SelectLabel", TopLeft({380.0f, -110.0f}, {520.0f, 60.0f}));
    Row(*row, 20.0f);
    // Built by hand because ToggleRow takes exactly four labels and names its toggles from 0,
    // while this row has three named from 1.
    auto* group = row->AddComponent<Engine::ToggleGroup>();
    label->SelectLabel = group;
    const char* names[] = {"心", "美", "体"};
    for (int i = 0; i < 3; ++i) {
        // The label is read from the toggle's name.
        auto* toggle = LabelToggle(*row, std::to_string(i + 1), Centre({0.0f, 0.0f}, {140.0f, 56.0f}),
                                   names[i], Size::LARGE);
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        // The index is one less than the name: entry 0 is the toggle named 1, for 心.
        label->SelectToggleList.emplace_back(toggle);
    }
    label->ContentText2 =
        Label(body, "ContentText2", TopLeft({380.0f, -190.0f}, {720.0f, 64.0f}), {Size::BODY, Palette::INK});
}

}  // namespace

// Has to run before one of these names is instantiated, since the names are the link to the
// builders.
void RegisterDeckTemplates() {
    Engine::Templates::Register(std::string(DECK_TEMPLATE), BuildDeck);
    Engine::Templates::Register(std::string(TEAM_NAME_TEMPLATE), BuildTeamName);
    Engine::Templates::Register(std::string(RECOMMENDED_TEMPLATE), BuildRecommended);
    Engine::Templates::Register(std::string(LABELING_TEMPLATE), BuildLabeling);
}

}  // namespace Page::CardTop
