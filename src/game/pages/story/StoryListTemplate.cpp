/*
 * Builds the story list page's objects and connects them to StoryListScene and its ChapterList.
 * BuildStoryList lays out the strip, the title and the row area, and stores the parts in the
 * components' fields, so the page reaches them there and not by name. The builder is registered
 * under the page's template name and runs when that template is built.
 */
#include "pages/story/StoryListTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "pages/story/ChapterList.h"
#include "pages/story/ChapterListItem.h"
#include "pages/story/StoryListScene.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/story/StoryListItem.h"
#include "ui/story/StoryListTemplates.h"

namespace Page::StoryList {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

constexpr Vector2 STRIP{900.0f, 64.0f};
constexpr Vector2 CHAPTER_CELL{340.0f, 64.0f};
constexpr Vector2 LIST{Components::StoryListItem::STORY_ROW.x, 320.0f};

// The mask sits on the same box as the scroller, so cells that reach past its edge are cut off
// there.
Platform::Scroller::Scroller* List(GameObject& parent, const std::string& name, const Place& place,
                                   Platform::Scroller::ScrollDirection direction) {
    auto* list = Box(parent, name, place, Palette::CLEAR);
    list->AddComponent<Engine::RectMask2D>();
    auto* scroller = list->AddComponent<Platform::Scroller::Scroller>();
    scroller->scrollDirection = direction;
    return scroller;
}

ChapterListItem* BuildChapterCell(GameObject& parent) {
    // Centred at 170, -32 and 330 wide, ten less than the 340 the strip reserves for a cell, which
    // leaves a gap between neighbours.
    auto* go = Box(
        parent, "ChapterListItem",
        TopLeft({CHAPTER_CELL.x / 2.0f, -CHAPTER_CELL.y / 2.0f}, {CHAPTER_CELL.x - 10.0f, CHAPTER_CELL.y}),
        Palette::WHITE);
    auto* cell = go->AddComponent<ChapterListItem>();
    cell->cellIdentifier = "story_chapter";
    cell->_buttonBase = go->AddComponent<ButtonBase>();
    // Box has already put an image on the object, so that one is used and no second is added.
    cell->_backgroundImage = go->GetComponent<Engine::Image>();
    cell->_selectedBackgroundSprite = FlatSprite(Palette::PINK, "story_chapter_selected");
    cell->_unselectedBackgroundSprite = FlatSprite(Palette::WHITE, "story_chapter_unselected");
    cell->_labelText = Label(*go, "Label", Stretch(), {Size::BUTTON, Palette::INK});
    // Over the label, which still shows through: the player sees which chapter is closed.
    auto* locked = Box(*go, "LockedView", Stretch(), Palette::VEIL);
    auto* mark = Box(*locked, "Mark", TopRight({-40.0f, -16.0f}, {64.0f, 24.0f}), Palette::LOCKED);
    Label(*mark, "Text", Stretch(), {Size::TINY, Palette::WHITE}, "LOCK");
    // The veil and its mark let taps through to the cell's button. Without this a locked chapter
    // could not be tapped, and the page could not show its popup.
    locked->GetComponent<Engine::Image>()->raycastTarget = false;
    mark->GetComponent<Engine::Image>()->raycastTarget = false;
    cell->_lockedView = locked;
    // This cell is the pattern handed to the strip as its prefab, so it is itself kept out of
    // sight.
    go->SetActive(false);
    return cell;
}

}  // namespace

void BuildStoryList(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<StoryListScene>();

    // The extra 120 makes room for the two buttons: centred 480 from the middle and 48 wide, they
    // end at 504, inside the half width of 510.
    auto* strip =
        Box(root, "ChapterList", TopLeft({568.0f, -140.0f}, {STRIP.x + 120.0f, STRIP.y}), Palette::CLEAR);
    auto* chapters = strip->AddComponent<ChapterList>();
    chapters->_scroller = List(*strip, "ChapterScroller", Centre({0.0f, 0.0f}, STRIP),
                               Platform::Scroller::ScrollDirection::Horizontal);
    chapters->_cellViewPrefab = BuildChapterCell(*strip);
    // The full 340 and not the visible 330, so that the gap is kept.
    chapters->_cellViewSize = CHAPTER_CELL.x;
    chapters->_prevButton =
        Button(*strip, "PrevButton", Centre({-(STRIP.x / 2.0f + 30.0f), 0.0f}, {48.0f, STRIP.y}),
               Palette::INK_SOFT, "<", {Size::LARGE, Palette::WHITE});
    chapters->_nextButton =
        Button(*strip, "NextButton", Centre({STRIP.x / 2.0f + 30.0f, 0.0f}, {48.0f, STRIP.y}),
               Palette::INK_SOFT, ">", {Size::LARGE, Palette::WHITE});
    page->_chapterList = chapters;

    page->_chapterTitleText = Label(root, "ChapterTitle", TopLeft({568.0f, -205.0f}, {LIST.x, 44.0f}),
                                    {Size::LARGE, Palette::INK, Engine::TextAnchor::MiddleLeft});
    auto* rows = Box(root, "StoryListArea", TopLeft({568.0f, -395.0f}, LIST), Palette::CLEAR);
    page->_storyListScroller =
        List(*rows, "StoryListScroller", Stretch(), Platform::Scroller::ScrollDirection::Vertical);
    page->_storyListItemPrefab = Components::StoryListItem::BuildStoryListItem(*rows);
    // Replaces the page's default height with that of the row just built, so spacing and rows
    // agree.
    page->_storyListItemHeight = Components::StoryListItem::STORY_ROW.y;
}

void RegisterStoryListTemplates() {
    Engine::Templates::Register(std::string(STORY_LIST_TEMPLATE), BuildStoryList);
}

}  // namespace Page::StoryList
