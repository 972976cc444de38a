/*
 * Declares the controller of the album page, which holds two lists, comics and reports, and the
 * popups opened from them. It is itself the scroller data source: a request for a count, a height
 * or a cell names the scroller that asks, so one object can answer for both lists. The objects it
 * works on come in two groups, those BuildAlbum assigns while it builds the page and those filled
 * in at run time.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Scroller/IScrollerDataSource.h"
#include "masterdata/records/DTOComic.h"
#include "pages/patrol/MemoryComic.h"
#include "scene/SceneRoot.h"

namespace Engine {
// A declaration is enough for types held behind ObjectRef, shared_ptr or a pointer. DTOComic and
// MemoryComic sit in vectors by value, so their headers are included instead.
class GameObject;
class Sprite;
}  // namespace Engine
namespace Logic {
struct Report;
}
namespace Platform::Scroller {
class Scroller;
}
class ButtonBase;

namespace Page::Patrol {

class MemoryComicView;
class MemoryReportView;

// The patrol album "patrol_memory": every comic photo (owned ones with their pictures, locked ones
// with their characters' faces) and the player's past reports.
class PatrolMemoryController
    : public Engine::WithRefs<PatrolMemoryController, Zelvin::Game::Scene::PrefabSceneRoot<>>,
      public Platform::Scroller::IScrollerDataSource {
public:
    enum class PageMode { COMIC = 0, REPORT = 1 };

    static constexpr const char* TITLE = "みまわりアルバム";
    static constexpr const char* PHOTO_TAB = "フォト";
    static constexpr const char* REPORT_TAB = "レポート";
    static constexpr const char* FILTER_OWNED = "解放済";
    // BuildAlbum puts this caption on the filter button, while isAllComic starts as false; look at
    // both starting values before changing either.
    static constexpr const char* FILTER_ALL = "すべて";
    // Pictures of comics up to this id come with the page; later ones load when their slot shows.
    static constexpr int PRELOADED_COMIC_MAX = 111399;
    // BuildPhotoRow repeats this 175 as a literal in its row size, and BuildReportRow does the
    // same with 250. Change each pair together, or the rows no longer fit the height reported for
    // them.
    static constexpr float COMIC_ROW_HEIGHT = 175.0f;
    static constexpr float REPORT_ROW_HEIGHT = 250.0f;

    Engine::ObjectRef<Platform::Scroller::Scroller> comicScroller;
    Engine::ObjectRef<Platform::Scroller::Scroller> reportScroller;
    Engine::ObjectRef<MemoryComicView> comicRowTemplate;
    Engine::ObjectRef<MemoryReportView> reportRowTemplate;
    Engine::ObjectRef<ButtonBase> tabButtonTemplate;
    Engine::ObjectRef<Engine::GameObject> TabArea;
    Engine::ObjectRef<Engine::GameObject> PopupFrame;
    Engine::ObjectRef<ButtonBase> PopupMask;
    Engine::ObjectRef<Engine::GameObject> WhiteMask;
    Engine::ObjectRef<ButtonBase> TapComic;
    Engine::ObjectRef<Engine::GameObject> comic;

    // Must agree with the three slot positions in BuildPhotoRow. At three to a row, seven photos
    // need three rows, the last with one photo.
    int numberOfCellsPerRow = 3;
    PageMode pageMode = PageMode::COMIC;
    std::vector<MemoryComic> memoryComicList;
    std::vector<std::shared_ptr<Logic::Report>> reportList;
    bool isAllComic = false;
    std::vector<DTO::DTOComic> comicMstList;
    Engine::ObjectRef<ButtonBase> commicButton;
    Engine::ObjectRef<ButtonBase> reportButton;
    Engine::ObjectRef<Engine::GameObject> reportPopup;
    Engine::ObjectRef<Engine::GameObject> comicImage;

    using PrefabSceneRoot<>::Create;
    // This override would hide the base class's other Create overloads by name; the using line
    // above keeps them callable.
    void Create() override;
    void GetComicData(bool isAll);
    void DownLoadPageImageForPage();
    void MakeTabButton();
    void PrepareReportPage();
    void SwitchingPage(ButtonBase* tab, PageMode mode);
    void TapComicfilter();
    void PopupComic(std::shared_ptr<Engine::Sprite> sprite, const MemoryComic& entry);
    void PopupReport(Engine::GameObject* frame);
    void CloseReport();

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    // The plain entries are the eleven references that BuildAlbum assigns. The four wrapped in
    // RunTime are not set by the template.
    static constexpr auto REFS =
        Engine::Refs(&PatrolMemoryController::comicScroller, &PatrolMemoryController::reportScroller,
                     &PatrolMemoryController::comicRowTemplate, &PatrolMemoryController::reportRowTemplate,
                     &PatrolMemoryController::tabButtonTemplate, &PatrolMemoryController::TabArea,
                     &PatrolMemoryController::PopupFrame, &PatrolMemoryController::PopupMask,
                     &PatrolMemoryController::WhiteMask, &PatrolMemoryController::TapComic,
                     &PatrolMemoryController::comic, Engine::RunTime(&PatrolMemoryController::commicButton),
                     Engine::RunTime(&PatrolMemoryController::reportButton),
                     Engine::RunTime(&PatrolMemoryController::reportPopup),
                     Engine::RunTime(&PatrolMemoryController::comicImage));

private:
    void MarkSelected();
    Engine::ObjectRef<ButtonBase> _selectedTab;
};

}  // namespace Page::Patrol
