/*
 * Plays single HUD steps of InGameUIManager frame by frame in a headless app and checks how long
 * each takes, which events it raises and what it leaves in the state. The fixture fills the
 * InGameState singleton and the master data before it creates the HUD, so a test changes only the
 * field it is about. Time() then starts one step and counts frames until the callback. Durations
 * are checked while the tween speed is 2.0, so an expected value shows which part of a wait
 * follows the play speed and which part runs in real time.
 */
#include <gtest/gtest.h>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "HeadlessApp.h"
#include "MasterDataFixture.h"
#include "Tween/Tweens.h"
#include "UI/Text.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOItem.h"
#include "masterdata/records/DTOQuestMain.h"
#include "model/Card.h"
#include "pages/practice/CharacterController.h"
#include "pages/practice/FastForwardButton.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/InGameUIManager.h"

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;
using UI = InGameState::UIEventType;
using Platform::Tween::Tweens;

// Seconds counted for one Step(). Tolerances are multiples of it, because a step's end can only be
// seen on a whole frame.
constexpr double FRAME = 1.0 / 60.0;

// A HUD over stage 12 (gauge 30), partner 9 of attribute 1 and one rarity-3 card of attribute 1
// whose turn drops three jewels.
class HudSteps : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // The state is a singleton and outlives a test, so it is dropped before it is filled as
        // well as in TearDown.
        InGameState::Dispose();
        master.Put<DTO::DTOQuestMain>("quest/main", {{.id = 12, .turnLimit = 5, .maxSynchronize = 30}});
        master.Put<DTO::DTOCard>("card", {{.id = 1001, .attribute = 1, .rarity = 3, .charaId = 3}});
        master.Put<DTO::DTOItem>("item", {{.id = 101, .type = "Jewel", .attribute = 1, .rarity = 1},
                                          {.id = 201, .type = "Jewel", .attribute = 1, .rarity = 2}});
        auto& state = InGameState::instance();
        state._stage.stageId = 12;
        state._stage.questType = QuestType::MAIN;
        state.Game.partnerList = {{.charaId = 9, .attributeId = 1}};
        API::Game::TurnList turn;
        turn.number = 1;
        API::Game::JewelSet jewels;
        // Three entries, hence the three flights and the three collected items that the drop test
        // expects.
        jewels.normalList = {{1, 1}, {2, 1}, {1, 2}};
        // User card 101 links the turn's card, the figure registered below and selectedUserCardId.
        // If one of them changes alone, the drop step no longer finds this turn's jewels.
        turn.cardList.push_back({.masterId = 1001, .userCardId = 101, .jewel = jewels});
        state.Game.turnList = {turn};
        auto* figure = Engine::GameObject::Create("member")->AddComponent<InGame::CharacterController>();
        figure->characterData = {.userCardId = 101, .cardId = 1001, .charaId = 3, .attribute = 1};
        figure->card = std::make_shared<Card>();
        figure->card->masterId = 1001;
        state.AddCharacter(101, figure);
        auto* partner = Engine::GameObject::Create("partner")->AddComponent<InGame::CharacterController>();
        partner->characterData = {.charaId = 9, .attribute = 1, .isPartner = true};
        state.AddPartner(9, partner);
        state.selectedUserCardId = 101;
        hud = Engine::GameObject::Create("hud")->AddComponent<InGameUIManager>();
        // With a speed other than 1.0 a scaled duration differs from a real-time one: 0.5 s of
        // scaled movement takes 0.25 s here, while a 2 s real-time wait still takes 2 s.
        Tweens::SetTimeScale(2.0f);
    }
    void TearDown() override {
        // Tweens and their time scale are global, so both would carry over into the next test if
        // they were not reset here.
        Tweens::KillAll();
        Tweens::SetTimeScale(1.0f);
        InGameState::Dispose();
        HeadlessApp::TearDown();
    }
    // Starts the step and steps frames until it calls back; the seconds it took, or -1.
    double Time(UI type, int limit = 600) {
        bool done = false;
        int calls = 0;
        // The callback writes to locals by reference, so it has to arrive while Time() is still
        // running.
        hud->StartAnimation({type}, [&] {
            done = true;
            ++calls;
        });
        int frames = 0;
        // done is tested before the first frame. A step that calls back inside StartAnimation
        // therefore gives exactly 0.0, which the tests compare with EXPECT_EQ.
        while (!done && frames < limit) {
            Step();
            ++frames;
        }
        // Half a second more, so that a second callback would still be counted before the check
        // below.
        Step(30);
        EXPECT_LE(calls, 1) << "a step calls back once";
        return done ? frames * FRAME : -1.0;
    }
    // Gives the HUD a board with three slots, one for each jewel of the turn. The inactive icon is
    // itself a child of the board, so whoever counts flying jewels by child count has to subtract
    // one.
    void GiveTheBoardSlots() {
        auto* board = Engine::GameObject::Create("board");
        auto* icon = Engine::GameObject::Create("jewel", board->GetTransform());
        icon->SetActive(false);
        hud->_jewelBoard = board;
        hud->_jewelIcon = icon;
        InGameState::instance().JewelUIPositionList = {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}};
    }

    TestSupport::MasterDataFixture master;
    InGameUIManager* hud = nullptr;
};

