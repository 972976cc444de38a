/*
 * Checks how queued input events turn into the per-frame state that callers poll. The tests queue
 * events, call Step to run frames, then read Input. Input is reached through static calls, so its
 * state is shared between tests, and the fixture clears it before each one.
 */
#include <gtest/gtest.h>

#include "Core/Application.h"
#include "HeadlessApp.h"
#include "Input/Input.h"

using namespace Engine;

namespace {

class InputTest : public TestSupport::HeadlessApp {
protected:
    // The reset runs after the base set-up, so a test begins with no keys, touches or queued
    // events from the one before.
    void SetUp() override {
        HeadlessApp::SetUp();
        Input::Reset();
    }
    static void Queue(InputEvent::Kind kind, int id = 0, Vector2 position = {}) {
        InputEvent e;
        e.kind = kind;
        e.id = id;
        e.position = position;
        Input::QueueEvent(e);
    }
    static void Key(InputEvent::Kind kind, KeyCode key) {
        InputEvent e;
        e.kind = kind;
        e.key = key;
        Input::QueueEvent(e);
    }
};

using Kind = InputEvent::Kind;

}  // namespace

// The down and up flags are edges that last a single frame, while GetKey stays true from the press
// until the frame of the release.
TEST_F(InputTest, KeyDownAndUpHoldForExactlyOneFrame) {
    Key(Kind::KeyDown, KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Key(Kind::KeyUp, KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

// A tap can begin and end between two frames. Handled in one frame, its press and release would
// cancel out and polling code would miss it, so the release waits for the next frame.
TEST_F(InputTest, ReleaseQueuedWithItsPressArrivesOneFrameLater) {
    Key(Kind::KeyDown, KeyCode::Return);
    Key(Kind::KeyUp, KeyCode::Return);
    Queue(Kind::TouchDown, 3, {10, 10});
    Queue(Kind::TouchUp, 3, {10, 10});
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    ASSERT_EQ(Input::TouchCount(), 1);
    // Index 0 is the place in the list of current touches, not the finger's id, which is 3 here.
    // The touch also drives mouse button 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TouchPhasesAndDeltasFollowTheFinger) {
    Queue(Kind::TouchDown, 0, {100, 100});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Queue(Kind::TouchMove, 0, {130, 90});
    Step();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // Measured from the previous frame: 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_EQ(t.deltaPosition, (Vector2{30, -10}));
    EXPECT_EQ(Input::MousePosition().xy(), (Vector2{130, 90}));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2{});
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
    struct Case {
        bool multiTouch;
        int countWithTwo;
    };
    for (Case c : {Case{true, 2}, Case{false, 1}}) {
        SCOPED_TRACE(c.multiTouch);
        Input::Reset();
        Application::SetMultiTouchEnabled(c.multiTouch);
        Queue(Kind::TouchDown, 0, {10, 10});
        Step();
        Queue(Kind::TouchDown, 1, {50, 50});
        Step();
        EXPECT_EQ(Input::TouchCount(), c.countWithTwo);
        Queue(Kind::TouchUp, 0, {10, 10});
        // Two steps: a lifted touch is still counted in the frame that reports it as Ended and
        // goes in the next.
        Step();
        Step();
        // The second finger is still down; with multi-touch off it never shows up.
        EXPECT_EQ(Input::TouchCount(), c.multiTouch ? 1 : 0);
        Queue(Kind::TouchUp, 1, {50, 50});
        Step();
        Step();
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(InputTest, TypedTextIsReadableForOneFrame) {
    InputEvent e;
    e.kind = Kind::Text;
    e.text = "あい";
    Input::QueueEvent(e);
    e.text = "u";
    Input::QueueEvent(e);
    Step();
    // Text events of one frame are joined in the order they were queued.
    EXPECT_EQ(Input::InputString(), "あいu");
    Step();
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, FramesNobodyReadStillDeliverEachEventInItsOwnFrame) {
    InputEvent down;
    down.kind = Kind::KeyDown;
    down.key = KeyCode::Escape;
    InputEvent up = down;
    up.kind = Kind::KeyUp;
    Input::QueueEventAt(Input::NextFrame(), down);
    Input::QueueEventAt(Input::NextFrame() + 1, up);
    // Reading only after these frames must not replay a stale press or release edge: both event
    // frames are over by then.
    Step(5);  // nobody polls meanwhile
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::HasQueuedEvents());
}

TEST_F(InputTest, ARestartedClockStartsFromAnEmptyState) {
    Queue(Kind::TouchDown, 0, {1, 1});
    Step(3);
    ASSERT_EQ(Input::TouchCount(), 1);
    Application::Shutdown();
    // Time restarted below the frame the state was built for: a new run.
    EXPECT_EQ(Input::TouchCount(), 0);
    // A further frame must not bring the old touch back.
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}
