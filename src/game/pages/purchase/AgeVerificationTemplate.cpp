/*
 * Builds the birth-date entry in code and registers the builder under a template name. BuildList
 * makes one dropdown from a ListShape, with its caption, its unit label and the hidden grid that
 * opens for choosing. BuildAgeVerification adds two lines of text and hands the three lists to the
 * AgeVerificationPopup component. The lists get no options here; the component's Awake fills them.
 */
#include "pages/purchase/AgeVerificationTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Dropdown.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "pages/purchase/AgeVerificationPopup.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Page::Purchase {
namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// The body area of a small popup frame.
constexpr Vector2 BODY{684.0f, 221.0f};

// One list of the date: the chosen value, and a grid of every option that opens over the body's
// middle (placed against the list's own offset), so each option can be tapped without scrolling.
struct ListShape {
    const char* name;
    const char* unit;
    // Offset of the list from the middle of the body; BuildList also negates it to centre the
    // opened grid.
    float x;
    Vector2 cell;
    // Sets the width of the opened grid together with the cell width.
    int columns;
};
// BuildAgeVerification picks these by position, so the order must stay year, month, day.
constexpr ListShape LISTS[] = {
    {"Year", "年", -220.0f, {64.0f, 26.0f}, 12},
    {"Month", "月", -10.0f, {90.0f, 40.0f}, 4},
    {"Day", "日", 200.0f, {64.0f, 36.0f}, 7},
};

Engine::Dropdown* BuildList(GameObject& body, const ListShape& shape) {
    auto* root = Box(body, shape.name, Centre({shape.x, 10.0f}, {150.0f, 52.0f}), Palette::WHITE);
    auto* dropdown = root->AddComponent<Engine::Dropdown>();
    dropdown->captionText = Label(*root, "Caption", Stretch({-16.0f, 0.0f}), {Size::LINE, Palette::INK});
    // The options carry no pictures: these stay hidden.
    dropdown->captionImage = Box(*root, "CaptionImage", Centre({0.0f, 0.0f}, {0.0f, 0.0f}), Palette::CLEAR)
                                 ->GetComponent<Engine::Image>();
    // A child of the body, not of the list. The list reaches 75 to the right of its centre and the
    // label starts at 100 - 20 = 80, which leaves a gap of 5.
    Label(body, std::string(shape.name) + "Unit", Centre({shape.x + 100.0f, 10.0f}, {40.0f, 52.0f}),
          {Size::LINE, Palette::INK}, shape.unit);
    // Each column takes its cell plus the 4 of spacing, and the last 12 matches the inset of
    // Content: for the months, 4 * (90 + 4) + 12 = 388.
    const float width = shape.columns * (shape.cell.x + 4.0f) + 12.0f;
    // The negated offsets cancel those of the list itself: the year list sits at -220, so its grid
    // is moved by 220 and ends up in the middle. The height of 360 is shared; 31 days in 7 columns
    // need 5 rows, 5 * 36 + 4 * 4 = 196.
    auto* list = Box(*root, "Template", Centre({-shape.x, -10.0f}, {width, 360.0f}), Palette::POPUP_FRAME);
    auto* content = Rect(*list, "Content", Stretch({-12.0f, -12.0f}));
    Grid(*content, shape.cell, {4.0f, 4.0f});
    // The single cell that serves as the pattern for every option, moved by half its size so that
    // its corner meets that of Content.
    auto* item = Box(*content, "Item", TopLeft({shape.cell.x / 2.0f, -shape.cell.y / 2.0f}, shape.cell),
                     Palette::PALE);
    item->AddComponent<Engine::Toggle>();
    dropdown->itemText = Label(*item, "Label", Stretch(), {Size::CAPTION, Palette::INK});
    dropdown->itemImage = Box(*item, "Image", Centre({0.0f, 0.0f}, {0.0f, 0.0f}), Palette::CLEAR)
                              ->GetComponent<Engine::Image>();
    dropdown->templateRect = list->GetTransform()->AsRect();
    // Hidden because it is the pattern for the opened list, not something to show at rest.
    list->SetActive(false);
    return dropdown;
}

// Makes no OK button; the component gets that later through Initialize.
void BuildAgeVerification(GameObject& root) {
    Root(root, BODY);
    auto* body = root.AddComponent<Components::AgeVerificationPopup>();
    Label(root, "Guide", Centre({0.0f, 80.0f}, {BODY.x, 40.0f}), {Size::BODY, Palette::INK},
          "生年月日を入力してください");
    Label(root, "Note", Centre({0.0f, -70.0f}, {BODY.x, 40.0f}), {Size::SMALL, Palette::HINT},
          "年齢は一度登録すると変更できません");
    body->_year2 = BuildList(root, LISTS[0]);
    body->_month2 = BuildList(root, LISTS[1]);
    body->_day2 = BuildList(root, LISTS[2]);
}

}  // namespace

void RegisterAgeVerificationTemplates() {
    // Hands over the function, not a built object, so this has to run before the template is asked
    // for by name.
    Engine::Templates::Register(std::string(AGE_VERIFICATION_TEMPLATE), BuildAgeVerification);
}

}  // namespace Page::Purchase
