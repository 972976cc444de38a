/*
 * Builds the cells of the story, voice and movie lists in code. A builder makes a row under the
 * given parent, adds the cell component, creates the child objects and stores the ones that change
 * in the component's fields, then switches the row off and returns the component. Cells made this
 * way serve as originals for a list to copy. RegisterStoryListTemplates wraps the same builders as
 * named templates and switches the finished cell on again, because there the cell itself is to be
 * seen.
 */
#include "ui/story/StoryListTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/story/MovieListCell.h"
#include "ui/story/StoryListHeading.h"
#include "ui/story/StoryListItem.h"
#include "ui/story/VoiceListItem.h"

namespace Components::StoryListItem {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// A cell's root: a row anchored at the list's top left, hidden until the list shows it.
GameObject* Row(GameObject& parent, const std::string& name, Vector2 size, Engine::Color color) {
    // Half the size as offset puts the row's corner on the anchor: the default 860 by 80 arrives
    // here as 860 by 72, giving 430 across and 36 down. The row is still active at this point;
    // Hidden switches it off at the end of each builder.
    return Box(parent, name, TopLeft({size.x / 2.0f, -size.y / 2.0f}, size), color);
}

// Returns the box rather than its label, so one SetActive on the result shows or hides both.
GameObject* NewMark(GameObject& parent, const Place& place) {
    auto* mark = Box(parent, "NewIcon", place, Palette::PINK);
    Label(*mark, "Text", Stretch(), {Size::TINY, Palette::WHITE}, "NEW");
    return mark;
}

// Over the row, which still shows through: the player sees what is closed.
GameObject* LockVeil(GameObject& parent) {
    // The mark and its text are children of the veil, so switching the returned object switches
    // the whole lock display.
    auto* locked = Box(parent, "LockedView", Stretch(), Palette::VEIL);
    auto* mark = Box(*locked, "Mark", TopRight({-60.0f, -22.0f}, {80.0f, 28.0f}), Palette::LOCKED);
    Label(*mark, "Text", Stretch(), {Size::TINY, Palette::WHITE}, "LOCK");
    // The row's button under it still gets the tap.
    locked->GetComponent<Engine::Image>()->raycastTarget = false;
    // The mark is an image of its own and would catch taps in its corner if only the veil let them
    // through.
    mark->GetComponent<Engine::Image>()->raycastTarget = false;
    return locked;
}

// Last step of a builder: switches off the finished object but returns its component, so the
// caller can still reach the cell. T is deduced, which keeps the concrete cell type.
template <class T>
T* Hidden(GameObject& go, T* part) {
    go.SetActive(false);
    return part;
}

}  // namespace

