/*
 * Sends a player still in the tutorial to the page, story or movie that follows the last completed
 * step. ChangeTutorialScene checks the initial download, then has the overlay built, and only then
 * lets Route choose the way. The build is a chain of callbacks: character textures, overlay and
 * font bundles, the instance, the manager's Initialize, and FinishCreation, which releases the
 * queued callers. The callbacks of that chain carry the _generation they started with and stop
 * when it has changed, which is how DestroyTutorialManager cancels a build under way.
 */
#include "ui/tutorial/TutorialSceneManager.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Assets/TemplateAsset.h"
#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "app/AC.h"
#include "media/AppliSoundManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/DownloadAssetManager.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/StoryParam.h"
#include "ui/BarsWhenReady.h"
#include "ui/FacadeBundles.h"
#include "ui/Footer.h"
#include "ui/header/Header.h"
#include "ui/tutorial/TutorialManager.h"

namespace Tutorial {

namespace {

using Components::Tutorial::TutorialManager;
using Zelvin::Game::DownloadAssetManager;
using Zelvin::Game::EnumList;
using Step = EnumList::TutorialStep;
using Opening = EnumList::TutorialNoneStory;
using StoryCsv = EnumList::TutorialStoryCsv;
using SceneChangeParam::StoryParam;

// The navigator refuses a change while another runs (the download page's own may still be
// finishing when the login hands over): the road's change waits for it instead of being lost.
void ChangePage(const char* page) {
    // Only the pointer is captured, so page must outlive the wait; the callers here pass the
    // class's string constants.
    AppliSceneManager::WhenFree([page] {
        if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene(page);
    });
}

// The opening's place, kept on the device at once: a restart resumes there.
void SetOpening(Opening value) {
    if (!LocalData::User) return;
    LocalData::User->tutorialNoneStory = value;
    // A failed save is only logged: the new place still holds in memory, so this run goes on, but
    // a restart may resume from the older one.
    if (auto saved = LocalData::Save(); !saved.Ok())
        Engine::Debug::LogWarning("tutorial: the opening's place was not saved: " + saved.GetError().message);
}

}  // namespace

void TutorialSceneManager::StartStory(StoryCsv story) {
    struct Row {
        StoryCsv story;
        StoryParam::FromScene from;
        const char* title;
    };
    static constexpr Row STORIES[] = {
        {StoryCsv::STORY_1, StoryParam::FromScene::TOP, "王子が大渋滞！1"},
        {StoryCsv::STORY_2, StoryParam::FromScene::TOP, "王子が大渋滞！2"},
        {StoryCsv::STORY_3, StoryParam::FromScene::QUEST_RESULT, "王子が大渋滞！3"},
        {StoryCsv::STORY_4, StoryParam::FromScene::TOP, "王子が大渋滞！4"},
    };
    // A story without a row here starts nothing and reports nothing.
    for (const auto& row : STORIES) {
        if (row.story != story) continue;
        auto param = std::make_shared<StoryParam>();
        param->type = StoryParam::Type::TUTORIAL;
        param->storyId = static_cast<int>(story);
        param->fromScene = row.from;
        param->title = row.title;
        // The shared pointer is captured by value, which keeps the parameters alive until the
        // navigator is free.
        AppliSceneManager::WhenFree([param] { AC::TutorialStory(param); });
        return;
    }
}

// Creating a bar does not mean it can be used yet, so hiding it is left to the callbacks that run
// once each bar is ready.
void TutorialSceneManager::InitHeaderFooter() {
    AC::CreateHeader();
    Bars::WhenHeaderReady([](Components::Header& header) { header.SetVisible(false, false); });
    AC::CreateFooter();
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(false); });
}

void TutorialSceneManager::ChangeTutorialScene() {
    // With the initial assets missing, this call ends at the confirm popup: no overlay is built
    // and no step is read.
    AppliDownloadAssetManager::Instance().IsExistInitialDownloadAsset([](bool missing) {
        if (missing) {
            if (auto* ac = AC::Instance()) ac->InitialDownloadConfirmPopup();
            return;
        }
        Instance().CreateTutorialManager([] { Instance().Route(); });
    });
}

