/*
 * Brings up the audio library and registers its configuration file. Initialize makes the helper
 * objects, then InitializeQvtAtom picks the file name and folder and registers the file at once in
 * local mode, or after a download otherwise. The result is held in two flags: _isInitializingNow,
 * which SoundManager polls, and _initializeOK, set when registration succeeded.
 */
#include "media/SoundManagerInitializer.h"

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "media/ISoundAssetDelivery.h"

namespace Zelvin::Game::Sound {

using Platform::Audio::AudioLibrary;

void SoundManagerInitializer::Initialize(bool localInitialize, const std::string& customAcfName,
                                         bool useCustomQVTInitializer, bool useCustomQVTErrorHandler) {
    _isInitializingNow = true;
    if (!libraryInitializer || !errorHandler) {
        // Nothing keeps what is made here, so every start-up makes them again.
        if (!useCustomQVTInitializer)
            Engine::GameObject::Create("LibraryInitializer", GetTransform())
                ->AddComponent<Platform::Audio::LibraryInitializer>();
        if (!useCustomQVTErrorHandler)
            Engine::GameObject::Create("ErrorHandler", GetTransform())
                ->AddComponent<Platform::Audio::ErrorHandler>();
    }
    InitializeQvtAtom(localInitialize, customAcfName);
}

void SoundManagerInitializer::InitializeQvtAtom(bool isLocal, const std::string& customAcfName) {
    if (acfName_LocalStreaming.empty()) acfName_LocalStreaming = acfName;
    auto* manager = AudioLibrary::ManagerObject();
    auto* settings = manager->GetComponent<Platform::Audio::SoundLibrarySettings>();
    if (!settings) {
        manager->GetTransform()->SetParent(GetTransform(), false);
        settings = manager->AddComponent<Platform::Audio::SoundLibrarySettings>();
    }
    // A custom name wins over both configured ones.
    std::string fileName =
        customAcfName.empty() ? (isLocal ? acfName_LocalStreaming : acfName) : customAcfName;
    // A chosen name is stored in the settings, and with none chosen the settings supply it.
    if (fileName.empty()) {
        fileName = settings->configFile;
    } else {
        settings->configFile = fileName;
    }
    if (isLocal) {
        const std::string& streaming = AudioLibrary::StreamingAssetsPath();
        // With "/data" as streaming path, "audio" as root and "game.acf" as file, the
        // configuration is read from "/data/audio/game.acf"; without a streaming path, from
        // "audio/game.acf".
        usedDataPath = streaming.empty() ? builtInAudioRootPath : streaming + "/" + builtInAudioRootPath;
    } else {
        usedDataPath = downloadAudioRootPath;
    }
    std::string configPath = usedDataPath + "/" + fileName;
    if (isLocal) {
        bool registered = AudioLibrary::RegisterConfigFile(configPath);
        _isInitializingNow = false;
        if (registered && AudioLibrary::GetNumSelectors() >= 0) _initializeOK = true;
        return;
    }
    auto* delivery = ISoundAssetDelivery::Current();
    if (!delivery) {
        // The flag has to drop on a failure too, or SoundManager's start-up coroutine would go on
        // waiting.
        _isInitializingNow = false;
        return;
    }
    // The download can finish after this object is destroyed, so both handlers test a reference
    // instead of using this.
    auto self = Engine::MakeRef(this);
    delivery->DownloadBundle(
        configPath,
        [self](const std::string& localPath) {
            auto* me = self.Get();
            if (!me) return;
            if (AudioLibrary::RegisterConfigFile(localPath) && AudioLibrary::GetNumSelectors() >= 0)
                me->_initializeOK = true;
            me->_isInitializingNow = false;
        },
        [self](const std::string&) {
            if (auto* me = self.Get()) me->_isInitializingNow = false;
        });
}

}  // namespace Zelvin::Game::Sound
