#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "model/Quest.h"
#include "scene/SceneRoot.h"
#include "scene/params/StoryParam.h"

namespace Page::Story {

// The page "story": turns its parameter into the script's bundle and title, sends the main
// story's read request, loads the script and hands it to the story player, which plays it in the
// page's story root and routes away at the end.
class StoryTopController
    : public Engine::WithRefs<StoryTopController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::StoryParam>> {
public:
    using Param = SceneChangeParam::StoryParam;
    using Callback = std::function<void()>;

    static constexpr const char* STORY_LIST_PAGE = "story_list";
    static constexpr const char* ERROR_TITLE = "エラー";
    static constexpr const char* ERROR_TEXT = "ストーリーを読み込めませんでした。";
    static constexpr float ROUTE_DELAY = 0.5F;

    // The template of the story root (StoryRoot) the player creates per story.
    std::string storyBoard;
    Logic::Stage _stage;
    std::shared_ptr<Param> _param;

    using PrefabSceneRoot<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    void Initialize(std::shared_ptr<Param> param);
    void StoryOpen(Callback callback);
    void StorySetting_Common();
    void OnStoryLoadEnd();
    void OnStoryError(const std::string& text);
    void OnNativeBackButton();

    // The script's bundle of a story kind; empty for a kind without script.
    [[nodiscard]] static std::string ScriptBundle(const Param& param, const std::string& storyId);
    [[nodiscard]] static std::string TutorialTitle(const std::string& storyId);

protected:
    void OnDestroy() override;

private:
    void AfterSoundReady();
    void LeaveWithError();

    bool _loadErrorShown = false;
};

}  // namespace Page::Story
