/*
 * Fills a row of movie items from a slice of the list and passes taps upwards. A tap goes from the
 * button to the item's callback with its movie id, then through the cell's OnClick to whatever the
 * owning list has set.
 */
#include "ui/story/MovieListCell.h"

#include <cstddef>

#include "Core/GameObject.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/story/StoryListItem.h"

namespace Components::StoryListItem {

void MovieListItem::Awake() {
    Listen();
}

void MovieListItem::Listen() {
    // Again on every fill: a copied cell carries the listener of its original, and a cell built
    // in place gets its button after it woke.
    if (!_clickable) return;
    // Clearing first keeps it at one listener, so three fills still give one report per tap. It
    // also drops listeners that other code put on this button.
    _clickable->onClick.RemoveAllListeners();
    Engine::ObjectRef<MovieListItem> self(this);
    _clickable->onClick.AddListener([self] {
        auto* item = self.Get();
        if (item && item->OnClickCallback) item->OnClickCallback(item->_movieId);
    });
}

void MovieListItem::OnDestroy() {
    if (_clickable) _clickable->onClick.RemoveAllListeners();
}

void MovieListItem::SetData(const Page::Gallan::GallanMemoryListItem* item) {
    GetGameObject()->SetActive(item != nullptr);
    // A hidden item keeps its previous id and title until the next fill.
    if (!item) return;
    Listen();
    _movieId = item->masterId;
    if (_newIcon) _newIcon->SetActive(item->isNew);
    ShowLocked(_lockedView, _clickable.Get(), item->isLock);
    if (_title) _title->SetText(item->title);
}

void MovieListCell::SetData(const std::vector<Page::Gallan::GallanMemoryListItem>& data, int startingIndex) {
    Engine::ObjectRef<MovieListCell> self(this);
    for (std::size_t i = 0; i < rowCellViews.size(); ++i) {
        auto* view = rowCellViews[i].Get();
        if (!view) continue;
        const auto index = static_cast<std::size_t>(startingIndex) + i;
        // With three views, a start of 6 and eight entries, the views show 6 and 7 and the third
        // is hidden. A negative start is rejected before its wrapped index is used.
        view->SetData(startingIndex >= 0 && index < data.size() ? &data[index] : nullptr);
        view->OnClickCallback = [self](int movieId) {
            if (auto* cell = self.Get()) cell->OnClick(movieId);
        };
    }
}

void MovieListCell::OnClick(int movieId) {
    if (OnClickCallback) OnClickCallback(movieId);
}

}  // namespace Components::StoryListItem
