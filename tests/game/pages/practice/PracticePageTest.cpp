/*
 * Plays the practice page as a player would, by opening it, tapping cards and stepping frames,
 * then checks what the page shows, what InGameState holds and what reached the server. OpenGame
 * brings the page to its first turn or to an error popup, TapCard makes a choice, and
 * UntilTurnPlayed steps until the next choice is due, so a test repeats the last two once per
 * turn. The InGameState singleton, LocalData::User and the recorded calls of `api` are shared by
 * the page and the checks. Server replies and game controls that shape the opening have to be set
 * before OpenGame, and calls are cleared just before the stretch whose posts are counted.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include <ostream>

#include "Assets/TemplateAsset.h"
#include "Assets/Texture2D.h"
#include "Base/Random.h"
#include "OpenPopups.h"
#include "QuestPageTest.h"
#include "Render/ScreenCapture.h"
#include "UI/Text.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/practice/DeckCard.h"
#include "pages/practice/InGameController.h"
#include "pages/practice/InGameState.h"
#include "scene/params/GameParam.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;
using Status = InGameState::InGameStatus;

// The page "game" against the dev server: main stage 1 (five turns) with the player's team 1.
class PracticePageTest : public QuestTest::QuestPageTest {
protected:
    // Returns null only when the page itself did not open. A page whose loading ended in an error
    // popup is returned as well, so callers tell the two apart by Now() or by the open popups.
    InGameController* OpenGame(int stageId = 1, QuestType type = QuestType::MAIN, int eventId = 0) {
        auto param = std::make_shared<SceneChangeParam::GameParam>();
        param->stageId = stageId;
        param->questType = type;
        param->eventId = eventId;
        param->deckNo = 1;
        auto* page = Open<InGameController>("game", param);
        if (!page) return nullptr;
        // Loading waits on bundles and answers, which take their wall-clock time however fast the
        // frames run: generous frame limits, then the error popup or the first turn.
        EXPECT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 6000));
        // The partner's entrance plays before the first card can be chosen.
        StepUntil(
            [] {
                // Either sign ends the wait: a status other than NONE means the game has begun, a
                // popup means it was refused. Without the popup check a refused game would use up
                // the whole frame limit, because its status stays NONE.
                return InGameState::instance().Status != Status::NONE || !TestSupport::OpenPopups().empty();
            },
            6000);
        Settle();
        return page;
    }
    // Keeps the order in which the calls were recorded, so index 0 is the first turn's post when
    // the endpoint is a play. The body is parsed as JSON and a malformed one throws, which fails
    // the test.
    std::vector<nlohmann::json> Posts(const std::string& endpoint) const {
        std::vector<nlohmann::json> posts;
        for (const auto& call : api.Calls())
            if (call.endpoint == endpoint) posts.push_back(nlohmann::json::parse(call.post));
        return posts;
    }
    // The index counts the page's own deck cards from 0. A negative index turns into a huge value
    // in the cast and is refused like one past the end. True tells only that the tap landed; the
    // page may still ignore the choice.
    bool TapCard(InGameController& page, int index) {
        if (static_cast<std::size_t>(index) >= page._deckCards.size()) return false;
        auto* card = page._deckCards[static_cast<std::size_t>(index)].Get();
        return card && TapOn(card->_button);
    }
    // Static, so that the waiting lambdas can ask for the status without capturing the fixture.
    static Status Now() { return InGameState::instance().Status; }
    // Steps until the turn after `turn` waits for its card, or the game has ended.
    bool UntilTurnPlayed(int turn) {
        return StepUntil(
            [turn] {
                auto& state = InGameState::instance();
                // The turn number is needed beside the status, since right after the tap the
                // status can still be the TURN_START of the turn being played. For turn 2 the wait
                // ends at currentTurn 3 with TURN_START. The last turn has no successor, so END
                // has to count too.
                return Now() == Status::END || (state.currentTurn == turn + 1 && Now() == Status::TURN_START);
            },
            1200);
    }
};

TEST_F(PracticePageTest, APlayRunsItsTurnsToTheResultAndLeavesThePlayerUntouched) {
    // The whole player is compared as JSON text, so a change to one card or counter during the
    // play would show.
    const std::string before = LocalData::User->ToJson();
    auto* page = OpenGame();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Now(), Status::TURN_START);
    std::vector<Status> seen;
    // Added once the first turn is already waiting, so the opening TURN_START is not in the list
    // and the first entry is the INPROGRESS of turn 1.
    InGameState::instance().StatusChanged.AddListener([&] { seen.push_back(Now()); });
    api.ClearCalls();
    for (int turn = 1; turn <= 5; ++turn) {
        SCOPED_TRACE(turn);
        // Taps cards 1, 0, 1, 0, 1. The card of the previous turn is not accepted, so tapping the
        // same one twice running would leave the turn waiting until the step limit.
        ASSERT_TRUE(TapCard(*page, turn % 2));
        ASSERT_TRUE(UntilTurnPlayed(turn));
    }
    EXPECT_EQ(Now(), Status::END);
    const auto posts = Posts("quest/main/play");
    ASSERT_EQ(posts.size(), 5u);
    for (int turn = 1; turn <= 5; ++turn) {
        // Posts count from 0 and turns from 1, so turn 3 is found at index 2.
        EXPECT_EQ(posts[turn - 1]["turnNumber"], turn);
        if (turn > 1) {
            EXPECT_NE(posts[turn - 1]["userCardId"], posts[turn - 2]["userCardId"]);
        }
    }
    // Four full rounds of three changes and a last one of two make 14 entries. The fifth turn goes
    // from INPROGRESS straight to END, without TURNEND or a new TURN_START.
    std::vector<Status> expected;
    for (int turn = 1; turn <= 4; ++turn)
        expected.insert(expected.end(), {Status::INPROGRESS, Status::TURNEND, Status::TURN_START});
    expected.insert(expected.end(), {Status::INPROGRESS, Status::END});
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(LocalData::User->ToJson(), before) << "the play works on its own copy";
    EXPECT_FALSE(InGameState::instance().ItemList().empty()) << "the rolled jewels were collected";

    ASSERT_TRUE(page->_endMask && page->_endMask->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(TapOn(page->_endMask));
    // The tap hands on to the result (added over the play; the quest walk reaches it through the
    // real bundles).
    EXPECT_FALSE(page->_endMask->GetGameObject()->ActiveSelf());
}

TEST_F(PracticePageTest, TapsWhileTheChoiceIsSentAndThePreviousCardSendNothing) {
    auto* page = OpenGame();
    ASSERT_NE(page, nullptr);
    api.ClearCalls();
    // Holds the answer back, so that the second tap surely falls while the first choice is still
    // under way.
    server.InjectFault(Tools::DevFault::Stall("/api/quest/main/play", 0.5));
    ASSERT_TRUE(TapCard(*page, 0));
    const int chosen = InGameState::instance().selectedUserCardId;
    // The tap has to land for the check to mean something: the button is reached, and it is the
    // page that drops the second choice.
    ASSERT_TRUE(TapCard(*page, 1));
    EXPECT_EQ(InGameState::instance().selectedUserCardId, chosen) << "the choice stays while it is sent";
    ASSERT_TRUE(UntilTurnPlayed(1));
    EXPECT_EQ(Posts("quest/main/play").size(), 1u);

    ASSERT_TRUE(TapCard(*page, 0));  // the previous turn's card
    // Gives a choice that was wrongly accepted some frames to change the status or send its post
    // before both are checked.
    Step(30);
    EXPECT_EQ(Now(), Status::TURN_START);
    EXPECT_EQ(Posts("quest/main/play").size(), 1u);
}

TEST_F(PracticePageTest, APrepareReplyThatCannotBePlayedEndsWithTheErrorPopup) {
    const std::string before = LocalData::User->ToJson();
    // Three ways for a game to be unplayable: no game entry at all, a turn pointing at partner 4
    // when the list holds one, and a game whose partner and turn lists are both empty.
    for (const char* payload :
         {R"({"Game":[]})",
          R"({"Game":[{"partnerList":[{"charaId":2}],"turnList":[{"number":1,"partnerIndex":4}]}]})",
          R"({"User":{"Card":[]},"Game":[{"partnerList":[],"turnList":[]}]})"}) {
        SCOPED_TRACE(payload);
        api.SetExactPayload("quest/main/prepare", std::string(payload));
        auto* page = OpenGame();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isLoadingFinish()) << "no hang";
        const auto popups = TestSupport::OpenPopups();
        ASSERT_FALSE(popups.empty());
        EXPECT_EQ(popups.back().title, "エラー");
        EXPECT_EQ(popups.back().text, "パラメーターが不正です。\nタイトルに戻ります。");
        // The refused game never gets as far as a turn, so no card could be played behind the
        // popup.
        EXPECT_EQ(Now(), Status::NONE);
        EXPECT_EQ(LocalData::User->ToJson(), before);
        // A popup left open would satisfy OpenGame's wait at once in the next round, and its title
        // would be taken for the new one. The frames after closing let the popups go before the
        // page is opened again.
        for (auto* popup : Engine::FindObjectsOfType<Popup>())
            popup->Close();
        Step(60);
    }
    // Lifts the fixed reply, which otherwise stays in force for this endpoint.
    api.SetExactPayload("quest/main/prepare", std::nullopt);
}

// Plays cards 1 and 0, leaves by Suspend and opens the same stage again. The server's record of
// the two choices is what brings the new page to turn 3.
TEST_F(PracticePageTest, AGameLeftAfterTwoTurnsIsTakenUpAtTheThird) {
    auto* page = OpenGame();
    ASSERT_NE(page, nullptr);
    for (int turn = 1; turn <= 2; ++turn) {
        ASSERT_TRUE(TapCard(*page, turn % 2));
        ASSERT_TRUE(UntilTurnPlayed(turn));
    }
    // Counted before leaving, since the second opening builds the list again from the replay.
    const auto items = InGameState::instance().ItemList().size();
    page->Suspend();
    ASSERT_TRUE(StepUntil([] { return PageName() == "mypage"; }, 600));

    page = OpenGame();
    ASSERT_NE(page, nullptr);
    auto& state = InGameState::instance();
    EXPECT_TRUE(state.IsResumed());
    EXPECT_EQ(state.currentTurn, 3);
    // The replay collects every played turn's drops, also of turns whose talk showed none.
    EXPECT_GE(state.ItemList().size(), items);
    // The last stored choice becomes the previous card, so the bar on playing one card twice
    // running holds across the break.
    EXPECT_EQ(state.prevSelectedUserCardId, state.SelectedUserCardIdList().back());
    EXPECT_EQ(Now(), Status::TURN_START);
}

// The charms each card drops follow the dev content's roll rules: entries, rarity and number.
TEST_F(PracticePageTest, TheDropsOfEveryCardFollowTheContentsRollRules) {
    // The process id in the folder's name keeps test processes that run side by side from writing
    // into each other's content.
    const auto root = std::filesystem::temp_directory_path() / ("practice-api-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    // The changed content still needs its account file, so the standard one is copied in and only
    // the quest file differs.
    std::filesystem::copy_file(std::string(CONTENT_API) + "/account.json", root / "account.json",
                               std::filesystem::copy_options::overwrite_existing);
    // Equal bounds pin the entries at 3 and the rarity at 2, while the number may be 4 or 5, so
    // fixed and ranged rolls are both covered. The stream is a temporary that closes at the end of
    // the statement, so the file is complete before it is loaded.
    std::ofstream(root / "quest.json") << R"({"jewelRoll": {"entries": {"min": 3, "max": 3},
        "rarity": {"min": 2, "max": 2}, "number": {"min": 4, "max": 5}}})";
    const auto loaded = api.LoadApiContent(root.string());
    // Removed before the result is asserted, so a failed load leaves no folder behind either.
    std::filesystem::remove_all(root);
    ASSERT_TRUE(loaded.Ok()) << loaded.GetError().message;
    // Opened only after the new rules are loaded, because the drops of every turn are rolled into
    // the game the page receives on opening.
    auto* page = OpenGame();
    ASSERT_NE(page, nullptr);
    const auto& turns = InGameState::instance().Game.turnList;
    ASSERT_EQ(turns.size(), 5u);
    // Five turns of five cards with three lists of three entries make 225 jewels to check. The
    // size checks assert, so a wrong count stops the test before its entries are judged.
    for (const auto& turn : turns) {
        ASSERT_EQ(turn.cardList.size(), 5u) << "the team's five cards";
        for (const auto& card : turn.cardList) {
            ASSERT_TRUE(card.jewel);
            for (const auto* list :
                 {&card.jewel->normalList, &card.jewel->synchronizeList, &card.jewel->skillList}) {
                ASSERT_EQ(list->size(), 3u) << "turn " << turn.number << " card " << card.userCardId;
                for (const auto& jewel : *list) {
                    EXPECT_EQ(jewel.rarity, 2);
                    EXPECT_TRUE(jewel.number == 4 || jewel.number == 5) << jewel.number;
                }
            }
        }
    }
}

// Two plays of one stage in one process, the second after the first one's pages, bundles and
// answers: the client's fixed seed and the server's roll give the same game, so the same posts.
class RepeatedPlayTest : public PracticePageTest {
protected:
    void SetUp() override {
        PracticePageTest::SetUp();
        // The built dev content's bundles, as in the client.
        FacadeBundles::InstalledLoader().Reset();
        FacadeBundles::InstalledPending().Reset();
        ServeBundlesFrom(BUILT_CONTENT);
    }
    // The quest posts of one play of stage 1; the screen at each turn's start goes to `shots`.
    std::vector<std::string> Play(const std::string& name, std::vector<std::vector<std::uint8_t>>& shots) {
        // Filled only at the end of the play, so a page that did not open gives an empty list. The
        // checks in here are EXPECT rather than ASSERT, since ASSERT returns without a value and
        // this method has one to return.
        std::vector<std::string> posts;
        // Both plays start the client's random numbers at the same point. Otherwise the second
        // would go on from where the first stopped and could differ for that reason alone.
        Engine::Random::InitState(20261222);
        // Cleared before the page opens, unlike in the other tests, so that the prepare is
        // recorded along with the five turns.
        api.ClearCalls();
        auto* page = OpenGame();
        EXPECT_NE(page, nullptr) << name;
        if (!page) return posts;
        EXPECT_EQ(Now(), Status::TURN_START) << name << ": no hang on the way in";
        // The partner walks on and greets before the cards take taps.
        Step(300);
        // Also stops once the status is no longer TURN_START, so a game that ended early or never
        // began is not tapped further.
        for (int turn = 1; turn <= 5 && Now() == Status::TURN_START; ++turn) {
            Step();
            auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
            EXPECT_NE(shot, nullptr) << name << " turn " << turn;
            // The encoded bytes are what the two plays are compared by, so a single differing
            // pixel counts.
            if (shot) shots.push_back(shot->EncodeToPNG());
            EXPECT_TRUE(TapCard(*page, turn % 2)) << name << " turn " << turn;
            // A turn that does not finish ends the play here, instead of spending the step limit
            // again on each turn that is left.
            if (!UntilTurnPlayed(turn)) break;
        }
        EXPECT_EQ(Now(), Status::END) << name;
        // Position 0 means that the endpoint starts with quest/, which leaves out calls made for
        // other purposes. Endpoint and body are joined, so a difference in either shows up in the
        // comparison.
        for (const auto& call : api.Calls())
            if (call.endpoint.find("quest/") == 0) posts.push_back(call.endpoint + " " + call.post);
        // The first page has to be gone before the second play opens its own, and the frames after
        // it let the removal run its course.
        Engine::Object::Destroy(page->GetGameObject());
        Step(10);
        return posts;
    }
};

TEST_F(RepeatedPlayTest, TwoPlaysFromTheSameSeedsSendTheSameAndShowTheSame) {
    std::vector<std::vector<std::uint8_t>> firstShots, secondShots;
    const auto first = Play("first", firstShots);
    const auto second = Play("second", secondShots);
    ASSERT_EQ(first.size(), 6u) << "the prepare and five turns";
    EXPECT_EQ(first, second);
    ASSERT_EQ(firstShots.size(), 5u);
    ASSERT_EQ(secondShots.size(), firstShots.size());
    // Guards the comparison below: if the captures were all the same blank picture, the two plays
    // would match without showing anything.
    EXPECT_FALSE(firstShots[0] == firstShots[1]) << "each turn's screen shows its own turn";
    for (std::size_t turn = 0; turn < firstShots.size(); ++turn)
        EXPECT_TRUE(firstShots[turn] == secondShots[turn]) << "the screen at turn " << turn + 1;
}

}  // namespace

namespace {

// Covers a second request for the pause at both moments, while the panel is still opening and once
// it stands open, and then leaves by the panel's suspend button.
TEST_F(PracticePageTest, PauseThenSuspendKeepsTheGameOnTheServer) {
    auto* page = OpenGame();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapCard(*page, 0));
    ASSERT_TRUE(UntilTurnPlayed(1));
    ASSERT_TRUE(TapObject(Engine::GameObject::Find("PauseButton")));
    page->PausePopup();  // not twice, also while the panel opens
    // The play stands still once the panel has opened.
    EXPECT_FALSE(InGameState::instance().isPause);
    ASSERT_TRUE(StepUntil([] { return InGameState::instance().isPause; }, 120));
    auto* panel = page->_pausePopup.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(panel->_missionListArea->ChildCount(), 2) << "the stage's two missions";
    EXPECT_EQ(panel->_stageSynchroArea->ChildCount(), 1);
    page->PausePopup();
    Settle();
    // The pause panel belongs to the page and is not listed among the popups, so the repeated
    // request must not have brought up a popup either.
    EXPECT_TRUE(PopupTitles().empty());
    api.ClearCalls();
    ASSERT_TRUE(TapLabel("中断"));
    ASSERT_TRUE(StepUntil([] { return PageName() == "mypage"; }, 600));
    EXPECT_EQ(Count("quest/main/cancel"), 0) << "suspending sends nothing";
    EXPECT_TRUE(api.FindGameState(playerId)->playingStage) << "the server keeps the game";
}

TEST_F(PracticePageTest, TheTipsHoldThePlayUntilTheyClose) {
    auto* page = OpenGame();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Now(), Status::TURN_START);
    ASSERT_TRUE(TapObject(Engine::GameObject::Find("TipsButton")));
    Settle();
    // The tips set the same pause flag as the pause panel, although they open as a popup.
    EXPECT_TRUE(InGameState::instance().isPause);
    ASSERT_FALSE(TestSupport::OpenPopups().empty()) << "the quest pages' tips";
    ASSERT_TRUE(TapLabel("閉じる"));
    ASSERT_TRUE(StepUntil([] { return !InGameState::instance().isPause; }, 300))
        << "closing resumes the play";
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
    // A whole turn is played after closing, which shows that the play really moves again and not
    // just that the flag is down.
    ASSERT_TRUE(TapCard(*page, 0));
    EXPECT_TRUE(UntilTurnPlayed(1));
}

TEST_F(PracticePageTest, AGaugeStartedOneShortFillsOnTheFirstTurnAndTheNextTalksInSynchro) {
    // Set before the page opens, because the gauge's starting value comes with the game. Set later
    // it would not reach this play.
    api.EditGameState(playerId, [](Tools::DevGameState& game) { game.nearFullGauge = true; });
    auto* page = OpenGame();
    ASSERT_NE(page, nullptr);
    auto& state = InGameState::instance();
    EXPECT_EQ(state.syncroPoint, state.MaxSyncroPoint() - 1.0f);
    EXPECT_FALSE(state.IsSyncroBuff());
    ASSERT_TRUE(TapCard(*page, 0));
    ASSERT_TRUE(UntilTurnPlayed(1));
    EXPECT_TRUE(state.IsMaxSyncroPoint()) << "the turn's talk fills the gauge";
    EXPECT_TRUE(state.IsSyncroBuff());
    // A different card from the first turn's, which would not be accepted again. The buff won at
    // the end of turn 1 applies from this turn on.
    ASSERT_TRUE(TapCard(*page, 1));
    ASSERT_TRUE(StepUntil([] { return Now() == Status::INPROGRESS; }, 600));
    const auto talk = state.TalkMasterId();
    ASSERT_TRUE(talk);
    // Integer division leaves the leading digit, 2 for a synchro talk and 1 for a normal one:
    // 2001204 / 1000000 is 2. This holds as long as the stage number fits in three digits; a
    // longer one pushes the leading digit further up.
    EXPECT_EQ(*talk / 1000000, 2) << "the synchro talk of the turn";
    EXPECT_FALSE(state.TalkMaster().empty());
}

TEST_F(PracticePageTest, GivingUpFromThePauseCancelsTheGame) {
    // Stage 2 has no story, so a game left there could be resumed.
    auto* page = OpenGame(2);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapCard(*page, 0));
    ASSERT_TRUE(UntilTurnPlayed(1));
    api.ClearCalls();
    ASSERT_TRUE(TapObject(Engine::GameObject::Find("PauseButton")));
    Settle();
    ASSERT_TRUE(TapLabel("教育を終了"));
    // Steps until the confirmation is up, known by its two buttons, for 120 frames at most. The
    // emptiness test comes first, so the first popup is read only when there is one.
    for (int i = 0;
         i < 120 && (TestSupport::OpenPopups().empty() || TestSupport::OpenPopups()[0].buttons.size() != 2);
         ++i)
        Step();
    const auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "教育を終了すると集めた\nチャームや親密度はなくなります。\nよろしいですか？");
    EXPECT_EQ(popups[0].buttons, (std::vector<std::string>{"キャンセル", "OK"}));
    ASSERT_TRUE(TapLabel("OK"));
    ASSERT_TRUE(StepUntil([] { return PageName() == "mypage"; }, 600));
    EXPECT_EQ(Count("quest/main/cancel"), 1);
    EXPECT_FALSE(api.FindGameState(playerId)->playingStage) << "the server gave the game up";
    // So does the player: nothing is left to resume, held or stored.
    ASSERT_TRUE(LocalData::User);
    EXPECT_FALSE(LocalData::User->GetInterruptedStageInfo());
    // Reads the player back from storage, so the check after it is about the stored copy and the
    // one before about the held copy.
    LocalData::Load();
    ASSERT_TRUE(LocalData::User);
    EXPECT_FALSE(LocalData::User->GetInterruptedStageInfo());
}

}  // namespace

namespace {

// Both the page name to wait for and the mark of the choice that leaves the play. The same text
// stands in the list of choices below, and the two have to agree for the test to take the right
// branch.
constexpr const char* REHEARSAL = "rehearsal/detail";

// The choices of the raid offer, and where each leads.
struct OfferChoice {
    const char* label;
    const char* page;  // the page after the choice ("game": the play goes on)
    int cancels;       // raid cancels sent
};
// GoogleTest finds this by its name in the type's namespace and prints the page for a failing
// choice, instead of the raw bytes of the struct.
void PrintTo(const OfferChoice& choice, std::ostream* out) {
    *out << choice.page;
}

// Event stage 1 of event 1 with the server's control making its second turn run into the raid.
class EventPlayTest : public PracticePageTest {
protected:
    // The raid control belongs to the player's game on the server and is set before the page
    // opens. The band's bundle is registered under the very path used as its key, so the page gets
    // this template when it asks for the band.
    void SetUp() override {
        PracticePageTest::SetUp();
        api.EditGameState(playerId, [](Tools::DevGameState& game) { game.raidHitTurn = 2; });
        const std::string band = "partial/page/event/common/prefabs/event_emergency_1";
        bundles.bundles[band] = {
            std::make_shared<Engine::TemplateAsset>("EventEmergency", "page/game/band/EventEmergency")};
    }
    // The band's animation, once it has been loaded and started.
    static bool BandPlays(InGameController& page) {
        // Neither the band nor its animator need exist yet, so each is checked before use and a
        // missing one counts as not playing.
        auto* band = page._inGameUIManager->_eventRehearsalBand.Get();
        auto* animator = band ? band->_rehearsalAnimator.Get() : nullptr;
        return animator && animator->GetGameObject()->ActiveInHierarchy();
    }
    // False both before the popup exists and after it has closed, so the same question serves for
    // waiting on its opening and on its closing.
    static bool OfferOpen(InGameController& page) {
        auto* offer = page._eventRehearsalPopup.Get();
        return offer && offer->GetGameObject()->ActiveInHierarchy();
    }
};

class EventRaidHitTest : public EventPlayTest, public ::testing::WithParamInterface<OfferChoice> {};

TEST_P(EventRaidHitTest, TheTurnThatHitsShowsTheBandThenTheOffer) {
    auto* page = OpenGame(1, QuestType::EVENT, 1);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Now(), Status::TURN_START);
    auto& state = InGameState::instance();
    EXPECT_FALSE(state.eventRaid) << "no raid under way before the hit";
    ASSERT_TRUE(TapCard(*page, 0));
    ASSERT_TRUE(UntilTurnPlayed(1));
    EXPECT_FALSE(OfferOpen(*page)) << "the first turn hits nothing";
    // The stage's 100 event points come in fifths, one a turn.
    EXPECT_EQ(state.EventPoint(), 20);

    api.ClearCalls();
    ASSERT_TRUE(TapCard(*page, 1));
    // The hit is known as soon as the answer is in, well before anything is shown. The checks that
    // follow take the stages in order: answer, band, offer.
    ASSERT_TRUE(StepUntil([&] { return state.IsHitEventBattle(); }, 600)) << "the answer reports the hit";
    ASSERT_TRUE(state.eventRaid) << "and opened the event's raid";
    EXPECT_EQ(state.eventRaid->eventId, 1);
    EXPECT_FALSE(OfferOpen(*page)) << "the offer waits for the turn's talk and the band";
    ASSERT_TRUE(StepUntil([&] { return BandPlays(*page); }, 1200)) << "the band announces the hit";
    ASSERT_TRUE(StepUntil([&] { return OfferOpen(*page); }, 1200)) << "the offer follows the band";
    EXPECT_TRUE(state.isPause) << "the play waits on the offer";
    EXPECT_EQ(state.currentTurn, 2);
    Settle();

    ASSERT_TRUE(TapLabel(GetParam().label));
    // Compared as strings, because two equal literals need not share one address.
    if (std::string(GetParam().page) == REHEARSAL) {
        ASSERT_TRUE(StepUntil([] { return PageName() == REHEARSAL; }, 600)) << "the raid's detail";
        EXPECT_EQ(Count("battle/eventstory/cancel"), 0);
        // This choice has left the play for another page, so the closing of the offer and the rest
        // of turn 2 no longer apply.
        return;
    }
    ASSERT_TRUE(StepUntil([&] { return !OfferOpen(*page) && !state.isPause; }, 600)) << "the offer closes";
    EXPECT_EQ(Count("battle/eventstory/cancel"), GetParam().cancels);
    // Only giving up sends a cancel and drops the raid. Putting it off sends none, and the raid
    // stays in the state while the play goes on.
    EXPECT_EQ(static_cast<bool>(state.eventRaid), GetParam().cancels == 0) << "a raid given up is gone";
    ASSERT_TRUE(UntilTurnPlayed(2)) << "the play goes on after the offer";
}

TEST_F(EventPlayTest, AHitWithoutARaidUnderWayPlaysTheTurnWithoutAnOffer) {
    auto* page = OpenGame(1, QuestType::EVENT, 1);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Now(), Status::TURN_START);
    // The answer reports the hit but opens no raid.
    api.SetExactPayload(
        "quest/eventstory/play",
        std::string(R"({"Game":{"Event":{"Result":[{"hitEventBattle":true,"eventPoint":0}]}}})"));
    ASSERT_TRUE(TapCard(*page, 0));
    auto& state = InGameState::instance();
    ASSERT_TRUE(StepUntil([&] { return state.IsHitEventBattle(); }, 600));
    ASSERT_TRUE(UntilTurnPlayed(1)) << "the band's step ends the turn";
    EXPECT_FALSE(state.eventRaid);
    EXPECT_FALSE(OfferOpen(*page));
    EXPECT_FALSE(state.isPause);
    api.SetExactPayload("quest/eventstory/play", std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, EventRaidHitTest,
    ::testing::Values(OfferChoice{"挑戦する", "rehearsal/detail", 0}, OfferChoice{"諦める", "game", 1},
                      OfferChoice{"あとで", "game", 0}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so they cannot come from the
        // labels. The entry with one cancel becomes GiveUp, the one whose page starts with r
        // becomes Start, and the remaining one becomes Later.
        return std::string(info.param.cancels ? "GiveUp" : info.param.page[0] == 'r' ? "Start" : "Later");
    });

}  // namespace
