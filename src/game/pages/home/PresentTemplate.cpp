/*
 * Builds three bodies in code: the present box, its history and its filter. Each builder sizes the
 * root it is given, adds the controlling component and stores the parts it makes in that
 * component's fields. The box and the history share BuildRow, which leaves one inactive row as
 * their rowTemplate. RegisterPresentTemplate files the builders under their template names, and
 * the box names the other two as its popups, so it can be built without building them.
 */
#include "pages/home/PresentTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/GridLayoutGroup.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "pages/home/PresentController.h"
#include "ui/ButtonBase.h"
#include "ui/TemplateParts.h"

namespace Page::PresentBox {
namespace {

using Engine::Color;
using Engine::GameObject;
using namespace TemplateParts;

constexpr Engine::Vector2 TOP_LEFT{0.0f, 1.0f};
const Color ROW{1.0f, 1.0f, 1.0f, 0.95f};
const Color GREY{0.55f, 0.5f, 0.55f, 1.0f};

// Makes one row, 980 wide to fit the 1000 wide lists, and fills the PresentItem's fields with its
// parts. The texts that depend on the present start empty, while the captions and the button text
// are set here.
PresentItem* BuildRow(GameObject& parent) {
    auto* row = Panel(parent, "PresentItem", TOP_LEFT, {0.0f, 0.0f}, {980.0f, 112.0f}, ROW)->GetGameObject();
    auto* item = row->AddComponent<PresentItem>();
    item->cellIdentifier = "present";
    Panel(*row, "Icon", {0.0f, 0.5f}, {64.0f, 0.0f}, {96.0f, 96.0f}, {0.85f, 0.8f, 0.9f, 1.0f});
    item->presentName =
        Label(*row, "Name", {130.0f, -14.0f}, {520.0f, 34.0f}, 24, INK, "", Engine::TextAnchor::MiddleLeft);
    // With anchors and pivot at the top left, {130, -14} places the label's own top left corner
    // 130 to the right of and 14 below the row's corner. Left at another anchor, the same numbers
    // would put it elsewhere.
    item->presentName->GetTransform()->AsRect()->SetAnchorMin(TOP_LEFT);
    item->presentName->GetTransform()->AsRect()->SetAnchorMax(TOP_LEFT);
    item->presentName->GetTransform()->AsRect()->SetPivot({0.0f, 1.0f});
    item->presentComment = Label(*row, "Comment", {130.0f, -50.0f}, {520.0f, 28.0f}, 18, GREY, "",
                                 Engine::TextAnchor::MiddleLeft);
    item->presentRecieveDayLabel = Label(*row, "RecieveDayLabel", {130.0f, -82.0f}, {110.0f, 24.0f}, 16, GREY,
                                         "獲得日時", Engine::TextAnchor::MiddleLeft);
    item->presentRecieveDay = Label(*row, "RecieveDay", {240.0f, -82.0f}, {200.0f, 24.0f}, 16, INK, "",
                                    Engine::TextAnchor::MiddleLeft);
    // This caption is kept as a game object, unlike the other texts, so it can be switched off as
    // a whole. That is also why it is missing from the loop below and gets its anchors separately.
    item->presentEndDayLabel = Label(*row, "EndDayLabel", {450.0f, -82.0f}, {110.0f, 24.0f}, 16, GREY,
                                     "受け取り期限", Engine::TextAnchor::MiddleLeft)
                                   ->GetGameObject();
    item->presentEndDay =
        Label(*row, "EndDay", {560.0f, -82.0f}, {200.0f, 24.0f}, 16, INK, "", Engine::TextAnchor::MiddleLeft);
    // The remaining texts take the same top left origin as the name, since their positions are
    // also written as offsets from the row's corner.
    for (auto* text : {item->presentComment.Get(), item->presentRecieveDayLabel.Get(),
                       item->presentRecieveDay.Get(), item->presentEndDay.Get()}) {
        auto* rt = text->GetTransform()->AsRect();
        rt->SetAnchorMin(TOP_LEFT);
        rt->SetAnchorMax(TOP_LEFT);
        rt->SetPivot({0.0f, 1.0f});
    }
    auto* endLabel = item->presentEndDayLabel->GetTransform()->AsRect();
    endLabel->SetAnchorMin(TOP_LEFT);
    endLabel->SetAnchorMax(TOP_LEFT);
    endLabel->SetPivot({0.0f, 1.0f});
    item->ReceiveButton = Button(*row, "ReceiveButton", {880.0f, 0.0f}, {150.0f, 64.0f}, PINK, "受け取る");
    auto* button = item->ReceiveButton->GetTransform()->AsRect();
    // Anchored to the middle of the left edge, so 880 counts from the row's left side and 0 keeps
    // the button at half height.
    button->SetAnchorMin({0.0f, 0.5f});
    button->SetAnchorMax({0.0f, 0.5f});
    // The row is a pattern to copy from, so it stays hidden itself.
    row->SetActive(false);
    return item;
}

// The history body: received presents in rows of 100, or a line saying there are none.
void BuildHistory(GameObject& body) {
    Root(body, {1040.0f, 400.0f});
    auto* history = body.AddComponent<PresentHistory>();
    auto* list =
        Panel(body, "Scroller", {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 380.0f}, {0.95f, 0.88f, 0.91f, 1.0f})
            ->GetGameObject();
    // Clips the rows to the panel's rectangle; without it, rows scrolled past the edge would be
    // drawn over the rest of the popup.
    list->AddComponent<Engine::RectMask2D>();
    history->scroller = list->AddComponent<Platform::Scroller::Scroller>();
    // The row hangs under the body, not under the scroller, so it is no part of the list's own
    // content.
    history->rowTemplate = BuildRow(body);
    history->nothingView =
        Label(body, "NothingView", {0.0f, 0.0f}, {800.0f, 60.0f}, 24, INK, "受け取り履歴はありません")
            ->GetGameObject();
    // Starts hidden, so the line does not show before it is known whether there is any history.
    history->nothingView->SetActive(false);
}

// A toggle with its label: pink while on.
Engine::Toggle* FilterToggle(GameObject& parent, const std::string& name, Engine::Vector2 position,
                             const std::string& label) {
    auto* box = Panel(parent, name, {0.5f, 0.5f}, position, {200.0f, 56.0f}, {0.8f, 0.76f, 0.8f, 1.0f});
    auto* toggle = box->GetGameObject()->AddComponent<Engine::Toggle>();
    // The toggle shows its `graphic` only while it is on. The pink panel covers the whole grey
    // box, and the label is made after it so that it is drawn on top.
    toggle->graphic = Panel(*box->GetGameObject(), "On", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 56.0f}, PINK);
    Label(*box->GetGameObject(), "Label", {0.0f, 0.0f}, {190.0f, 50.0f}, 20, Color::white(), label);
    return toggle;
}

// The filter body: the expiry row and the kind row (its pair toggles are added per kind table).
void BuildSort(GameObject& body) {
    Root(body, {900.0f, 300.0f});
    auto* sort = body.AddComponent<PresentSort>();
    // Expiry and kind each get a group of their own, so a choice in one leaves the other alone. As
    // a component is added per object, the expiry group sits on the body and the kind group on the
    // "Attribute" box.
    sort->Expire = body.AddComponent<Engine::ToggleGroup>();
    auto* kinds = Box(body, "Attribute", {0.5f, 0.5f}, {0.0f, -60.0f}, {880.0f, 140.0f});
    sort->Attribute = kinds->AddComponent<Engine::ToggleGroup>();
    Label(body, "ExpireCaption", {-360.0f, 90.0f}, {160.0f, 40.0f}, 22, INK, "期限");
    const char* expiry[] = {"すべて", "期限あり", "期限なし"};
    // The order fixes the index: 0 all, 1 with expiry, 2 without, as SortInfo::indexExpire counts
    // them. The toggles are 215 apart, at x -160, 55 and 270, which leaves 15 between boxes 200
    // wide.
    for (int i = 0; i < 3; ++i)
        sort->expireList.emplace_back(
            FilterToggle(body, "Expire" + std::to_string(i), {-160.0f + 215.0f * i, 90.0f}, expiry[i]));
    Label(body, "KindCaption", {-360.0f, 20.0f}, {160.0f, 40.0f}, 22, INK, "種類");
    auto* row = Box(*kinds, "Toggles", {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 130.0f});
    auto* grid = row->AddComponent<Engine::GridLayoutGroup>();
    // Four columns fit the 860 wide row (4 * 200 + 3 * 12 = 836), and two lines fit its height of
    // 130 (2 * 56 + 12 = 124), so there is room for eight toggles, "all" included.
    grid->cellSize = {200.0f, 56.0f};
    grid->spacing = {12.0f, 12.0f};
    sort->attribParent = row->GetTransform();
    // Must be the first entry: index 0 means all kinds, and the pairs count from 1.
    sort->attribList.emplace_back(FilterToggle(*row, "AttributeAll", {0.0f, 0.0f}, "すべて"));
    // The pattern for the pair toggles is a child of the body, not of the grid row, so it never
    // counts among the grid's toggles.
    auto* pair = FilterToggle(body, "AttributeTemplate", {0.0f, 0.0f}, "");
    pair->GetGameObject()->SetActive(false);
    sort->attribTemplate = pair;
}

}  // namespace

