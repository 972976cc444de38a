/*
 * Runs the script of a game turn against fake figures, a fake HUD and fake performers, and checks
 * in which frame each step starts and how the turn ends. The fakes find the running test's journal
 * through a global pointer, log their calls with the frame number, and answer at once, later or
 * never. Run() builds the script, then advances the journal and the controller in turn until the
 * status leaves INPROGRESS. With instant answers a sequential step takes one frame, so equal frame
 * numbers mean steps that run together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "HeadlessApp.h"
#include "MasterDataFixture.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/records/DTOQuestMainTalk.h"
#include "pages/practice/CharacterController.h"
#include "pages/practice/InGameController.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/InGameUIManager.h"
#include "pages/practice/UIEventBase.h"

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;
using Status = InGameState::InGameStatus;
using UI = InGameState::UIEventType;

// One turn of the rolled game without cards.
API::Game::TurnList TurnOf(int number, int partnerIndex = 0, int eventPoint = 0) {
    API::Game::TurnList turn;
    turn.number = number;
    turn.partnerIndex = partnerIndex;
    turn.eventPoint = eventPoint;
    return turn;
}

// How a fake performer answers: at once, after some frames, or never.
struct Answer {
    int frames = 0;  // -1: never
};

// What every fake did, with the frame it started in.
struct Journal {
    std::vector<std::string> lines;
    int frame = 0;
    std::vector<std::pair<int, std::function<void()>>> due;  // frame to call back, callback

    // Logs before calling back, so a step started from inside the callback is listed after the one
    // that caused it. With frames at 0 the callback runs within the performer's own call.
    void Start(const std::string& what, const Answer& answer, std::function<void()> done) {
        lines.push_back(std::to_string(frame) + " " + what);
        if (answer.frames == 0)
            done();
        else if (answer.frames > 0)
            due.push_back({frame + answer.frames, std::move(done)});
        else
            kept.push_back(std::move(done));
    }
    void Tick() {
        ++frame;
        // The list is moved out first because a callback may call Start(), which appends to due.
        // Appending to the vector being walked would invalidate the loop.
        auto now = std::move(due);
        // A moved-from vector has no guaranteed content, so it is emptied before waiting entries
        // go back in.
        due.clear();
        for (auto& [at, done] : now) {
            if (at <= frame)
                done();
            else
                due.push_back({at, std::move(done)});
        }
    }
    // Callbacks without an answer stay alive here, so a test can call one late.
    std::vector<std::function<void()>> kept;
};

// AddComponent hands the fakes no journal, so they look it up here. Tests reset the journal by
// assigning to the same object, which keeps this pointer valid.
Journal* gJournal = nullptr;

class FakeFigure : public InGame::CharacterController {
public:
    std::string name;
    Answer answer;
    void StartAction(const InGameState::CharacterEventData& data, Callback callback) override {
        gJournal->Start(name + " says " + data.message, answer, std::move(callback));
    }
    void OnStage(Callback callback) override {
        gJournal->Start(name + " onstage", answer, std::move(callback));
    }
    void ActivateSkill(Callback callback) override {
        gJournal->Start(name + " skill", answer, std::move(callback));
    }
    // Has no callback to answer, so it is logged directly and cannot hold up a step.
    void Show() override {
        gJournal->lines.push_back(std::to_string(gJournal->frame) + " " + name + " show");
    }
    void Hide() override {
        gJournal->lines.push_back(std::to_string(gJournal->frame) + " " + name + " hide");
    }
    void SetPositionCenter() override {
        gJournal->lines.push_back(std::to_string(gJournal->frame) + " " + name + " center");
    }
};

template <class Base>
class FakeOf : public Base {
public:
    using Callback = UIEventBase::Callback;
    std::string name;
    Answer answer;
    // Takes precedence over answer for single event types, so one step can be slow while the
    // others finish at once.
    std::map<UI, Answer> answers;
    void StartAnimation(InGameState::UIEventData data, Callback callback) override {
        auto it = answers.find(data.type);
        gJournal->Start(name + " " + std::to_string(static_cast<int>(data.type)),
                        it == answers.end() ? answer : it->second, std::move(callback));
    }
};
using FakePerformer = FakeOf<UIEventBase>;
using FakeHud = FakeOf<InGameUIManager>;

class TurnScript : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        gJournal = &journal;
        InGameState::Dispose();
        master.Put<DTO::DTOQuestMain>("quest/main", {{.id = 12, .turnLimit = 3, .maxSynchronize = 30}});
        auto& state = InGameState::instance();
        state._stage.stageId = 12;
        state._stage.questType = QuestType::MAIN;
        state.Game.partnerList = {{.charaId = 9, .attributeId = 2}};
        // Three turns to match the turnLimit of quest 12, which makes turn 3 the one that ends in
        // END.
        state.Game.turnList = {TurnOf(1), TurnOf(2), TurnOf(3)};
        chosen = Figure("chosen", 101, 7);
        partner = Figure("partner", 0, 9);
        state.AddCharacter(101, chosen);
        state.AddPartner(9, partner);
        state.selectedUserCardId = 101;
        controller = Engine::GameObject::Create("game")->AddComponent<InGameController>();
        hud = Engine::GameObject::Create("hud")->AddComponent<FakeHud>();
        hud->name = "hud";
        mask = Performer("mask");
        background = Performer("bg");
        controller->_inGameUIManager = hud;
        controller->_skillAnimationMask = mask;
        controller->_backgroundManager = background;
    }
    void TearDown() override {
        InGameState::Dispose();
        gJournal = nullptr;
        HeadlessApp::TearDown();
    }
    static FakeFigure* Figure(const std::string& name, int userCardId, int charaId) {
        auto* figure = Engine::GameObject::Create(name)->AddComponent<FakeFigure>();
        figure->name = name;
        figure->characterData.userCardId = userCardId;
        figure->characterData.charaId = charaId;
        return figure;
    }
    static FakePerformer* Performer(const std::string& name) {
        auto* performer = Engine::GameObject::Create(name)->AddComponent<FakePerformer>();
        performer->name = name;
        return performer;
    }
    void Talk(std::vector<DTO::DTOQuestMainTalk> rows) {
        // stage 12, slot 1, character 7
        master.Put<DTO::DTOQuestMainTalk>("quest/main/talk/1012107", rows);
    }
    // Builds the turn's script as the page does on the reply, then ticks it once a frame until it
    // ends the turn or `limit` frames pass.
    void Run(bool skill = false, int limit = 200) {
        auto& state = InGameState::instance();
        // Drops the script of an earlier Run(). The journal is not cleared, so a test that
        // compares frame numbers after a second run resets it first.
        controller->ResetCommunication();
        if (skill)
            controller->CreateSkillCommunication();
        else
            controller->CreateCommunication();
        state.StatusChange(Status::INPROGRESS);
        controller->_communicationManager->action->Ready();
        for (int i = 0; i < limit && state.Status == Status::INPROGRESS; ++i) {
            // The journal goes first, so the script's first step is frame 1 and a callback due in
            // some frame reaches the script before that frame's step.
            journal.Tick();
            controller->StepCommunication();
        }
        // Reaching the limit adds no end line, which tells a held turn from a finished one.
        if (state.Status != Status::INPROGRESS)
            journal.lines.push_back(std::to_string(journal.frame) + " end");
    }
    // Gives the number the fakes log for an event type. Within this fixture it hides the base
    // class's Step(), which advances frames.
    static std::string Step(UI type) { return std::to_string(static_cast<int>(type)); }

    Journal journal;
    TestSupport::MasterDataFixture master;
    InGameController* controller = nullptr;
    FakeFigure* chosen = nullptr;
    FakeFigure* partner = nullptr;
    FakeHud* hud = nullptr;
    FakePerformer* mask = nullptr;
    FakePerformer* background = nullptr;
};

TEST_F(TurnScript, GroupsOneOneTwoRunTogetherThenLineBeforeItsSteps) {
    // The two rows of sequence 1 start together in frame 2, so the jewel steps do not wait for
    // line A. Sequence 2 has a single row: its line plays in frame 3 and its experience steps
    // follow in frame 4.
    Talk({{.id = 1, .sequence = 1, .meessage = "A", .uiEvent = "jewel"},
          {.id = 2, .sequence = 1, .meessage = "B", .isPartner = 1},
          {.id = 3, .sequence = 2, .meessage = "C", .uiEvent = "experience"}});
    Run();
    const std::vector<std::string> expected{
        "1 chosen onstage",
        "2 chosen says A",
        "2 hud " + Step(UI::INPROGRESS),
        "2 hud " + Step(UI::DROPITEM),
        "2 hud " + Step(UI::SYNCROGUAGE),
        "2 partner says B",
        "3 chosen says C",
        "4 hud " + Step(UI::CARD_EXPERIENCE),
        "4 hud " + Step(UI::CHARA_EXPERIENCE),
        "4 hud " + Step(UI::EVENTPOINT),
        "5 hud " + Step(UI::EVENT_REHEARSAL_BAND),
        "6 end",
    };
    EXPECT_EQ(journal.lines, expected);
    EXPECT_EQ(InGameState::instance().Status, Status::TURNEND);
}

TEST_F(TurnScript, GroupsTwoOneTwoPutTheFirstSeenSequenceFirst) {
    // Groups follow first appearance, not number: X and Z of sequence 2 share frame 2 although Y
    // stands between them, and Y waits for frame 3. Y has no event, but its empty step still uses
    // frame 4, so the band starts in frame 5.
    Talk({{.id = 1, .sequence = 2, .meessage = "X"},
          {.id = 2, .sequence = 1, .meessage = "Y"},
          {.id = 3, .sequence = 2, .meessage = "Z", .isPartner = 1}});
    Run();
    const std::vector<std::string> expected{
        "1 chosen onstage",
        "2 chosen says X",
        "2 partner says Z",
        "3 chosen says Y",
        "5 hud " + Step(UI::EVENT_REHEARSAL_BAND),
        "6 end",
    };
    EXPECT_EQ(journal.lines, expected);
}

TEST_F(TurnScript, EmptyStepsAndNoRowsStillEndTheTurn) {
    Talk({{.id = 1, .sequence = 1, .meessage = "only"}});
    Run();
    EXPECT_EQ(journal.lines.back(), "5 end") << "line, an empty parallel, band, end";
    EXPECT_EQ(journal.lines[1], "2 chosen says only");

    // Resets the frame as well as the lines, so the second run counts from 1 again.
    journal = {};
    chosen->characterData.charaId = 8;  // a talk number without a table
    Run();
    const std::vector<std::string> expected{"1 chosen onstage", "2 hud " + Step(UI::EVENT_REHEARSAL_BAND),
                                            "3 end"};
    EXPECT_EQ(journal.lines, expected) << "a turn without rows goes from the walk-on to the band";
}

TEST_F(TurnScript, TheLastTurnEndsTheGame) {
    Talk({});
    for (int turn : {1, 2, 3}) {
        InGameState::instance().currentTurn = turn;
        Run();
        EXPECT_EQ(InGameState::instance().Status, turn == 3 ? Status::END : Status::TURNEND) << turn;
    }
}

TEST_F(TurnScript, SlowAndSilentPerformersHoldTheirStep) {
    Talk({{.id = 1, .sequence = 1, .meessage = "A", .uiEvent = "jewel"}});
    // The drop starts in frame 3 and answers in frame 13, then the band takes 14 and the end 15.
    // With an instant answer the end would come in frame 5.
    hud->answers[UI::DROPITEM] = {10};
    Run();
    EXPECT_EQ(journal.lines.back(), "15 end") << "the drop took ten frames longer";

    journal = {};
    hud->answers[UI::DROPITEM] = {-1};
    Run(false, 600);
    EXPECT_EQ(InGameState::instance().Status, Status::INPROGRESS)
        << "a performer that never answers holds the turn";
    // The turn is dropped with the callback still held; calling it later does nothing.
    auto late = journal.kept.back();
    // The copy in late keeps the callback itself alive while the script it belonged to is dropped.
    // Getting past the call without a crash is the check.
    controller->ResetCommunication();
    late();
    SUCCEED();
}

TEST_F(TurnScript, APauseHoldsTheLeavesAndTheEnd) {
    Talk({{.id = 1, .sequence = 1, .meessage = "A"}});
    auto& state = InGameState::instance();
    controller->ResetCommunication();
    controller->CreateCommunication();
    state.StatusChange(Status::INPROGRESS);
    controller->_communicationManager->action->Ready();
    state.isPause = true;
    // The controller is stepped without the journal, so the logged frame stays 0 and the number of
    // lines is compared instead. The three at the end are walk-on, line and band; the end line is
    // written by Run(), which is not used here.
    for (int i = 0; i < 30; ++i)
        controller->StepCommunication();
    EXPECT_EQ(state.Status, Status::INPROGRESS);
    EXPECT_EQ(journal.lines.size(), 1u) << "the walk-on called back but does not finish while paused";
    state.isPause = false;
    for (int i = 0; i < 30 && state.Status == Status::INPROGRESS; ++i)
        controller->StepCommunication();
    EXPECT_EQ(state.Status, Status::TURNEND);
    EXPECT_EQ(journal.lines.size(), 3u);
}

TEST_F(TurnScript, SkillTurnPlaysTheCutInScript) {
    // Hiding the figures and changing the background share frame 1 with the mask's slide-in, and
    // the slide-out waits for all of them. The rewards then start together in frame 4, where talk
    // rows can spread them over several groups.
    Run(true);
    const std::vector<std::string> expected{
        "1 hud " + Step(UI::HIDE_EVENT_RAID_BUTTON),
        "1 mask " + Step(UI::SLIDEIN),
        "1 chosen hide",
        "1 chosen center",
        "1 partner hide",
        "1 bg " + Step(UI::SKILL_BG),
        "2 mask " + Step(UI::SLIDEOUT),
        "3 chosen skill",
        "3 hud " + Step(UI::SKILL_BG_ANIMATION),
        "4 hud " + Step(UI::SKILL_BG_ANIMATION_HIDE),
        "4 hud " + Step(UI::INPROGRESS),
        "4 hud " + Step(UI::DROPITEM),
        "4 hud " + Step(UI::CARD_EXPERIENCE),
        "4 hud " + Step(UI::CHARA_EXPERIENCE),
        "4 hud " + Step(UI::SYNCROGUAGE),
        "4 hud " + Step(UI::EVENTPOINT),
        "5 hud " + Step(UI::EVENT_REHEARSAL_BAND),
        "6 end",
    };
    EXPECT_EQ(journal.lines, expected);
}

TEST_F(TurnScript, AMissingFigureEndsItsStepsAtOnce) {
    Talk({{.id = 1, .sequence = 1, .meessage = "A", .isPartner = 1}});
    // The partner's row is still in the script, but no figure can play it. Its step counts as
    // finished and uses one frame, so the turn ends in frame 5, as it does for a figure that
    // answers at once.
    InGameState::instance()._partners.clear();  // the partner's figure failed to load
    Run();
    EXPECT_EQ(journal.lines.back(), "5 end");
    EXPECT_EQ(InGameState::instance().Status, Status::TURNEND);
}

}  // namespace
