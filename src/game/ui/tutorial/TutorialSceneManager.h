#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Core/Object.h"
#include "app/EnumList.h"
#include "app/Singleton.h"
#include "net/assets/AssetLoaders.h"

namespace Engine {
class GameObject;
}

namespace Tutorial {

// Where a player still in the tutorial goes next: after login and after the tutorial's practice
// and rehearsal. Builds the overlay once, then reads the last completed step again on every call.
class TutorialSceneManager : public Zelvin::Util::Singleton<TutorialSceneManager> {
public:
    static constexpr const char* OVERLAY_BUNDLE = "initial/components/tutorial";
    static constexpr const char* FONT_BUNDLE = "initial/fonts";
    static constexpr const char* OPENING_MOVIE = "raw/movie/opening_80000001.usm";
    static constexpr const char* OPENING_MOVIE_NAME = "オープニングムービー";
    static constexpr const char* TUTORIAL_MYPAGE = "tutorial/mypage";
    static constexpr const char* TUTORIAL_GAME = "tutorial/game";
    static constexpr const char* MYPAGE = "mypage";
    // The characters of the overlay's talks; their textures are fetched before it is built.
    static constexpr int OVERLAY_CHARACTERS[] = {1, 6, 13};

    bool isManagerCreated = false;

    void ChangeTutorialScene();
    // Builds the overlay once; later calls (and calls while it is being built) only call back.
    void CreateTutorialManager(std::function<void()> callback);
    void DestroyTutorialManager();
    // The bars made if needed and hidden at once.
    static void InitHeaderFooter();
    // One of the tutorial's four stories, with the title and way back the road gives it.
    static void StartStory(Zelvin::Game::EnumList::TutorialStoryCsv story);

    // The overlay object while it exists (tests, diagnostics).
    [[nodiscard]] Engine::GameObject* Overlay() const { return _overlay.Get(); }

private:
    friend class Zelvin::Util::Singleton<TutorialSceneManager>;
    TutorialSceneManager() = default;

    void Route();
    void PlayOpening();
    void PlayOpeningMovie();
    void LoadOverlayBundles();
    bool BuildOverlay(const Zelvin::Networking::DownloadAsset::LoadBundleData& data);
    // A load of the creation failed: the retry popup, whose OK starts the creation again.
    void CreationFailed();
    void FinishCreation();

    Engine::ObjectRef<Engine::GameObject> _overlay;
    // Callers waiting for the overlay while it is being built: one build for all of them.
    std::vector<std::function<void()>> _waiting;
    bool _creating = false;
    // Bumped by DestroyTutorialManager, so a build still loading then makes nothing.
    std::uint32_t _generation = 0;
};

}  // namespace Tutorial