// Runs only after the overlay exists. The switch has no default: a step value outside the listed
// ones leaves it and lands on the ordinary MYPAGE, while COMPLETE returns without changing
// anything.
void TutorialSceneManager::Route() {
    if (!LocalData::User) return;
    const Step step = LocalData::User->GetCompleteTutorialStep();
    switch (step) {
        case Step::NONE:
            PlayOpening();
            return;
        case Step::TO_QUEST_LIST:
        case Step::TO_QUEST_DETAIL:
        case Step::REHEARSAL_STORY:
        case Step::REHEARSAL_END_STORY:
        case Step::LOVE_STORY:
        case Step::TO_NOMINATE:
        case Step::NOMINATE_END:
        case Step::GACHA_END:
            InitHeaderFooter();
            ChangePage(TUTORIAL_MYPAGE);
            return;
        case Step::QUEST_START:
            InitHeaderFooter();
            ChangePage(TUTORIAL_GAME);
            return;
        case Step::QUEST_RESULT:
            InitHeaderFooter();
            StartStory(StoryCsv::STORY_3);
            return;
        case Step::REHEARSAL_END:
            // The next step is reported first and the story starts from the success callback. If
            // the report fails, story 4 does not start and the player stays where they are.
            TutorialManager::CheckStep(static_cast<int>(Step::REHEARSAL_END_STORY),
                                       [](const auto&) { StartStory(StoryCsv::STORY_4); });
            return;
        case Step::COMPLETE:
            // Still marked in the tutorial after its last step: the login's own road decides.
            return;
    }
    ChangePage(MYPAGE);
}

// Moves the opening on by one place per call. The next place is saved before the current part
// starts, so a restart during story 1 resumes at the movie, and one during the movie resumes at
// story 2. STORY2 saves nothing further, so it repeats until the completed step changes.
// LocalData::User must be set; Route has checked it.
void TutorialSceneManager::PlayOpening() {
    switch (LocalData::User->tutorialNoneStory) {
        case Opening::STORY1:
            SetOpening(Opening::MOVIE);
            StartStory(StoryCsv::STORY_1);
            return;
        case Opening::MOVIE:
            SetOpening(Opening::STORY2);
            PlayOpeningMovie();
            return;
        case Opening::STORY2:
            StartStory(StoryCsv::STORY_2);
            return;
    }
    StartStory(StoryCsv::STORY_2);
}

void TutorialSceneManager::PlayOpeningMovie() {
    // However the movie ends (closed, skipped, unplayable, not loaded) the road goes on, once: a
    // load that comes through after its failure was taken (the download retry) plays nothing.
    auto settled = std::make_shared<bool>(false);
    // The one way out of the movie, shared by the player's end callback and both failure paths;
    // each path must reach it exactly once or the opening stops or starts story 2 twice.
    auto ended = [] {
        if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->ResumeBgm();
        StartStory(StoryCsv::STORY_2);
    };
    DownloadAssetManager::Instance().LoadFromCacheOrDownload(
        OPENING_MOVIE,
        [ended, settled](const auto&) {
            if (std::exchange(*settled, true)) return;
            AC::HideDownloadProgress();
            if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->PauseBgm();
            const std::string path = AppliDownloadAssetManager::Instance().GetLocalRawPath(OPENING_MOVIE);
            if (path.empty()) {
                Engine::Debug::LogWarning("tutorial: the opening movie is not in the cache");
                // The music is already paused here, so leaving without this call would keep it
                // silent as well as stop the road.
                ended();
                return;
            }
            AC::PlayMovie(path, OPENING_MOVIE_NAME, ended);
        },
        [ended, settled](const std::string& error) {
            if (std::exchange(*settled, true)) return;
            Engine::Debug::LogWarning("tutorial: the opening movie did not load: " + error);
            AC::HideDownloadProgress();
            ended();
        });
}

// Three cases: a finished overlay calls back at once, a build under way only queues the callback,
// and otherwise a build starts. The callback is queued before the _creating check, so a second
// caller during the build is not lost.
void TutorialSceneManager::CreateTutorialManager(std::function<void()> callback) {
    if (isManagerCreated) {
        if (callback) callback();
        return;
    }
    if (callback) _waiting.push_back(std::move(callback));
    if (_creating) return;
    _creating = true;
    std::vector<std::string> textures;
    for (int chara : OVERLAY_CHARACTERS)
        textures.push_back(AC::GetSDTexturePath(AC::SpriteType::SD_CHARA, chara, 1, AC::QuestType::MAIN));
    // Example: a build starts with generation 0 and DestroyTutorialManager makes it 1; when the
    // download then finishes, 0 no longer matches and the chain ends here.
    const auto generation = _generation;
    AppliDownloadAssetManager::Instance().DownloadBundle(
        textures,
        [generation](const auto&) {
            if (Instance()._generation == generation) Instance().LoadOverlayBundles();
        },
        false);
}

