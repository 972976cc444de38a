/*
 * Lists the love stories of one character and starts the one that is tapped. SetCharaId leads to
 * ResetStory, which rebuilds _storyList from the master rows, reloads the scroller and moves to
 * the last open story. The scroller then asks for count, size and cells through the data source
 * methods. A tap returns as a story id to OnClickStory, which looks it up in the same list.
 */
#include "pages/gallan/GallanLoveStoryScrollController.h"

#include <algorithm>

#include "Scroller/Scroller.h"
#include "app/AC.h"
#include "masterdata/accessors/CharaLoveMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/DateTimeUtil.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/gallan/GallanStories.h"
#include "ui/gallan/GallanData.h"
#include "ui/story/StoryListItem.h"

namespace Page::Gallan {

namespace {

using Zelvin::Game::MasterDataAccessor;
using StoryParam = SceneChangeParam::StoryParam;

bool InTutorial() {
    return LocalData::User && LocalData::User->IsTutorial();
}

}  // namespace

void GallanLoveStoryScrollController::Start() {
    Attach();
}

void GallanLoveStoryScrollController::Attach() {
    // Called from both Start and ResetStory, as either may come first; the flag makes the scroller
    // get its data source once. Without a scroller the flag stays false, so a later call can still
    // attach.
    if (_attached || !scroller) return;
    scroller->SetDataSource(this);
    _attached = true;
}

void GallanLoveStoryScrollController::SetCharaId(int charaId, bool resetStory) {
    _charaId = charaId;
    // With resetStory false only the id changes, and _storyList keeps the rows it had.
    if (resetStory) ResetStory();
}

void GallanLoveStoryScrollController::ResetStory() {
    _storyList.clear();
    _userChara = LocalData::User ? *LocalData::User->FindChara(_charaId) : Logic::Chara{};
    int openIndex = 0;
    auto& data = GallanData::Instance();
    int index = 0;
    for (const auto& row : MasterDataAccessor::charaLove->All(_charaId)) {
        // Nothing after the first story still to come is listed, started or not.
        if (!Utils::DateTimeUtil::IsInTerm(row.startAt, {})) break;
        auto item = data.CreateLoveStoryItem(row);
        // Ends on the last unlocked row: open, open, locked gives 1. If every row is locked it
        // stays 0.
        if (!item.isLock) openIndex = index;
        _storyList.push_back(std::move(item));
        ++index;
    }
    Attach();
    if (!scroller) return;
    scroller->ReloadData(Platform::Scroller::ReloadMode::ResetPosition);
    // In the tutorial the list stays at the top, where the reload put it.
    if (InTutorial()) return;
    AC::Instance()->SetTimeout(
        [list = scroller, openIndex] {
            // Row 0 is already in view after the reset, so no jump is needed. The list is checked
            // because it may be gone when the timer fires.
            if (openIndex == 0 || !list) return;
            list->JumpToDataIndex(openIndex, 0.0f, 0.0f, false, Platform::Tween::Ease::InSine, 0.1f);
        },
        0.001f);
}

int GallanLoveStoryScrollController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_storyList.size());
}

float GallanLoveStoryScrollController::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return ROW_SIZE;
}

Platform::Scroller::CellView* GallanLoveStoryScrollController::GetCellView(Platform::Scroller::Scroller& list,
                                                                           int dataIndex, int) {
    auto* cell =
        dynamic_cast<Components::StoryListItem::StoryListItem*>(list.GetCellView(cellViewPrefab.Get()));
    // An index outside the list returns the cell without filling it.
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_storyList.size())) return cell;
    cell->ShowLoveStoryItem(_storyList[dataIndex]);
    cell->onClickDelegate = [self = Engine::ObjectRef<GallanLoveStoryScrollController>(this)](int storyId) {
        if (auto* owner = self.Get()) owner->OnClickStory(storyId);
    };
    return cell;
}

void GallanLoveStoryScrollController::OnClickStory(int storyId) {
    const auto row = std::find_if(_storyList.begin(), _storyList.end(),
                                  [storyId](const auto& item) { return item.masterId == storyId; });
    // Locked rows stay visible in the list, but a tap on one ends here.
    if (row == _storyList.end() || row->isLock) return;
    // In the tutorial the only way on is to read.
    Stories::AskAndPlay(TITLE, row->title, storyId, _charaId, StoryParam::Type::Love,
                        StoryParam::FromScene::GALLAN_MEMORY, !InTutorial());
}

}  // namespace Page::Gallan
