/*
 * Plays sound effects with one source per pair of cue sheet and cue, made by Attach or by the
 * first Play and reused afterwards. Play returns a new control each time, so controls for the same
 * pair share a source. The detach calls destroy sources by pair, by sheet or all together.
 */
#include "media/QvtSEController.h"

#include "Core/GameObject.h"
#include "media/QvtAudio.h"

namespace Zelvin::Game::Sound {

using Platform::Audio::CueSource;

void QvtSEController::DetatchDeletedObject() {
    _sources.Prune();
}

CueSource* QvtSEController::Find(const std::string& cuesheet, const std::string& cue) const {
    return _sources.FindIf(
        [&](const CueSource& src) { return src.cueSheet == cuesheet && src.cueName == cue; });
}

CueSource* QvtSEController::Create(const std::string& cuesheet, const std::string& cue) {
    auto* src = _sources.Create(cuesheet + "/" + cue);
    src->cueSheet = cuesheet;
    src->cueName = cue;
    return src;
}

std::shared_ptr<IAudioCtrl> QvtSEController::Play(const std::string& cuesheet, const std::string& cue) {
    auto* src = Find(cuesheet, cue);
    if (!src) src = Create(cuesheet, cue);
    auto ctrl = std::make_shared<QvtAudio>(src);
    ctrl->Play(false);
    return ctrl;
}

void QvtSEController::Attach(const std::string& cuesheet, const std::string& cue) {
    DetatchDeletedObject();
    // Attaching sheet "se" with cue "ok" twice leaves one source, created under "se/ok"; Find
    // compares the two fields and not that label.
    if (!Find(cuesheet, cue)) Create(cuesheet, cue);
}

void QvtSEController::Detatch(const std::string& cuesheet, const std::string& cue) {
    _sources.DestroyIf([&](const CueSource& s) { return s.cueSheet == cuesheet && s.cueName == cue; });
}

void QvtSEController::Detach(const std::string& cuesheet) {
    _sources.DestroyIf([&](const CueSource& s) { return s.cueSheet == cuesheet; });
}

void QvtSEController::DetatchAllAudios() {
    _sources.DestroyIf([](const CueSource&) { return true; });
}

}  // namespace Zelvin::Game::Sound
