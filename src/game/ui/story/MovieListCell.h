#pragma once

#include <functional>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "ui/gallan/GallanMemoryListItem.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class ButtonBase;

namespace Components::StoryListItem {

using MovieOnClick = std::function<void(int movieId)>;

// One movie of a movie row.
class MovieListItem : public Engine::Copyable<MovieListItem, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::GameObject> _newIcon;
    Engine::ObjectRef<Engine::GameObject> _lockedView;
    Engine::ObjectRef<Engine::Text> _title;
    Engine::ObjectRef<ButtonBase> _clickable;
    MovieOnClick OnClickCallback;

    // None hides the item (the end of a row past the list's end).
    void SetData(const Page::Gallan::GallanMemoryListItem* item);
    [[nodiscard]] int MovieId() const { return _movieId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen();

    int _movieId = 0;

public:
    static constexpr auto REFS = Engine::Refs(&MovieListItem::_newIcon, &MovieListItem::_lockedView,
                                              &MovieListItem::_title, &MovieListItem::_clickable);
};

// One row of movies of a movie list.
class MovieListCell : public Engine::Copyable<MovieListCell, Platform::Scroller::CellView> {
public:
    std::vector<Engine::ObjectRef<MovieListItem>> rowCellViews;
    // Set by the owning list after SetData.
    MovieOnClick OnClickCallback;

    // The row's items show data[startingIndex + i]; those past the end are hidden.
    void SetData(const std::vector<Page::Gallan::GallanMemoryListItem>& data, int startingIndex);
    void OnClick(int movieId);

    static constexpr auto REFS = Engine::Refs(&MovieListCell::rowCellViews);
};

}  // namespace Components::StoryListItem
