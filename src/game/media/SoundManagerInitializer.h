/*
 * Holds the file names, category names and root paths used to start the sound system, together
 * with the status of that start-up. Two private flags carry the status, one for a start-up in
 * progress and one for its result, and callers read them through the const accessors.
 */
#pragma once

#include <string>

#include "Audio/AudioLibrary.h"
#include "Core/Component.h"
#include "Core/Object.h"
#include "app/ZelvinFixture.h"

namespace Zelvin::Game::Sound {

// Start-up settings of the sound system and the middleware's start-up.
class SoundManagerInitializer final
    : public Engine::Copyable<SoundManagerInitializer, Zelvin::Game::ZelvinFixture> {
public:
    Engine::ObjectRef<Platform::Audio::LibraryInitializer> libraryInitializer;
    Engine::ObjectRef<Platform::Audio::ErrorHandler> errorHandler;
    std::string acfName = "sound.acf";
    std::string acfName_LocalStreaming;
    std::string strCategorySE = "SE";
    std::string strCategoryVOICE = "VOICE";
    std::string strCategoryBGM = "BGM";
    std::string builtInAudioRootPath = "QVT/audio";
    std::string downloadAudioRootPath = "raw/audio";
    std::string usedDataPath;

    // Built-in mode ends within the call; download mode when the configuration has downloaded.
    void Initialize(bool localInitialize, const std::string& customAcfName, bool useCustomQVTInitializer,
                    bool useCustomQVTErrorHandler);
    void InitializeQvtAtom(bool isLocal, const std::string& customAcfName);
    [[nodiscard]] bool IsInitializingNow() const { return _isInitializingNow; }
    // Stays false while a start-up is in progress even if the result flag is already set;
    // initializeOK returns that flag regardless of progress.
    [[nodiscard]] bool IsInitializeSucceed() const { return !_isInitializingNow && _initializeOK; }
    [[nodiscard]] bool initializeOK() const { return _initializeOK; }
    // Hands out a reference to the member, so a held reference follows later changes to the path.
    [[nodiscard]] const std::string& GetDataPath() const { return usedDataPath; }

private:
    bool _initializeOK = false;
    bool _isInitializingNow = false;
};

}  // namespace Zelvin::Game::Sound
