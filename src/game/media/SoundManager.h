/*
 * Declares the interface through which the game starts audio and plays, groups and releases sounds
 * by sheet and cue name. Callers can follow a start-up with IsInitializing, IsInitialized or the
 * two callbacks of Initialize. Effects go to controllers chosen by parent and lifetime, while
 * music goes to a main and a sub slot that give way to each other. The static useQvt selects the
 * backend for the controllers and categories kept here.
 */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "app/SingletonFixture.h"
#include "media/IBGMSoundController.h"
#include "media/ICueSheetController.h"
#include "media/ISoundController.h"

namespace Zelvin::Game::Sound {

class SoundManagerInitializer;

// The process-wide sound service: the middleware start-up, the volume categories, the cue sheets,
// the two BGM slots and the SE controllers. Plays are ignored until a start-up has succeeded.
class SoundManager final : public Util::SingletonFixture<SoundManager> {
public:
    enum class Category { SE = 0, BGM = 1, VOICE = 2 };
    // The values index _bgmController, so they must stay 0 and 1 while that array has two slots.
    enum class BGMType { Main = 0, Sub = 1 };

    // One volume category as InitializeCategory set it up: the id is the library's index, or a
    // running number from 1 without the middleware, and _vol is the volume last set.
    struct CategorySet {
        int _id = 0;
        std::string _name;
        float _vol = 1.0f;
    };

    using OnInitializeEnd = std::function<void()>;
    using OnPlayLoaded = std::function<void(std::shared_ptr<IAudioCtrl>)>;
    using CustomCueSheetControllerFunc =
        std::function<std::unique_ptr<ICueSheetController>(const std::string&)>;

    // Read by Initialize and again by later volume calls and new SE controllers, so choose it
    // before Initialize and leave it; a change in between would mix the two backends.
    static inline bool useQvt = true;
    // An optional replacement for the built-in sheet controller; Initialize calls it with the data
    // path and takes ownership of the result.
    static inline CustomCueSheetControllerFunc QvtCustomCueSheetControllerFunc;
    static inline CustomCueSheetControllerFunc KilnCustomCueSheetControllerFunc;

    // `initializerTemplate` may be null (a fresh one is made) and is copied on the first call.
    void Initialize(const SoundManagerInitializer* initializerTemplate, bool localMode,
                    OnInitializeEnd onInitializeEnd, OnInitializeEnd onInitializeErrorEnd,
                    std::string acfName);
    [[nodiscard]] bool IsInitialized() const;
    [[nodiscard]] bool CheckInitialized() const { return IsInitialized(); }
    // A start-up is running.
    [[nodiscard]] bool IsInitializing() const;
    [[nodiscard]] bool isLocalMode() const { return _isLocalMode; }
    // Owned by the manager and null before Initialize; a later Initialize replaces it, so do not
    // keep the pointer.
    [[nodiscard]] ICueSheetController* cueSheetController() const { return _cueSheetController.get(); }
    [[nodiscard]] std::string GetDataPath() const;
    Engine::GameObject* GetGlobalSrc();
    Engine::GameObject* GetSceneSrc();

    void InitializeCategory(const std::string& bgmCategoryName, const std::string& seCategoryName,
                            const std::string& voiceCategoryName);
    void SetCategoryVolume(Category cat, float vol);
    [[nodiscard]] float GetCategoryVolume(Category cat) const;
    [[nodiscard]] std::string GetCategoryName(Category cat) const;
    [[nodiscard]] int GetCategoryID(Category cat) const;

    // Null until Initialize has filled the slots. The caller shares ownership of the slot's
    // controller.
    [[nodiscard]] std::shared_ptr<IAudioCtrl> BGMCtrl(BGMType type) const;

    void PlaySound(const std::string& cuesheet, const std::string& cue, Engine::GameObject* parent,
                   bool dontDestroy, OnPlayLoaded onLoadFinish);
    void PlaySound(const std::string& cue, Engine::GameObject* parent, bool dontDestroy,
                   OnPlayLoaded onLoadFinish);
    void PlayController(ISoundController& controller, const std::string& cuesheet, const std::string& cue,
                        const OnPlayLoaded& onLoadFinish);
    void PlayBGM(const std::string& cuesheet, const std::string& cue, OnPlayLoaded onLoadFinish);
    void PlayBGM(const std::string& cue, OnPlayLoaded onLoadFinish);
    void PlaySubBGM(const std::string& cuesheet, const std::string& cue, OnPlayLoaded onLoadFinish,
                    int idx = 0);
    void PlaySubBGM(const std::string& cue, OnPlayLoaded onLoadFinish, int idx = 0);
    void StopSubBGM();

    void ReleaseCueSheets(const std::vector<std::string>& cuesheets);
    void ReleaseALLResources(bool releaseBGM);

    Engine::Routine PreLoad(OnLoadFinish onFinish, OnLoadError onError, std::vector<std::string> cuesheets);
    Engine::Routine PreLoad(CueSheetLoadParam loadParam, OnLoadFinish onFinish, OnLoadError onError,
                            std::vector<std::string> cuesheets);
    void StartPreLoad(CueSheetLoadParam loadParam, OnLoadFinish onFinish, OnLoadError onError,
                      std::vector<std::string> cuesheets);

    [[nodiscard]] SoundManagerInitializer* initializer() const;
    [[nodiscard]] std::size_t attachedControllerCount() const { return _seController_Attatched.size(); }

private:
    static Engine::Routine InitializeRoutine(Engine::ObjectRef<SoundManager> self,
                                             OnInitializeEnd onInitializeEnd,
                                             OnInitializeEnd onInitializeErrorEnd);
    std::unique_ptr<ISoundController> NewSEController(Engine::GameObject* parent) const;
    [[nodiscard]] IBGMSoundController* Slot(BGMType type) const;

    Engine::ObjectRef<Engine::GameObject> _globalAudioRoot;
    Engine::ObjectRef<SoundManagerInitializer> _initializer;
    // Empties when its scene is unloaded; PlaySound takes that as the sign to rebuild the local
    // controller.
    Engine::ObjectRef<Engine::GameObject> _localAudioRoot;
    std::map<Category, CategorySet> _categories;
    bool _isLocalMode = false;
    std::shared_ptr<ICueSheetController> _cueSheetController;
    // Shared because BGMCtrl hands the controllers out to callers.
    std::array<std::shared_ptr<IBGMSoundController>, 2> _bgmController;
    std::unique_ptr<ISoundController> _seController_Global;
    std::unique_ptr<ISoundController> _seController_Local;
    // One controller per parent object passed to PlaySound. Entries go when ReleaseCueSheets finds
    // them empty, or on ReleaseALLResources.
    std::vector<std::pair<Engine::ObjectRef<Engine::GameObject>, std::unique_ptr<ISoundController>>>
        _seController_Attatched;
};

}  // namespace Zelvin::Game::Sound
