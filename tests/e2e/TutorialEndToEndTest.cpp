#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FeatureRoad.h"
#include "OpenPopups.h"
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
#include "pages/practice/DeckCard.h"
#include "pages/practice/InGameController.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/TutorialInGameController.h"
#include "pages/tutorial/TutorialGallanSelectController.h"
#include "scene/SceneLoader.h"
#include "scene/SceneManager.h"
#include "scene/params/StoryParam.h"
#include "ui/gallan/GallanProfileController.h"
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
    // The talk running on the overlay now; 0 when none.
    static int RunningTalk() {
        auto* manager = TutorialManager::Instance();
        return manager && manager->status == TutorialStatus::INPROGRESS ? manager->sequenceId : 0;
    }
    // Waits for the talk `id` and taps through it as a player reads it.
    bool TalkThrough(int id) {
        if (!StepUntil([&] { return RunningTalk() == id; }, 6000)) return false;
        return driver.TapThrough([&] { return RunningTalk() != id; });
    }
    // The talk `id`, then a tap on what it lifted last (what it points the player at).
    bool TalkThenTapLifted(int id) {
        if (!TalkThrough(id)) return false;
        auto* manager = TutorialManager::Instance();
        if (!manager) return false;
        const auto& lifted = manager->focusObjectList;
        auto* target = lifted.empty() ? nullptr : lifted.back().Get();
        // Past the buttons' guard against a second tap (the talk's last tap was one).
        Step(20);
        return target && TestSupport::TapWhenReachable(target);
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

    // Taps on the talk's window: the last one, which ends the talk, can reach what lies under it
    // once the overlay lets go, and nothing a talk lifts lies there.
    TestSupport::TutorialDriver driver{4, {568.0f, 480.0f}};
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

    // The tutorial's quests: the top, the chapter and its stage, the detail's start.
    ASSERT_TRUE(TapText("練習"));
    ASSERT_TRUE(Reach(TutorialMypageController::QUEST_PAGE)) << Diagnose();
    Step(60);
    Shot("quest_top_201");
    ASSERT_TRUE(TalkThenTapLifted(201)) << Diagnose();
    ASSERT_TRUE(Reach("tutorial/quest_list")) << Diagnose();
    ASSERT_TRUE(TalkThenTapLifted(202)) << Diagnose();
    ASSERT_TRUE(TalkThenTapLifted(203)) << Diagnose();
    ASSERT_TRUE(Reach("tutorial/quest_detail")) << Diagnose();
    Shot("quest_detail_204");
    ASSERT_TRUE(TalkThenTapLifted(204)) << Diagnose();

    // The guided play: each talk lifts the card to choose, the next explains its count-up.
    ASSERT_TRUE(Reach("tutorial/game")) << Diagnose();
    for (const int turn : {411, 421, 431, 441}) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(TalkThenTapLifted(turn)) << Diagnose();
        if (turn == 411) {
            ASSERT_TRUE(StepUntil([] { return RunningTalk() == 412; }, 3000)) << Diagnose();
            Step(60);
            Shot("game_412");
        }
        ASSERT_TRUE(TalkThrough(turn + 1)) << Diagnose();
    }
    // The last turn is the player's own: the first card.
    auto* play = Engine::FindObjectOfType<Page::Practice::TutorialInGameController>();
    ASSERT_TRUE(play && play->_ingameCtrl && !play->_ingameCtrl->_deckCards.empty());
    Engine::ObjectRef<InGame::DeckCard> first = play->_ingameCtrl->_deckCards.front();
    ASSERT_TRUE(StepUntil(
        [&] {
            return InGameState::instance().Status == InGameState::InGameStatus::TURN_START && first &&
                   TestSupport::TopmostAt(first->GetGameObject());
        },
        3000));
    Step(20);
    ASSERT_TRUE(TestSupport::TapWhenReachable(first->GetGameObject()));
    ASSERT_TRUE(TapText("タップして結果へ", 6000)) << Diagnose();

    // The result: each step tapped on, the missions' rewards closed, End.
    ASSERT_TRUE(Reach("tutorial/game_result")) << Diagnose();
    Step(30);
    Shot("game_result");
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Showing("終了")) return true;
            if (!TestSupport::OpenPopups().empty())
                TestSupport::PressButton("OK");
            else
                TapAt({568.0f, 320.0f});
            Step(20);
            return false;
        },
        3000))
        << Diagnose();
    ASSERT_TRUE(TapText("終了"));

    // The third story, then the home's rehearsal talk and the rehearsal pages.
    ASSERT_TRUE(Reach("story")) << Diagnose();
    ASSERT_TRUE(SkipStory()) << Diagnose();
    ASSERT_TRUE(Reach("tutorial/mypage")) << Diagnose();
    ASSERT_TRUE(TalkThenTapLifted(102)) << Diagnose();
    ASSERT_TRUE(Reach(TutorialMypageController::QUEST_PAGE)) << Diagnose();
    ASSERT_TRUE(TalkThenTapLifted(205)) << Diagnose();
    ASSERT_TRUE(Reach("tutorial/rehearsal_list")) << Diagnose();
    ASSERT_TRUE(TalkThenTapLifted(501)) << Diagnose();
    ASSERT_TRUE(Reach("tutorial/rehearsal_detail")) << Diagnose();
    Shot("rehearsal_detail_502");
    ASSERT_TRUE(TalkThenTapLifted(502)) << Diagnose();

    // The rehearsal runs on the step's answer and is won; its result is tapped on to the story.
    ASSERT_TRUE(Reach("rehearsal/execute", 3000)) << Diagnose();
    ASSERT_TRUE(Reach("rehearsal/success", 6000)) << Diagnose();
    Step(220);
    Shot("rehearsal_success");
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Page() == "story") return true;
            TapAt({568.0f, 320.0f});
            Step(60);
            return false;
        },
        3000))
        << Diagnose();
    ASSERT_TRUE(Reach("story")) << Diagnose();
    ASSERT_TRUE(SkipStory()) << Diagnose();

    // The characters: the home's talk, the list, the memory page, the first love story.
    ASSERT_TRUE(Reach("tutorial/mypage")) << Diagnose();
    ASSERT_TRUE(TalkThenTapLifted(103)) << Diagnose();
    ASSERT_TRUE(Reach("tutorial/gallan_list")) << Diagnose();
    ASSERT_TRUE(TalkThenTapLifted(701)) << Diagnose();
    ASSERT_TRUE(Reach("tutorial/gallan")) << Diagnose();
    ASSERT_TRUE(TalkThenTapLifted(702)) << Diagnose();
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); })) << Diagnose();
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(Reach("story")) << Diagnose();
    ASSERT_TRUE(SkipStory()) << Diagnose();

    // The nomination talk, then the choice of the second character.
    ASSERT_TRUE(Reach("tutorial/mypage")) << Diagnose();
    ASSERT_TRUE(TalkThrough(703)) << Diagnose();
    ASSERT_TRUE(Reach("tutorial/gallan_select")) << Diagnose();
    auto* select = Engine::FindObjectOfType<Page::Gacha::TutorialGallanSelectController>();
    ASSERT_TRUE(select && select->_pageCtrl);
    auto* pager = select->_pageCtrl.Get();
    ASSERT_TRUE(StepUntil([&] { return select->isLoadingFinish(); }));
    ASSERT_TRUE(TestSupport::TapWhenReachable(pager->_nextBtn->GetGameObject()));
    const int chosen = pager->_currentChara.id;
    ASSERT_NE(chosen, 0);
    ASSERT_TRUE(TestSupport::TapWhenReachable(pager->_select->GetGameObject()));
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); }));
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return select->_next; }, 600)) << Diagnose();
    Shot("gallan_select_reward");
    TapAt({568.0f, 320.0f});
    ASSERT_TRUE(TalkThrough(704)) << Diagnose();

    // The free draw: the home's talk, the gacha page, its confirmation, the direction, the result.
    ASSERT_TRUE(Reach("tutorial/mypage")) << Diagnose();
    ASSERT_TRUE(TalkThenTapLifted(104)) << Diagnose();
    ASSERT_TRUE(Reach("tutorial/gacha")) << Diagnose();
    ASSERT_TRUE(TalkThenTapLifted(801)) << Diagnose();
    ASSERT_TRUE(StepUntil([] { return RunningTalk() == 802; }, 600)) << Diagnose();
    Step(60);
    Shot("gacha_802_confirm");
    ASSERT_TRUE(TalkThrough(802)) << Diagnose();
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(Reach("tutorial/gacha_animation")) << Diagnose();
    Step(30);
    TestSupport::PressBack();
    ASSERT_TRUE(Reach("tutorial/gacha_result")) << Diagnose();
    ASSERT_TRUE(TalkThrough(803)) << Diagnose();
    ASSERT_TRUE(TestSupport::PressButton("OK"));

    // The closing talk, the login again, the ordinary home with the favourite.
    ASSERT_TRUE(Reach("tutorial/mypage")) << Diagnose();
    ASSERT_TRUE(StepUntil([] { return RunningTalk() == 105; }, 6000)) << Diagnose();
    Step(60);
    Shot("mypage_105");
    ASSERT_TRUE(TalkThrough(105)) << Diagnose();
    ASSERT_TRUE(Reach("mypage", 12000)) << Diagnose();
    Step(120);
    Shot("mypage");

    EXPECT_EQ(driver.sequences,
              (std::vector<std::int32_t>{101, 201, 202, 203, 204, 411, 412, 421, 422, 431, 432, 441, 442, 102,
                                         205, 501, 502, 103, 701, 702, 703, 704, 104, 801, 802, 803, 105}));
    const std::string x = std::to_string(chosen);
    EXPECT_EQ(StepPosts(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "9",
                                                     "10/" + x, "10", "11", "12"}));
    ASSERT_TRUE(LocalData::User);
    EXPECT_FALSE(LocalData::User->IsTutorial());
    EXPECT_TRUE(LocalData::User->tutorialAt && !LocalData::User->tutorialAt->empty());
    EXPECT_EQ(LocalData::User->nominateCharaId, chosen);
    EXPECT_EQ(LocalData::User->tutorialNoneStory, Zelvin::Game::EnumList::TutorialNoneStory::MOVIE);
}

}  // namespace
