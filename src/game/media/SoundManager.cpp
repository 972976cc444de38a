/*
 * Runs the game's sound: it starts the audio library, builds the controllers for one of two
 * backends and routes plays to them. Initialize releases what an earlier start left, makes the
 * sheet, BGM and SE controllers according to useQvt, and leaves a coroutine to wait for the
 * library and fill the categories. After that a play by cue alone looks up its sheet, and
 * PlayController hands sheet and cue to the chosen controller and reports the voice. Releasing
 * goes the other way, sources before sheets.
 */
#include "media/SoundManager.h"

#include <algorithm>

#include "Audio/AudioLibrary.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "media/CueSheet.h"
#include "media/CueSheetController.h"
#include "media/IKilnAudioContainer.h"
#include "media/KilnAudioClipController.h"
#include "media/KilnBGMController.h"
#include "media/KilnCueSheetController.h"
#include "media/QvtBGMController.h"
#include "media/QvtSEController.h"
#include "media/SoundManagerInitializer.h"

namespace Zelvin::Game::Sound {

using Platform::Audio::AudioLibrary;

// Can be called again: the initializer object is kept and started anew, while the controllers are
// rebuilt. It returns without waiting for the start-up, whose outcome InitializeRoutine reports
// through one of the two callbacks.
void SoundManager::Initialize(const SoundManagerInitializer* initializerTemplate, bool localMode,
                              OnInitializeEnd onInitializeEnd, OnInitializeEnd onInitializeErrorEnd,
                              std::string acfName) {
    _isLocalMode = localMode;
    if (!_initializer) {
        SoundManagerInitializer* made = nullptr;
        if (!initializerTemplate) {
            auto* go = Engine::GameObject::Create("_defaultInitializer", GetTransform());
            made = go->AddComponent<SoundManagerInitializer>();
        } else {
            auto* copy = Engine::Instantiate(initializerTemplate->GetGameObject(), GetTransform());
            made = copy ? copy->GetComponent<SoundManagerInitializer>() : nullptr;
        }
        _initializer = made;
    }
    auto* init = _initializer.Get();
    init->Initialize(_isLocalMode, acfName, false, false);
    // Disposes the old controllers' sources and sheets while those controllers still exist; the
    // assignments below replace them. On a first call the pointers are null and nothing happens.
    ReleaseALLResources(true);

    // Readable already, because the initializer sets usedDataPath before it registers or downloads
    // the configuration.
    std::string dataPath = init->usedDataPath;
    if (useQvt) {
        if (QvtCustomCueSheetControllerFunc) {
            _cueSheetController = QvtCustomCueSheetControllerFunc(dataPath);
        } else {
            // The lambda asks for the mode at call time, through a reference that can be tested;
            // with the manager gone it answers true.
            _cueSheetController =
                std::make_shared<CueSheetController>(dataPath, [self = Engine::MakeRef(this)] {
                    auto* me = self.Get();
                    return !me || me->_isLocalMode;
                });
        }
        for (auto& slot : _bgmController)
            slot = std::make_shared<QvtBGMController>();
    } else {
        if (KilnCustomCueSheetControllerFunc) {
            _cueSheetController = KilnCustomCueSheetControllerFunc(dataPath);
        } else {
            _cueSheetController = std::make_shared<KilnCueSheetController>(dataPath);
        }
        for (auto& slot : _bgmController)
            slot = std::make_shared<KilnBGMController>();
    }
    _seController_Global = NewSEController(GetGlobalSrc());
    _seController_Local = NewSEController(GetSceneSrc());
    StartCoroutine(InitializeRoutine(Engine::MakeRef(this), std::move(onInitializeEnd),
                                     std::move(onInitializeErrorEnd)));
}

// Static, with a reference in place of this, because the manager can be destroyed between two
// frames of waiting. If it or the initializer is gone, neither callback runs.
Engine::Routine SoundManager::InitializeRoutine(Engine::ObjectRef<SoundManager> self,
                                                OnInitializeEnd onInitializeEnd,
                                                OnInitializeEnd onInitializeErrorEnd) {
    while (self && self->_initializer && self->_initializer->IsInitializingNow())
        co_await Engine::NextFrame{};
    auto* me = self.Get();
    if (!me || !me->_initializer) co_return;
    auto* init = me->_initializer.Get();
    if (!init->initializeOK()) {
        if (onInitializeErrorEnd) onInitializeErrorEnd();
        co_return;
    }
    // Categories come first, so the success callback can already set volumes by category.
    me->InitializeCategory(init->strCategoryBGM, init->strCategorySE, init->strCategoryVOICE);
    if (onInitializeEnd) onInitializeEnd();
}

std::unique_ptr<ISoundController> SoundManager::NewSEController(Engine::GameObject* parent) const {
    if (useQvt) return std::make_unique<QvtSEController>(parent);
    return std::make_unique<KilnAudioClipController>(parent);
}

SoundManagerInitializer* SoundManager::initializer() const {
    return _initializer.Get();
}

// A finished start-up is not enough; it must also have succeeded. After a failed first start-up
// both this and IsInitializing are false.
bool SoundManager::IsInitialized() const {
    auto* init = _initializer.Get();
    return init && !init->IsInitializingNow() && init->initializeOK();
}

bool SoundManager::IsInitializing() const {
    auto* init = _initializer.Get();
    return init && init->IsInitializingNow();
}

std::string SoundManager::GetDataPath() const {
    auto* init = _initializer.Get();
    return init ? init->GetDataPath() : std::string{};
}

Engine::GameObject* SoundManager::GetGlobalSrc() {
    if (!_globalAudioRoot) _globalAudioRoot = Engine::GameObject::Create("_globalAudioRoot", GetTransform());
    return _globalAudioRoot.Get();
}

Engine::GameObject* SoundManager::GetSceneSrc() {
    // A top-level object of the current scene: it goes with that scene.
    if (!_localAudioRoot) _localAudioRoot = Engine::GameObject::Create("_localAudioRoot");
    return _localAudioRoot.Get();
}

void SoundManager::InitializeCategory(const std::string& bgmCategoryName, const std::string& seCategoryName,
                                      const std::string& voiceCategoryName) {
    if (!IsInitialized()) return;
    _categories.clear();
    const std::pair<Category, const std::string*> order[] = {{Category::BGM, &bgmCategoryName},
                                                             {Category::VOICE, &voiceCategoryName},
                                                             {Category::SE, &seCategoryName}};
    for (auto& [cat, name] : order) {
        // The middleware looks the id up by name, and a negative index leaves the category out.
        // The other backend numbers by insertion: BGM 1, VOICE 2, SE 3.
        int id = useQvt ? AudioLibrary::GetCategoryIndex(*name) : static_cast<int>(_categories.size()) + 1;
        if (id >= 0) _categories[cat] = CategorySet{id, *name, 1.0f};
    }
}

// With the middleware one library call sets the volume of the whole category. With the other
// backend the volume is written to each existing source whose object name contains the category
// name.
void SoundManager::SetCategoryVolume(Category cat, float vol) {
    auto it = _categories.find(cat);
    if (useQvt) {
        if (it == _categories.end()) return;
        AudioLibrary::SetCategoryVolume(it->second._id, vol);
        it->second._vol = vol;
        return;
    }
    std::vector<IKilnAudioContainer*> containers;
    auto add = [&](auto* controller) {
        // A null controller and one without the container interface both cast to null and are
        // skipped.
        if (auto* c = dynamic_cast<IKilnAudioContainer*>(controller)) containers.push_back(c);
    };
    if (cat == Category::BGM) {
        for (auto& slot : _bgmController)
            add(slot.get());
    } else {
        // SE and VOICE share these controllers; the name test below is what separates them.
        add(_seController_Global.get());
        add(_seController_Local.get());
        for (auto& [parent, controller] : _seController_Attatched)
            add(controller.get());
    }
    std::string name = GetCategoryName(cat);
    for (auto* container : containers) {
        for (auto* src : container->audioSources()) {
            // An empty name would be found in every object name, so a category that is not set up
            // must match nothing. With the name "SE", a source object called "SE_door" matches.
            if (!name.empty() && src->GetGameObject()->Name().find(name) != std::string::npos)
                src->SetVolume(vol);
        }
    }
    if (it != _categories.end()) it->second._vol = vol;
}

float SoundManager::GetCategoryVolume(Category cat) const {
    auto it = _categories.find(cat);
    return it == _categories.end() ? 0.0f : it->second._vol;
}

std::string SoundManager::GetCategoryName(Category cat) const {
    auto it = _categories.find(cat);
    return it == _categories.end() ? std::string{} : it->second._name;
}

int SoundManager::GetCategoryID(Category cat) const {
    auto it = _categories.find(cat);
    return it == _categories.end() ? 0 : it->second._id;
}

IBGMSoundController* SoundManager::Slot(BGMType type) const {
    return _bgmController[static_cast<std::size_t>(type)].get();
}

std::shared_ptr<IAudioCtrl> SoundManager::BGMCtrl(BGMType type) const {
    return _bgmController[static_cast<std::size_t>(type)];
}

// An empty sheet or cue skips the play and still reports, with a null voice. The report happens
// before this returns, which lets PlayBGM and PlaySubBGM pass lambdas that refer to their own
// parameters.
void SoundManager::PlayController(ISoundController& controller, const std::string& cuesheet,
                                  const std::string& cue, const OnPlayLoaded& onLoadFinish) {
    std::shared_ptr<IAudioCtrl> ctrl;
    if (!cuesheet.empty() && !cue.empty()) ctrl = controller.Play(cuesheet, cue);
    if (onLoadFinish) onLoadFinish(ctrl);
}

// A parent gets a controller of its own, and dontDestroy then has no effect. Without a parent,
// dontDestroy picks between the controller under the manager and the one under the scene's root.
void SoundManager::PlaySound(const std::string& cuesheet, const std::string& cue, Engine::GameObject* parent,
                             bool dontDestroy, OnPlayLoaded onLoadFinish) {
    // A caller waiting for the voice hears that none started, or it would wait for ever.
    if (!IsInitialized()) {
        if (onLoadFinish) onLoadFinish(nullptr);
        return;
    }
    ISoundController* controller = nullptr;
    if (!parent) {
        auto& slot = dontDestroy ? _seController_Global : _seController_Local;
        // The scene took the old root with it, so the controller built on that root is replaced;
        // slot is a reference, so the member itself changes.
        if (!dontDestroy && !_localAudioRoot) slot = NewSEController(GetSceneSrc());
        controller = slot.get();
    } else {
        for (auto& [ref, c] : _seController_Attatched) {
            if (ref.Get() == parent) controller = c.get();
        }
        if (!controller) {
            _seController_Attatched.emplace_back(Engine::ObjectRef<Engine::GameObject>(parent),
                                                 NewSEController(parent));
            // The pointer stays good when the vector grows, because the controller lives in its
            // own allocation.
            controller = _seController_Attatched.back().second.get();
        }
    }
    if (controller) PlayController(*controller, cuesheet, cue, onLoadFinish);
}

void SoundManager::PlaySound(const std::string& cue, Engine::GameObject* parent, bool dontDestroy,
                             OnPlayLoaded onLoadFinish) {
    if (!IsInitialized() || !_cueSheetController) {
        if (onLoadFinish) onLoadFinish(nullptr);
        return;
    }
    auto sheet = _cueSheetController->CueSheetName(cue);
    // A cue that no sheet claims becomes an empty sheet name, and PlayController then reports null
    // instead of playing.
    PlaySound(sheet.value_or(std::string{}), cue, parent, dontDestroy, std::move(onLoadFinish));
}

void SoundManager::PlayBGM(const std::string& cuesheet, const std::string& cue, OnPlayLoaded onLoadFinish) {
    if (!IsInitialized() || !Slot(BGMType::Main)) return;
    PlayController(*Slot(BGMType::Main), cuesheet, cue,
                   [this, &onLoadFinish](std::shared_ptr<IAudioCtrl> ctrl) {
                       // The sub slot is stopped after the main play call and before the caller's
                       // callback.
                       if (auto* sub = Slot(BGMType::Sub); sub && sub->IsPlaying()) sub->Stop(false);
                       if (onLoadFinish) onLoadFinish(std::move(ctrl));
                   });
}

void SoundManager::PlayBGM(const std::string& cue, OnPlayLoaded onLoadFinish) {
    if (!_cueSheetController) return;
    PlayBGM(_cueSheetController->CueSheetName(cue).value_or(std::string{}), cue, std::move(onLoadFinish));
}

void SoundManager::PlaySubBGM(const std::string& cuesheet, const std::string& cue, OnPlayLoaded onLoadFinish,
                              int) {
    if (!IsInitialized() || !Slot(BGMType::Sub)) return;
    PlayController(*Slot(BGMType::Sub), cuesheet, cue,
                   [this, &onLoadFinish](std::shared_ptr<IAudioCtrl> ctrl) {
                       // Paused, not stopped, so StopSubBGM can play the main slot again.
                       if (auto* main = Slot(BGMType::Main); main && main->IsPlaying()) main->Pause();
                       if (onLoadFinish) onLoadFinish(std::move(ctrl));
                   });
}

void SoundManager::PlaySubBGM(const std::string& cue, OnPlayLoaded onLoadFinish, int idx) {
    if (!_cueSheetController) return;
    PlaySubBGM(_cueSheetController->CueSheetName(cue).value_or(std::string{}), cue, std::move(onLoadFinish),
               idx);
}

void SoundManager::StopSubBGM() {
    auto* sub = Slot(BGMType::Sub);
    // Without a playing sub slot the main one is left alone, so a stray call does not start it.
    if (!sub || !sub->IsPlaying()) return;
    if (auto* main = Slot(BGMType::Main)) main->Play(false);
    sub->Stop(false);
}

// The SE and BGM controllers detach a sheet before the sheet controller releases it, so that no
// source still refers to it by then.
void SoundManager::ReleaseCueSheets(const std::vector<std::string>& cuesheets) {
    for (const auto& sheet : cuesheets) {
        for (auto& [parent, controller] : _seController_Attatched)
            controller->Detach(sheet);
        // Counts are read after the detach above, so a parent whose last items came from this
        // sheet loses its controller; PlaySound makes a new one when needed.
        std::erase_if(_seController_Attatched,
                      [](const auto& e) { return e.second->GetAttachedItemCount() == 0; });
        if (_seController_Global) _seController_Global->Detach(sheet);
        if (_seController_Local) _seController_Local->Detach(sheet);
        for (auto& slot : _bgmController) {
            if (slot) slot->Detach(sheet);
        }
        if (_cueSheetController)
            _cueSheetController->ReleaseIf(
                [&](const std::string& name, const CueSheet*) { return name == sheet; }, false);
    }
}

// With releaseBGM true the BGM slots and their sheets go too. With false the slots are left alone
// and only sheets they do not name are released.
void SoundManager::ReleaseALLResources(bool releaseBGM) {
    for (auto& [parent, controller] : _seController_Attatched)
        controller->Dispose();
    _seController_Attatched.clear();
    if (_seController_Global) _seController_Global->Dispose();
    if (_seController_Local) _seController_Local->Dispose();
    if (releaseBGM) {
        for (auto& slot : _bgmController) {
            if (slot) slot->Dispose();
        }
    }
    if (!_cueSheetController) return;
    if (releaseBGM) {
        _cueSheetController->ReleaseALL();
        return;
    }
    std::vector<std::string> kept;
    for (auto& slot : _bgmController) {
        if (slot) kept.push_back(slot->cueSheet());
    }
    // True means release. With the main slot on "bgm_a" and the sheets "bgm_a" and "se_ui" loaded,
    // only "se_ui" is missing from kept and is released.
    _cueSheetController->ReleaseIf(
        [&](const std::string& name, const CueSheet*) {
            return std::find(kept.begin(), kept.end(), name) == kept.end();
        },
        false);
}

Engine::Routine SoundManager::PreLoad(OnLoadFinish onFinish, OnLoadError onError,
                                      std::vector<std::string> cuesheets) {
    return PreLoad(CueSheetLoadParam{}, std::move(onFinish), std::move(onError), std::move(cuesheets));
}

Engine::Routine SoundManager::PreLoad(CueSheetLoadParam loadParam, OnLoadFinish onFinish, OnLoadError onError,
                                      std::vector<std::string> cuesheets) {
    // Before Initialize there is no sheet controller, and the empty routine returned here fails
    // the Valid test in StartPreLoad.
    if (!_cueSheetController) return Engine::Routine{};
    return _cueSheetController->PreLoad(loadParam, std::move(onFinish), std::move(onError),
                                        std::move(cuesheets));
}

void SoundManager::StartPreLoad(CueSheetLoadParam loadParam, OnLoadFinish onFinish, OnLoadError onError,
                                std::vector<std::string> cuesheets) {
    auto routine = PreLoad(loadParam, std::move(onFinish), std::move(onError), std::move(cuesheets));
    if (routine.Valid()) StartCoroutine(std::move(routine));
}

}  // namespace Zelvin::Game::Sound
