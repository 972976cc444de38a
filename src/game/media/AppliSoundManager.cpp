/*
 * Forwards the game's sound requests to the shared SoundManager and keeps track of whether it was
 * started and in which mode. Initialize sets both flags before the start has finished, so the
 * preloads by sheet type wait in TypesRoutine until the manager is no longer initializing.
 * Preloads by name go directly to the manager and report an error if it gives back no routine.
 * PlayOutGameMusicWith chains the steps: start in download mode if needed, preload, then play.
 */
#include "media/AppliSoundManager.h"

#include <utility>

#include "Core/GameObject.h"
#include "app/EnumList.h"
#include "media/CueSheetNames.h"
#include "media/SoundManager.h"
#include "media/SoundManagerInitializer.h"
#include "model/LocalData.h"
#include "model/User.h"

namespace Zelvin::Game {

using Sound::SoundManager;

// The result is used as a sheet name. `none` and values outside the enum give an empty string,
// which TypesRoutine avoids by filtering out `none` first.
std::string AppliSoundManager::CuesheetName(CuesheetType type) {
    switch (type) {
        case CuesheetType::ingame_02:
            return "ingame_02";
        case CuesheetType::outgame_02:
            return "outgame_02";
        case CuesheetType::bgm:
            return "bgm";
        case CuesheetType::none:
            break;
    }
    return {};
}

void AppliSoundManager::Initialize(OnFinish onFinish, bool islocal) {
    // A repeated call in the same mode answers at once, even while the first start is still
    // running, so onFinish here doesn't prove that the sound is ready. A call with the other mode
    // goes on and restarts the manager.
    if (isStartInitialize && isLocalMode == islocal) {
        if (onFinish) onFinish();
        return;
    }
    // Set before the start is requested, so that a second call made in the meantime doesn't start
    // the manager again.
    isStartInitialize = true;
    isLocalMode = islocal;
    // Stays null when the initializer object is gone or lacks the component; the start is
    // requested all the same.
    const Sound::SoundManagerInitializer* templ = nullptr;
    if (auto* go = initializer.Get()) templ = go->GetComponent<Sound::SoundManagerInitializer>();
    SoundManager::Instance()->Initialize(
        templ, islocal,
        [onFinish = std::move(onFinish)] {
            // The volumes as the settings page last saved them, also when a change of mode
            // restarts the sound.
            LocalData::Load();
            const ::User& user = *LocalData::User;
            auto* manager = SoundManager::Instance();
            manager->SetCategoryVolume(SoundManager::Category::BGM,
                                       user.GetVolume(EnumList::SettingType::BGM));
            manager->SetCategoryVolume(SoundManager::Category::SE, user.GetVolume(EnumList::SettingType::SE));
            manager->SetCategoryVolume(SoundManager::Category::VOICE,
                                       user.GetVolume(EnumList::SettingType::VOICE));
            if (onFinish) onFinish();
        },
        nullptr, "");
}

// Before any start, this one starts the sound in built-in mode and preloads afterwards. Once
// started, in either mode, it leaves the mode alone and only queues the routine.
void AppliSoundManager::PreLoad(OnFinish onFinish, OnError onError, std::vector<CuesheetType> cuesheetTypes) {
    if (isStartInitialize) {
        StartCoroutine(PreLoadCoroutine(std::move(onFinish), std::move(onError), std::move(cuesheetTypes)));
        return;
    }
    // The start can finish after this component is destroyed. The reference then resolves to null
    // and the preload is dropped instead of running on a dead object.
    auto self = Engine::MakeRef(this);
    Initialize(
        [self, onFinish = std::move(onFinish), onError = std::move(onError),
         types = std::move(cuesheetTypes)] {
            if (auto* me = self.Get()) me->StartCoroutine(me->PreLoadCoroutine(onFinish, onError, types));
        },
        true);
}

// Only creates the routine; the caller has to start or await it. The work is in a static function,
// so the routine itself holds no pointer to this component.
Engine::Routine AppliSoundManager::PreLoadCoroutine(OnFinish onFinish, OnError onError,
                                                    std::vector<CuesheetType> cuesheetTypes) {
    return TypesRoutine(std::move(onFinish), std::move(onError), std::move(cuesheetTypes));
}

Engine::Routine AppliSoundManager::TypesRoutine(OnFinish onFinish, OnError onError,
                                                std::vector<CuesheetType> cuesheetTypes) {
    // A start-up that failed ends the wait: the page goes on without sound.
    Engine::WaitWhile starting{[] { return SoundManager::Instance()->IsInitializing(); }};
    co_await starting;
    // onError isn't used for a failed start: onFinish runs as if the sheets were there, so callers
    // can't take it as proof that they loaded.
    if (!SoundManager::Instance()->IsInitialized()) {
        if (onFinish) onFinish();
        co_return;
    }
    std::vector<std::string> names;
    for (auto type : cuesheetTypes) {
        if (type != CuesheetType::none) names.push_back(CuesheetName(type));
    }
    // Both callbacks are handed over here, so from this point the manager's routine is the one
    // that answers.
    co_await SoundManager::Instance()->PreLoad(std::move(onFinish), std::move(onError), std::move(names));
}

void AppliSoundManager::PreLoad(OnFinish onFinish, OnError onError, std::vector<std::string> cuesheets) {
    PreLoad(Sound::CueSheetLoadParam{}, std::move(onFinish), std::move(onError), std::move(cuesheets));
}

void AppliSoundManager::PreLoad(Sound::CueSheetLoadParam loadParam, OnFinish onFinish, OnError onError,
                                std::vector<std::string> cuesheets) {
    // Without a started sound manager nothing would ever answer: the caller hears the failure.
    auto failed = onError;
    // onError is moved into the call, which is why a copy was taken above: it is the only one left
    // to call when the returned routine isn't valid.
    auto routine = SoundManager::Instance()->PreLoad(loadParam, std::move(onFinish), std::move(onError),
                                                     std::move(cuesheets));
    if (routine.Valid()) {
        StartCoroutine(std::move(routine));
    } else if (failed) {
        failed("sound is not started");
    }
}

// Returns the manager's routine as it comes, without the validity check of the PreLoad with the
// same parameters; the caller has to check it before running it.
Engine::Routine AppliSoundManager::PreLoadCoroutine(Sound::CueSheetLoadParam loadParam, OnFinish onFinish,
                                                    OnError onError, std::vector<std::string> cuesheets) {
    return SoundManager::Instance()->PreLoad(loadParam, std::move(onFinish), std::move(onError),
                                             std::move(cuesheets));
}

void AppliSoundManager::PlayBGM(const std::string& cueSheetName, const std::string& fileName,
                                OnPlayLoaded onLoadFinish) {
    SoundManager::Instance()->PlayBGM(cueSheetName, fileName, std::move(onLoadFinish));
}

void AppliSoundManager::PlayBGM(const std::string& fileName) {
    SoundManager::Instance()->PlayBGM(fileName, nullptr);
}

void AppliSoundManager::PlaySound(const std::string& cuesheet, const std::string& cue,
                                  Engine::GameObject* parent, bool dontDestroy, OnPlayLoaded onLoadFinish) {
    SoundManager::Instance()->PlaySound(cuesheet, cue, parent, dontDestroy, std::move(onLoadFinish));
}

std::shared_ptr<Sound::IAudioCtrl> AppliSoundManager::PlaySe(const std::string& fileName) {
    std::shared_ptr<Sound::IAudioCtrl> started;
    SoundManager::Instance()->PlaySound(
        fileName, nullptr, false, [&started](std::shared_ptr<Sound::IAudioCtrl> ctrl) { started = ctrl; });
    return started;
}

// Does nothing for an empty slot or one that isn't playing. The false means that the sound's
// release time is not ignored.
void AppliSoundManager::StopBgm(bool isSub) {
    auto slot =
        SoundManager::Instance()->BGMCtrl(isSub ? SoundManager::BGMType::Sub : SoundManager::BGMType::Main);
    if (slot && slot->IsPlaying()) slot->Stop(false);
}

// Pausing and resuming touch the Main slot only; music in the Sub slot carries on.
void AppliSoundManager::PauseBgm() {
    if (auto slot = SoundManager::Instance()->BGMCtrl(SoundManager::BGMType::Main)) slot->Pause();
}

void AppliSoundManager::ResumeBgm() {
    if (auto slot = SoundManager::Instance()->BGMCtrl(SoundManager::BGMType::Main)) slot->Resume();
}

// The three volume setters change the running manager but save nothing. The next start that
// completes applies the user's stored values again, replacing what was set here.
void AppliSoundManager::SetBgmVolume(float volume) {
    SoundManager::Instance()->SetCategoryVolume(SoundManager::Category::BGM, volume);
}

void AppliSoundManager::SetSeVolume(float volume) {
    SoundManager::Instance()->SetCategoryVolume(SoundManager::Category::SE, volume);
}

void AppliSoundManager::SetVoiceVolume(float volume) {
    SoundManager::Instance()->SetCategoryVolume(SoundManager::Category::VOICE, volume);
}

void AppliSoundManager::PlayOutGameMusicWith(std::vector<std::string> cuesheets, OnFinish done) {
    using Names = Sound::CueSheetNames;
    // A std::function is copied with its lambda, so the callback sits behind a shared pointer: the
    // copies of `once` in the success and error paths all empty the same one. It is emptied before
    // it runs, so a callback that leads back here finds nothing left to call.
    auto shared = std::make_shared<OnFinish>(std::move(done));
    auto once = [shared] {
        if (auto run = std::exchange(*shared, nullptr)) run();
    };
    auto* sound = Instance();
    if (!sound) {
        once();
        return;
    }
    // Looks the instance up again instead of capturing `sound`, because the start may finish after
    // that object is gone.
    auto preload = [once, cuesheets = std::move(cuesheets)] {
        auto* manager = Instance();
        if (!manager) {
            once();
            return;
        }
        manager->PreLoad(
            Sound::CueSheetLoadParam{},
            [once] {
                // The music is requested before `done` runs. The error path below calls `done`
                // without starting any music.
                if (auto* music = Instance()) music->PlayBGM(Names::OUTGAME, Names::OUTGAME_BGM);
                once();
            },
            [once](const std::string&) { once(); }, cuesheets);
    };
    // Not started, or started in built-in mode: start in download mode, with the preload as its
    // follow-up. Already started in download mode: preload directly.
    if (!sound->isStartInitialize || sound->isLocalMode) {
        sound->Initialize(preload, false);
    } else {
        preload();
    }
}

}  // namespace Zelvin::Game