void TutorialSceneManager::LoadOverlayBundles() {
    const auto generation = _generation;
    DownloadAssetManager::Instance().LoadFromCacheOrDownload(
        std::vector<std::string>{OVERLAY_BUNDLE, FONT_BUNDLE},
        [generation](const std::map<std::string, FacadeBundles::Data>& loaded) {
            auto& self = Instance();
            if (self._generation != generation) return;
            const auto overlay = loaded.find(OVERLAY_BUNDLE);
            // Only the overlay's entry is looked up; the font bundle is requested with it but not
            // read from the result. A missing entry and an overlay that can't be built are handled
            // alike.
            if (overlay == loaded.end() || !self.BuildOverlay(overlay->second)) {
                Engine::Debug::LogError("tutorial: the overlay bundle holds no overlay");
                self.CreationFailed();
            }
        },
        [generation](const std::string& error) {
            Engine::Debug::LogWarning("tutorial: the overlay did not load: " + error);
            if (Instance()._generation == generation) Instance().CreationFailed();
        });
}

// Returns false when the data gives no object with a TutorialManager. True means only that the
// overlay exists and Initialize was started; the build is finished when its callback reaches
// FinishCreation.
bool TutorialSceneManager::BuildOverlay(const FacadeBundles::Data& data) {
    auto asset = FacadeBundles::Template(data);
    auto* overlay = asset ? Engine::Instantiate(*asset) : nullptr;
    auto* manager = overlay ? overlay->GetComponent<TutorialManager>() : nullptr;
    if (!manager) {
        // An instance without the manager is removed, so that a retry does not leave a stray
        // object behind from each attempt.
        if (overlay) Engine::Object::Destroy(overlay);
        return false;
    }
    Engine::Object::DontDestroyOnLoad(overlay);
    // Stored before Initialize, so that a DestroyTutorialManager that comes before the callback
    // finds the object.
    _overlay = overlay;
    DownloadAssetManager::Instance().SetDontAutoReleaseFlagWithDependency(FONT_BUNDLE, false);
    const auto generation = _generation;
    manager->Initialize([generation] {
        if (Instance()._generation == generation) Instance().FinishCreation();
    });
    return true;
}

// _creating stays true while the popup is open, so calls made meanwhile just join the queue. On
// retry it must be cleared first, or CreateTutorialManager would return at its _creating check.
// The retry passes no callback because the earlier callers are still in _waiting.
void TutorialSceneManager::CreationFailed() {
    const auto generation = _generation;
    AppliDownloadAssetManager::Instance().ShowRetryPopup([generation] {
        auto& self = Instance();
        if (self._generation != generation) return;
        self._creating = false;
        self.CreateTutorialManager(nullptr);
    });
}

void TutorialSceneManager::FinishCreation() {
    if (auto* manager = TutorialManager::Instance()) manager->Hide();
    isManagerCreated = true;
    _creating = false;
    // The flags are set and the queue is moved out before anyone is called: a callback that calls
    // CreateTutorialManager again is then answered at once, and one that destroys the overlay
    // can't clear the list being walked.
    auto waiting = std::exchange(_waiting, {});
    for (auto& callback : waiting)
        if (callback) callback();
}

void TutorialSceneManager::DestroyTutorialManager() {
    // Waiting callers are dropped without being called. Bumping the generation first makes the
    // callbacks of the old build stop, even when a new build has started since.
    ++_generation;
    _creating = false;
    _waiting.clear();
    auto* overlay = _overlay.Get();
    // Without a stored overlay, one that exists through the manager's own singleton is still found
    // and destroyed.
    if (!overlay)
        if (auto* manager = TutorialManager::Instance()) overlay = manager->GetGameObject();
    if (overlay) Engine::Object::Destroy(overlay);
    _overlay.Reset();
    isManagerCreated = false;
}

}  // namespace Tutorial
