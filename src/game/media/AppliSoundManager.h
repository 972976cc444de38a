#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "app/SingletonFixture.h"
#include "media/IAudioCtrl.h"
#include "media/ICueSheetController.h"

namespace Zelvin::Game {

// The game's one entry to sound: starts the sound manager in built-in or download mode, preloads
// sheets, plays music (Main slot), effects and voices (scene-local) and applies the volumes.
class AppliSoundManager final : public Util::SingletonFixture<AppliSoundManager> {
public:
    enum class CuesheetType { none = 0, ingame_02 = 203, outgame_02 = 204, bgm = 205 };

    using OnFinish = std::function<void()>;
    using OnError = Sound::OnLoadError;
    using OnPlayLoaded = std::function<void(std::shared_ptr<Sound::IAudioCtrl>)>;

    // Carries the sound manager's initializer template.
    Engine::ObjectRef<Engine::GameObject> initializer;
    bool isStartInitialize = false;
    bool isLocalMode = true;

    // A start that completes reloads the session cache and applies the player's saved music,
    // effects and voice volumes before onFinish.
    void Initialize(OnFinish onFinish, bool islocal);
    void PreLoad(OnFinish onFinish, OnError onError, std::vector<CuesheetType> cuesheetTypes);
    Engine::Routine PreLoadCoroutine(OnFinish onFinish, OnError onError,
                                     std::vector<CuesheetType> cuesheetTypes);
    void PreLoad(OnFinish onFinish, OnError onError, std::vector<std::string> cuesheets);
    void PreLoad(Sound::CueSheetLoadParam loadParam, OnFinish onFinish, OnError onError,
                 std::vector<std::string> cuesheets);
    Engine::Routine PreLoadCoroutine(Sound::CueSheetLoadParam loadParam, OnFinish onFinish, OnError onError,
                                     std::vector<std::string> cuesheets);

    void PlayBGM(const std::string& cueSheetName, const std::string& fileName,
                 OnPlayLoaded onLoadFinish = {});
    void PlayBGM(const std::string& fileName);
    void PlaySound(const std::string& cuesheet, const std::string& cue, Engine::GameObject* parent = nullptr,
                   bool dontDestroy = false, OnPlayLoaded onLoadFinish = {});
    // The control of the started sound (none when nothing was started), so that a caller waiting for
    // its end can also see it fail.
    std::shared_ptr<Sound::IAudioCtrl> PlaySe(const std::string& fileName);
    void StopBgm(bool isSub);
    void PauseBgm();
    void ResumeBgm();
    void SetBgmVolume(float volume);
    void SetSeVolume(float volume);
    void SetVoiceVolume(float volume);

    [[nodiscard]] static std::string CuesheetName(CuesheetType type);

    // How the out-game pages start their sound: the manager started in download mode unless it
    // already runs so, `cuesheets` preloaded, the out-game music playing. `done` runs once, also
    // when there is no sound manager or a sheet fails to load.
    static void PlayOutGameMusicWith(std::vector<std::string> cuesheets, OnFinish done);

private:
    static Engine::Routine TypesRoutine(OnFinish onFinish, OnError onError,
                                        std::vector<CuesheetType> cuesheetTypes);
};

}  // namespace Zelvin::Game
