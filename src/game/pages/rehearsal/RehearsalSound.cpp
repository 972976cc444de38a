#include "pages/rehearsal/RehearsalSound.h"

#include <memory>
#include <utility>

#include "media/AppliSoundManager.h"

namespace Page::Rehearsal {

void PreloadSheets(std::vector<std::string> sheets, std::function<void(bool loaded)> done) {
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    // Once: a sheet that fails may report both its error and a finish.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(done));
    auto run = [once](bool loaded) {
        if (auto next = std::exchange(*once, {})) next(loaded);
    };
    if (!sound) return run(false);
    sound->PreLoad(
        Zelvin::Game::Sound::CueSheetLoadParam{}, [run] { run(true); },
        [run](const std::string&) { run(false); }, std::move(sheets));
}

void PlayRehearsalBgm(std::function<void()> callback, const std::string& cue) {
    PreloadSheets({"ingame"}, [callback = std::move(callback), cue](bool loaded) {
        auto* live = Zelvin::Game::AppliSoundManager::Instance();
        if (loaded && live) live->PlayBGM("ingame", cue, [](auto&&...) {});
        // A tune that is not ready never answers: the page goes on without waiting for it.
        if (callback) callback();
    });
}

}  // namespace Page::Rehearsal
