/*
 * Checks how a sequence places its parts on one timeline and then drives them: order of callbacks,
 * loops, kill, nesting and refused parts. Tests build a sequence, step the fixture's clock of
 * 0.125 s a frame, and compare values or the journal, where Note writes each call with its frame
 * number in front. Parts have to be added before the first step, because a started sequence takes
 * no more.
 */
#include <gtest/gtest.h>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "TweenFixture.h"

using namespace Platform::Tween;
using Engine::GameObject;
using Engine::Object;
using Strings = std::vector<std::string>;

namespace {

class SequenceTest : public TweenTest::Fixture {
protected:
    // first(0) D[0,0.25] A[0.25,0.5] C[0.375,0.5] cb(0.75) B[0.75,1]
    Sequence Timeline() {
        Sequence s = Tweens::NewSequence();
        Tween a = FloatTo(v[0], 1, 0.25f).OnStart(Note("A start")).OnComplete(Note("A complete"));
        Tween b = FloatTo(v[1], 1, 0.25f).OnStart(Note("B start")).OnComplete(Note("B complete"));
        Tween c = FloatTo(v[2], 1, 0.125f).OnStart(Note("C start")).OnComplete(Note("C complete"));
        Tween d = FloatTo(v[3], 1, 0.25f).OnStart(Note("D start")).OnComplete(Note("D complete"));
        s.Append(a).AppendInterval(0.25f).AppendCallback(Note("cb")).Join(b).Insert(0.125f, c).Prepend(d);
        s.PrependCallback(Note("first"));
        s.OnComplete(Note("sequence complete"));
        return s;
    }
    // The parts write here by reference. It is a member because Timeline() returns before any part
    // has run.
    float v[4] = {};
};

}  // namespace