// The filter and order buttons get empty labels whose Text is kept in SortText and OrderText,
// because their captions follow the current choice. The history button's caption is fixed.
void BuildPresentBox(GameObject& root) {
    Root(root, {1040.0f, 400.0f});
    auto* box = root.AddComponent<PresentController>();
    box->SortButton = Button(root, "SortButton", {-400.0f, 170.0f}, {200.0f, 48.0f}, PALE, "");
    box->SortText =
        Label(*box->SortButton->GetGameObject(), "SortText", {0.0f, 0.0f}, {190.0f, 44.0f}, 20, INK);
    box->OrderButton = Button(root, "OrderButton", {-180.0f, 170.0f}, {200.0f, 48.0f}, PALE, "");
    box->OrderText =
        Label(*box->OrderButton->GetGameObject(), "OrderText", {0.0f, 0.0f}, {190.0f, 44.0f}, 20, INK);
    box->HistoryButton =
        Button(root, "HistoryButton", {420.0f, 170.0f}, {200.0f, 48.0f}, PINK, "受け取り履歴");

    auto* list =
        Panel(root, "Scroller", {0.5f, 0.5f}, {0.0f, -30.0f}, {1000.0f, 330.0f}, {0.95f, 0.88f, 0.91f, 1.0f})
            ->GetGameObject();
    list->AddComponent<Engine::RectMask2D>();
    box->scroller = list->AddComponent<Platform::Scroller::Scroller>();
    box->rowTemplate = BuildRow(root);
    box->NothingToPresentText = Label(root, "NothingToPresentText", {0.0f, -30.0f}, {800.0f, 60.0f}, 24, INK,
                                      "受け取れるプレゼントはありません")
                                    ->GetGameObject();
    // Hidden at first like the history's line, so that an empty list is not announced before the
    // presents are known.
    box->NothingToPresentText->SetActive(false);
    // These names must match the ones RegisterPresentTemplate registers, which is why both use the
    // same constants.
    box->HistoryPopup = std::string(HISTORY_TEMPLATE);
    box->SortPopup = std::string(SORT_TEMPLATE);
}

// Has to run before any of the three names is asked for; RegisterHome calls it.
void RegisterPresentTemplate() {
    Engine::Templates::Register(std::string(PRESENT_TEMPLATE), BuildPresentBox);
    Engine::Templates::Register(std::string(HISTORY_TEMPLATE), BuildHistory);
    Engine::Templates::Register(std::string(SORT_TEMPLATE), BuildSort);
}

}  // namespace Page::PresentBox
