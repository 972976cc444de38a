#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FeatureRoad.h"
#include "Notifications/InstallAttribution.h"
#include "TutorialDriver.h"
#include "UI/InputSimulator.h"
#include "app/EnumList.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "nlohmann/json.hpp"
#include "pages/home/MypageController.h"
#include "pages/home/TutorialMypageController.h"
#include "pages/tutorial/TutorialGallanSelectController.h"
#include "scene/SceneManager.h"
#include "scene/params/StoryParam.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialSceneManager.h"

namespace {

using Components::Tutorial::TutorialManager;
using Components::Tutorial::TutorialStatus;
using Page::Mypage::TutorialMypageController;
using Tutorial::TutorialSceneManager;

// A player still in the tutorial, from the title through the login to where the routing sends
// them, on the dev content's players at each step.
class TutorialRoadTest : public PagesTest::FeatureRoad {
protected:
    void TearDown() override {
        TutorialSceneManager::Instance().DestroyTutorialManager();
        Step(2);
        TutorialSceneManager::Reset();
        FeatureRoad::TearDown();
    }

    // Registers a player in `state`, takes the first download at the title and logs in; the calls
    // recorded start with the login.
    void LogInAs(const std::string& state) {
        ASSERT_TRUE(api.SetNewPlayerState(state).Ok());
        RegisterPlayer();
        auto* top = BootToTitle();
        ASSERT_TRUE(top);
        ASSERT_TRUE(TakeFirstDownload(*top)) << Diagnose();
        api.ClearCalls();
        AC::Instance()->UserLogin();
    }
    static std::string ChangedTo() {
        auto* controller = Zelvin::Game::SceneManager::Instance()->prefabSceneController();
        if (!controller || !controller->latestTransitionParam) return {};
        return controller->latestTransitionParam->sceneName;
    }
    static int ChangedToStory() {
        auto* controller = Zelvin::Game::SceneManager::Instance()->prefabSceneController();
        auto& last = controller->latestTransitionParam;
        auto story =
            last ? std::dynamic_pointer_cast<SceneChangeParam::StoryParam>(last->transferParam) : nullptr;
        return story ? story->storyId : 0;
    }
    // The step reports sent, as "step" or "step/chara" for one naming a character.
    std::vector<std::string> StepPosts() const {
        std::vector<std::string> posts;
        for (const auto& call : api.Calls()) {
            if (call.endpoint != "introduction/step" || call.result != 0) continue;
            const auto post = nlohmann::json::parse(call.post, nullptr, false);
            const int chara = post.value("charaId", 0);
            posts.push_back(std::to_string(post.value("masterId", 0)) +
                            (chara ? "/" + std::to_string(chara) : std::string()));
        }
        return posts;
    }
    int Count(const std::string& endpoint) const {
        int n = 0;
        for (const auto& call : api.Calls())
            n += call.endpoint == endpoint;
        return n;
    }
    static std::size_t AttributionLines() {
        std::ifstream in(Platform::Notifications::InstallAttribution::LogFile());
        std::size_t lines = 0;
        for (std::string line; std::getline(in, line);)
            lines += !line.empty();
        return lines;
    }
    // The tutorial home once it is ready and no page change runs.
    static TutorialMypageController* ReadyHome() {
        auto* page = Engine::FindObjectOfType<TutorialMypageController>();
        if (!page || !page->isLoadingFinish()) return nullptr;
        auto* scenes = Zelvin::Game::SceneManager::Instance();
        return scenes && !scenes->isProgressing() ? page : nullptr;
    }
    // A talk has started on the overlay: its id.
    static int RunningTalk() {
        auto* manager = TutorialManager::Instance();
        return manager && manager->status == TutorialStatus::INPROGRESS ? manager->sequenceId : 0;
    }
};

// Where the routing sends a player by the last completed step, and what the page it opens does.
struct RouteCase {
    const char* state;
    // The page the routing changes to; empty: none.
    const char* page;
    // The story the story page was given; 0 for none.
    int story;
    // The talk the tutorial home starts; 0 for none.
    int talk;
    // The step reports sent on the way.
    std::vector<std::string> posts;
};

void PrintTo(const RouteCase& c, std::ostream* out) {
    *out << c.state;
}

class TutorialRoutingTest : public TutorialRoadTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(TutorialRoutingTest, TheLastCompletedStepChoosesTheFirstPage) {
    const RouteCase& c = GetParam();
    const auto attributionBefore = AttributionLines();
    LogInAs(c.state);
    if (!std::string(c.page).empty()) {
        ASSERT_TRUE(StepUntil([&] { return ChangedTo() == c.page; }, 6000)) << ChangedTo() << "\n"
                                                                            << Diagnose();
    }
    if (c.talk != 0) {
        ASSERT_TRUE(StepUntil([&] { return ReadyHome() != nullptr && RunningTalk() == c.talk; }, 6000))
            << RunningTalk() << "\n"
            << Diagnose();
        // The home's own screen under the talk: made from its template, prepared, no popups.
        auto* home = ReadyHome();
        ASSERT_TRUE(home->_mypageCtrl);
        EXPECT_EQ(Count("home/notice"), 1);
    } else {
        // Nothing more comes: the requests of the road have all been answered.
        ASSERT_TRUE(StepUntil([&] { return Count("user/login") == 1; })) << Diagnose();
        Step(120);
    }
    EXPECT_EQ(ChangedToStory(), c.story);
    EXPECT_EQ(StepPosts(), c.posts) << Diagnose();
    EXPECT_TRUE(TutorialSceneManager::Instance().isManagerCreated);
    EXPECT_EQ(AttributionLines() - attributionBefore,
              c.talk == TutorialMypageController::COMPLETE_TALK ? 1u : 0u);
    ASSERT_TRUE(LocalData::User);
    if (std::string(c.state) == "new") {
        // The opening goes on at the movie after a restart.
        EXPECT_EQ(LocalData::User->tutorialNoneStory, Zelvin::Game::EnumList::TutorialNoneStory::MOVIE);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialRoutingTest,
                         ::testing::Values(RouteCase{"new", "story", 10001, 0, {}},
                                           RouteCase{"tutorialStep1", "tutorial/mypage", 0, 101, {}},
                                           RouteCase{"tutorialStep2", "tutorial/mypage", 0, 101, {}},
                                           RouteCase{"tutorialStep3", "tutorial/game", 0, 0, {}},
                                           RouteCase{"tutorialStep4", "story", 10003, 0, {}},
                                           RouteCase{"tutorialStep5", "tutorial/mypage", 0, 102, {}},
                                           RouteCase{"tutorialStep6", "story", 10004, 0, {"7"}},
                                           RouteCase{"tutorialStep7", "tutorial/mypage", 0, 103, {}},
                                           RouteCase{"tutorialStep8", "tutorial/mypage", 0, 103, {}},
                                           RouteCase{"tutorialStep9", "tutorial/mypage", 0, 703, {}},
                                           RouteCase{"tutorialStep10", "tutorial/mypage", 0, 104, {"10"}},
                                           RouteCase{"tutorialStep11", "tutorial/mypage", 0, 105, {"12"}},
                                           RouteCase{"tutorialStep12", "", 0, 0, {}}),
                         [](const ::testing::TestParamInfo<RouteCase>& info) {
                             return std::string(info.param.state);
                         });

}  // namespace
