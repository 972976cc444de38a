/*
 * Checks the text helpers, the clock rules and the job queue. The typewriter and the toast run on
 * stepped frames, the reset moment and the term check on a game clock set by the test, and the
 * scheduler on jobs that note their names in a log. Some helpers keep static state, a cached reset
 * moment and a name source, so the fixture clears it after each test. The scheduler tests need no
 * canvas and use plain TEST.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Templates.h"
#include "Time/DateTime.h"
#include "UI/Text.h"
#include "UiFixture.h"
#include "model/DateTimeUtil.h"
#include "net/api/GameDateTime.h"
#include "ui/QueueScheduler.h"
#include "ui/SequencialDispString.h"
#include "ui/SimpleMessage.h"
#include "ui/TextBase.h"
#include "ui/UserNameReplace.h"

using namespace Engine;
using Strings = std::vector<std::string>;
using Zelvin::Game::GameDateTime;

namespace {

class Texts : public UiTest::Fixture {
protected:
    // Must run before a later test starts: the name source may hold a reference to a local of the
    // finished test, and the cached reset moment belongs to that test's clock.
    void TearDown() override {
        Utils::DateTimeUtil::Reset();
        UserNameReplace::SetNameSource({});
        UiTest::Fixture::TearDown();
    }
};

TEST_F(Texts, TypewriterKeepsTagPairsClosedAtEveryStep) {
    // Tag positions count characters of the pure text, with the end exclusive: the colour pair
    // covers "b" and "c", so it starts at 1 and ends at 3.
    SequencialDispString typer("a<color=red>bc</color>d", false, 0.1f);
    EXPECT_EQ(typer.pureText, U"abcd");
    ASSERT_EQ(typer.richTextTags.size(), 1u);
    EXPECT_EQ(typer.richTextTags[0].startTagPos, 1);
    EXPECT_EQ(typer.richTextTags[0].endTagPos, 3);
    typer.StartDisp();
    Strings seen;
    // The limit of 40 steps keeps the test from hanging if the animation never reports its end.
    for (int i = 0; i < 40 && typer.isSerifAnimation(); ++i) {
        Step();
        const std::string shown = typer.Update();
        // Several frames pass per character, so repeated strings are skipped and only the changes
        // are kept.
        if (!shown.empty() && (seen.empty() || seen.back() != shown)) seen.push_back(shown);
    }
    EXPECT_EQ(seen,
              (Strings{"a", "a<color=red>b</color>", "a<color=red>bc</color>", "a<color=red>bc</color>d"}));
    EXPECT_FALSE(typer.isSerifAnimation());
}

TEST_F(Texts, TypewriterPureTextCases) {
    struct Case {
        const char* text;
        std::u32string pure;
        std::size_t tags;
    };
    // Only complete pairs around some text count as tags. An unclosed tag stays visible as plain
    // text, and an empty pair disappears from both the text and the tag list. The last case counts
    // whole characters, not UTF-8 bytes.
    const Case cases[] = {
        {"a<b>x<i>y</i></b>z", U"axyz", 2},
        {"<c>unclosed", U"<c>unclosed", 0},
        {"e<b></b>f", U"ef", 0},
        {"日本<b>語</b>", U"日本語", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SequencialDispString typer(c.text, false, 0.04f);
        EXPECT_EQ(typer.pureText, c.pure);
        EXPECT_EQ(typer.richTextTags.size(), c.tags);
    }
    // Nested: closing innermost first while both are open.
    SequencialDispString nested("a<b>x<i>y</i></b>z", false, 0.01f);
    nested.StartDisp();
    RunFor(0.2);
    // A single Update after 0.2 s returns the whole text, so it catches up on all the characters
    // due since the start, not one per call.
    EXPECT_EQ(nested.Update(), "a<b>x<i>y</i></b>z");
}

TEST_F(Texts, EmptyTypewriterStopsAtOnce) {
    SequencialDispString typer("", false, 0.04f);
    typer.StartDisp();
    // Checked before any Update: with nothing to type, a caller waiting for the end must not be
    // kept waiting.
    EXPECT_FALSE(typer.isSerifAnimation());
    EXPECT_EQ(typer.Update(), "");
}

TEST_F(Texts, ColourParsing) {
    struct Case {
        const char* name;
        Color got;
        Color want;
    };
    // Both numbers have the same type, so the value decides how it is read: 0xFF0000 fits in six
    // digits and gets alpha 1, while 0xFF000080 is longer and its last byte, 128, is the alpha.
    // Text that cannot be read and a type outside the presets both give opaque black.
    const Case cases[] = {
        {"hex rgb", TextBase::GetColorRGBA(0xFF0000u), {1, 0, 0, 1}},
        {"hex rgba", TextBase::GetColorRGBA(0xFF000080u), {1, 0, 0, 128.0f / 255.0f}},
        {"text", TextBase::GetColorRGBA("#7dc7cbff"), {0x7d / 255.0f, 0xc7 / 255.0f, 0xcb / 255.0f, 1}},
        {"unreadable", TextBase::GetColorRGBA("nonsense"), {0, 0, 0, 1}},
        {"outside the presets",
         TextBase::GetColorRGBA(TextBase::ColorText(static_cast<Config::ColorType>(11))),
         {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.got.r, c.want.r);
        EXPECT_FLOAT_EQ(c.got.g, c.want.g);
        EXPECT_FLOAT_EQ(c.got.b, c.want.b);
        EXPECT_FLOAT_EQ(c.got.a, c.want.a);
    }
}

// The day changes at 05:00:00, and that second already belongs to the new day. At 04:59:59 on the
// 10th the last reset is still that of the 9th.
TEST_F(Texts, ResetMomentIsFiveOClockOnTheServerClock) {
    struct Case {
        DateTime now;
        DateTime reset;
    };
    // In order: each asks with the cache the previous one left.
    const Case cases[] = {
        {{2030, 3, 10, 4, 0, 0}, {2030, 3, 9, 5, 0, 0}},
        {{2030, 3, 10, 4, 59, 59}, {2030, 3, 9, 5, 0, 0}},
        {{2030, 3, 10, 5, 0, 0}, {2030, 3, 10, 5, 0, 0}},
        {{2030, 3, 11, 6, 0, 0}, {2030, 3, 11, 5, 0, 0}},
        // The clock moved back: the cached moment is in the future.
        {{2030, 3, 10, 12, 0, 0}, {2030, 3, 10, 5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString("yyyy-MM-dd HH:mm:ss"));
        // Moves only the game clock; the cached moment stays, so the function itself has to notice
        // that it no longer fits.
        GameDateTime::Reset(c.now);
        EXPECT_EQ(Utils::DateTimeUtil::LastResetDateTime(), c.reset);
    }
}

TEST_F(Texts, TermBoundsAreInclusiveAndUnreadableOnesDoNotLimit) {
    SetWallClock(DateTime(2030, 3, 10, 12, 0, 0));
    GameDateTime::Reset(DateTime(2030, 3, 10, 12, 0, 0));
    struct Case {
        const char* start;
        const char* end;
        bool in;
    };
    // Now is 12:00:00. A term that starts and ends in that very second still holds, while one
    // second off on either side does not. An empty or unreadable bound is treated as no bound, so
    // the other one decides alone.
    const Case cases[] = {
        {"", "", true},
        {"2030-03-10 12:00:00", "2030-03-10 12:00:00", true},
        {"2030-03-10 12:00:01", "", false},
        {"", "2030-03-10 11:59:59", false},
        {"garbage", "2030-03-11 00:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " .. " + c.end);
        EXPECT_EQ(Utils::DateTimeUtil::IsInTerm(c.start, c.end), c.in);
    }
}

TEST_F(Texts, NamePlaceholdersComeFromTheInMemoryRecord) {
    std::string first = "花子";
    // The source is asked at each Replace, so the change of `first` below shows up without setting
    // it again. The full name puts the family name first, with no space between.
    UserNameReplace::SetNameSource([&first] { return UserNameReplace::Names{first, "山田"}; });
    EXPECT_EQ(UserNameReplace::Replace("[:full_name]さん、[:first_name]"), "山田花子さん、花子");
    first = "次郎";
    EXPECT_EQ(UserNameReplace::Replace("[:first_name][:first_name]"), "次郎次郎");
}

TEST_F(Texts, ToastFadesAndRemovesItself) {
    SimpleMessage::RegisterTemplate();
    auto* toast = InstantiateAs<SimpleMessage>(SimpleMessage::TEMPLATE, canvas->GetTransform());
    // The toast destroys itself, after which the raw pointer must not be used; this reference
    // turns false instead.
    ObjectRef<SimpleMessage> ref = toast;
    toast->SetUI("保存しました");
    EXPECT_EQ(toast->textComment->GetText(), "保存しました");
    RunFor(0.45);
    // An ASSERT, because the lines below go through the reference and would fail badly on a toast
    // that is already gone.
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->_isFadeIn);
    // The exponential fade-out has barely begun.
    EXPECT_NEAR(ref->commentArea->GetColor().a, 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(ref->commentArea->GetTransform()->LocalPosition().y, SimpleMessage::MOVE_HEIGHT);
    RunFor(1.3);
    EXPECT_FALSE(ref);
}

// A job that notes its name when run. An immediate one calls back from inside Excute; the other
// keeps the callback in `pending` until the test calls it, standing for work that ends later.
class Job : public Common::Queue::IQueueObject {
public:
    Job(Strings& log, std::string name, bool immediate)
        : _log(log), _name(std::move(name)), _immediate(immediate) {}
    void Excute(Callback callback) override {
        _log.push_back(_name);
        if (_immediate) {
            callback();
        } else {
            pending = std::move(callback);
        }
    }
    Callback pending;

private:
    // Held by reference, so the log has to outlive the job; the tests declare it first.
    Strings& _log;
    std::string _name;
    bool _immediate;
};

TEST(QueueScheduler, RunsJobsInOrderThenTheFinalAction) {
    Strings log;
    Common::Queue::QueueScheduler scheduler;
    // With nothing queued, the final action runs at once, within Run itself.
    scheduler.Run([&log] { log.push_back("final"); });
    EXPECT_EQ(log, (Strings{"final"}));
    log.clear();

    auto late = std::make_shared<Job>(log, "late", false);
    scheduler.AddQueue({std::make_shared<Job>(log, "1", true), late, std::make_shared<Job>(log, "3", true)});
    scheduler.Run();  // keeps the final action
    EXPECT_EQ(log, (Strings{"1", "late"}));
    // The running job is no longer counted; only "3" is still waiting.
    EXPECT_EQ(scheduler.Count(), 1);
    // Finishing the late job resumes the chain inside this call: "3" runs, then the final action
    // kept from the first Run.
    late->pending();
    EXPECT_EQ(log, (Strings{"1", "late", "3", "final"}));
}

TEST(QueueScheduler, NextRunsOneJobPerCall) {
    Strings log;
    Common::Queue::QueueScheduler scheduler;
    scheduler.AddQueue(std::make_shared<Job>(log, "1", true));
    scheduler.AddQueue(std::make_shared<Job>(log, "2", true));
    // Although job "1" calls back immediately, "2" is not started. The final action needs a call
    // of its own after the last job, so two jobs take three calls.
    scheduler.Next([&log] { log.push_back("final"); });
    EXPECT_EQ(log, (Strings{"1"}));
    scheduler.Next();
    scheduler.Next();
    EXPECT_EQ(log, (Strings{"1", "2", "final"}));
}

TEST(QueueScheduler, ACallbackAfterTheSchedulerIsGoneDoesNothing) {
    Strings log;
    auto job = std::make_shared<Job>(log, "1", false);
    {
        // The inner scope destroys the scheduler while job "1" is still open. The test's own
        // pointer keeps the job and its callback alive, and calling it must neither run "2" nor
        // the final action.
        Common::Queue::QueueScheduler scheduler;
        scheduler.AddQueue(job);
        scheduler.AddQueue(std::make_shared<Job>(log, "2", true));
        scheduler.Run([&log] { log.push_back("final"); });
    }
    job->pending();
    EXPECT_EQ(log, (Strings{"1"}));
}

}  // namespace
