/*
 * Declares the movie list page as the data source of its own scroller. _itemDataList keeps all
 * released movies and _renderDataList the ones that pass _listType; scrolling and taps work on the
 * second, so a change of filter has to rebuild it and reload the scroller.
 */
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Scroller/IScrollerDataSource.h"
#include "scene/SceneRoot.h"
#include "scene/params/GallanParam.h"
#include "ui/gallan/GallanMemoryListItem.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}
namespace Components::StoryListItem {
class MovieListCell;
}
class ButtonBase;

namespace Page::Gallan {

// The page "gallan_movie_list": the released movies of one character, two a row; an open one is
// downloaded and played full screen over the music.
class GallanMovieListController
    : public Engine::WithRefs<GallanMovieListController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::GallanParam>>,
      public Platform::Scroller::IScrollerDataSource {
public:
    using Param = SceneChangeParam::GallanParam;
    // The numbers matter: the values are cast to int for the shared filter helpers in ListPages,
    // so they must keep the meaning those helpers give them.
    enum class ListType { ALL = 0, UNLOCK = 1, LOCK = 2 };

    // The size of one scroller cell, which holds a whole row of movies rather than a single one.
    static constexpr float CELL_SIZE = 224.0f;
    static constexpr const char* ALL_TEXT = "全ムービー";
    static constexpr const char* CONDITION_SUFFIX = "で解放できます";
    static constexpr const char* MOVIE_PATH = "raw/movie/";
    static constexpr const char* MOVIE_EXTENSION = ".usm";

    Engine::ObjectRef<Engine::Text> _buttonText;
    Engine::ObjectRef<Engine::GameObject> _emptyText;
    Engine::ObjectRef<ButtonBase> _toggleButton;
    ListType _listType = ListType::ALL;
    std::vector<GallanMemoryListItem> _itemDataList;
    // Holds copies, not references, so a change to an item must be made in both lists.
    std::vector<GallanMemoryListItem> _renderDataList;
    int _charaId = 0;
    // Used for the row count and for the first index of a row. The cell is not told this number,
    // so it has to agree with how many movies MovieListCell shows.
    int _numberOfCellsPerRow = 2;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<Components::StoryListItem::MovieListCell> voiceCellViewPrefab;

    using PrefabSceneRoot<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    void SetDataList();
    void OnClickItem(int movieId);
    void ToggleList();
    void ResetList();

    int GetNumberOfCells(Platform::Scroller::Scroller& list) override;
    float GetCellViewSize(Platform::Scroller::Scroller& list, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                              int cellIndex) override;

    // Names each ObjectRef member of the class; a new one has to be added here too.
    static constexpr auto REFS =
        Engine::Refs(&GallanMovieListController::_buttonText, &GallanMovieListController::_emptyText,
                     &GallanMovieListController::_toggleButton, &GallanMovieListController::scroller,
                     &GallanMovieListController::voiceCellViewPrefab);

private:
    void ReportView(int movieId);
    void MarkViewed(int movieId);

    // Ids of movies whose view report has been started on this page, which keeps a movie from
    // being reported twice.
    std::set<int> _viewing;
};

}  // namespace Page::Gallan
