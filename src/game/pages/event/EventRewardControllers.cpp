/*
 * Fills three scroller lists: point rewards, ranking rewards and the ranking itself. Initialize
 * loads the tables or page labels and names the controller as the list's data source; ShowPage
 * then reloads the list, which asks back through GetNumberOfCells and GetCellView. The reward
 * lists come from master data held locally, while the ranking is requested from the server and its
 * list reloads when the answer arrives. Initialize has to run before ShowPage, or the reward lists
 * are empty.
 */
#include "pages/event/EventRewardControllers.h"

#include <utility>

#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "front/AppliAPIManager.h"
#include "model/AppliEventManager.h"
#include "model/LocalData.h"
#include "pages/event/EventRequests.h"
#include "pages/event/EventRewardCells.h"

namespace Page::Event {
namespace {

constexpr const char* RANKING_TYPE = "EventPoint";

// Binds the list the first time, then reloads it at the top.
void Reload(Platform::Scroller::Scroller* list, Platform::Scroller::IScrollerDataSource& source) {
    // Without a scroller the data stays loaded and nothing is drawn.
    if (!list) return;
    list->SetDataSource(&source);
    list->ReloadData();
}

// Takes a cell from the list for the given template and names its object after the row, so row 3
// becomes "Cell 3". The result is null if there is no template or the cell is of another type, so
// callers check it before filling.
template <class Cell>
Cell* Recycle(Platform::Scroller::Scroller& list, Cell* cellTemplate, int dataIndex) {
    if (!cellTemplate) return nullptr;
    auto* cell = dynamic_cast<Cell*>(list.GetCellView(cellTemplate));
    if (cell) cell->GetGameObject()->SetName("Cell " + std::to_string(dataIndex));
    return cell;
}

// Reads the points from the first status entry of the user's event data. A missing user, event or
// entry counts as 0 points.
int PlayerPoints() {
    const auto& user = LocalData::User;
    if (!user || !user->Event || user->Event->Status.empty() || !user->Event->Status.front()) return 0;
    return user->Event->Status.front()->point;
}

}  // namespace

void PointRewardController::Initialize() {
    _rewardMasterList = AppliEventManager::Instance()->EventRewardMaster();
    _points = PlayerPoints();
    if (auto* list = scroller.Get()) list->SetDataSource(this);
}

// The points are read again at each showing, before the reload, because the cells get `_points`
// while the list is being filled.
void PointRewardController::ShowPage() {
    _points = PlayerPoints();
    Reload(scroller.Get(), *this);
}

int PointRewardController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_rewardMasterList.size());
}

Platform::Scroller::CellView* PointRewardController::GetCellView(Platform::Scroller::Scroller& list,
                                                                 int dataIndex, int) {
    // An index outside the table yields no cell; the same test guards the vector access below.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_rewardMasterList.size())) return nullptr;
    auto* cell = Recycle(list, cellTemplate.Get(), dataIndex);
    if (cell) cell->SetData(_rewardMasterList[static_cast<std::size_t>(dataIndex)], _points);
    return cell;
}

void RankingRewardController::Initialize() {
    _rewardList = AppliEventManager::Instance()->EventRankingRewardMaster();
    if (auto* list = scroller.Get()) list->SetDataSource(this);
}

// The bands do not depend on the player, so the table from Initialize is shown again as it is.
void RankingRewardController::ShowPage() {
    Reload(scroller.Get(), *this);
}

int RankingRewardController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_rewardList.size());
}

Platform::Scroller::CellView* RankingRewardController::GetCellView(Platform::Scroller::Scroller& list,
                                                                   int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_rewardList.size())) return nullptr;
    auto* cell = Recycle(list, cellTemplate.Get(), dataIndex);
    if (cell) cell->SetData(_rewardList[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

void RankingController::Initialize() {
    // The keys must run from 0 without a gap, since ChangePage steps through them by number and
    // wraps at the map's size.
    _requestPageList = {{0, "▼ 自分"}, {1, "▼ 1位〜"}, {2, "▼ 101位〜"}, {3, "▼ 1001位〜"}};
    currentPage = 0;
    if (auto* list = scroller.Get()) list->SetDataSource(this);
}

// Requests the current page again at each showing; the previous rows stay in place until the
// answer comes.
void RankingController::ShowPage() {
    ShowList(currentPage);
}

// Page 0 means the player's own surroundings and is sent as page 1 with the own-rank flag set;
// page 3 is sent as 3 with the flag off. The event id is 0 when there is no story event.
void RankingController::ShowList(int reqPage) {
    isMyRank = reqPage == 0;
    const auto event = AppliEventManager::StoryEvent();
    const int serial = ++_requestSerial;
    Engine::ObjectRef<RankingController> self(this);
    const bool myRank = isMyRank;
    Page::Event::Send<API::Event::EventStoryRankingRequest>(
        API::Event::EventStoryRankingPost{event ? event->id : 0, RANKING_TYPE, reqPage == 0 ? 1 : reqPage,
                                          myRank},
        [self, serial, myRank](const API::Event::EventStoryRankingResponse& response) {
            // The user data is merged before the serial test, so even an answer whose rows are
            // dropped updates the user. With requests 4 and 5 sent, answer 4 finds the serial at 5
            // and stops after this merge.
            AppliAPIManager::MergeUser(response.User);
            auto* live = self.Get();
            // A page asked for later has taken this one's place.
            if (!live || serial != live->_requestSerial) return;
            // An answer without a ranking empties the list instead of leaving the former page's
            // rows.
            live->_rankingList =
                response.Ranking ? response.Ranking->EventPoint : std::vector<API::Event::EventPoint>{};
            Reload(live->scroller.Get(), *live);
            if (myRank) live->JumpToMyRank();
        });
}

// Steps to the next page and wraps: with four labels, 2 goes to 3, and 3 goes to 0 because 3 + 1
// equals the size. The label is returned at once, before the rows arrive.
std::string RankingController::ChangePage() {
    currentPage = currentPage + 1 == static_cast<int>(_requestPageList.size()) ? 0 : currentPage + 1;
    ShowList(currentPage);
    return _requestPageList[currentPage];
}

// Searches the loaded rows for the player's id and scrolls there. Rows without a user are passed
// over, and if the player is not among them the list stays at the top.
void RankingController::JumpToMyRank() {
    auto* list = scroller.Get();
    if (!list || !LocalData::User) return;
    const std::string& me = LocalData::User->playerId.value_or(std::string());
    for (std::size_t i = 0; i < _rankingList.size(); ++i) {
        if (!_rankingList[i].user || _rankingList[i].user->playerId != me) continue;
        // Row 0 needs no jump, as the list has just been reloaded at the top.
        if (i != 0) list->JumpToDataIndex(static_cast<int>(i), MY_RANK_OFFSET, 0.0f, true);
        return;
    }
}

int RankingController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_rankingList.size());
}

Platform::Scroller::CellView* RankingController::GetCellView(Platform::Scroller::Scroller& list,
                                                             int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_rankingList.size())) return nullptr;
    auto* cell = Recycle(list, cellTemplate.Get(), dataIndex);
    if (cell) cell->SetData(_rankingList[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

}  // namespace Page::Event
