/*
 * Drives the tutorial manager through short talks and checks what the player sees and what the
 * manager keeps. Most tests put a table, pass its id to CreateSequence, then step frames and tap
 * until the status turns from INPROGRESS to FINISH; a talk given a delay waits in PAUSE first.
 * Rows name focus objects by their place in the manager's list, so AddButtons has to run before
 * the talk starts. The last two tests report tutorial steps to the dev server instead and watch
 * the user data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OpenPopups.h"
#include "TutorialFixture.h"
#include "UI/Text.h"
#include "front/AppliAPIManager.h"
#include "masterdata/records/DTOTutorialIntroduction.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/IntroductionRequest.h"

namespace TutorialTest {
namespace {

// How many taps a talk takes, tapping `gap` frames apart: a part still running takes an extra tap.
TEST_F(TutorialFixture, RowsAdvanceOnTapsOnceTheirPartsAreDone) {
    // Long enough that typing is still going on when the first tap comes two frames in.
    const std::string longText(60, 'a');
    struct Case {
        const char* name;
        std::vector<Talk> rows;
        int gap;
        int taps;
        std::set<int> failing;
    };
    // While a part runs, one tap completes it and another goes on, hence 2 against 1. With the
    // same character and motion twice, the first row takes two taps and the second, which starts
    // nothing new, takes one: 3 in all. A gap of 90 frames outlasts a one-second motion, and a
    // texture that fails must not hold its row up.
    const std::vector<Case> cases{
        {"an empty row", {Row()}, 2, 1, {}},
        {"typing", {Row(0, 0, longText)}, 2, 2, {}},
        {"typing ended", {Row(0, 0, "短い")}, 30, 1, {}},
        {"a motion running", {Row(6, ENTRY)}, 2, 2, {}},
        {"a motion ended", {Row(13, WALK)}, 90, 1, {}},
        {"the same character and motion twice", {Row(1, ENTRY), Row(1, ENTRY)}, 2, 3, {}},
        {"a figure texture that fails", {Row(9, ENTRY)}, 90, 1, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the talk starts, because the loader consults it when the figure is requested.
        failingCharas = c.failing;
        manager->CreateSequence(Put(c.rows));
        EXPECT_EQ(manager->status, TutorialStatus::INPROGRESS);
        EXPECT_EQ(TapsToFinish(c.gap), c.taps);
        // Every slot plays from scratch in the next case.
        manager->CreateSequence(Put({Row()}));
        TapsToFinish(2);
        for (auto& [position, slot] : manager->characterList)
            slot->_prevAnimationId = 0;
    }
}

TEST_F(TutorialFixture, TheFirstTapShowsTheWholeTextTheSecondGoesOn) {
    // The table holds a backslash followed by n, not a line break; ReplaceNewlineCode makes the
    // break, so the shown text is compared with the converted one.
    const std::string text = "はじめまして！\\n今日からよろしくね。";
    manager->CreateSequence(Put({Row(0, 0, text)}));
    Step(3);
    auto* message = Find("Message/Textbox/Text")->GetComponent<Engine::Text>();
    EXPECT_LT(message->GetText().size(), AC::ReplaceNewlineCode(text).size());
    EXPECT_EQ(Find("Message/Textbox/NamePlate/Name")->GetComponent<Engine::Text>()->GetText(), "蒼真");
    TapScreen();
    // Read with no further step: the tap itself completes the text but leaves the row waiting.
    EXPECT_EQ(message->GetText(), AC::ReplaceNewlineCode(text));
    EXPECT_EQ(manager->status, TutorialStatus::INPROGRESS);
    TapScreen();
    Step(2);
    EXPECT_EQ(manager->status, TutorialStatus::FINISH);
    // Typing time counts UTF-16 units, tags included.
    EXPECT_FLOAT_EQ(Components::Tutorial::TutorialMessageController::TypingTime("<b>あ</b>", 0.5f), 4.0f);
}

// A tap while no talk runs (the overlay hidden but active) must not count for the next row.
TEST_F(TutorialFixture, ATapBeforeATalkDoesNotSkipItsFirstRow) {
    manager->Hide();
    TapScreen();
    Step(2);
    manager->CreateSequence(Put({Row(6, ENTRY)}));
    // One tap cuts the motion short and one goes on. Had the earlier tap been kept, a single one
    // would do.
    EXPECT_EQ(TapsToFinish(2), 2);
}

TEST_F(TutorialFixture, ANewCharacterReloadsItsTextureTheSameOneDoesNot) {
    manager->CreateSequence(Put({Row(6, 0), Row(6, 0), Row(13, 0)}));
    // Cleared after the talk is created and before the first frame, so what is counted below was
    // asked for by the talk's rows as they played.
    requested.clear();
    Step(2);
    EXPECT_EQ(std::count(requested.begin(), requested.end(), CharaTexture(6)), 1);
    TapsToFinish(4);
    EXPECT_EQ(std::count(requested.begin(), requested.end(), CharaTexture(6)), 1);
    EXPECT_EQ(std::count(requested.begin(), requested.end(), CharaTexture(13)), 1);
}

TEST_F(TutorialFixture, FocusTypesReadExactly) {
    // Matching is exact, case included, and whatever is not recognised falls back to MASK: "ZOOM"
    // does not zoom, and an empty type is a plain mask.
    const std::vector<std::pair<std::string, FocusType>> cases{
        {"", FocusType::MASK},     {"mask", FocusType::MASK},          {"mask2", FocusType::MASK2},
        {"zoom", FocusType::ZOOM}, {"zoomHide", FocusType::ZOOM_HIDE}, {"maskHide", FocusType::MASK_HIDE},
        {"ZOOM", FocusType::MASK}, {"Mask", FocusType::MASK},          {"x", FocusType::MASK},
    };
    for (const auto& [text, type] : cases)
        EXPECT_EQ(Components::Tutorial::TutorialFocusController::ParseFocusType(text), type) << text;
}

TEST_F(TutorialFixture, TheHoleNarrowsOntoTheFocusObject) {
    AddButtons();
    // Object number 2 in the talk is buttons[1]. It is not lifted, so the rectangle measured here
    // stays valid.
    const auto target = buttons[1]->GetTransform()->AsRect()->WorldRect();
    struct Case {
        const char* type;
        bool tapHalfway;
        bool effect;
    };
    // The hole ends in the same place in all three cases. The extra effect appears only when a
    // "mask" row narrows to its end untouched; a tap on the way skips it, and "mask2" has none.
    for (const Case c : {Case{"mask", false, true}, Case{"mask", true, false}, Case{"mask2", false, false}}) {
        SCOPED_TRACE(std::string(c.type) + (c.tapHalfway ? " tapped" : ""));
        manager->CreateSequence(Put({Focus(2, c.type)}));
        // 62 frames are enough for the narrowing to finish, while 20 stop inside it and the tap
        // must jump to the end.
        Step(c.tapHalfway ? 20 : 62);
        if (c.tapHalfway) TapScreen();
        auto* hole = Hole();
        EXPECT_TRUE(hole->GetGameObject()->ActiveSelf());
        const auto world = hole->WorldRect();
        EXPECT_NEAR(world.center().x, target.center().x, 0.01f);
        EXPECT_NEAR(world.center().y, target.center().y, 0.01f);
        // The hole is 5 percent larger than the object around the same centre: 220 wide gives 231.
        EXPECT_NEAR(world.width, target.width * 1.05f, 0.01f);
        EXPECT_NEAR(world.height, target.height * 1.05f, 0.01f);
        EXPECT_EQ(Find("Focus/MaskCanvas/Clip/ClipEffect")->ActiveSelf(), c.effect);
        // The narrowing is over by now, by itself or by the earlier tap, so one tap goes on.
        EXPECT_EQ(TapsToFinish(2), 1);
    }
}

TEST_F(TutorialFixture, ZoomShowsACopyThatTakesNoPress) {
    AddButtons();
    manager->CreateSequence(Put({Focus(1, "zoom"), Focus(1, "zoomHide")}));
    Step(2);
    ASSERT_EQ(manager->zoomObjectCacheList.size(), 1u);
    auto* copy = manager->zoomObjectCacheList[0].Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->Parent(), Find("Focus/RaycastMask")->GetTransform());
    // The copy loses its button component, so it can be seen but not pressed.
    EXPECT_EQ(copy->GetComponent<ButtonBase>(), nullptr);
    Engine::InputSimulator sim;
    // This tap completes the zoom row without leaving it, so the copy is still shown; the next tap
    // moves on to zoomHide.
    ASSERT_TRUE(sim.Tap(copy));
    sim.Run();
    Step(2);
    EXPECT_EQ(clicks[0], 0) << "neither the copy nor the button under the dim is pressed";
    EXPECT_TRUE(copy->ActiveSelf());
    TapScreen();
    Step(2);
    EXPECT_FALSE(copy->ActiveSelf()) << "zoomHide hides the copy";
    EXPECT_FALSE(Hole()->GetGameObject()->ActiveSelf());
}

// A hiding row completes only by a tap (and then goes on by another); an index outside the list
// does nothing and goes on by one tap.
TEST_F(TutorialFixture, MaskHideAndIndicesOutsideTheListStillWaitForATap) {
    AddButtons();
    struct Case {
        Talk talk;
        int taps;
    };
    // With three buttons listed, 3 is the last valid number, and 0 and 4 lie just outside on
    // either side.
    for (const auto& c :
         {Case{Focus(3, "maskHide"), 2}, Case{Focus(0, "mask"), 1}, Case{Focus(4, "mask"), 1}}) {
        SCOPED_TRACE(c.talk.focus);
        manager->CreateSequence(Put({c.talk}));
        Step(2);
        EXPECT_FALSE(Hole()->GetGameObject()->ActiveSelf());
        EXPECT_EQ(TapsToFinish(2), c.taps);
    }
    // maskHide switched off the object itself, not just the hole.
    EXPECT_FALSE(buttons[2]->ActiveSelf());
}

TEST_F(TutorialFixture, ALiftedObjectTakesTapsAboveTheDimAndGoesBackExactly) {
    AddButtons();
    // The transform stays the same object while it is moved between parents, so it can be measured
    // again after the reset.
    const auto* transform = buttons[0]->GetTransform()->AsRect();
    const auto corners = transform->GetWorldCorners();
    const int index = transform->GetSiblingIndex();
    manager->CreateSequence(Put({Focus(1, "mask", 1)}));
    Step(2);
    // Lifting moves the button itself onto the overlay's canvas, and a placeholder keeps its place
    // in the row.
    EXPECT_EQ(buttons[0]->GetTransform()->Parent(), Find("TutorialCanvas")->GetTransform());
    Engine::InputSimulator sim;
    ASSERT_TRUE(sim.Tap(buttons[1]));
    sim.Run();
    EXPECT_EQ(clicks[1], 0) << "the dim takes taps on the page";
    ASSERT_TRUE(sim.Tap(buttons[0]));
    sim.Run();
    EXPECT_EQ(clicks[0], 1) << "the lifted button is pressed";
    // Puts the button back where the placeholder stood, removes the placeholder and empties the
    // focus list.
    manager->ResetFocus();
    Step(2);
    EXPECT_EQ(buttons[0]->GetTransform()->Parent(), row->GetTransform());
    EXPECT_EQ(buttons[0]->GetTransform()->GetSiblingIndex(), index);
    const auto back = transform->GetWorldCorners();
    // Compares corners as well as the parent and index, since a wrong scale or offset left by the
    // move would show only here.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(back[i].x, corners[i].x);
        EXPECT_FLOAT_EQ(back[i].y, corners[i].y);
    }
    EXPECT_EQ(row->GetTransform()->ChildCount(), 3) << "the placeholder is gone";
    EXPECT_TRUE(manager->focusObjectList.empty());
}

// With the layers declared, the overlay's layer draws over the page's: the page is dimmed, the
// figures and the lifted button are not.
TEST_F(TutorialFixture, FiguresAndLiftedObjectsDrawAboveTheDimThePageBelowIt) {
    // Taken before any talk, as the undimmed picture to compare with.
    const auto plain = Frame();
    // A world point towards the upper left, where just the page's back is drawn.
    const auto background = Screen({-9.0f, 4.5f, 0.0f});
    const auto button = buttons[0]->GetTransform()->AsRect()->WorldRect();
    // Off the label, inside the button.
    const auto onButton = Screen({button.x + button.width * 0.1f, button.y + button.height * 0.5f, 0.0f});
    AddButtons();
    manager->CreateSequence(Put({[] {
        Talk t = Focus(2, "mask2", 1);
        // charaId3 fills slot 3, the one whose figure is measured below.
        t.charaId3 = 6;
        return t;
    }()}));
    // Gives the figure time to load and the hole time to settle, so the picture no longer changes.
    Step(70);
    const auto shown = Frame();
    auto* figure =
        manager->characterList.at(3)->_marrow->GetComponent<Platform::Skeleton::SkeletonAnimation>();
    const auto bounds = figure->meshRenderer()->GetBounds();
    // Slightly above the middle of the figure's bounds, at 55 percent of the height.
    const auto onFigure = Screen(
        {(bounds.min.x + bounds.max.x) / 2.0f, bounds.min.y + (bounds.max.y - bounds.min.y) * 0.55f, 0.0f});

    EXPECT_LT(At(shown, background).r, At(plain, background).r) << "the page is dimmed";
    EXPECT_EQ(At(shown, onButton), At(plain, onButton)) << "the lifted button is drawn as it was";
    // The figure's texture is one flat colour, so an exact match shows that no dim lies over it.
    EXPECT_EQ(At(shown, onFigure), Colour(CharaTexture(6))) << "the figure is drawn over the dim";

    // A page part on a canvas of a higher order still draws under the overlay's layer.
    auto* late = Engine::GameObject::CreateUI("LatePage")->AddComponent<Engine::Canvas>();
    // The higher order does not help the late page, because a sorting layer is compared before the
    // order inside it.
    late->sortingOrder = 5;
    late->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    late->worldCamera = camera;
    TemplateParts::Box(*late->GetGameObject(), "Back", TemplateParts::Stretch(), Palette::PALE);
    const auto covered = Frame();
    EXPECT_LT(At(covered, background).r, At(plain, background).r) << "the page part is dimmed too";
    EXPECT_EQ(At(covered, onFigure), Colour(CharaTexture(6)));
}

TEST_F(TutorialFixture, GameCyclePanelsComeFirstAndResetUIListLeavesNothing) {
    manager->ActiveGameCycle();
    AddButtons();
    // Four panels come first, then the three buttons.
    ASSERT_EQ(manager->focusObjectList.size(), 7u);
    EXPECT_EQ(manager->focusObjectList[0].Get(), manager->_gamecycleMain.Get());
    EXPECT_EQ(manager->focusObjectList[4].Get(), buttons[0]);
    // Number 5 is the first button, which is both the hole's target and the lifted object; number
    // 2 is a panel, so the zoom copies that.
    manager->CreateSequence(Put({Focus(5, "mask", 5), Focus(2, "zoom")}));
    Step(2);
    TapsToFinish(2);
    EXPECT_EQ(manager->activeObjectCacheList.size(), 1u);
    EXPECT_EQ(manager->zoomObjectCacheList.size(), 1u);
    // Keeps a reference outside the list, which the reset empties, to see that the copy itself is
    // destroyed.
    auto copy = manager->zoomObjectCacheList[0];
    manager->ResetUIList();
    Step(2);
    EXPECT_TRUE(manager->focusObjectList.empty());
    EXPECT_TRUE(manager->activeObjectCacheList.empty());
    EXPECT_TRUE(manager->activeDummyCacheList.empty());
    EXPECT_TRUE(manager->zoomObjectCacheList.empty());
    EXPECT_EQ(copy.Get(), nullptr);
    // The row had three children. Lifting one left its placeholder there; the reset destroys both,
    // so two remain. ResetFocus, by contrast, puts the button back.
    EXPECT_EQ(row->GetTransform()->ChildCount(), 2) << "the lifted button and its placeholder are destroyed";
    EXPECT_TRUE(manager->_gamecycleMain->ActiveSelf()) << "the panels are the page's to hide";
}

TEST_F(TutorialFixture, ResetFocusAfterThePageWentDestroysTheLiftedObject) {
    AddButtons();
    manager->CreateSequence(Put({Focus(1, "mask", 1)}));
    Step(2);
    auto lifted = manager->activeObjectCacheList.at(0);
    // The lifted button now hangs under the overlay, so it outlives its page. Its old place is
    // gone, and ResetFocus can only destroy it.
    Engine::Object::Destroy(page);
    Step(2);
    manager->ResetFocus();
    Step(2);
    EXPECT_EQ(lifted.Get(), nullptr);
}

TEST_F(TutorialFixture, StatusChangedOncePerTalk) {
    int changes = 0;
    auto subscription = manager->SubscribeStatusChanged([&] { ++changes; });
    // A table without rows still starts as INPROGRESS and finishes on the next frame with no tap.
    manager->CreateSequence(Put({}));
    EXPECT_EQ(manager->status, TutorialStatus::INPROGRESS);
    Step(1);
    EXPECT_EQ(manager->status, TutorialStatus::FINISH);
    manager->CreateSequence(Put({Row(), Row()}));
    TapsToFinish(2);
    Step(10);
    // One change for each of the two talks: starting a talk does not call the subscriber, and
    // neither do the idle frames after its end.
    EXPECT_EQ(changes, 2);
    subscription.Release();
    manager->StatusChange(TutorialStatus::FINISH);
    EXPECT_EQ(changes, 2);
}

TEST_F(TutorialFixture, ADelayedTalkWaitsForUnpausedTimeOnly) {
    const int first = Put({Row(6, ENTRY)});
    manager->CreateSequence(first);
    Step(2);
    // Replacing a running talk: the new one waits its delay too.
    manager->CreateSequence(Put({Row()}), 0.5f);
    EXPECT_EQ(manager->status, TutorialStatus::PAUSE);
    EXPECT_EQ(manager->_canvasGroup->alpha.Get(), 1.0f);
    AC::Instance()->SetPause(true);
    // Twice the delay passes while paused, and none of it may count.
    Step(60);
    EXPECT_EQ(manager->status, TutorialStatus::PAUSE);
    AC::Instance()->SetPause(false);
    // Half a second is 30 frames at 60 a second: after 29 the talk still waits, and two more start
    // it.
    Step(29);
    EXPECT_EQ(manager->status, TutorialStatus::PAUSE);
    Step(2);
    EXPECT_EQ(manager->status, TutorialStatus::INPROGRESS);
    EXPECT_EQ(TapsToFinish(2), 1);

    // A delayed start is cancelled by a new talk and by clearing for a new page.
    manager->CreateSequence(Put({Row()}), 0.2f);
    manager->ResetUIList();
    // The delay of 0.2 seconds is 12 frames, so a start left pending would have fired by now. The
    // status stays PAUSE, since the reset drops the start without finishing the talk.
    Step(30);
    EXPECT_EQ(manager->status, TutorialStatus::PAUSE);
    EXPECT_FALSE(manager->IsStartPending());
}

TEST_F(TutorialFixture, ADelayedStartNeverReachesADestroyedOverlay) {
    manager->CreateSequence(Put({Row()}), 0.2f);
    Engine::Object::Destroy(overlay);
    // Runs past the 12 frames of the delay with the overlay gone; a start still pending would
    // reach a destroyed manager.
    Step(30);
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
}

TEST_F(TutorialFixture, AppPauseStopsTheHoleAndTheFigures) {
    AddButtons();
    // One row that starts both the hole and a motion, so both are under way when the pause comes.
    manager->CreateSequence(Put({[] {
        Talk t = Focus(1, "mask2");
        t.charaId1 = 6;
        t.motionId1 = ENTRY;
        return t;
    }()}));
    // Early enough that the hole is still narrowing, otherwise an unchanged width under pause
    // would prove nothing.
    Step(10);
    const auto before = Hole()->WorldRect();
    Engine::Application::SetPaused(true);
    Step(60);
    const auto paused = Hole()->WorldRect();
    EXPECT_FLOAT_EQ(paused.x, before.x);
    EXPECT_FLOAT_EQ(paused.width, before.width);
    Engine::Application::SetPaused(false);
    Step(60);
    EXPECT_NE(Hole()->WorldRect().width, before.width);
}

TEST_F(TutorialFixture, FiveSlotsStandAcrossTheScreenInOrder) {
    ASSERT_EQ(manager->characterList.size(), 5u);
    // 1136 is the x of the screen's right edge, so `edge` is half the visible width in world
    // units.
    const float edge = camera->ScreenToWorldPoint({1136.0f, 0.0f, 0.0f}).x;
    for (int position = 1; position <= 5; ++position) {
        SCOPED_TRACE(position);
        auto* slot = manager->characterList.at(position).Get();
        ASSERT_NE(slot, nullptr);
        // Slots stand a third of the half width apart around the centre: position 1 at minus two
        // thirds of the edge, 3 at zero, 5 at plus two thirds.
        EXPECT_NEAR(slot->GetTransform()->Position().x, (position - 3) * edge / 3.0f, 1e-4f);
        auto* figure = slot->_marrow->GetComponent<Platform::Skeleton::SkeletonAnimation>();
        ASSERT_NE(figure, nullptr);
        // A higher position draws over a lower one where two figures overlap.
        EXPECT_EQ(figure->meshRenderer()->sortingOrder, position);
        EXPECT_EQ(figure->meshRenderer()->sortingLayerName, "TutorialMask");
        // A figure stays hidden until a row names a character for its slot.
        EXPECT_FALSE(slot->_marrow->ActiveSelf());
    }
}

TEST_F(TutorialFixture, HideKeepsReadingTapsDisableStops) {
    const std::string text(80, 'a');
    manager->CreateSequence(Put({Row(0, 0, text)}));
    Step(2);
    // Hides by alpha and by switching off the figures, while the overlay itself stays active,
    // which is why the tap below still completes the text.
    manager->Hide();
    EXPECT_EQ(manager->_canvasGroup->alpha.Get(), 0.0f);
    EXPECT_FALSE(manager->_charaGroup->ActiveSelf());
    auto* message = manager->_messageCtrl.Get();
    TapScreen();
    EXPECT_EQ(Find("Message/Textbox/Text")->GetComponent<Engine::Text>()->GetText(), text)
        << "the message actor reads taps while hidden";
    manager->Disable();
    TapScreen();
    Step(3);
    manager->Active();
    EXPECT_EQ(manager->status, TutorialStatus::INPROGRESS);
    // The row's callback is still pending. A tap let through would have finished the row, since
    // its text was already complete.
    EXPECT_TRUE(message->_callback) << "no tap reached the actors while disabled";
    manager->CreateSequence(Put({Row()}));
    // Starting a talk shows the overlay again after Hide.
    EXPECT_EQ(manager->_canvasGroup->alpha.Get(), 1.0f);
    EXPECT_EQ(TapsToFinish(2), 1);
}

TEST_F(TutorialFixture, TheDriverTapsThroughTalksAndNamesThem) {
    const int first = Put({Row(1, ENTRY, "一"), Row(6, WALK, "二")});
    const int second = Put({Row(13, ENTRY, "三")});
    auto subscription = manager->SubscribeStatusChanged([&] {
        // Starts the second talk from inside the first one's status change. The id check ends the
        // chain: when the second finishes, the id no longer matches.
        if (manager->sequenceId == first) manager->CreateSequence(second);
    });
    manager->CreateSequence(first);
    TestSupport::TutorialDriver driver;
    ASSERT_TRUE(driver.TapThrough(
        [&] { return manager->sequenceId == second && manager->status == TutorialStatus::FINISH; }, 2000));
    EXPECT_EQ(driver.sequences, (std::vector<std::int32_t>{first, second}));
}

// Step reports against the dev server, in the tutorial's order.
TEST_F(TutorialFixture, CheckStepMergesTheUserExceptForTheStepsWhoseCallerDoes) {
    std::vector<DTO::DTOTutorialIntroduction> steps;
    for (int id = 1; id <= 12; ++id)
        steps.push_back({.id = id, .prevId = id - 1});
    master.Put<DTO::DTOTutorialIntroduction>("tutorial/introduction", steps);
    ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
    for (int id = 1; id <= 12; ++id) {
        SCOPED_TRACE(id);
        const auto before = LocalData::User->GetCompleteTutorialStep();
        int called = 0;
        if (id == 10)
            TutorialManager::CheckStep(id, 2, [&](const API::IntroductionResponse& r) {
                ++called;
                EXPECT_NE(r.User, nullptr);
            });
        else
            TutorialManager::CheckStep(id, [&](const API::IntroductionResponse&) { ++called; });
        ASSERT_TRUE(Settle());
        EXPECT_EQ(called, 1);
        const auto after = LocalData::User->GetCompleteTutorialStep();
        // For these four steps CheckStep hands over the answer and leaves the user data as it was;
        // for the others it merges the user itself.
        const bool callerApplies = id == 3 || id == 4 || id == 6 || id == 11;
        if (callerApplies) {
            EXPECT_EQ(after, before);
            // What the page would do with the answer, so the next steps read on.
            auto& flags = LocalData::User->Tutorial;
            if (flags.empty()) flags.push_back(std::make_shared<::User::UserTutorial>());
            // Step n is bit n - 1, so step 3 sets the value 4. Without this the completed step
            // would fall behind the server's.
            flags[0]->flagIntroduction |= 1 << (id - 1);
        } else {
            EXPECT_EQ(static_cast<int>(after), id);
        }
    }
}

// The server takes steps in order; a step out of order is refused: the common error popup, no
// callback, nothing changed. A repeated step is answered again.
TEST_F(TutorialFixture, AStepOutOfOrderShowsTheErrorAndChangesNothing) {
    ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
    AppliAPIManager::PreSettingCreateRequest();
    int called = 0;
    // A fresh user has done no step, so the server refuses step 5.
    TutorialManager::CheckStep(5, [&](const API::IntroductionResponse&) { ++called; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(called, 0);
    ASSERT_EQ(TestSupport::OpenPopups().size(), 1u);
    EXPECT_TRUE(LocalData::User->Tutorial.empty());
    ASSERT_TRUE(TestSupport::PressButton(TestSupport::OpenPopups()[0].buttons.at(0)));
    ASSERT_TRUE(StepUntil([] { return Popup::popupList().empty(); }, 120));

    // Reporting the same step twice calls back both times without an error.
    for (int repeat = 0; repeat < 2; ++repeat) {
        TutorialManager::CheckStep(1, [&](const API::IntroductionResponse&) { ++called; });
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(Popup::popupList().empty());
    ASSERT_FALSE(LocalData::User->Tutorial.empty());
    // Step 1 is the lowest bit, and repeating it leaves the value at 1.
    EXPECT_EQ(LocalData::User->Tutorial[0]->flagIntroduction, 1);
}

}  // namespace
}  // namespace TutorialTest