TEST_F(SequenceTest, PartsRunWhereTheyWerePlaced) {
    Sequence s = Timeline();
    EXPECT_EQ(s.Duration(), 1.0f);
    // One frame more than the eight the sequence needs, to show that nothing is called after the
    // end. Where one part ends as another starts, as at 0.25, the ending is reported first.
    Step(9);
    EXPECT_EQ(journal,
              (Strings{"1:first", "1:D start", "2:D complete", "2:A start", "3:C start", "4:A complete",
                       "4:C complete", "6:cb", "6:B start", "8:B complete", "8:sequence complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CompleteRunsWhatIsLeftInOrder) {
    Sequence s = Timeline();
    Step();
    journal.clear();
    // Everything left runs inside this call, so the entries keep frame number 1 and the same order
    // as in normal play.
    s.Complete();
    EXPECT_EQ(journal, (Strings{"1:D complete", "1:A start", "1:C start", "1:A complete", "1:C complete",
                                "1:cb", "1:B start", "1:B complete", "1:sequence complete"}));
    for (float value : v)
        EXPECT_EQ(value, 1.0f);
}

// The relative part starts from the 10 left by the first and so ends at 15, and the last one falls
// from 15 through 7.5 to 0. Had they read their start when created, both would have started from
// 0.
TEST_F(SequenceTest, PartsReadTheirStartWhenTheyBegin) {
    float value = 0.0f;
    Sequence s = Tweens::NewSequence();
    s.Append(FloatTo(value, 10, 0.5f))
        .Append(FloatTo(value, 5, 0.5f).SetRelative())
        .Append(FloatTo(value, 0, 0.25f));
    std::vector<float> values;
    for (int i = 0; i < 10; ++i) {
        Step();
        values.push_back(value);
    }
    ExpectValues(values, (std::vector<float>{2.5f, 5, 7.5f, 10, 11.25f, 12.5f, 13.75f, 15, 7.5f, 0}));
}

// Restart puts the value back and calls both callbacks again in the second round. Yoyo plays the
// second round backwards, and its callbacks stay silent on the way back.
TEST_F(SequenceTest, LoopsReplayCallbacksAndRewindParts) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<float> values;
        Strings calls;
    } cases[] = {
        {"restart",
         LoopType::Restart,
         {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10},
         {"1:begin", "4:end", "5:begin", "8:end"}},
        {"yoyo", LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}, {"1:begin", "4:end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame numbers in the journal have to begin at 1 again for each case, and the frame
        // length is set anew after the shutdown.
        Engine::Application::Shutdown();
        Engine::Application::SetFixedFrameStep(0.125);
        journal.clear();
        float value = 0.0f;
        Sequence s = Tweens::NewSequence();
        s.PrependCallback(Note("begin")).Append(FloatTo(value, 10, 0.5f)).AppendCallback(Note("end"));
        s.SetLoops(2, c.type);
        std::vector<float> values;
        for (int i = 0; i < 8; ++i) {
            Step();
            values.push_back(value);
        }
        ExpectValues(values, c.values);
        EXPECT_EQ(journal, c.calls);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceTest, EndlessBlinkKeepsItsShape) {
    float alpha = 0.0f;
    Sequence s = Tweens::NewSequence();
    s.Append(FloatTo(alpha, 1, 0.5f)).AppendInterval(0.5f).Append(FloatTo(alpha, 0, 0.5f)).SetLoops(-1);
    std::vector<float> values;
    // One round lasts 1.5 s or 12 frames, so 26 frames cover two rounds and the start of a third.
    // Every second frame is sampled, which gives six values a round.
    for (int i = 0; i < 26; ++i) {
        Step();
        if (i % 2 == 1) values.push_back(alpha);
    }
    ExpectValues(values, (std::vector<float>{0.5f, 1, 1, 1, 0.5f, 0, 0.5f, 1, 1, 1, 0.5f, 0, 0.5f}));
}

TEST_F(SequenceTest, KillTakesThePartsWithoutTheirCallbacks) {
    float a = 0.0f;
    Tween part = FloatTo(a, 1, 1).OnKill(Note("part kill"));
    Sequence s = Tweens::NewSequence();
    s.Append(part).OnKill(Note("sequence kill"));
    Step();
    EXPECT_TRUE(part.IsActive());
    s.Kill();
    EXPECT_FALSE(part.IsActive());
    // Only the sequence reports its kill; the part goes inactive without a call to its own
    // handler.
    EXPECT_EQ(journal, (Strings{"1:sequence kill"}));
}

TEST_F(SequenceTest, PartsAreDrivenOnlyByTheirSequence) {
    float a = 0.0f, late = 0.0f;
    Tween part = FloatTo(a, 1, 1).SetId(3);
    Sequence s = Tweens::NewSequence();
    s.Append(part);
    // Once a tween belongs to a sequence, its own handle can neither kill nor pause it, a kill by
    // id does not find it, and the total counts the sequence alone.
    part.Kill();
    part.Pause();
    EXPECT_EQ(Tweens::Kill(3), 0);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
    Step();
    EXPECT_EQ(a, 0.125f);
    Tween standalone = FloatTo(late, 1, 1);
    s.Append(standalone);
    EXPECT_TRUE(log.Contains("parts can only be added before the sequence starts"));
    Step();
    EXPECT_EQ(late, 0.125f) << "a refused tween runs on its own";
    EXPECT_EQ(s.Duration(), 1.0f);
}

TEST_F(SequenceTest, RefusesPartsThatCannotJoin) {
    float a = 0.0f;
    Sequence outer = Tweens::NewSequence();
    Sequence inner = Tweens::NewSequence();
    // The three warnings come from this endless part, from putting outer into its own child, and
    // from adding outer to itself. The endless part is still accepted, cut to a single round.
    inner.Append(FloatTo(a, 1, 0.25f).SetLoops(-1));
    EXPECT_EQ(inner.Duration(), 0.25f) << "an endless part runs once";
    outer.Append(inner);
    inner.Append(outer);
    outer.Append(outer);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 3);
    Step(2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, DelaysAndNestedSequencesCountInTheTimeline) {
    float a = 0.0f, b = 0.0f;
    Sequence inner = Tweens::NewSequence();
    inner.AppendInterval(0.25f).Append(FloatTo(b, 1, 0.25f));
    Sequence s = Tweens::NewSequence();
    s.Append(FloatTo(a, 1, 0.25f).SetDelay(0.25f)).Append(inner);
    // A delay is part of the length: a waits until 0.25 and ends at 0.5. The nested sequence
    // starts there with its own pause, so b runs from 0.75 to 1 and is half done at frame 7.
    EXPECT_EQ(s.Duration(), 1.0f);
    Step(2);
    EXPECT_EQ(a, 0.0f);
    Step(2);
    EXPECT_EQ(a, 1.0f);
    Step(3);
    EXPECT_EQ(b, 0.5f);
    Step();
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, PartOfADestroyedObjectIsSkippedAndTheRestGoesOn) {
    auto* gone = GameObject::Create("gone");
    auto* holder = GameObject::Create("holder");
    float value = 0.0f;
    Sequence s = Tweens::NewSequence();
    s.Append(LocalMoveX(gone->GetTransform(), 10, 0.25f))
        .Append(FloatTo(value, 1, 0.25f))
        .OnComplete(Note("done"));
    Sequence owned = Tweens::NewSequence();
    owned.AppendInterval(1.0f).SetTarget(holder);
    // Destroyed before its part begins. The part's 0.25 s still pass, as the sequence is done at
    // frame 4 and not at frame 2.
    Object::DestroyImmediate(gone);
    Step(4);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(journal, (Strings{"4:done"}));
    EXPECT_TRUE(owned.IsActive());
    // The sequence still has 0.5 s of its interval to go, so it ends here because its target is
    // gone and not because its time is up.
    Object::DestroyImmediate(holder);
    Step();
    EXPECT_FALSE(owned.IsActive());
}
