/*
 * Builds the object tree of the diamond history body in code and registers the builder under the
 * template's name. A single column table places both the header captions and the labels of a row,
 * so the two line up. The row and the age confirmation are built once as inactive templates, which
 * ShopHistory copies at run time. The builder also sets the references that ShopHistory works
 * through.
 */
#include "pages/shop/ShopHistoryTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Text.h"
#include "pages/shop/AgeVerifyConfirm.h"
#include "pages/shop/ShopHistory.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Page::Shop {
namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// The body area of a middle popup frame.
constexpr Vector2 BODY{895.0f, 221.0f};
// The columns fill this width exactly: 200 + 340 + 110 + 110 = 760. Changing one column means
// adjusting the others or this value.
constexpr float LIST_WIDTH = 760.0f;
constexpr float ROW_HEIGHT = 24.0f;

// The columns of a row and of the header above the list: where each starts and how wide it is.
struct Column {
    // Object name of the label, the same in the header and in the row.
    const char* name;
    // Used by the header only; the labels of a row get their text from ShopHistoryItem::Create.
    const char* caption;
    // Left edge, measured from the left of the row.
    float x;
    float width;
    TextAnchor align;
    // Member pointer to the text field this column fills, so BuildRow can assign the labels in a
    // plain loop.
    Engine::ObjectRef<Engine::Text> ShopHistoryItem::*field;
};
// Left to right, each x being the previous x plus its width, as in 200 + 340 = 540. The field
// called count carries the paid diamonds.
constexpr Column COLUMNS[] = {
    {"UsedDate", "日時", 0.0f, 200.0f, TextAnchor::MiddleLeft, &ShopHistoryItem::usedDate},
    {"Comment", "内容", 200.0f, 340.0f, TextAnchor::MiddleLeft, &ShopHistoryItem::comment},
    {"Count", "有償", 540.0f, 110.0f, TextAnchor::MiddleRight, &ShopHistoryItem::count},
    {"FreeCount", "無償", 650.0f, 110.0f, TextAnchor::MiddleRight, &ShopHistoryItem::freeCount},
};

// Positions are centres, with y negative downwards, hence the halves. The comment column (x 200,
// width 340) is centred at 370 and 332 wide; the 8 taken off leave 4 free on each side between
// neighbouring columns.
Place At(const Column& column) {
    return TopLeft({column.x + column.width / 2.0f, -ROW_HEIGHT / 2.0f}, {column.width - 8.0f, ROW_HEIGHT});
}

ShopHistoryItem* BuildRow(GameObject& parent) {
    auto* root =
        Box(parent, "ShopHistoryItem",
            TopLeft({LIST_WIDTH / 2.0f, -ROW_HEIGHT / 2.0f}, {LIST_WIDTH, ROW_HEIGHT}), Palette::WHITE);
    auto* item = root->AddComponent<ShopHistoryItem>();
    for (const auto& column : COLUMNS)
        item->*column.field =
            Label(*root, column.name, At(column), {Size::SMALL, Palette::INK, column.align});
    // The template itself stays hidden; GetPagingData switches on each copy it makes.
    root->SetActive(false);
    return item;
}

AgeVerifyConfirm* BuildAgeConfirm(GameObject& parent) {
    auto* body = Rect(parent, "AgeVerifyConfirm", Centre({0.0f, 0.0f}, BODY));
    auto* confirm = body->AddComponent<AgeVerifyConfirm>();
    confirm->UserAgeText = Label(*body, "UserAgeText", Stretch({-40.0f, 0.0f}), {Size::LINE, Palette::INK});
    // Hidden for the same reason as the row; ShowAgeConfirm opens a copy of it.
    body->SetActive(false);
    return confirm;
}

// One balance figure of the top line.
Engine::Text* Balance(GameObject& parent, const char* name, const char* caption, float x) {
    // Boxes are 170 wide and the caller sets them 180 apart, which leaves a gap of 10.
    auto* box = Box(parent, name, TopLeft({x, -16.0f}, {170.0f, 30.0f}), Palette::PALE);
    Label(*box, "Caption", Stretch({-12.0f, 0.0f}), {Size::SMALL, Palette::INK, TextAnchor::MiddleLeft},
          caption);
    // Only the figure is handed back, since the caption stays fixed while ShopHistory rewrites the
    // value.
    return Label(*box, "Value", Stretch({-12.0f, 0.0f}), {Size::BODY, Palette::PINK, TextAnchor::MiddleRight},
                 "-");
}

void BuildShopHistory(GameObject& root) {
    Root(root, BODY);
    auto* history = root.AddComponent<ShopHistory>();
    history->totalDiaCount = Balance(root, "TotalDiaCount", "所持ダイヤ", 400.0f);
    history->diaCount = Balance(root, "DiaCount", "有償", 580.0f);
    history->freeDiaCount = Balance(root, "FreeDiaCount", "無償", 760.0f);
    history->infoConfirmButton = Button(root, "InfoConfirmButton", TopLeft({110.0f, -16.0f}, {200.0f, 30.0f}),
                                        Palette::HINT, "登録年齢確認", {Size::SMALL, Palette::WHITE});

    auto* panel = Rect(root, "HistoryPanel", TopLeft({BODY.x / 2.0f, -121.0f}, {BODY.x, 182.0f}));
    history->historyPanel = panel;
    auto* header =
        Rect(*panel, "Header", TopLeft({BODY.x / 2.0f, -ROW_HEIGHT / 2.0f}, {LIST_WIDTH, ROW_HEIGHT}));
    for (const auto& column : COLUMNS)
        Label(*header, column.name, At(column), {Size::TINY, Palette::HINT, column.align}, column.caption);
    // Begins 26 below the panel's top, just under the 24 high header. Six rows with gaps of 2 need
    // 6 * 24 + 5 * 2 = 154 of the 156 available, so raising ShopHistory::LimitPage calls for more
    // height here.
    auto* list = Rect(*panel, "List", TopLeft({BODY.x / 2.0f, -104.0f}, {LIST_WIDTH, 156.0f}));
    Grid(*list, {LIST_WIDTH, ROW_HEIGHT}, {0.0f, 2.0f});
    history->listParentTransform = list->GetTransform();
    history->prevButton =
        Button(*panel, "PrevButton", TopLeft({32.0f, -104.0f}, {48.0f, 80.0f}), Palette::PINK, "<");
    history->nextButton =
        Button(*panel, "NextButton", TopRight({-32.0f, -104.0f}, {48.0f, 80.0f}), Palette::PINK, ">");

    // Takes the same area as the history panel, as GetHistory shows just one of the two.
    auto* nothing = Rect(root, "NothingHistory", TopLeft({BODY.x / 2.0f, -121.0f}, {BODY.x, 182.0f}));
    Label(*nothing, "Text", Stretch(), {Size::LINE, Palette::HINT}, "ダイヤの利用履歴はありません");
    history->nothingHistory = nothing;

    // The row template hangs on the root and not on the list, because GetPagingData destroys every
    // child of the list before it draws a page.
    history->historyListObj = BuildRow(root);
    history->ageConfirmPopup = BuildAgeConfirm(root);
}

}  // namespace

void RegisterShopHistoryTemplates() {
    Engine::Templates::Register(std::string(SHOP_HISTORY_TEMPLATE), BuildShopHistory);
}

}  // namespace Page::Shop
