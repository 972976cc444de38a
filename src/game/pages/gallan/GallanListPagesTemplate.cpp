/*
 * Builds the object trees of the story, voice, movie, card and profile pages in code. Each builder
 * adds the page's controller to the root, then creates the parts and stores them in the
 * controller's reference fields, which is how the controller reaches them later. Small helpers
 * supply the common background, scrolling area, filter toggle and tabs. Row and cell templates
 * take their height from constants of the controllers, so a size is changed in one place.
 */
#include "pages/gallan/GallanListPagesTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "pages/gallan/GallanCardListController.h"
#include "pages/gallan/GallanMovieListController.h"
#include "pages/gallan/GallanProfileScene.h"
#include "pages/gallan/GallanStoryListController.h"
#include "pages/gallan/GallanVoiceListController.h"
#include "ui/ButtonBase.h"
#include "ui/MemoryButton.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/gallan/GallanProfileController.h"
#include "ui/icon/Icon.h"
#include "ui/story/MovieListCell.h"
#include "ui/story/StoryListHeading.h"
#include "ui/story/StoryListItem.h"
#include "ui/story/StoryListTemplates.h"
#include "ui/story/VoiceListItem.h"

namespace Page::Gallan {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

constexpr Vector2 LIST{900.0f, 400.0f};
constexpr Vector2 TOGGLE{180.0f, 48.0f};
// Shared by the scrolling lists, the card grid and the empty-movie text, so moving it moves all of
// them.
const Place LIST_PLACE = TopLeft({590.0f, -330.0f}, LIST);

// Returns the same root it was given, so that a builder can chain AddComponent for its controller.
GameObject* Page(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    return &root;
}

Platform::Scroller::Scroller* List(GameObject& root) {
    auto* area = Box(root, "List", LIST_PLACE, Palette::CLEAR);
    // The mask clips rows that scroll past the edge of the box.
    area->AddComponent<Engine::RectMask2D>();
    auto* scroller = area->AddComponent<Platform::Scroller::Scroller>();
    scroller->scrollDirection = Platform::Scroller::ScrollDirection::Vertical;
    return scroller;
}

// The filter toggle, its label naming the filter in force.
template <class Root>
void Toggle(GameObject& root, Root& page, const char* initial) {
    // Root can be any controller with _toggleButton and _buttonText. Nothing is bound to the click
    // here; the card page, for one, binds it in its Create. The initial label has to match the
    // filter the page starts with.
    auto* go = Box(root, "ToggleButton", TopRight({-120.0f, -108.0f}, TOGGLE), Palette::LILAC);
    page._toggleButton = go->AddComponent<ButtonBase>();
    page._buttonText = Label(*go, "Label", Stretch(), {Size::BUTTON, Palette::WHITE}, initial);
}

GameObject* Tab(GameObject& parent, const char* name, const char* label, float y, bool memory) {
    auto* go = Box(parent, name, TopLeft({90.0f, y}, {150.0f, 56.0f}), Palette::TAB_OFF);
    go->AddComponent<ButtonBase>();
    auto* active = Box(*go, "Active", Stretch(), Palette::PINK);
    // The highlight covers the whole tab, so it is taken out of pointer hits and leaves them to
    // the button beneath.
    active->GetComponent<Engine::Image>()->raycastTarget = false;
    auto* text = Label(*go, "Label", Stretch(), {Size::CAPTION, Palette::INK}, label);
    // With `memory` set, the tab gets a MemoryButton that holds both the highlight and the label;
    // without it the tab is a plain button.
    if (memory) {
        auto* button = go->AddComponent<Components::MemoryButton>();
        button->_activeImage = active;
        button->_text = text;
    }
    return go;
}

}  // namespace

void BuildGallanStoryList(GameObject& root) {
    auto* page = Page(root)->AddComponent<GallanStoryListController>();
    page->_buttonNew = Tab(root, "ButtonNew", "NEW", -150.0f, false);
    page->_buttonCardStory = Tab(root, "ButtonCardStory", "カードストーリー", -150.0f, true);
    // Tabs are 56 high, so the step from -150 to -216 leaves a gap of 10 between the two story
    // tabs.
    page->_buttonKizunaStory = Tab(root, "ButtonKizunaStory", "絆ストーリー", -216.0f, true);
    page->scroller = List(root);
    page->storyCellViewPrefab =
        Components::StoryListItem::BuildStoryListItem(root, {LIST.x, GallanStoryListController::ROW_SIZE});
    page->titleCellViewPrefab = Components::StoryListItem::BuildStoryListHeading(
        root, {LIST.x, GallanStoryListController::HEADING_SIZE});
}

void BuildGallanVoiceList(GameObject& root) {
    auto* page = Page(root)->AddComponent<GallanVoiceListController>();
    Toggle(root, *page, GallanVoiceListController::ALL_TEXT);
    page->scroller = List(root);
    page->voiceCellViewPrefab =
        Components::StoryListItem::BuildVoiceListItem(root, {LIST.x, GallanVoiceListController::ROW_SIZE});
}

void BuildGallanMovieList(GameObject& root) {
    auto* page = Page(root)->AddComponent<GallanMovieListController>();
    Toggle(root, *page, GallanMovieListController::ALL_TEXT);
    page->scroller = List(root);
    // A movie cell is one row of several movies, so the builder also needs the page's count per
    // row; the page component must exist before this call.
    page->voiceCellViewPrefab = Components::StoryListItem::BuildMovieListCell(
        root, {LIST.x, GallanMovieListController::CELL_SIZE}, page->_numberOfCellsPerRow);
    auto* empty =
        Label(root, "EmptyText", LIST_PLACE, {Size::LINE, Palette::HINT}, "ムービーはまだありません");
    // Starts hidden; the page gets the object through _emptyText and decides when to show it.
    empty->GetGameObject()->SetActive(false);
    page->_emptyText = empty->GetGameObject();
}

void BuildGallanCardList(GameObject& root) {
    auto* page = Page(root)->AddComponent<GallanCardListController>();
    Toggle(root, *page, GallanCardListController::ALL_TEXT);
    // Unlike the other lists this is a plain grid without a scroller: the card page creates its
    // icons itself under this object.
    auto* content = Rect(root, "Content", LIST_PLACE);
    Grid(*content, {128.0f, 128.0f}, {20.0f, 20.0f});
    page->_content = content;
    auto* icon = Engine::Instantiate(Icon::TEMPLATE, root.GetTransform());
    if (icon) {
        // This instance serves as the prefab for the card icons. It stays inactive so that it does
        // not appear as a card, and NewIcon activates each clone. If the template cannot be
        // instantiated, _cardIconPrefab stays empty and NewIcon returns null.
        icon->SetActive(false);
        page->_cardIconPrefab = icon;
    }
}

void BuildGallanProfile(GameObject& root) {
    auto* page = Page(root)->AddComponent<GallanProfileScene>();
    auto* profile = Engine::Instantiate(Components::GallanProfileController::TEMPLATE, root.GetTransform());
    if (profile) {
        // The profile is created hidden and handed over through _profile, so the scene controls
        // when it appears.
        profile->SetActive(false);
        page->_profile = profile;
    }
}

}  // namespace Page::Gallan
