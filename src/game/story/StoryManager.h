#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Object.h"
#include "Core/Routine.h"
#include "app/EnumList.h"
#include "app/SingletonFixture.h"
#include "masterdata/records/DTODefaultStory.h"
#include "scene/params/StoryParam.h"
#include "story/IStoryAction.h"
#include "story/StoryRoot.h"

namespace Zelvin::Game::Story {

// Plays one story: creates its root from the page's template, builds the action list, runs it row
// by row with jumps and going back, and at the end routes by the story parameter and destroys
// itself with the root, so every story starts with a fresh player.
class StoryManager : public Util::SingletonFixture<StoryManager> {
public:
    using OnFinish = std::function<void()>;
    using OnError = std::function<void(const std::string& text)>;
    // Whether a row is a target of going back.
    using TargetCondition = std::function<bool(int id)>;

    std::string storyId;
    std::string chapterId;
    int charaId = 0;
    std::string storyTitle;
    EnumList::StoryType storyType = EnumList::StoryType::Main;
    std::shared_ptr<SceneChangeParam::StoryParam> param;
    std::string _firstName = "太郎";
    std::string _lastName = "ぜるびん";
    std::string _nowPlayStoryTitle;
    int _storyTypeID = 1;
    int nowStoryID = 1;
    int lastChoice = 0;
    float autoSpeed = 2.0F;
    bool isAutoNow = false;
    bool isSkipNow = false;
    bool isBackNow = false;

    // Reads the script and creates the root from `controllerPrefab` (a template name). Every
    // loading problem reaches onLoadError once as text; a script that fails to read creates no
    // root, so StartStory then answers false. onLoadFinish runs once the story can start.
    void LoadStoryFromPrefab(const std::string& title, std::string_view strStoryCsv,
                             std::string_view controllerPrefab, OnFinish onLoadFinish, OnError onLoadError);
    Engine::Routine Initalize(std::string title, std::vector<::DTO::DTODefaultStory> storylist,
                              Engine::ObjectRef<StoryRoot> controller, OnFinish onFinish, OnError onError);
    // False, and nothing happens, without a loaded root.
    bool StartStory(OnFinish onPlayEnd);
    Engine::Routine ProgressStory();

    // False for an id already recorded.
    bool SetIdToActionIndex(int id, int actionIdx);
    // The row to continue with once the current row has finished.
    void MoveToStoryID(int id) { _moveToStoryId = id; }
    void BackToTargetID(const TargetCondition& targetIDCondition);
    void OnClickSkip();
    // Leaves for the next screen by param.fromScene and releases the player. Only the first call
    // of a loaded story routes: a skip in the moment after the end must not route twice.
    void NextPage();
    void ReleaseStoryController();

    [[nodiscard]] StoryRoot* ReadyController() const { return _readyController.Get(); }
    [[nodiscard]] int MoveToStoryId() const { return _moveToStoryId; }
    [[nodiscard]] const std::vector<int>& PlayStoryStack() const { return _playStoryStack; }
    [[nodiscard]] std::size_t ActionCount() const { return _actionList.size(); }

    static constexpr const char* OPENING_MOVIE_PATH = "raw/movie/opening_80000001.usm";
    static constexpr const char* OPENING_MOVIE_NAME = "オープニングムービー";

private:
    void RouteTutorial();

    std::vector<std::unique_ptr<IStoryAction>> _actionList;
    std::map<int, int> _idToActionIndex;
    std::vector<int> _playStoryStack;
    int _moveToStoryId = -1;
    Engine::ObjectRef<StoryRoot> _readyController;
    OnFinish _onFinish;
    bool _routed = false;
    std::uint64_t _actionTicket = 0;
    bool _actionDone = false;
};

}  // namespace Zelvin::Game::Story
