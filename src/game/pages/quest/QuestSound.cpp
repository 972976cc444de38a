#include "pages/quest/QuestSound.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "media/AppliSoundManager.h"

namespace Page::Quest {

void PlayOutgameBgm(std::function<void()> onPlaying) {
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    // Once: a sheet that fails may report both its error and a finish.
    auto once = std::make_shared<std::function<void()>>(std::move(onPlaying));
    auto run = [once] {
        auto callback = std::exchange(*once, {});
        if (callback) callback();
    };
    if (!sound) {
        run();
        return;
    }
    sound->PreLoad(
        Zelvin::Game::Sound::CueSheetLoadParam{},
        [run] {
            auto* live = Zelvin::Game::AppliSoundManager::Instance();
            if (!live) return run();
            live->PlayBGM("outgame", "mypage", [run](auto&&...) { run(); });
            // A tune that is not ready never answers: the page goes on without waiting for it.
            run();
        },
        [run](const std::string&) { run(); }, std::vector<std::string>{"outgame"});
}

}  // namespace Page::Quest