// The row is 8 lower than the slot given, which leaves a gap between neighbours. The contents, the
// marks and the lock views are siblings under one row, so a cell can switch them independently.
StoryListItem* BuildStoryListItem(GameObject& parent, Vector2 size) {
    auto* row = Row(parent, "StoryListItem", {size.x, size.y - 8.0f}, Palette::WHITE);
    auto* button = row->AddComponent<ButtonBase>();
    auto* item = row->AddComponent<StoryListItem>();
    // The four builders each set a different identifier, which keeps one kind of cell from passing
    // for another.
    item->cellIdentifier = "story_list_item";
    // The component is added before its button is known, so code that runs as it wakes can't count
    // on _clickable yet.
    item->_clickable = button;

    auto* common = Rect(*row, "CommonStoryContent", Stretch());
    auto* content = common->AddComponent<CommonStoryContent>();
    // The extra 4 makes up for the lower row: with a slot height of 80 the offset is -36, the
    // middle of the 72 high row. The other children placed with this term follow the same sum.
    content->_numberText = Label(*common, "Number", TopLeft({90.0f, -size.y / 2.0f + 4.0f}, {140.0f, 40.0f}),
                                 {Size::BODY, Palette::PINK});
    content->_titleText = Label(*common, "Title", TopLeft({420.0f, -size.y / 2.0f + 4.0f}, {500.0f, 40.0f}),
                                {Size::LINE, Palette::INK, Engine::TextAnchor::MiddleLeft});
    item->_commonStoryContent = content;

    // Same places and styles as the common content, but separate labels owned by another
    // component. Both groups stretch over the whole row, so a change to one layout usually belongs
    // in the other too.
    auto* love = Rect(*row, "LoveStoryContent", Stretch());
    auto* loveContent = love->AddComponent<LoveStoryContent>();
    loveContent->_numberText =
        Label(*love, "Number", TopLeft({90.0f, -size.y / 2.0f + 4.0f}, {140.0f, 40.0f}),
              {Size::BODY, Palette::PINK});
    loveContent->_titleText = Label(*love, "Title", TopLeft({420.0f, -size.y / 2.0f + 4.0f}, {500.0f, 40.0f}),
                                    {Size::LINE, Palette::INK, Engine::TextAnchor::MiddleLeft});
    item->_loveStoryContent = loveContent;
    item->_cardStoryContent = Rect(*row, "CardStoryContent", Stretch())->AddComponent<CardStoryContent>();
    item->_kizunaStoryContent =
        Rect(*row, "KizunaStoryContent", Stretch())->AddComponent<KizunaStoryContent>();

    item->_newIcon = NewMark(*row, TopRight({-60.0f, -size.y / 2.0f + 4.0f}, {64.0f, 28.0f}));
    item->_lockedView = LockVeil(*row);

    auto* textLock = Box(*row, "TextLockedView", Stretch(), Palette::VEIL);
    item->_lockText =
        Label(*textLock, "LockText", TopRight({-200.0f, -size.y / 2.0f + 4.0f}, {360.0f, 36.0f}),
              {Size::CAPTION, Palette::INK_DARK, Engine::TextAnchor::MiddleRight});
    item->_textLockedView = textLock;
    auto* expLock = Box(*row, "ExpLockedView", TopRight({-140.0f, -size.y / 2.0f + 4.0f}, {180.0f, 44.0f}),
                        Palette::LILAC);
    Label(*expLock, "Caption", TopLeft({60.0f, -22.0f}, {110.0f, 40.0f}), {Size::CAPTION, Palette::WHITE},
          "親密度Rank");
    item->_expText = Label(*expLock, "ExpText", TopRight({-30.0f, -22.0f}, {60.0f, 40.0f}),
                           {Size::NUMBER, Palette::WHITE});
    item->_expLockedView = expLock;
    // These two lock views start hidden, while the new mark and the lock veil are left on within
    // the inactive row. Whoever shows a cell has to set those two from its data.
    textLock->SetActive(false);
    expLock->SetActive(false);
    return Hidden(*row, item);
}

// A heading has a title but no button, and its background is clear, so it doesn't look like an
// entry.
StoryListHeading* BuildStoryListHeading(GameObject& parent, Vector2 size) {
    auto* row = Row(parent, "StoryListHeading", {size.x, size.y - 8.0f}, Palette::CLEAR);
    auto* heading = row->AddComponent<StoryListHeading>();
    heading->cellIdentifier = "story_list_heading";
    heading->_title = Label(*row, "Title", Stretch({-20.0f, 0.0f}),
                            {Size::LINE, Palette::PINK, Engine::TextAnchor::MiddleLeft});
    return Hidden(*row, heading);
}

VoiceListItem* BuildVoiceListItem(GameObject& parent, Vector2 size) {
    auto* row = Row(parent, "VoiceListItem", {size.x, size.y - 8.0f}, Palette::WHITE);
    auto* button = row->AddComponent<ButtonBase>();
    auto* item = row->AddComponent<VoiceListItem>();
    item->cellIdentifier = "voice_list_item";
    item->_clickable = button;
    // Both icons share one place and size, because VoiceListItem::SetData shows exactly one of
    // them, depending on whether the voice is active.
    item->_icon = Box(*row, "Icon", TopLeft({50.0f, -size.y / 2.0f + 4.0f}, {44.0f, 44.0f}), Palette::MIST);
    item->_iconActive =
        Box(*row, "IconActive", TopLeft({50.0f, -size.y / 2.0f + 4.0f}, {44.0f, 44.0f}), Palette::PINK);
    item->_title = Label(*row, "Title", TopLeft({400.0f, -size.y / 2.0f + 4.0f}, {600.0f, 40.0f}),
                         {Size::LINE, Palette::INK, Engine::TextAnchor::MiddleLeft});
    item->_newIcon = NewMark(*row, TopRight({-60.0f, -size.y / 2.0f + 4.0f}, {64.0f, 28.0f}));
    item->_lockedView = LockVeil(*row);
    return Hidden(*row, item);
}

