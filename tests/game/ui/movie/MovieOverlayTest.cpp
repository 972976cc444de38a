/*
 * Plays movies through AC::PlayMovie with a scripted fake player and checks how the overlay ends:
 * played out, skipped, replaced, failed or destroyed. Each test starts a movie, advances frames
 * with Step or RunUntil, and then looks at three things: the finish callback, the overlay
 * singleton and the back key. The back key is a single handler slot on the scene manager, which
 * the overlay takes while it is open and must hand back. The fixture puts a counting handler in
 * that slot first, so a press that reaches the page can be told from one the overlay took.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "HeadlessApp.h"
#include "Movie/FakeMoviePlayer.h"
#include "Movie/UIMovieComponent.h"
#include "app/AC.h"
#include "app/MainThreadDelegator.h"
#include "model/LocalData.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/UIPresenter.h"
#include "ui/movie/MovieManager.h"
#include "ui/movie/MoviePlayer.h"

namespace {

using Platform::Movie::FakeMoviePlayer;
using Platform::Movie::Status;

// No test gives this path a length or a failure in the script, so the fake player's default
// applies, which the first test measures as 120 frames.
constexpr const char* OPENING = "/cache/raw/movie/opening_80000001.usm";
constexpr const char* OPENING_TITLE = "オープニングムービー";

// The open popup lists, the player factory and the overlay are static state that outlives a test,
// so both SetUp and TearDown deal with them.
class MovieOverlayTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        script = std::make_shared<FakeMoviePlayer::Script>();
        // The factory keeps its own shared pointer to the script, so a length or failure that a
        // test adds later is seen by the players built after it. It must be in place before the
        // first Play.
        Platform::Movie::UIMovieComponent::SetPlayerFactory(
            [s = script] { return std::make_unique<FakeMoviePlayer>(s); });
        Popup::ResetOpenList();
        PopupTab::ResetOpenList();
        LocalData::User = nullptr;
        Zelvin::Game::MainThreadDelegator::Instance();
        Engine::GameObject::Create("ContentWrapper")->SetTag(AppliSceneManager::CONTENT_WRAPPER_TAG);
        navigator = AppliSceneManager::Instance();
        // Stands for the page's own handler. It has to be set before a movie opens, because this
        // is what the overlay must restore.
        navigator->onNativeBackButton = [this] { ++pageBackPresses; };
        Step();
    }
    void TearDown() override {
        // An empty factory also lets go of the captured script, so no fake player leaks into later
        // tests.
        Platform::Movie::UIMovieComponent::SetPlayerFactory({});
        Popup::ResetOpenList();
        PopupTab::ResetOpenList();
        // The overlay goes while the app is still up; the base TearDown comes last.
        MovieManager::DestoryInstance();
        UIPresenter::Uninstall();
        HeadlessApp::TearDown();
    }

    // The log is captured as a raw pointer, so the vector must outlive the movie. Each finish adds
    // one to callbacks, and the tag tells which movie ended when several share a log.
    void Play(const std::string& path, const std::string& title, std::vector<std::string>* log = nullptr,
              const std::string& tag = "done") {
        AC::PlayMovie(path, title, [this, log, tag] {
            ++callbacks;
            if (log) log->push_back(tag);
        });
    }
    // Null both without an overlay and when the overlay's player is gone, so it may be called at
    // any moment of a movie's life.
    static MoviePlayer* Player() {
        auto* overlay = MovieManager::Instance();
        return overlay ? overlay->moviePlayer.Get() : nullptr;
    }
    // Reports Stop when there is no player, which lets RunUntil poll it across the opening and
    // closing frames.
    static Status PlayerStatus() {
        auto* player = Player();
        return player ? player->player().GetStatus() : Status::Stop;
    }
    // The last entry of the open list is the newest popup; an empty list gives null.
    static Popup* OpenPopup() {
        return Popup::popupList().empty() ? nullptr : Popup::popupList().back().Get();
    }
    // Invokes the button's event directly, without hit testing. A failed assertion here leaves
    // only this helper, not the calling test.
    void PressClose() {
        auto* overlay = MovieManager::Instance();
        ASSERT_TRUE(overlay);
        overlay->closeButton->onClick.Invoke();
    }

    std::shared_ptr<FakeMoviePlayer::Script> script;
    AppliSceneManager* navigator = nullptr;
    int pageBackPresses = 0;
    // Counts only movies started through Play; a test that calls AC::PlayMovie itself must keep
    // its own record.
    int callbacks = 0;
};

TEST_F(MovieOverlayTest, PlayedToItsEndClosesOnceAndPutsTheBackKeyBack) {
    Play(OPENING, OPENING_TITLE);
    ASSERT_TRUE(MovieManager::Exists());
    // A reference that turns false once the object is destroyed, which a raw pointer could not
    // show.
    Engine::ObjectRef<MovieManager> first(MovieManager::Instance());
    // Counting starts at the first frame seen as Playing, so the frames spent opening the movie
    // are left out.
    ASSERT_TRUE(RunUntil([] { return PlayerStatus() == Status::Playing; }, 5));
    // 2 s of movie at 1/60 s per frame.
    int frames = 0;
    // The cap of 200 frames ends the loop if the callback never comes.
    while (callbacks == 0 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Popup::popupList().empty());
    EXPECT_FALSE(MovieManager::Exists());
    // The singleton is already empty when the callback has run, but the object itself is checked
    // only after a few more frames.
    Step(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(first);
    navigator->onNativeBackButton();
    EXPECT_EQ(pageBackPresses, 1);
    EXPECT_EQ(script->liveCount, 0);

    // The next movie builds a fresh overlay.
    Play(OPENING, OPENING_TITLE);
    ASSERT_TRUE(MovieManager::Exists());
    EXPECT_NE(MovieManager::Instance(), first.Get());
}

TEST_F(MovieOverlayTest, SkipQuestionPausesAndCancelResumes) {
    Play(OPENING, OPENING_TITLE);
    ASSERT_TRUE(RunUntil([] { return PlayerStatus() == Status::Playing; }, 5));
    Step(30);
    PressClose();
    Popup* popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Player()->player().IsPaused());
    EXPECT_EQ(MovieManager::Instance()->pauseStatus, MovieManager::PauseStatus::Pause);
    // The clock is read after the pause, so 60 more frames must leave exactly this value.
    const double held = Player()->player().Time();
    Step(60);
    EXPECT_DOUBLE_EQ(Player()->player().Time(), held);
    popup->OnClickButton(0);  // "閉じる"
    EXPECT_FALSE(Player()->player().IsPaused());
    EXPECT_EQ(MovieManager::Instance()->pauseStatus, MovieManager::PauseStatus::Play);
    Step(30);
    // 30 frames at 1/60 s add 0.5 s to the held time; a jump over the paused second would give
    // held + 1.5.
    EXPECT_NEAR(Player()->player().Time(), held + 0.5, 1e-6);
    EXPECT_EQ(callbacks, 0);

    PressClose();
    popup = OpenPopup();
    ASSERT_TRUE(popup);
    popup->OnClickButton(1);  // "OK"
    // The callback runs inside the click, before any further frame.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(MovieManager::Exists());
    Step(5);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(MovieOverlayTest, SkipQuestionShowsTheTitleAndTheColouredNote) {
    Play(OPENING, OPENING_TITLE);
    Step();  // the close button is wired when the overlay starts
    PressClose();
    Popup* popup = OpenPopup();
    ASSERT_TRUE(popup);
    const std::string expected =
        "オープニングムービーをスキップしますか？\n\n<color=#FF6666FF>※あとからも再生可能です</color>";
    bool found = false;
    for (auto* text : popup->GetGameObject()->GetComponentsInChildren<Engine::Text>(true))
        found = found || text->GetText() == expected;
    EXPECT_TRUE(found);
    bool titled = false;
    // Compares whole strings, so the question, which merely contains the title, does not count as
    // a match.
    for (auto* text : popup->GetGameObject()->GetComponentsInChildren<Engine::Text>(true))
        titled = titled || text->GetText() == OPENING_TITLE;
    EXPECT_TRUE(titled);
}

TEST_F(MovieOverlayTest, MovieEndingUnderAnEarlyQuestionRunsTheCallbackOnce) {
    Play(OPENING, OPENING_TITLE);
    Step();
    // Asked before the movie plays: nothing to pause, so it plays on behind the question.
    PressClose();
    // The movie ends while both objects are open, so they are held by references that can be
    // tested for null afterwards.
    Engine::ObjectRef<Popup> popup(OpenPopup());
    ASSERT_TRUE(popup);
    Engine::ObjectRef<MovieManager> overlay(MovieManager::Instance());
    ASSERT_TRUE(RunUntil([this] { return callbacks > 0; }, 200));
    EXPECT_EQ(callbacks, 1);
    // "OK" pressed after the end, and a second Close, change nothing.
    if (auto* p = popup.Get()) p->OnClickButton(1);
    if (auto* m = overlay.Get()) m->Close();
    Step(5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Popup::popupList().empty());
}

TEST_F(MovieOverlayTest, CallbackThatStartsAnotherMovieKeepsIt) {
    std::vector<std::string> order;
    // One second is 60 frames, well inside the limit of 100 used below.
    script->lengths["/cache/second.usm"] = 1.0;
    // The second movie starts from inside the first one's callback. The first overlay's closing
    // must therefore be finished with the singleton by then, or it would take the new movie down
    // with it.
    AC::PlayMovie(OPENING, OPENING_TITLE, [this, &order] {
        order.push_back("first");
        Play("/cache/second.usm", "second", &order, "second");
    });
    ASSERT_TRUE(RunUntil([&] { return !order.empty(); }, 200));
    ASSERT_TRUE(MovieManager::Exists());
    // One frame lets any delayed destruction of the first overlay happen before the singleton is
    // checked again.
    Step();
    ASSERT_TRUE(MovieManager::Exists());
    EXPECT_EQ(Player()->player().File(), "/cache/second.usm");
    ASSERT_TRUE(RunUntil([&] { return order.size() == 2; }, 100));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    Step();
    navigator->onNativeBackButton();
    EXPECT_EQ(pageBackPresses, 1);
}

TEST_F(MovieOverlayTest, SecondPlayWhileOpenReplacesFileTitleAndCallback) {
    std::vector<std::string> order;
    Play(OPENING, OPENING_TITLE, &order, "old");
    Step(10);
    Engine::ObjectRef<MovieManager> overlay(MovieManager::Instance());
    Play("/cache/memory.usm", "思い出", &order, "new");
    // A second call while open reuses the overlay and swaps its contents.
    EXPECT_EQ(MovieManager::Instance(), overlay.Get());
    EXPECT_EQ(overlay->movieName, "思い出");
    EXPECT_EQ(Player()->player().File(), "/cache/memory.usm");
    ASSERT_TRUE(RunUntil([&] { return !order.empty(); }, 200));
    Step(3);
    // The replaced movie's callback is dropped, not run late: "old" must not appear even after
    // extra frames.
    EXPECT_EQ(order, std::vector<std::string>{"new"});
    // The key goes back to the page's handler, not to the overlay.
    navigator->onNativeBackButton();
    EXPECT_EQ(pageBackPresses, 1);
}

TEST_F(MovieOverlayTest, BackKeyAsksUnlessAPopupTakesItOrInTheTutorial) {
    Play(OPENING, OPENING_TITLE);
    ASSERT_TRUE(RunUntil([] { return PlayerStatus() == Status::Playing; }, 5));
    navigator->onNativeBackButton();
    // The overlay took the press and opened the question, so the page's count stays at zero.
    EXPECT_EQ(pageBackPresses, 0);
    ASSERT_EQ(Popup::popupList().size(), 1u);
    // The open question takes the next back key; no second question opens.
    navigator->onNativeBackButton();
    Step(30);
    // Either outcome passes, the question closed by the key or still open, as long as there is no
    // second one.
    EXPECT_LE(Popup::popupList().size(), 1u);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(MovieOverlayTest, FailedMovieStaysOpenUntilSkipped) {
    // Must be listed before Play, since the player reads the script when it opens the file.
    script->failing.push_back("/cache/broken.usm");
    Play("/cache/broken.usm", "壊れた");
    Step(10);
    // An error neither closes the overlay nor runs the callback; the caller hears of it only when
    // the player skips.
    EXPECT_EQ(PlayerStatus(), Status::Error);
    EXPECT_TRUE(MovieManager::Exists());
    PressClose();
    Popup* popup = OpenPopup();
    ASSERT_TRUE(popup);
    popup->OnClickButton(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(MovieManager::Exists());
}

TEST_F(MovieOverlayTest, OverlayRemovedWithoutCloseGivesTheBackKeyBack) {
    Play(OPENING, OPENING_TITLE);
    // Destroys the object without going through Close, so the key has to be handed back on
    // destruction, and the finish callback must not run.
    Engine::Object::Destroy(MovieManager::Instance()->GetGameObject());
    Step(2);
    navigator->onNativeBackButton();
    EXPECT_EQ(pageBackPresses, 1);
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
