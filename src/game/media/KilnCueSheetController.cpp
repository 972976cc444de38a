/*
 * Keeps a lookup from clip name to cue sheet name, filled by listing the clips in a sheet's
 * resource folder. Both the single and the bulk load run the listing at once and hand back a
 * routine that does nothing but report completion. Releasing a sheet here removes its names from
 * the lookup, and CueSheetName then no longer finds them.
 */
#include "media/KilnCueSheetController.h"

#include <set>

#include "Assets/AudioClip.h"
#include "Core/Resources.h"

namespace Zelvin::Game::Sound {

void KilnCueSheetController::Load(const std::string& cuesheet) {
    // With root "sounds" and sheet "bgm" the folder is "sounds/bgm"; with an empty root it is
    // "bgm", without a leading slash. A clip name found in two sheets ends up under the one loaded
    // last.
    std::string folder = _pathRoot.empty() ? cuesheet : _pathRoot + "/" + cuesheet;
    for (auto& clip : Engine::Resources::LoadAll<Engine::AudioClip>(folder))
        _cueSheetNameCache[clip->Name()] = cuesheet;
}

Engine::Routine KilnCueSheetController::Finish(OnLoadFinish onFinish) {
    if (onFinish) onFinish();
    co_return;
}

Engine::Routine KilnCueSheetController::LoadAsync(std::string cuesheet, OnLoadFinish onFinish,
                                                  OnLoadError onError) {
    return LoadAsync(std::move(cuesheet), CueSheetLoadParam{}, std::move(onFinish), std::move(onError));
}

Engine::Routine KilnCueSheetController::LoadAsync(std::string cuesheet, CueSheetLoadParam,
                                                  OnLoadFinish onFinish, OnLoadError) {
    Load(cuesheet);
    return Finish(std::move(onFinish));
}

std::optional<std::string> KilnCueSheetController::CueSheetName(const std::string& cue) {
    auto it = _cueSheetNameCache.find(cue);
    if (it == _cueSheetNameCache.end()) return std::nullopt;
    return it->second;
}

void KilnCueSheetController::ReleaseIf(const ReleaseCondition& cond, bool removeCueSheetNameCache) {
    if (!removeCueSheetNameCache) return;
    // The names are gathered first because ClearCueSheetNameCache erases from the map this loop
    // walks; the set also means cond is asked once per sheet, not per cue.
    std::set<std::string> sheets;
    for (auto& [cue, sheet] : _cueSheetNameCache)
        sheets.insert(sheet);
    for (auto& sheet : sheets) {
        if (cond(sheet, nullptr)) ClearCueSheetNameCache(sheet);
    }
}

void KilnCueSheetController::ClearCueSheetNameCache(const std::string& sheetName) {
    if (sheetName.empty()) {
        _cueSheetNameCache.clear();
        return;
    }
    std::erase_if(_cueSheetNameCache, [&](const auto& e) { return e.second == sheetName; });
}

Engine::Routine KilnCueSheetController::PreLoad(OnLoadFinish onFinish, OnLoadError onError,
                                                std::vector<std::string> cuesheets) {
    return PreLoad(CueSheetLoadParam{}, std::move(onFinish), std::move(onError), std::move(cuesheets));
}

Engine::Routine KilnCueSheetController::PreLoad(CueSheetLoadParam, OnLoadFinish onFinish, OnLoadError,
                                                std::vector<std::string> cuesheets) {
    for (auto& name : cuesheets)
        Load(name);
    return Finish(std::move(onFinish));
}

}  // namespace Zelvin::Game::Sound