MovieListCell* BuildMovieListCell(GameObject& parent, Vector2 size) {
    return BuildMovieListCell(parent, size, MOVIE_ITEMS_PER_ROW);
}

// One cell is a whole row of movies: the list handles the row, and each movie in it has its own
// button, title, new mark and lock veil. itemsPerRow must be at least 1, as the width is divided
// by it.
MovieListCell* BuildMovieListCell(GameObject& parent, Vector2 size, int itemsPerRow) {
    auto* row = Row(parent, "MovieListCell", {size.x, size.y - 8.0f}, Palette::CLEAR);
    auto* cell = row->AddComponent<MovieListCell>();
    cell->cellIdentifier = "movie_list_cell";
    // The qualified name picks the layout helper, not the local Row that made the object.
    TemplateParts::Row(*row, 16.0f);
    // One gap of 16 is taken off per item. At 860 by 180 with three items this gives (860 - 48) /
    // 3, about 270.7 wide, and 164 high, which is 8 less than the row.
    const Vector2 itemSize{(size.x - 16.0f * itemsPerRow) / itemsPerRow, size.y - 16.0f};
    for (int i = 0; i < itemsPerRow; ++i) {
        // Names count from 1, and each item gets the same place, since the row's layout is what
        // spreads them out.
        auto* go = Box(*row, "MovieListItem" + std::to_string(i + 1), Centre({0.0f, 0.0f}, itemSize),
                       Palette::WHITE);
        auto* button = go->AddComponent<ButtonBase>();
        auto* item = go->AddComponent<MovieListItem>();
        item->_clickable = button;
        item->_title = Label(*go, "Title", BottomCentre({0.0f, 24.0f}, {itemSize.x - 20.0f, 36.0f}),
                             {Size::CAPTION, Palette::INK});
        item->_newIcon = NewMark(*go, TopRight({-40.0f, -20.0f}, {64.0f, 28.0f}));
        item->_lockedView = LockVeil(*go);
        // Kept in the order of creation, so the index here is the item's position in the row.
        cell->rowCellViews.emplace_back(item);
    }
    return Hidden(*row, cell);
}

void RegisterStoryListTemplates() {
    // The builders hand back an inactive cell. Without SetActive(true) an object made from the
    // template would have a root with nothing visible in it. The default sizes apply here.
    Engine::Templates::Register(std::string(STORY_LIST_ITEM_TEMPLATE), [](GameObject& root) {
        UiRoot(root);
        if (auto* item = BuildStoryListItem(root)) item->GetGameObject()->SetActive(true);
    });
    Engine::Templates::Register(std::string(STORY_LIST_HEADING_TEMPLATE), [](GameObject& root) {
        UiRoot(root);
        if (auto* item = BuildStoryListHeading(root)) item->GetGameObject()->SetActive(true);
    });
    Engine::Templates::Register(std::string(VOICE_LIST_ITEM_TEMPLATE), [](GameObject& root) {
        UiRoot(root);
        if (auto* item = BuildVoiceListItem(root)) item->GetGameObject()->SetActive(true);
    });
    Engine::Templates::Register(std::string(MOVIE_LIST_CELL_TEMPLATE), [](GameObject& root) {
        UiRoot(root);
        if (auto* item = BuildMovieListCell(root)) item->GetGameObject()->SetActive(true);
    });
}

}  // namespace Components::StoryListItem