TEST_F(HudSteps, JewelsFlyAtRealTimeStepsAndTheStepEndsAfterTheLastLanding) {
    GiveTheBoardSlots();
    Step();
    auto* board = hud->_jewelBoard.Get();
    std::vector<int> startFrames;
    bool done = false;
    int drops = 0;
    InGameState::instance().JewelDropEnd.AddListener([&] { ++drops; });
    hud->StartAnimation({UI::DROPITEM}, [&] { done = true; });
    int frame = 0;
    // Taken after StartAnimation, so only jewels that appear from here on are recorded. The 1 is
    // the inactive icon.
    int flying = board->GetTransform()->ChildCount() - 1;
    for (; !done && frame < 600; ++frame) {
        const int now = board->GetTransform()->ChildCount() - 1;
        // One entry for each new child, so two jewels starting in the same frame would give two
        // equal frame numbers and fail the spacing checks below.
        for (int i = flying; i < now; ++i)
            startFrames.push_back(frame);
        // Keeps the highest count, so a jewel leaving the board does not lower the mark.
        flying = std::max(flying, now);
        Step();
    }
    ASSERT_TRUE(done);
    ASSERT_EQ(startFrames.size(), 3u);
    // 0, 0.2 and 0.4 s in real time although the play runs at speed 2.0.
    EXPECT_NEAR(startFrames[0] * FRAME, 0.0, 2 * FRAME);
    EXPECT_NEAR(startFrames[1] * FRAME, 0.2, 2 * FRAME);
    EXPECT_NEAR(startFrames[2] * FRAME, 0.4, 2 * FRAME);
    // The last flight lands after its path at speed 2.0; the step ends 0.1 s later.
    EXPECT_NEAR(frame * FRAME, 0.4 + InGameUIManager::JEWEL_FLIGHT / 2.0 + 0.1, 3 * FRAME);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(InGameState::instance().itemList.size(), 3u);
}

TEST_F(HudSteps, JewelsWithoutABoardSlotCountAsLanded) {
    Step();
    // The jewels keep their 0.2 s spacing without a flight: the third is due at 0.4 s, and the
    // closing 0.1 s follows.
    EXPECT_NEAR(Time(UI::DROPITEM), 0.4 + 0.1, 3 * FRAME) << "no board: the step still ends";
}

TEST_F(HudSteps, ATurnWithoutDropsEndsAtOnce) {
    // The turn holds only user card 101, so 999 matches no card and there is nothing to drop. The
    // step answers inside StartAnimation and does not raise JewelDropEnd.
    InGameState::instance().selectedUserCardId = 999;
    int drops = 0;
    InGameState::instance().JewelDropEnd.AddListener([&] { ++drops; });
    EXPECT_EQ(Time(UI::DROPITEM), 0.0);
    EXPECT_EQ(drops, 0);
}

TEST_F(HudSteps, TheGaugeStepWaitsForTheFullEffectOnlyOnTheFillingTurn) {
    Step();
    auto& state = InGameState::instance();
    // Just under the stage's gauge of 30, so this turn's gain fills it and the long wait applies.
    state.syncroPoint = 25;
    int ends = 0;
    state.SyncroAnimationEnd.AddListener([&] { ++ends; });
    // The gauge's 0.5 s move at speed 2.0, then 2 s in real time.
    EXPECT_NEAR(Time(UI::SYNCROGUAGE), 0.25 + 2.0, 3 * FRAME);
    EXPECT_EQ(ends, 1);
    state.SetSyncroBuff();
    state.currentTurn = 2;
    EXPECT_EQ(Time(UI::SYNCROGUAGE), 0.0) << "buff turns count down at once";
    // Of the gauge of 30, 20 is left after this buff turn.
    EXPECT_FLOAT_EQ(state.syncroPoint, 20.0f);
}

