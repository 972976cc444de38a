/*
 * Keeps the cue sheets in a list, in the order they were added, beside a cache from cue name to
 * sheet name. A load finds or adds the sheet, waits for CueSheet::LoadAsync and then caches the
 * cues of a newly loaded sheet; a preload runs that same routine for one distinct name after
 * another. Lookups by cue read the cache first and scan the list on a miss. Releases detach a
 * sheet before dropping it, and ReleaseIf may leave the cache as it was, so a cached name need not
 * be in the list.
 */
#include "media/CueSheetController.h"

#include <algorithm>

#include "media/CueSheet.h"

namespace Zelvin::Game::Sound {

CueSheetController::CueSheetController(std::string pathRoot, std::function<bool()> isLocalMode)
    : _pathRoot(std::move(pathRoot)), _isLocalMode(std::move(isLocalMode)) {}

// The entry is added before anything is loaded, so a second request during a load gets the same
// object. A name is held once, which ReleaseIf relies on when it looks the name up again.
std::shared_ptr<CueSheet> CueSheetController::AddNewCueSheetIfNotExist(const std::string& cuesheet) {
    for (auto& [name, sheet] : _loadedCueSheets) {
        if (name == cuesheet) return sheet;
    }
    // Without a mode callback the sheet is made in local mode.
    auto sheet = std::make_shared<CueSheet>(cuesheet, _pathRoot, _isLocalMode ? _isLocalMode() : true);
    _loadedCueSheets.emplace_back(cuesheet, sheet);
    return sheet;
}

Engine::Routine CueSheetController::LoadAsync(std::string cuesheet, OnLoadFinish onFinish,
                                              OnLoadError onError) {
    return LoadRoutine(this, _alive, std::move(cuesheet), {}, std::move(onFinish), std::move(onError));
}

Engine::Routine CueSheetController::LoadAsync(std::string cuesheet, CueSheetLoadParam loadParam,
                                              OnLoadFinish onFinish, OnLoadError onError) {
    return LoadRoutine(this, _alive, std::move(cuesheet), loadParam, std::move(onFinish), std::move(onError));
}

// Static, with its arguments held by value, because the routine can go on after the controller is
// destroyed. `self` may dangle by then, so `alive` has to be tested before `self` is used after
// the wait.
Engine::Routine CueSheetController::LoadRoutine(CueSheetController* self, std::weak_ptr<bool> alive,
                                                std::string cuesheet, CueSheetLoadParam loadParam,
                                                OnLoadFinish onFinish, OnLoadError onError) {
    if (cuesheet.empty()) {
        if (onError) onError(LOAD_EMPTY_ERROR);
        co_return;
    }
    // This shared_ptr keeps the sheet alive through the wait even if a release drops it from the
    // list meanwhile.
    auto sheet = self->AddNewCueSheetIfNotExist(cuesheet);
    bool newLoaded = false;
    co_await CueSheet::LoadAsync(sheet, loadParam.loadFromMemory, loadParam.loadAwbOnMemory,
                                 [&newLoaded](bool isNew) { newLoaded = isNew; });
    if (sheet->isError) {
        if (onError) onError(LOAD_FAIL_ERROR + cuesheet);
        co_return;
    }
    // Existing entries are overwritten: if sheets "a" and "b" both hold cue "x" and "b" is newly
    // loaded last, "x" leads to "b".
    if (newLoaded && !alive.expired()) {
        for (const auto& cue : sheet->cueList())
            self->_cueSheetNameCache[cue] = cuesheet;
    }
    if (onFinish) onFinish();
}

std::optional<std::string> CueSheetController::CueSheetName(const std::string& cue) {
    if (auto it = _cueSheetNameCache.find(cue); it != _cueSheetNameCache.end()) return it->second;
    // A miss is not stored, so the cue can still be found once its sheet is loaded.
    return AddToCueSheetNameCache(cue, false);
}

std::optional<std::string> CueSheetController::AddToCueSheetNameCache(const std::string& cue,
                                                                      bool forceReplace) {
    for (auto& [name, sheet] : _loadedCueSheets) {
        // The first sheet in list order that has the cue wins. Without `forceReplace` an older
        // entry stays, yet the name returned is that of the sheet found here.
        if (!sheet->Has(cue)) continue;
        auto it = _cueSheetNameCache.find(cue);
        if (it == _cueSheetNameCache.end()) {
            _cueSheetNameCache.emplace(cue, name);
        } else if (forceReplace) {
            it->second = name;
        }
        return name;
    }
    return std::nullopt;
}

void CueSheetController::ClearCueSheetNameCache(const std::string& sheetName) {
    // An empty name clears the entries of all sheets.
    if (sheetName.empty()) {
        _cueSheetNameCache.clear();
        return;
    }
    std::erase_if(_cueSheetNameCache, [&](const auto& entry) { return entry.second == sheetName; });
}

void CueSheetController::ReleaseALL() {
    for (auto& [name, sheet] : _loadedCueSheets)
        sheet->Detatch();
    _loadedCueSheets.clear();
    _cueSheetNameCache.clear();
}

void CueSheetController::ReleaseIf(const ReleaseCondition& cond, bool removeCueSheetNameCache) {
    // Names are gathered first because erasing from the vector would invalidate the loop that
    // walks it.
    std::vector<std::string> matching;
    for (auto& [name, sheet] : _loadedCueSheets) {
        if (cond(name, sheet.get())) matching.push_back(name);
    }
    for (const auto& name : matching) {
        auto it = std::find_if(_loadedCueSheets.begin(), _loadedCueSheets.end(),
                               [&](const auto& entry) { return entry.first == name; });
        if (it == _loadedCueSheets.end()) continue;
        it->second->Detatch();
        _loadedCueSheets.erase(it);
        if (removeCueSheetNameCache) ClearCueSheetNameCache(name);
    }
}

Engine::Routine CueSheetController::PreLoad(OnLoadFinish onFinish, OnLoadError onError,
                                            std::vector<std::string> cuesheets) {
    return PreLoadRoutine(this, _alive, {}, std::move(onFinish), std::move(onError), std::move(cuesheets));
}

Engine::Routine CueSheetController::PreLoad(CueSheetLoadParam loadParam, OnLoadFinish onFinish,
                                            OnLoadError onError, std::vector<std::string> cuesheets) {
    return PreLoadRoutine(this, _alive, loadParam, std::move(onFinish), std::move(onError),
                          std::move(cuesheets));
}

Engine::Routine CueSheetController::PreLoadRoutine(CueSheetController* self, std::weak_ptr<bool> alive,
                                                   CueSheetLoadParam loadParam, OnLoadFinish onFinish,
                                                   OnLoadError onError, std::vector<std::string> cuesheets) {
    // The first occurrence keeps its place: {"b", "a", "b"} loads "b", then "a".
    std::vector<std::string> distinct;
    for (auto& name : cuesheets) {
        if (std::find(distinct.begin(), distinct.end(), name) == distinct.end()) distinct.push_back(name);
    }
    for (const auto& name : distinct) {
        // A controller replaced by a new start-up loads nothing more.
        if (alive.expired()) break;
        bool failed = false;
        co_await LoadRoutine(self, alive, name, loadParam, nullptr,
                             [&failed](const std::string&) { failed = true; });
        if (failed && onError) onError(PRELOAD_FAIL_ERROR + name);
    }
    // Also reached when the loop broke off because the controller is gone.
    if (onFinish) onFinish();
}

}  // namespace Zelvin::Game::Sound
