/*
 * Collects a row's cues into one action and starts them all when it runs, finishing at once. Cues
 * without a sheet are played directly; those with one go through a load first and play from its
 * callback. generateActionFromCSVRow also gathers the sheet names that PrefareResources loads, so
 * the rows must be read before it runs.
 */
#include "story/SEController.h"

#include <algorithm>
#include <utility>

#include "media/AppliSoundManager.h"
#include "media/SoundManager.h"

namespace Zelvin::Game::Story::Default {

namespace {

// An empty coroutine, so that methods which are not coroutines themselves have a routine to
// return.
Engine::Routine Nothing() {
    co_return;
}

void PlayNow(const CueInfo& cue) {
    if (!Sound::SoundManager::Exists()) return;
    auto* sound = Sound::SoundManager::Instance();
    if (cue.type == SOUND_TYPE::BGM) {
        sound->PlayBGM(cue.cue, {});
    } else {
        sound->PlaySound(cue.cue, nullptr, false, {});
    }
}

void PlayAfterLoad(const CueInfo& cue) {
    if (!AppliSoundManager::Exists()) return;
    // A sheet that fails to load drops its sound silently.
    AppliSoundManager::Instance()->PreLoad(
        [cue] {
            // The callback can run later, when the manager may be gone.
            if (!AppliSoundManager::Exists()) return;
            if (cue.type == SOUND_TYPE::BGM) {
                AppliSoundManager::Instance()->PlayBGM(cue.cuesheet, cue.cue);
            } else if (Sound::SoundManager::Exists()) {
                Sound::SoundManager::Instance()->PlaySound(cue.cuesheet, cue.cue, nullptr, false, {});
            }
        },
        {}, std::vector<std::string>{cue.cuesheet});
}

}  // namespace

std::unique_ptr<IStoryAction> SEController::generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) {
    std::vector<CueInfo> cues;
    // The order here is the order in which Action starts the sounds.
    const std::pair<const std::string*, SOUND_TYPE> cells[] = {
        {&row.se, SOUND_TYPE::SE}, {&row.voice, SOUND_TYPE::VOICE}, {&row.bgm, SOUND_TYPE::BGM}};
    for (const auto& [cell, type] : cells) {
        auto cue = CueInfo::FromCell(*cell, type);
        if (!cue) continue;
        if (!cue->cuesheet.empty()) _cuesheetList.push_back(cue->cuesheet);
        cues.push_back(std::move(*cue));
    }
    if (cues.empty()) return nullptr;
    return MakeAction(std::move(cues));
}

Engine::Routine SEController::PrefareResources(OnError onError) {
    (void)onError;
    if (_cuesheetList.empty() || !AppliSoundManager::Exists()) return Nothing();
    std::vector<std::string> sheets = _cuesheetList;
    // unique drops only neighbours, so the names are sorted first: b, a, b becomes a, b, b and
    // then a, b.
    std::ranges::sort(sheets);
    sheets.erase(std::ranges::unique(sheets).begin(), sheets.end());
    return AppliSoundManager::Instance()->PreLoadCoroutine(Sound::CueSheetLoadParam{}, {}, {},
                                                           std::move(sheets));
}

Engine::Routine SEController::Action(std::vector<CueInfo> param, OnFinish onFinish) {
    for (const auto& cue : param) {
        if (cue.cuesheet.empty()) {
            PlayNow(cue);
        } else {
            PlayAfterLoad(cue);
        }
    }
    // Called without a check for null, as StoryActionBase passes a wrapped callback.
    onFinish();
    return Nothing();
}

}  // namespace Zelvin::Game::Story::Default
