/*
 * Declares the three list controllers behind the event reward tabs. They share one pattern: a
 * scroller, a cell template and a private copy of the rows, served through the data source
 * interface. Initialize prepares the data and ShowPage redraws the list when its tab opens. The
 * ranking controller adds paging and numbers its requests, because its rows arrive later from the
 * server.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "masterdata/records/DTOEventPointReward.h"
#include "masterdata/records/DTOEventRankingReward.h"
#include "net/api/messages/EventStoryRankingRequest.h"

namespace Platform::Scroller {
class Scroller;
}

namespace Page::Event {

// Forward declarations are enough for the references below; the source file includes the full cell
// types, which it needs to fill them.
class PointRewardCell;
class RankingRewardCell;
class RankingCell;

// The point rewards of the story event, in table order.
class PointRewardController : public Engine::Copyable<PointRewardController, Engine::Behaviour>,
                              public Platform::Scroller::IScrollerDataSource {
public:
    // One height for all rows, so GetCellViewSize ignores the index.
    static constexpr float CELL_HEIGHT = 120.0f;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<PointRewardCell> cellTemplate;

    // Must come before ShowPage, which does not load the table itself.
    void Initialize();
    void ShowPage();

    int GetNumberOfCells(Platform::Scroller::Scroller&) override;
    float GetCellViewSize(Platform::Scroller::Scroller&, int) override { return CELL_HEIGHT; }
    // Returns null for an index outside the table or when no cell of the right type can be had.
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller&, int dataIndex, int) override;

    static constexpr auto REFS =
        Engine::Refs(&PointRewardController::scroller, &PointRewardController::cellTemplate);

private:
    // Row order is cell order: the data index is used directly as the index here.
    std::vector<DTO::DTOEventPointReward> _rewardMasterList;
    // The player's points as of the last Initialize or ShowPage; points gained while the list is
    // open show after the next ShowPage.
    int _points = 0;
};

// The ranking rewards of the story event, band by band.
class RankingRewardController : public Engine::Copyable<RankingRewardController, Engine::Behaviour>,
                                public Platform::Scroller::IScrollerDataSource {
public:
    static constexpr float CELL_HEIGHT = 188.0f;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<RankingRewardCell> cellTemplate;

    void Initialize();
    // Reloads the list without reading the table again.
    void ShowPage();

    int GetNumberOfCells(Platform::Scroller::Scroller&) override;
    float GetCellViewSize(Platform::Scroller::Scroller&, int) override { return CELL_HEIGHT; }
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller&, int dataIndex, int) override;

    static constexpr auto REFS =
        Engine::Refs(&RankingRewardController::scroller, &RankingRewardController::cellTemplate);

private:
    std::vector<DTO::DTOEventRankingReward> _rewardList;
};

// The ranking page by page from the server: around the player, then from ranks 1, 101, 1001.
class RankingController : public Engine::Copyable<RankingController, Engine::Behaviour>,
                          public Platform::Scroller::IScrollerDataSource {
public:
    static constexpr float CELL_HEIGHT = 177.0f;
    // Where the player's row sits after the jump: this share of the view from the top.
    static constexpr float MY_RANK_OFFSET = 0.2f;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<RankingCell> cellTemplate;
    // Key into `_requestPageList`, kept when the tab is left, so coming back requests the same
    // page.
    int currentPage = 0;
    // Set by ShowList, true while the page asked for last is page 0.
    bool isMyRank = false;

    void Initialize();
    void ShowPage();
    // Requests a page without changing `currentPage`; ShowPage and ChangePage pass `currentPage`
    // in, which keeps the two in step.
    void ShowList(int reqPage);
    // Moves on to the next page and returns its label for the button.
    std::string ChangePage();
    // Works on the rows already loaded, so it has to follow the answer and the reload.
    void JumpToMyRank();
    [[nodiscard]] const std::vector<API::Event::EventPoint>& RankingList() const { return _rankingList; }
    [[nodiscard]] const std::map<int, std::string>& RequestPageList() const { return _requestPageList; }

    int GetNumberOfCells(Platform::Scroller::Scroller&) override;
    float GetCellViewSize(Platform::Scroller::Scroller&, int) override { return CELL_HEIGHT; }
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller&, int dataIndex, int) override;

    static constexpr auto REFS = Engine::Refs(&RankingController::scroller, &RankingController::cellTemplate);

private:
    // Replaced as a whole by each accepted answer, never appended to.
    std::vector<API::Event::EventPoint> _rankingList;
    // Page number to button label, filled by Initialize.
    std::map<int, std::string> _requestPageList;
    // Each request's number; an answer to an older one than the last is dropped.
    int _requestSerial = 0;
};

}  // namespace Page::Event
