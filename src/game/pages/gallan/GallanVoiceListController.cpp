/*
 * Lists one character's voices, plays them on tap and tracks which one is marked as playing.
 * SetVoice builds _itemDataList, and _renderDataList is the filtered view of it that the scroller
 * reads; both share the same item objects, so a changed flag is seen through either. A tap goes
 * from OnClickItem to ReportView for a new voice and then to Play, whose callback puts the started
 * audio into _playing. Update polls that list and lets Unmark clear the mark at the end of a
 * voice. Flag changes reach the screen only with a ReloadData.
 */
#include "pages/gallan/GallanVoiceListController.h"

#include <algorithm>

#include "Base/Debug.h"
#include "Scroller/Scroller.h"
#include "Time/DateTime.h"
#include "UI/Text.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/MemoryVoiceMasterAccessor.h"
#include "media/AppliSoundManager.h"
#include "media/IAudioCtrl.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/VoiceView.h"
#include "pages/gallan/GallanListPages.h"
#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"
#include "ui/story/VoiceListItem.h"

namespace Page::Gallan {

namespace {

using Zelvin::Game::MasterDataAccessor;
using Self = Engine::ObjectRef<GallanVoiceListController>;

// The start must lie strictly before now, and a text that cannot be parsed counts as not released,
// which keeps the voice off the list.
bool Released(const std::string& startAt) {
    const auto at = Engine::DateTime::TryParse(startAt);
    return at && *at < Zelvin::Game::GameDateTime::Now();
}

// Loads the sheet and then plays the cue. Each failure handled here calls started with null, so
// the caller can take back its mark.
void PlayWithSoundManager(const std::string& sheet, const std::string& cue,
                          std::function<void(GallanVoiceListController::Audio)> started) {
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    if (!sound) {
        started(nullptr);
        return;
    }
    sound->PreLoad(
        Zelvin::Game::Sound::CueSheetLoadParam{},
        [sheet, cue, started] {
            // Looked up again because this runs after the load, when the earlier pointer may no
            // longer hold.
            auto* manager = Zelvin::Game::AppliSoundManager::Instance();
            if (!manager) {
                started(nullptr);
                return;
            }
            manager->PlaySound(sheet, cue, nullptr, false, started);
        },
        [started](const std::string&) { started(nullptr); }, {sheet});
}

}  // namespace

// Returns a reference to one player shared by all instances of the page. While it is empty, Play
// uses the sound manager; assigning a function to it redirects playback.
GallanVoiceListController::VoicePlayer& GallanVoiceListController::Player() {
    static VoicePlayer player;
    return player;
}

void GallanVoiceListController::Create(std::shared_ptr<Param> param) {
    _charaId = param ? param->charaId : 0;
    setIsLoadingFinish(true);
    // Set before SetVoice, whose reload makes the scroller query this page.
    if (auto* list = scroller.Get()) list->SetDataSource(this);
    PageKit::Bind(_toggleButton.Get(), *this, &GallanVoiceListController::ToggleList);
    SetVoice();
}

void GallanVoiceListController::SetVoice() {
    _itemDataList.clear();
    for (const auto& row : MasterDataAccessor::memoryVoice->All(_charaId)) {
        // A voice without its condition text is never listed.
        if (row.conditionText.empty() || !Released(row.startAt)) continue;
        auto item = std::make_shared<GallanMemoryListItem>();
        item->type = GallanMemoryType::VOICE;
        item->masterId = row.id;
        item->title = row.title;
        const auto record = LocalData::User ? LocalData::User->FindMemoryVoice(row.id) : nullptr;
        const MemoryState state = MemoryStateOf(record.get());
        item->isLock = state == MemoryState::LOCKED;
        item->isNew = state == MemoryState::NEW;
        _itemDataList.push_back(std::move(item));
    }
    // Copies the pointers, not the items, and starts with every listed voice shown, locked ones
    // included.
    _renderDataList = _itemDataList;
    if (auto* list = scroller.Get()) list->ReloadData(Platform::Scroller::ReloadMode::ResetPosition);
}

// Searches the filtered rows, so a voice hidden by the current filter gives null. The pointer is
// owned by the list and should not be kept across a rebuild.
GallanMemoryListItem* GallanVoiceListController::Row(int voiceId) const {
    const auto it = std::find_if(_renderDataList.begin(), _renderDataList.end(),
                                 [voiceId](const auto& row) { return row->masterId == voiceId; });
    return it == _renderDataList.end() ? nullptr : it->get();
}

void GallanVoiceListController::OnClickItem(int voiceId) {
    // Tapping the voice that is already marked does nothing, so it is not started a second time.
    if (voiceId == _listeningId) return;
    auto* row = Row(voiceId);
    if (!row) return;
    const auto& master = MasterDataAccessor::memoryVoice->Find(_charaId, voiceId);
    if (row->isLock) {
        ListPages::ShowLockPopup(master.conditionText + CONDITION_SUFFIX);
        return;
    }
    // The new mark stays until the answer arrives; playback below does not wait for it.
    if (row->isNew) ReportView(voiceId);
    for (const auto& shown : _renderDataList)
        shown->isActive = false;
    // Has to be set before Play: with no sound manager the start fails at once, and Unmark ignores
    // any id other than this one.
    _listeningId = voiceId;
    row->isActive = true;
    if (auto* list = scroller.Get()) list->ReloadData(Platform::Scroller::ReloadMode::KeepPosition);
    // A voice already playing goes on.
    Play(voiceId, master.cueSheetName, master.cueName);
}

void GallanVoiceListController::ReportView(int voiceId) {
    // One request per voice, however often it is tapped before the answer.
    if (!_viewing.insert(voiceId).second) return;
    auto created = AppliAPIManager::CreateRequest<API::Memory::VoiceView>();
    if (!created.Ok()) {
        Engine::Debug::LogError("[GallanVoiceListController] memory/voice/view: no session");
        return;
    }
    auto request = created.Value();
    request->SetData(API::Memory::VoicePost{voiceId});
    request->Send(
        [self = Self(this), voiceId](const API::Memory::VoiceResponse& response) {
            // The user data is merged and saved before the page is checked, so the viewing is kept
            // even if the player has left the page meanwhile.
            if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
            (void)LocalData::Save();
            auto* page = self.Get();
            if (!page) return;
            // Only an answered view clears the new mark.
            for (const auto& item : page->_itemDataList)
                if (item->masterId == voiceId) item->isNew = false;
            if (auto* list = page->scroller.Get())
                list->ReloadData(Platform::Scroller::ReloadMode::KeepPosition);
        },
        {});
}

// Hands the cue to the replaceable player if one is set, otherwise to the sound manager. Both
// report through started, which may run after the page is gone and so checks it first.
void GallanVoiceListController::Play(int voiceId, const std::string& sheet, const std::string& cue) {
    auto started = [self = Self(this), voiceId](Audio audio) {
        auto* page = self.Get();
        if (!page) return;
        // A voice that cannot start is not left marked as playing.
        if (!audio) {
            page->Unmark(voiceId);
            return;
        }
        // Several voices can be in here at once, each with the id it was started for.
        page->_playing.emplace_back(voiceId, std::move(audio));
    };
    if (auto& player = Player()) {
        player(sheet, cue, started);
        return;
    }
    PlayWithSoundManager(sheet, cue, started);
}

// Drops finished audio and clears its mark. The iterator moves on either by ++ or by the result of
// erase, never both, so no entry is skipped.
void GallanVoiceListController::Update() {
    for (auto it = _playing.begin(); it != _playing.end();) {
        if (it->second && !it->second->IsPlayEnd()) {
            ++it;
            continue;
        }
        // Copied out first, since erase destroys the entry.
        const int voiceId = it->first;
        it = _playing.erase(it);
        Unmark(voiceId);
    }
}

void GallanVoiceListController::Unmark(int voiceId) {
    // Each voice clears its own mark: a later voice keeps its mark when an earlier one ends.
    if (voiceId != _listeningId) return;
    // The row can be filtered out of view; _listeningId is reset all the same, so the voice can be
    // tapped again.
    if (auto* row = Row(voiceId)) row->isActive = false;
    // 0 stands for no marked voice.
    _listeningId = 0;
    if (auto* list = scroller.Get()) list->ReloadData(Platform::Scroller::ReloadMode::KeepPosition);
}

// Steps to the next filter, updates the button's text and rebuilds the view; the filter must
// change first, as both later steps read _listType.
void GallanVoiceListController::ToggleList() {
    _listType = ListPages::NextFilter(_listType);
    if (auto* text = _buttonText.Get())
        text->SetText(ListPages::FilterText(static_cast<int>(_listType), ALL_TEXT));
    ResetList();
}

// Filters from the full list each time, so rows hidden by the previous filter can return. Their
// flags survive because the items are shared.
void GallanVoiceListController::ResetList() {
    _renderDataList.clear();
    for (const auto& row : _itemDataList)
        if (ListPages::PassesFilter(static_cast<int>(_listType), row->isLock)) _renderDataList.push_back(row);
    if (auto* list = scroller.Get()) list->ReloadData(Platform::Scroller::ReloadMode::ResetPosition);
}

int GallanVoiceListController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_renderDataList.size());
}

