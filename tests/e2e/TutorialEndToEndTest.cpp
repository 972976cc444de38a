#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FeatureRoad.h"
#include "Payment/SandboxPaymentSdk.h"
#include "TutorialDriver.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "app/EnumList.h"
#include "content/ContentIndex.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "nlohmann/json.hpp"
#include "pages/home/TutorialMypageController.h"
#include "scene/SceneLoader.h"
#include "scene/SceneManager.h"
#include "scene/params/StoryParam.h"
#include "ui/tutorial/TutorialFocusController.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialSceneManager.h"

namespace {

using Components::Tutorial::TutorialManager;
using Components::Tutorial::TutorialStatus;
using Page::Mypage::TutorialMypageController;

// A new player on a new device, from the title through every tutorial page this client has, as a
// player taps: by the texts on screen and through the input path.
class TutorialEndToEndTest : public PagesTest::FeatureRoad {
protected:
    // The platform's account rules, as on a new device.
    void InstallSdk() override {
        auto settings = Platform::Payment::SandboxSettings::Defaults();
        settings.folder = (dataRoot.Path() / "sdk-sandbox").string();
        settings.passwordRounds = 1000;
        Platform::Payment::PaymentSdk::Install(
            std::make_unique<Platform::Payment::SandboxPaymentSdk>(std::move(settings)));
    }
    void TearDown() override {
        Tutorial::TutorialSceneManager::Instance().DestroyTutorialManager();
        Step(2);
        Tutorial::TutorialSceneManager::Reset();
        FeatureRoad::TearDown();
    }

    // Taps the shown text `label` (the button it labels) once nothing covers it; false when it
    // does not show in time.
    bool TapText(const std::string& label, int frames = 3000) {
        Engine::GameObject* target = nullptr;
        const bool shown = StepUntil(
            [&] {
                target = nullptr;
                for (auto* text : Engine::FindObjectsOfType<Engine::Text>()) {
                    if (text->GetText() != label || !text->GetGameObject()->ActiveInHierarchy()) continue;
                    auto* up = text->GetTransform()->Parent();
                    auto* candidate =
                        text->raycastTarget || !up ? text->GetGameObject() : up->GetGameObject();
                    if (TestSupport::TopmostAt(candidate)) target = candidate;
                }
                return target != nullptr;
            },
            frames);
        return shown && target && TestSupport::TapWhenReachable(target);
    }
    // Some shown text holds `part`.
    static bool Showing(const std::string& part) {
        for (auto* text : Engine::FindObjectsOfType<Engine::Text>())
            if (text->GetGameObject()->ActiveInHierarchy() && text->GetText().find(part) != std::string::npos)
                return true;
        return false;
    }
    void TapAt(Engine::Vector2 point) {
        Engine::InputSimulator sim;
        sim.Tap(point);
        sim.Run();
    }
    // The page being shown, once no change runs.
    static std::string Page() {
        auto* scenes = Zelvin::Game::SceneManager::Instance();
        if (!scenes || scenes->isProgressing()) return {};
        auto& last = scenes->prefabSceneController()->latestTransitionParam;
        return last ? last->sceneName : std::string();
    }
    bool Reach(const std::string& page, int frames = 6000) {
        const bool reached = StepUntil([&] { return Page() == page; }, frames);
        pages.push_back(Page());
        return reached;
    }
    void Shot(const std::string& name) {
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%02d_", ++shots);
        Screenshot(prefix + name);
    }
    // The story page's menu skip, as a player ends a story early.
    bool SkipStory() {
        Step(60);
        TapAt({568.0f, 320.0f});
        Step(40);
        return TapText("メニュー") && TapText("スキップ") && TapText("OK");
    }
    // Whether the dev content has the page's bundle yet.
    static bool HasPage(const std::string& page) {
        static const auto index = Tools::ReadContentIndex(PAGES_CONTENT_SOURCE);
        const std::string bundle = AppliPrefabSceneLoader::BundleName(page);
        for (const auto& entry : index.index.value("bundles", nlohmann::ordered_json::array()))
            if (entry.value("name", std::string()) == bundle) return true;
        return false;
    }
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

    TestSupport::TutorialDriver driver;
    std::vector<std::string> pages;
    int shots = 0;
};

TEST_F(TutorialEndToEndTest, ANewPlayerPlaysTheTutorialFromTheTitle) {
    ASSERT_TRUE(BootToTitle());
    Shot("title");
    // Terms, registration with drawn names, the first download.
    ASSERT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(TapText("同意する")) << Diagnose();
    ASSERT_TRUE(TapText("ランダムで決める"));
    ASSERT_TRUE(TapText("OK"));
    ASSERT_TRUE(StepUntil([&] { return Showing("以下の内容で設定しますか"); }));
    Step(20);
    Shot("registration_confirm");
    ASSERT_TRUE(TapText("OK"));
    ASSERT_TRUE(StepUntil([&] { return Showing("データダウンロード"); }, 6000)) << Diagnose();
    ASSERT_TRUE(TapText("OK"));

    // The opening: the first story, the movie, the second story.
    ASSERT_TRUE(Reach("story", 12000)) << Diagnose();
    Step(60);
    Shot("story_10001");
    ASSERT_TRUE(SkipStory()) << Diagnose();
    ASSERT_TRUE(TapText("SKIP")) << Diagnose();
    ASSERT_TRUE(TapText("OK"));
    ASSERT_TRUE(StepUntil([] {
        return LocalData::User &&
               LocalData::User->tutorialNoneStory == Zelvin::Game::EnumList::TutorialNoneStory::MOVIE;
    }));
    ASSERT_TRUE(StepUntil(
        [&] {
            auto* scenes = Zelvin::Game::SceneManager::Instance();
            auto& last = scenes->prefabSceneController()->latestTransitionParam;
            auto story =
                last ? std::dynamic_pointer_cast<SceneChangeParam::StoryParam>(last->transferParam) : nullptr;
            return story && story->storyId == 10002 && Page() == "story";
        },
        6000))
        << Diagnose();
    Step(60);
    Shot("story_10002");
    ASSERT_TRUE(SkipStory()) << Diagnose();

    // The guided home: the practice talk, its lifted practice button.
    ASSERT_TRUE(Reach("tutorial/mypage")) << Diagnose();
    auto* manager = TutorialManager::Instance();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(StepUntil([&] { return manager->status == TutorialStatus::INPROGRESS; }));
    Step(60);
    Shot("mypage_101_intro");
    ASSERT_TRUE(driver.TapThrough([&] { return manager->_focusCtrl->_clip->ActiveSelf(); }));
    Step(90);
    Shot("mypage_101_gamecycle");
    ASSERT_TRUE(driver.TapThrough([&] { return manager->status == TutorialStatus::FINISH; }));
    Step(30);
    Shot("mypage_101_practice_lifted");
    EXPECT_EQ(driver.sequences, (std::vector<std::int32_t>{101}));
    EXPECT_EQ(StepPosts(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(pages, (std::vector<std::string>{"story", "tutorial/mypage"}));

    // The tutorial's quests are the next leg of the road.
    const std::string next = TutorialMypageController::QUEST_PAGE;
    if (!HasPage(next))
        GTEST_SKIP() << "the road stops here: the page " << next << " is not in this client yet";
    ASSERT_TRUE(TapText("練習"));
    ASSERT_TRUE(Reach(next)) << Diagnose();
    Step(60);
    Shot("quest_top");
    // Further legs (the quest list and detail, the play, its result, the rehearsal) follow here.
}

}  // namespace
