#pragma once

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
#include "model/LocalData.h"
#include "model/User.h"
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

namespace E2E {

using Components::Tutorial::TutorialManager;
using Components::Tutorial::TutorialStatus;
using Page::Mypage::TutorialMypageController;

// A new player on a new device, from the title through every tutorial page to the ordinary home,
// as a player taps: by the texts on screen, or what each talk lifts, through the input path.
class TutorialRoad : public PagesTest::FeatureRoad {
public:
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
        if (!takeShots) return;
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
    // Taps on the talk's window: the last one, which ends the talk, can reach what lies under it
    // once the overlay lets go, and nothing a talk lifts lies there.
    TestSupport::TutorialDriver driver{4, {568.0f, 480.0f}};
    std::vector<std::string> pages;
    int shots = 0;
    // Off for a timed run.
    bool takeShots = true;
    // The favourite chosen on the way.
    int chosen = 0;
    // What the walk did not get past; empty when it reached the home screen.
    std::string failed;

    // From the start tap on the title to the ordinary home screen after the tutorial: false, and
    // `failed` naming the step, where it stops.
    bool FromStartTap() {
        if (!Leg(StartAndAgreeToTerms(), "StartAndAgreeToTerms()")) return false;
        if (!Leg(TapText("ランダムで決める"), "TapText(\"ランダムで決める\")")) return false;
        if (!Leg(TapText("OK"), "TapText(\"OK\")")) return false;
        if (!Leg(StepUntil([&] { return Showing("以下の内容で設定しますか"); }),
                 "StepUntil([&] { return Showing(\"以下の内容で設定しますか\"); })"))
            return false;
        Step(20);
        Shot("registration_confirm");
        if (!Leg(TapText("OK"), "TapText(\"OK\")")) return false;
        if (!Leg(StepUntil([&] { return Showing("データダウンロード"); }, 6000),
                 "StepUntil([&] { return Showing(\"データダウンロード\"); }, 6000)"))
            return false;
        if (!Leg(TapText("OK"), "TapText(\"OK\")")) return false;

        // The opening: the first story, the movie, the second story.
        if (!Leg(Reach("story", 12000), "Reach(\"story\", 12000)")) return false;
        Step(60);
        Shot("story_10001");
        if (!Leg(SkipStory(), "SkipStory()")) return false;
        if (!Leg(TapText("SKIP"), "TapText(\"SKIP\")")) return false;
        if (!Leg(TapText("OK"), "TapText(\"OK\")")) return false;
        if (!Leg(StepUntil([] {
                     return LocalData::User && LocalData::User->tutorialNoneStory ==
                                                   Zelvin::Game::EnumList::TutorialNoneStory::MOVIE;
                 }),
                 "StepUntil([] { return LocalData::User && LocalData::User->tu"))
            return false;
        if (!Leg(StepUntil(
                     [&] {
                         auto* scenes = Zelvin::Game::SceneManager::Instance();
                         auto& last = scenes->prefabSceneController()->latestTransitionParam;
                         auto story = last ? std::dynamic_pointer_cast<SceneChangeParam::StoryParam>(
                                                 last->transferParam)
                                           : nullptr;
                         return story && story->storyId == 10002 && Page() == "story";
                     },
                     6000),
                 "StepUntil( [&] { auto* scenes = Zelvin::Game::SceneManager::"))
            return false;
        Step(60);
        Shot("story_10002");
        if (!Leg(SkipStory(), "SkipStory()")) return false;

        // The guided home: the practice talk, its lifted practice button.
        if (!Leg(Reach("tutorial/mypage"), "Reach(\"tutorial/mypage\")")) return false;
        auto* manager = TutorialManager::Instance();
        if (!Leg(manager, "manager")) return false;
        if (!Leg(StepUntil([&] { return manager->status == TutorialStatus::INPROGRESS; }),
                 "StepUntil([&] { return manager->status == TutorialStatus::IN"))
            return false;
        Step(60);
        Shot("mypage_101_intro");
        if (!Leg(driver.TapThrough([&] { return manager->_focusCtrl->_clip->ActiveSelf(); }),
                 "driver.TapThrough([&] { return manager->_focusCtrl->_clip->A"))
            return false;
        Step(90);
        Shot("mypage_101_gamecycle");
        if (!Leg(driver.TapThrough([&] { return manager->status == TutorialStatus::FINISH; }),
                 "driver.TapThrough([&] { return manager->status == TutorialSt"))
            return false;
        Step(30);
        Shot("mypage_101_practice_lifted");

        // The tutorial's quests: the top, the chapter and its stage, the detail's start.
        if (!Leg(TapText("練習"), "TapText(\"練習\")")) return false;
        if (!Leg(Reach(TutorialMypageController::QUEST_PAGE), "Reach(TutorialMypageController::QUEST_PAGE)"))
            return false;
        Step(60);
        Shot("quest_top_201");
        if (!Leg(TalkThenTapLifted(201), "TalkThenTapLifted(201)")) return false;
        if (!Leg(Reach("tutorial/quest_list"), "Reach(\"tutorial/quest_list\")")) return false;
        if (!Leg(TalkThenTapLifted(202), "TalkThenTapLifted(202)")) return false;
        if (!Leg(TalkThenTapLifted(203), "TalkThenTapLifted(203)")) return false;
        if (!Leg(Reach("tutorial/quest_detail"), "Reach(\"tutorial/quest_detail\")")) return false;
        Shot("quest_detail_204");
        if (!Leg(TalkThenTapLifted(204), "TalkThenTapLifted(204)")) return false;

        // The guided play: each talk lifts the card to choose, the next explains its count-up.
        if (!Leg(Reach("tutorial/game"), "Reach(\"tutorial/game\")")) return false;
        for (const int turn : {411, 421, 431, 441}) {
            SCOPED_TRACE(turn);
            if (!Leg(TalkThenTapLifted(turn), "TalkThenTapLifted(turn)")) return false;
            if (turn == 411) {
                if (!Leg(StepUntil([] { return RunningTalk() == 412; }, 3000),
                         "StepUntil([] { return RunningTalk() == 412; }, 3000)"))
                    return false;
                Step(60);
                Shot("game_412");
            }
            if (!Leg(TalkThrough(turn + 1), "TalkThrough(turn + 1)")) return false;
        }
        // The last turn is the player's own: the first card.
        auto* play = Engine::FindObjectOfType<Page::Practice::TutorialInGameController>();
        if (!Leg(play && play->_ingameCtrl && !play->_ingameCtrl->_deckCards.empty(),
                 "play && play->_ingameCtrl && !play->_ingameCtrl->_deckCards."))
            return false;
        Engine::ObjectRef<InGame::DeckCard> first = play->_ingameCtrl->_deckCards.front();
        if (!Leg(StepUntil(
                     [&] {
                         return InGameState::instance().Status == InGameState::InGameStatus::TURN_START &&
                                first && TestSupport::TopmostAt(first->GetGameObject());
                     },
                     3000),
                 "StepUntil( [&] { return InGameState::instance().Status == In"))
            return false;
        Step(20);
        if (!Leg(TestSupport::TapWhenReachable(first->GetGameObject()),
                 "TestSupport::TapWhenReachable(first->GetGameObject())"))
            return false;
        if (!Leg(TapText("タップして結果へ", 6000), "TapText(\"タップして結果へ\", 6000)")) return false;

        // The result: each step tapped on, the missions' rewards closed, End.
        if (!Leg(Reach("tutorial/game_result"), "Reach(\"tutorial/game_result\")")) return false;
        Step(30);
        Shot("game_result");
        if (!Leg(StepUntil(
                     [&] {
                         if (Showing("終了")) return true;
                         if (!TestSupport::OpenPopups().empty())
                             TestSupport::PressButton("OK");
                         else
                             TapAt({568.0f, 320.0f});
                         Step(20);
                         return false;
                     },
                     3000),
                 "StepUntil( [&] { if (Showing(\"終了\")) return true; if (!TestSu"))
            return false;
        if (!Leg(TapText("終了"), "TapText(\"終了\")")) return false;

        // The third story, then the home's rehearsal talk and the rehearsal pages.
        if (!Leg(Reach("story"), "Reach(\"story\")")) return false;
        if (!Leg(SkipStory(), "SkipStory()")) return false;
        if (!Leg(Reach("tutorial/mypage"), "Reach(\"tutorial/mypage\")")) return false;
        if (!Leg(TalkThenTapLifted(102), "TalkThenTapLifted(102)")) return false;
        if (!Leg(Reach(TutorialMypageController::QUEST_PAGE), "Reach(TutorialMypageController::QUEST_PAGE)"))
            return false;
        if (!Leg(TalkThenTapLifted(205), "TalkThenTapLifted(205)")) return false;
        if (!Leg(Reach("tutorial/rehearsal_list"), "Reach(\"tutorial/rehearsal_list\")")) return false;
        if (!Leg(TalkThenTapLifted(501), "TalkThenTapLifted(501)")) return false;
        if (!Leg(Reach("tutorial/rehearsal_detail"), "Reach(\"tutorial/rehearsal_detail\")")) return false;
        Shot("rehearsal_detail_502");
        if (!Leg(TalkThenTapLifted(502), "TalkThenTapLifted(502)")) return false;

        // The rehearsal runs on the step's answer and is won; its result is tapped on to the story.
        if (!Leg(Reach("rehearsal/execute", 3000), "Reach(\"rehearsal/execute\", 3000)")) return false;
        if (!Leg(Reach("rehearsal/success", 6000), "Reach(\"rehearsal/success\", 6000)")) return false;
        Step(220);
        Shot("rehearsal_success");
        if (!Leg(StepUntil(
                     [&] {
                         if (Page() == "story") return true;
                         TapAt({568.0f, 320.0f});
                         Step(60);
                         return false;
                     },
                     3000),
                 "StepUntil( [&] { if (Page() == \"story\") return true; TapAt({"))
            return false;
        if (!Leg(Reach("story"), "Reach(\"story\")")) return false;
        if (!Leg(SkipStory(), "SkipStory()")) return false;

        // The characters: the home's talk, the list, the memory page, the first love story.
        if (!Leg(Reach("tutorial/mypage"), "Reach(\"tutorial/mypage\")")) return false;
        if (!Leg(TalkThenTapLifted(103), "TalkThenTapLifted(103)")) return false;
        if (!Leg(Reach("tutorial/gallan_list"), "Reach(\"tutorial/gallan_list\")")) return false;
        if (!Leg(TalkThenTapLifted(701), "TalkThenTapLifted(701)")) return false;
        if (!Leg(Reach("tutorial/gallan"), "Reach(\"tutorial/gallan\")")) return false;
        if (!Leg(TalkThenTapLifted(702), "TalkThenTapLifted(702)")) return false;
        if (!Leg(StepUntil([] { return !TestSupport::OpenPopups().empty(); }),
                 "StepUntil([] { return !TestSupport::OpenPopups().empty(); })"))
            return false;
        if (!Leg(TestSupport::PressButton("OK"), "TestSupport::PressButton(\"OK\")")) return false;
        if (!Leg(Reach("story"), "Reach(\"story\")")) return false;
        if (!Leg(SkipStory(), "SkipStory()")) return false;

        // The nomination talk, then the choice of the second character.
        if (!Leg(Reach("tutorial/mypage"), "Reach(\"tutorial/mypage\")")) return false;
        if (!Leg(TalkThrough(703), "TalkThrough(703)")) return false;
        if (!Leg(Reach("tutorial/gallan_select"), "Reach(\"tutorial/gallan_select\")")) return false;
        auto* select = Engine::FindObjectOfType<Page::Gacha::TutorialGallanSelectController>();
        if (!Leg(select && select->_pageCtrl, "select && select->_pageCtrl")) return false;
        auto* pager = select->_pageCtrl.Get();
        if (!Leg(StepUntil([&] { return select->isLoadingFinish(); }),
                 "StepUntil([&] { return select->isLoadingFinish(); })"))
            return false;
        if (!Leg(TestSupport::TapWhenReachable(pager->_nextBtn->GetGameObject()),
                 "TestSupport::TapWhenReachable(pager->_nextBtn->GetGameObject"))
            return false;
        chosen = pager->_currentChara.id;
        if (!Leg(chosen != 0, "chosen != 0")) return false;
        if (!Leg(TestSupport::TapWhenReachable(pager->_select->GetGameObject()),
                 "TestSupport::TapWhenReachable(pager->_select->GetGameObject("))
            return false;
        if (!Leg(StepUntil([] { return !TestSupport::OpenPopups().empty(); }),
                 "StepUntil([] { return !TestSupport::OpenPopups().empty(); })"))
            return false;
        if (!Leg(TestSupport::PressButton("OK"), "TestSupport::PressButton(\"OK\")")) return false;
        if (!Leg(StepUntil([&] { return select->_next; }, 600),
                 "StepUntil([&] { return select->_next; }, 600)"))
            return false;
        Shot("gallan_select_reward");
        TapAt({568.0f, 320.0f});
        if (!Leg(TalkThrough(704), "TalkThrough(704)")) return false;

        // The free draw: the home's talk, the gacha page, its confirmation, the direction, the result.
        if (!Leg(Reach("tutorial/mypage"), "Reach(\"tutorial/mypage\")")) return false;
        if (!Leg(TalkThenTapLifted(104), "TalkThenTapLifted(104)")) return false;
        if (!Leg(Reach("tutorial/gacha"), "Reach(\"tutorial/gacha\")")) return false;
        if (!Leg(TalkThenTapLifted(801), "TalkThenTapLifted(801)")) return false;
        if (!Leg(StepUntil([] { return RunningTalk() == 802; }, 600),
                 "StepUntil([] { return RunningTalk() == 802; }, 600)"))
            return false;
        Step(60);
        Shot("gacha_802_confirm");
        if (!Leg(TalkThrough(802), "TalkThrough(802)")) return false;
        if (!Leg(TestSupport::PressButton("OK"), "TestSupport::PressButton(\"OK\")")) return false;
        if (!Leg(Reach("tutorial/gacha_animation"), "Reach(\"tutorial/gacha_animation\")")) return false;
        Step(30);
        TestSupport::PressBack();
        if (!Leg(Reach("tutorial/gacha_result"), "Reach(\"tutorial/gacha_result\")")) return false;
        if (!Leg(TalkThrough(803), "TalkThrough(803)")) return false;
        if (!Leg(TestSupport::PressButton("OK"), "TestSupport::PressButton(\"OK\")")) return false;

        // The closing talk, the login again, the ordinary home with the favourite.
        if (!Leg(Reach("tutorial/mypage"), "Reach(\"tutorial/mypage\")")) return false;
        if (!Leg(StepUntil([] { return RunningTalk() == 105; }, 6000),
                 "StepUntil([] { return RunningTalk() == 105; }, 6000)"))
            return false;
        Step(60);
        Shot("mypage_105");
        if (!Leg(TalkThrough(105), "TalkThrough(105)")) return false;
        if (!Leg(Reach("mypage", 12000), "Reach(\"mypage\", 12000)")) return false;
        Step(120);
        Shot("mypage");

        return true;
    }

private:
    bool Leg(bool done, const char* what) {
        if (!done) failed = what;
        return done;
    }
};

}  // namespace E2E