TEST_F(HudSteps, TheBandStepAnnouncesAHitOnly) {
    Step();
    int hits = 0;
    InGameState::instance().HitEventBattle.AddListener([&] { ++hits; });
    EXPECT_EQ(Time(UI::EVENT_REHEARSAL_BAND), 0.0);
    EXPECT_EQ(hits, 0);
    InGameState::instance()._isHitEventBattle = true;
    // Any duration passes. The check only rules out -1, which would mean that the step never
    // called back.
    EXPECT_GE(Time(UI::EVENT_REHEARSAL_BAND), 0.0);
    EXPECT_EQ(hits, 1);
}

TEST_F(HudSteps, StepsOfOtherPerformersGetNoAnswer) {
    Step();
    // These types never call back, so each runs to its limit. Ten frames instead of 600 keep the
    // loop short.
    for (UI type : {UI::NONE, UI::START, UI::END, UI::SLIDEIN, UI::SLIDEOUT, UI::STAGE_BG, UI::SKILL_BG,
                    UI::SYNCRO_BG, UI::SHOW_EVENT_RAID_BUTTON})
        EXPECT_EQ(Time(type, 10), -1.0) << static_cast<int>(type);
    for (UI type : {UI::INPROGRESS, UI::CHARA_EXPERIENCE, UI::CARD_EXPERIENCE, UI::EVENTPOINT,
                    UI::SKILL_BG_ANIMATION, UI::SKILL_BG_ANIMATION_HIDE, UI::HIDE_EVENT_RAID_BUTTON})
        EXPECT_EQ(Time(type), 0.0) << static_cast<int>(type);
}

TEST_F(HudSteps, TheRaidButtonShowsForStoryEventsWithARaid) {
    auto* button = Engine::GameObject::Create("raid");
    hud->_eventRehearsalButton = button;
    auto& state = InGameState::instance();
    struct Case {
        QuestType type;
        bool raid;
        bool shown;
    };
    // The button is not reset between cases. The first case leaves it shown, so the second also
    // proves that the call hides a button that is already visible.
    for (const Case& c : {Case{QuestType::EVENT, true, true}, Case{QuestType::EVENT, false, false},
                          Case{QuestType::BIRTHDAY_EVENT, true, false}, Case{QuestType::MAIN, true, false}}) {
        state._stage.questType = c.type;
        // Clears the raid of the case before, or the case without a raid would still see it.
        state.eventRaid.reset();
        if (c.raid) {
            Logic::Raid raid;
            raid.id = 5;
            state.eventRaid = raid;
        }
        hud->ShowEventRaidButton();
        EXPECT_EQ(button->ActiveSelf(), c.shown) << static_cast<int>(c.type) << " raid " << c.raid;
    }
}

}  // namespace

namespace {

TEST_F(HudSteps, TheTurnCounterShowsTheTurnOfTheLimit) {
    auto* text = Engine::GameObject::Create("count")->AddComponent<Engine::Text>();
    hud->_turnCountText = text;
    Step();
    // Turn 2 counted up gives 3, and the 5 is the turnLimit of stage 12 in the master data.
    InGameState::instance().currentTurn = 2;
    InGameState::instance().CountUpTurn();
    InGameState::instance().UpdatedState.Invoke();
    EXPECT_EQ(text->GetText(), "<size=34>3</size>/5");
}

}  // namespace

namespace {

TEST_F(HudSteps, TheSpeedButtonCyclesAndTheFiguresFollow) {
    auto* button = Engine::GameObject::Create("fast")->AddComponent<FastForwardButton>();
    auto* label = Engine::GameObject::Create("label")->AddComponent<Engine::Text>();
    button->_label = label;
    auto& state = InGameState::instance();
    state.SetTimeScale(1.3f);
    Step();
    auto* figure = state.SelectedCharacter();
    ASSERT_NE(figure, nullptr);
    // Starts from 1.3 and ends on it again, so the three presses go through the whole cycle once.
    const std::pair<float, const char*> cycle[] = {{1.6f, "×1.6"}, {2.0f, "×2.0"}, {1.3f, "×1.3"}};
    for (const auto& [speed, text] : cycle) {
        button->ToggleTimeScale();
        // One press has to reach the saved speed, the global tween speed, the figure and the
        // label.
        EXPECT_FLOAT_EQ(state.timescale, speed);
        EXPECT_FLOAT_EQ(Tweens::TimeScale(), speed);
        EXPECT_FLOAT_EQ(figure->speed, speed) << "the figures take each change";
        EXPECT_EQ(label->GetText(), text);
    }
    state.SetTimeScale(1.5f);  // outside the cycle
    // 1.5 has no successor in the cycle, so the press falls back to 1.3.
    button->ToggleTimeScale();
    EXPECT_FLOAT_EQ(state.timescale, 1.3f);
}

}  // namespace
