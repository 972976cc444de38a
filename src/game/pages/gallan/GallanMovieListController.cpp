/*
 * Lists the released movies of one character, filters them and plays the one that is tapped.
 * Create attaches the scroller and calls SetDataList, which turns master rows and the user's
 * records into _itemDataList; _renderDataList is the filtered copy that the cells, the row count
 * and taps read. A tap on an open movie downloads the file, pauses the music and starts playback,
 * and for a new movie also sends a view report whose answer clears the new flag. Callbacks that
 * touch the page hold a Self ref and resolve it again, since the page may be gone by then.
 */
#include "pages/gallan/GallanMovieListController.h"

#include <algorithm>
#include <string>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "Time/DateTime.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/MemoryMovieCharaMasterAccessor.h"
#include "media/AppliSoundManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/MovieView.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "pages/gallan/GallanListPages.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/page/PageKit.h"
#include "ui/story/MovieListCell.h"

namespace Page::Gallan {

namespace {

using Zelvin::Game::MasterDataAccessor;
using Self = Engine::ObjectRef<GallanMovieListController>;

// A start time that cannot be parsed counts as not released. The comparison is strict, so a movie
// appears just after its start time, not at that very instant.
bool Released(const std::string& startAt) {
    const auto at = Engine::DateTime::TryParse(startAt);
    return at && *at < Zelvin::Game::GameDateTime::Now();
}

}  // namespace

// A null param gives character id 0 instead of a crash. The data source has to be attached before
// SetDataList, because the reload in there makes the scroller ask for its cells.
void GallanMovieListController::Create(std::shared_ptr<Param> param) {
    _charaId = param ? param->charaId : 0;
    ListPages::ShowTitle(_charaId, static_cast<int>(Zelvin::Game::EnumList::TipsPageType::GallanMemoryMovie));
    // Can be reported at once: the list comes from master and local data, so no request has to be
    // awaited.
    setIsLoadingFinish(true);
    if (auto* list = scroller.Get()) list->SetDataSource(this);
    if (auto* empty = _emptyText.Get()) empty->SetActive(false);
    PageKit::Bind(_toggleButton.Get(), *this, &GallanMovieListController::ToggleList);
    SetDataList();
}

// Rebuilds both lists from scratch and shows all released rows, which matches the initial filter
// ALL. Locked movies are kept, with their condition text, while unreleased ones are dropped.
void GallanMovieListController::SetDataList() {
    _itemDataList.clear();
    for (const auto& row : MasterDataAccessor::memoryMovieChara->All(_charaId)) {
        if (!Released(row.startAt)) continue;
        GallanMemoryListItem item;
        item.type = GallanMemoryType::MOVIE;
        item.masterId = row.id;
        item.title = row.title;
        item.lockText = row.conditionText;
        // Without a user or a record for this movie, a null pointer goes to MemoryStateOf, which
        // decides the state for that case too.
        const auto record = LocalData::User ? LocalData::User->FindMemoryMovie(row.id) : nullptr;
        const MemoryState state = MemoryStateOf(record.get());
        item.isLock = state == MemoryState::LOCKED;
        item.isNew = state == MemoryState::NEW;
        _itemDataList.push_back(std::move(item));
    }
    _renderDataList = _itemDataList;
    const bool none = _itemDataList.empty();
    if (auto* empty = _emptyText.Get()) empty->SetActive(none);
    // The list and the empty text are opposites, and the toggle is disabled with no movies because
    // there is nothing to filter. The reload below is then skipped for the hidden list.
    if (auto* list = scroller.Get()) list->GetGameObject()->SetActive(!none);
    if (auto* toggle = _toggleButton.Get()) toggle->SetEnable(!none);
    if (none) return;
    if (auto* list = scroller.Get()) list->ReloadData(Platform::Scroller::ReloadMode::ResetPosition);
}

// Looks the id up in the filtered list, so an id that is no longer shown is ignored. A locked item
// only opens a popup, made of its condition and the fixed suffix, and starts no download.
void GallanMovieListController::OnClickItem(int movieId) {
    const auto row = std::find_if(_renderDataList.begin(), _renderDataList.end(),
                                  [movieId](const auto& item) { return item.masterId == movieId; });
    if (row == _renderDataList.end()) return;
    if (row->isLock) {
        ListPages::ShowLockPopup(row->lockText + CONDITION_SUFFIX);
        return;
    }
    const auto& master = MasterDataAccessor::memoryMovieChara->Find(_charaId, movieId);
    // A cueName of "abc" gives "raw/movie/abc.usm". The same name is used for the download and
    // later for the local path, so the two must not be built differently.
    const std::string name = MOVIE_PATH + master.cueName + MOVIE_EXTENSION;
    const std::string title = master.title;
    const bool isNew = row->isNew;
    AC::ShowDownloadProgress();
    // The callbacks run later, so name, title and the new flag are captured by value. The overlay
    // opened just before has to be closed on both outcomes.
    FacadeBundles::Load(
        name,
        [self = Self(this), name, title, movieId, isNew](const FacadeBundles::Data&) {
            AC::HideDownloadProgress();
            // The music stops only once the file is there, so a failed download never interrupts
            // it. The callback given to PlayMovie starts it again.
            if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->PauseBgm();
            const std::string path = AppliDownloadAssetManager::Instance().GetLocalRawPath(name);
            AC::PlayMovie(path, title, [] {
                if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->ResumeBgm();
                if (auto* navigator = AppliSceneManager::Instance()) navigator->ResetNativeBackButton();
            });
            // Reported once it plays, not when the download starts.
            if (auto* page = self.Get(); page && isNew) page->ReportView(movieId);
        },
        // A failed download takes its overlay away; the movie does not play.
        [](const std::string&) { AC::HideDownloadProgress(); });
}

// Sends the view report and lets the answer update the user before the item is marked.
void GallanMovieListController::ReportView(int movieId) {
    // insert yields false for an id already in the set, so tapping the same movie again while its
    // flag is still set sends no second report.
    if (!_viewing.insert(movieId).second) return;
    auto created = AppliAPIManager::CreateRequest<API::Memory::MovieView>();
    if (!created.Ok()) {
        Engine::Debug::LogError("[GallanMovieListController] memory/movie/view: no session");
        return;
    }
    auto request = created.Value();
    request->SetData(API::Memory::VoicePost{movieId});
    request->Send(
        [self = Self(this), movieId](const API::Memory::VoiceResponse& response) {
            // The user data is updated and saved even if the page has been closed meanwhile; only
            // the marking needs the page.
            if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
            (void)LocalData::Save();
            if (auto* page = self.Get()) page->MarkViewed(movieId);
        },
        {});
}

// Both lists have to be changed because _renderDataList holds copies. Otherwise the old flag would
// return from _itemDataList at the next filter change.
void GallanMovieListController::MarkViewed(int movieId) {
    // The list is not redrawn for it.
    for (auto* list : {&_itemDataList, &_renderDataList})
        for (auto& item : *list)
            if (item.masterId == movieId) item.isNew = false;
}

// Moves on to the next filter and updates the button text before the rows are rebuilt.
void GallanMovieListController::ToggleList() {
    _listType = ListPages::NextFilter(_listType);
    if (auto* text = _buttonText.Get())
        text->SetText(ListPages::FilterText(static_cast<int>(_listType), ALL_TEXT));
    ResetList();
}

// Always filters from the full _itemDataList, so rows hidden by one filter come back with the
// next. The scroll position is reset because the old one may lie past the end of a shorter list.
void GallanMovieListController::ResetList() {
    _renderDataList.clear();
    for (const auto& row : _itemDataList)
        if (ListPages::PassesFilter(static_cast<int>(_listType), row.isLock)) _renderDataList.push_back(row);
    if (auto* list = scroller.Get()) list->ReloadData(Platform::Scroller::ReloadMode::ResetPosition);
}

// Rounds up so that an odd last movie gets its own row: 5 movies at 2 per row give (5 + 2 - 1) / 2
// = 3 cells, and 0 movies give 0.
int GallanMovieListController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    const int rows = static_cast<int>(_renderDataList.size());
    return (rows + _numberOfCellsPerRow - 1) / _numberOfCellsPerRow;
}

float GallanMovieListController::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return CELL_SIZE;
}

// Here dataIndex counts rows, not movies.
Platform::Scroller::CellView* GallanMovieListController::GetCellView(Platform::Scroller::Scroller& list,
                                                                     int dataIndex, int) {
    auto* cell =
        dynamic_cast<Components::StoryListItem::MovieListCell*>(list.GetCellView(voiceCellViewPrefab.Get()));
    // Also covers a cell of another type, for which the cast yields null.
    if (!cell) return nullptr;
    // The cell gets the whole list and the index of its first movie: row 2 starts at item 4.
    cell->SetData(_renderDataList, dataIndex * _numberOfCellsPerRow);
    // Set on each call, because the scroller can hand out a cell that was used before.
    cell->OnClickCallback = [self = Self(this)](int movieId) {
        if (auto* page = self.Get()) page->OnClickItem(movieId);
    };
    return cell;
}

}  // namespace Page::Gallan
