/*
 * Builds the item page's object tree in code and wires the created parts into the controller's
 * references. The left side holds the masked scroller and the right side the detail labels, while
 * a hidden row serves as the pattern for the list. The builder is registered under the page's
 * template name.
 */
#include "pages/menu/ItemListTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "pages/menu/ItemContorller.h"
#include "ui/ButtonBase.h"
#include "ui/TemplateParts.h"
#include "ui/icon/Icon.h"

namespace Page::ItemList {
namespace {

using Engine::Color;
using Engine::GameObject;
using namespace TemplateParts;

constexpr Engine::Vector2 LEFT{0.0f, 0.5f};
const Color LIST{0.95f, 0.88f, 0.91f, 1.0f};
const Color DETAIL{1.0f, 1.0f, 1.0f, 0.95f};

// Makes the pattern row that GetCellView later passes to the scroller. The order of rowCellViews
// sets which entry each cell receives, so cells are added from left to right.
ItemView* BuildRow(GameObject& parent) {
    auto* row = Box(parent, "ItemView", {0.0f, 1.0f}, {0.0f, 0.0f}, {600.0f, 100.0f});
    auto* view = row->AddComponent<ItemView>();
    view->cellIdentifier = "items";
    for (int i = 0; i < NUMBER_OF_CELLS_PER_ROW; ++i) {
        // The x positions run from 60 to 532 in steps of 118, which leaves a gap of 22 between
        // cells 96 wide.
        auto* go =
            Box(*row, "ItemCell" + std::to_string(i + 1), LEFT, {60.0f + 118.0f * i, 0.0f}, {96.0f, 96.0f});
        auto* cell = go->AddComponent<ItemCell>();
        // At 104 against the cell's 96, the mark is larger than the cell. It starts hidden, and
        // SelectedItem switches it.
        auto* mark =
            Panel(*go, "Selected", {0.5f, 0.5f}, {0.0f, 0.0f}, {104.0f, 104.0f}, PINK)->GetGameObject();
        mark->SetActive(false);
        cell->Selected = mark;
        auto* icon = Engine::InstantiateAs<Icon>(Icon::TEMPLATE, go->GetTransform());
        if (icon) {
            auto* rt = icon->GetTransform()->AsRect();
            rt->SetAnchorMin({0.5f, 0.5f});
            rt->SetAnchorMax({0.5f, 0.5f});
            rt->SetAnchoredPosition({0.0f, 0.0f});
            icon->SetScale(0.72f);
            // The cell's toggle takes the tap; the icon's own button would swallow it.
            if (auto* button = icon->clickable.Get()) button->SetEnabled(false);
        }
        // This may be null if the icon could not be created; ItemCell::Create checks for that, and
        // the cell keeps its mark and toggle.
        cell->IconPref = icon;
        cell->toggle = go->AddComponent<Engine::Toggle>();
        view->rowCellViews.emplace_back(cell);
    }
    // The row is a pattern and not part of the visible page, so it stays inactive.
    row->SetActive(false);
    return view;
}

}  // namespace

void BuildItemListPage(GameObject& root) {
    Root(root);
    Fill(root, PALE);
    // BuildRow instantiates the icon template, so it has to be registered before that call; the
    // check avoids registering it a second time.
    if (!Engine::Templates::Contains(Icon::TEMPLATE)) Icon::RegisterTemplate();
    auto* page = root.AddComponent<ItemContorller>();
    // One group on the root is shared by the toggles of all rows, so that a selection in one row
    // can clear that in another.
    page->CheckControl = root.AddComponent<Engine::ToggleGroup>();

    auto* list = Panel(root, "Scroller", LEFT, {340.0f, -10.0f}, {620.0f, 430.0f}, LIST)->GetGameObject();
    list->AddComponent<Engine::RectMask2D>();
    page->scroller = list->AddComponent<Platform::Scroller::Scroller>();
    page->rowTemplate = BuildRow(root);

    auto* detail =
        Panel(root, "Detail", {1.0f, 0.5f}, {-250.0f, -10.0f}, {440.0f, 430.0f}, DETAIL)->GetGameObject();
    page->ItemTitle = Label(*detail, "ItemTitle", {0.0f, 170.0f}, {400.0f, 44.0f}, 26, INK, "",
                            Engine::TextAnchor::MiddleLeft);
    page->itemNum = Label(*detail, "ItemNum", {0.0f, 125.0f}, {400.0f, 36.0f}, 24, PINK, "",
                          Engine::TextAnchor::MiddleRight);
    page->ItemContent = Label(*detail, "ItemContent", {0.0f, 0.0f}, {400.0f, 200.0f}, 20, INK, "",
                              Engine::TextAnchor::UpperLeft);
    auto* expiry = Box(*detail, "ItemDeleteAt", {0.5f, 0.5f}, {0.0f, -170.0f}, {400.0f, 50.0f});
    page->_deleteText = Label(*expiry, "DeleteText", {-110.0f, 0.0f}, {180.0f, 40.0f}, 20, INK,
                              "有効期限まで", Engine::TextAnchor::MiddleLeft);
    page->_deleteTimeText = Label(*expiry, "DeleteTimeText", {90.0f, 0.0f}, {220.0f, 40.0f}, 22, WARN, "",
                                  Engine::TextAnchor::MiddleRight);
    // Hidden until MakeItemIcon shows an entry that has an expiry. The caption beside the time is
    // switched separately, because an expired ticket shows its text without it.
    expiry->SetActive(false);
    page->_itemDeleteAt = expiry;
}

void RegisterItemListTemplate() {
    // The name given here must match the one used to request the page, so both should come from
    // ITEMLIST_TEMPLATE.
    Engine::Templates::Register(std::string(ITEMLIST_TEMPLATE), BuildItemListPage);
}

}  // namespace Page::ItemList
