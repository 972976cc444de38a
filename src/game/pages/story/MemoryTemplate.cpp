/*
 * Builds the object trees of the two memory pages in code and registers them as templates by name.
 * Each page builder adds the scene component to the root, creates the parts and stores them in the
 * scene's reference fields, which the scene later reads when it fills the page. Parts that depend
 * on data, namely the concierge view, banner cell, strip and no-data message, start inactive and
 * are switched on by the code that fills them.
 */
#include "pages/story/MemoryTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "pages/story/MemoryEventStoryList.h"
#include "pages/story/MemoryEventStoryScene.h"
#include "pages/story/MemoryStoryEventListItem.h"
#include "pages/story/MemoryTopScene.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/CharacterConciergeView.h"

namespace Page::MemoryTopScene {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

constexpr Vector2 BANNER{600.0f, 200.0f};
// Wider than the banner by 40, and the banner is centred in its cell, so neighbouring banners
// stand 40 apart with 20 on each side.
constexpr float BANNER_CELL = 640.0f;

// One row of the button table: how a button looks and which field of the page receives it.
struct Way {
    const char* name;
    const char* label;
    Engine::Color color;
    // A pointer to member, so that one loop can fill four different fields of MemoryTopScene.
    Engine::ObjectRef<ButtonBase> MemoryTopScene::*field;
};

// The order here is the order on screen, from top to bottom. A new entry needs a matching field in
// MemoryTopScene, which must also bind and unbind it.
const Way WAYS[] = {
    {"GallanMemoryButton", "キャラクター", Palette::PINK, &MemoryTopScene::_gallanMemoryButton},
    {"MainStoryButton", "メインストーリー", Palette::LILAC, &MemoryTopScene::_mainStoryButton},
    {"EventStoryButton", "イベントストーリー", Palette::ORANGE, &MemoryTopScene::_eventStoryButton},
    {"CampaignStoryButton", "キャンペーンストーリー", Palette::GOLD, &MemoryTopScene::_campaignStoryButton},
};

// Builds the pattern that MemoryTopScene::SetConcierge clones, not the view the player sees. The
// picture and both texts must be stored in the view's fields, through which it reaches them.
Components::CharacterConciergeView* BuildConcierge(GameObject& root) {
    auto* panel = Box(root, "CharacterConciergeView", Stretch(), Palette::CLEAR);
    auto* view = panel->AddComponent<Components::CharacterConciergeView>();
    auto* picture = Box(*panel, "CharaImage", BottomLeft({180.0f, 210.0f}, {340.0f, 420.0f}), Palette::MIST);
    view->_charaImage = picture->GetComponent<Engine::Image>();
    auto* balloon = Box(*panel, "Balloon", BottomLeft({380.0f, 300.0f}, {300.0f, 150.0f}), Palette::WHITE);
    view->_charaNameText = Label(*balloon, "Name", TopLeft({150.0f, -22.0f}, {280.0f, 34.0f}),
                                 {Size::CAPTION, Palette::PINK, Engine::TextAnchor::MiddleLeft});
    view->_serifText = Label(*balloon, "Serif", TopLeft({150.0f, -90.0f}, {280.0f, 100.0f}),
                             {Size::BODY, Palette::INK, Engine::TextAnchor::UpperLeft});
    // Keeps the pattern itself off the screen; SetConcierge activates the clone.
    panel->SetActive(false);
    return view;
}

// Builds the pattern cell for the banner strip. Image and button sit on the same object, so the
// banner is also the tap area, while the margin around it belongs to the cell.
MemoryStoryEventListItem* BuildBannerCell(GameObject& parent) {
    auto* cell = Rect(parent, "MemoryStoryEventListItem",
                      TopLeft({BANNER_CELL / 2.0f, -BANNER.y / 2.0f}, {BANNER_CELL, BANNER.y}));
    auto* item = cell->AddComponent<MemoryStoryEventListItem>();
    item->cellIdentifier = "memory_event_banner";
    auto* banner = Box(*cell, "Banner", Centre({0.0f, 0.0f}, BANNER), Palette::MIST);
    item->_image = banner->GetComponent<Engine::Image>();
    item->_clickable = banner->AddComponent<ButtonBase>();
    // Hidden as a pattern; MemoryEventStoryList::GetCellView activates each cell it fills.
    cell->SetActive(false);
    return item;
}

}  // namespace

void BuildMemoryTop(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<MemoryTopScene>();
    auto* area =
        Box(root, "CharacterConciergeArea", BottomLeft({300.0f, 330.0f}, {520.0f, 420.0f}), Palette::CLEAR);
    page->_characterConciergeArea = area->GetTransform();
    // Placed under the root and not in the area, which receives only the clone.
    page->_characterConciergePrefab = BuildConcierge(root);
    page->_characterClickable = Button(root, "CharacterClickable",
                                       BottomLeft({190.0f, 330.0f}, {340.0f, 420.0f}), Palette::CLEAR, "");

    const Vector2 door{420.0f, 96.0f};
    // The buttons sit at y = -150, -262, -374 and -486. Each step of 112 is the button height of
    // 96 plus a gap of 16, so changing the height means changing the step too.
    float y = -150.0f;
    for (const auto& way : WAYS) {
        // Writes the new button into the page field that this table row points to.
        page->*way.field = Button(root, way.name, TopRight({-260.0f, y}, door), way.color, way.label,
                                  {Size::LARGE, Palette::WHITE});
        y -= 112.0f;
    }
}

void BuildMemoryEventStory(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<MemoryEventStoryScene>();
    auto* strip =
        Box(root, "MemoryEventStoryList", Centre({0.0f, 0.0f}, {1136.0f, BANNER.y + 20.0f}), Palette::CLEAR);
    auto* list = strip->AddComponent<MemoryEventStoryList>();
    auto* scroller = strip->AddComponent<Platform::Scroller::Scroller>();
    // Clips the cells to the strip's rectangle, so banners scrolled past its edges don't show over
    // the rest of the page.
    strip->AddComponent<Engine::RectMask2D>();
    scroller->scrollDirection = Platform::Scroller::ScrollDirection::Horizontal;
    list->_listScroller = scroller;
    list->_listItemPrefab = BuildBannerCell(root);
    // Has to equal the width the cell was built with, or the scroller would space the cells
    // differently from their size; it replaces the list's default of 620.
    list->_listItemWidth = BANNER_CELL;
    page->_memoryEventStoryList = list;
    // Stays hidden until MemoryEventStoryScene::CreateUi has added its tap listener.
    strip->SetActive(false);

    auto* message = Box(root, "NoDataMessage", Centre({0.0f, 0.0f}, {700.0f, 120.0f}), Palette::PANEL);
    page->_noDataMessageText = Label(*message, "Text", Stretch(), {Size::LINE, Palette::INK});
    page->_noDataMessage = message;
    // Shown by the scene only when no event qualifies.
    message->SetActive(false);
}

void RegisterMemoryTemplates() {
    // The conversion is spelled out because a string_view doesn't turn into a std::string
    // implicitly.
    Engine::Templates::Register(std::string(MEMORY_TOP_TEMPLATE), BuildMemoryTop);
    Engine::Templates::Register(std::string(MEMORY_EVENT_STORY_TEMPLATE), BuildMemoryEventStory);
}

}  // namespace Page::MemoryTopScene
