#include "pages/rehearsal/RehearsalSound.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "media/AppliSoundManager.h"

namespace Page::Rehearsal {

void PlayRehearsalBgm(std::function<void()> callback) {
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    // Once: a sheet that fails may report both its error and a finish.
    auto once = std::make_shared<std::function<void()>>(std::move(callback));
    auto run = [once] {
        if (auto next = std::exchange(*once, {})) next();
    };
    if (!sound) return run();
    sound->PreLoad(
        Zelvin::Game::Sound::CueSheetLoadParam{},
        [run] {
            auto* live = Zelvin::Game::AppliSoundManager::Instance();
            if (!live) return run();
            live->PlayBGM("ingame", "rehearsal", [run](auto&&...) { run(); });
            // A tune that is not ready never answers: the page goes on without waiting for it.
            run();
        },
        [run](const std::string&) { run(); }, std::vector<std::string>{"ingame"});
}

}  // namespace Page::Rehearsal