float GallanVoiceListController::GetCellViewSize(Platform::Scroller::Scroller&, int dataIndex) {
    // An index out of range is treated as an ordinary row, and the test keeps it from reading past
    // the vector.
    const bool heading = dataIndex >= 0 && dataIndex < static_cast<int>(_renderDataList.size()) &&
                         _renderDataList[dataIndex]->type == GallanMemoryType::HEADING;
    return heading ? HEADING_SIZE : ROW_SIZE;
}

Platform::Scroller::CellView* GallanVoiceListController::GetCellView(Platform::Scroller::Scroller& list,
                                                                     int dataIndex, int) {
    auto* cell =
        dynamic_cast<Components::StoryListItem::VoiceListItem*>(list.GetCellView(voiceCellViewPrefab.Get()));
    // The cell is fetched before the index is tested, so an index out of range returns a cell
    // without setting its data.
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_renderDataList.size())) return cell;
    const auto& row = *_renderDataList[dataIndex];
    cell->SetData(row.masterId, row.isNew, row.isLock, row.title, row.isActive);
    // Replaces any earlier handler on a reused cell, and checks the page before passing the tap
    // on.
    cell->onClickDelegate = [self = Self(this)](int voiceId) {
        if (auto* page = self.Get()) page->OnClickItem(voiceId);
    };
    return cell;
}

}  // namespace Page::Gallan
