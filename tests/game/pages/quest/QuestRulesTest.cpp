/*
 * Checks the quest rules against small master tables: which chapters a type lists, whether a
 * chapter is open, which image bundle it names and when event progress is requested. SetUp writes
 * the tables and sets the game time; a test then moves that time or rewrites the event rows before
 * asking QuestStaticClass again. Listed and Sent flatten results and recorded requests into
 * strings, so that order and content are compared in one step. The marks for fetched progress are
 * static, which is why they are cleared before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoggedInTest.h"
#include "MasterDataFixture.h"
#include "Time/Clock.h"
#include "front/QuestStaticClass.h"
#include "masterdata/records/DTOEventMaster.h"
#include "masterdata/records/DTOEventType.h"
#include "masterdata/records/DTOQuestMainChapter.h"
#include "net/api/GameDateTime.h"

namespace {

using Engine::DateTime;
using QuestType = Zelvin::Game::EnumList::QuestType;
using Zelvin::Game::GameDateTime;

// 2031-03-04 is a Tuesday.
const DateTime TUESDAY_0459(2031, 3, 4, 4, 59, 0);
// One minute after the value above and across the change of quest day: at 04:59 the Monday chapter
// is listed, at 05:00 the Tuesday one.
const DateTime TUESDAY_0500(2031, 3, 4, 5, 0, 0);

// Chapters of every kind: main out of id order, daily by weekday (1: Monday only, 2: Tuesday
// only, 3: every day), a story event 7 with two chapters, a birthday event 9 and an event 11 of
// an unknown type, all running.
class QuestRulesTest : public PagesTest::LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        // The marks outlive a fixture object. Left over from another test, they would make the
        // first fetch of event 7 look already done and its request would not be sent.
        QuestStaticClass::ResetFlags();
        // Stored as 3, 1, 2, so the expected 1, 2, 3 shows an ordering by id and not the order of
        // the rows.
        master.Put<DTO::DTOQuestMainChapter>("quest/main/chapter", {{.id = 3}, {.id = 1}, {.id = 2}});
        master.Put<DTO::DTOQuestMainChapter>("quest/daily/chapter", {{.id = 2, .tuesday = 1},
                                                                     {.id = 1, .monday = 1},
                                                                     {.id = 3,
                                                                      .sunday = 1,
                                                                      .monday = 1,
                                                                      .tuesday = 1,
                                                                      .wednesday = 1,
                                                                      .thursday = 1,
                                                                      .friday = 1,
                                                                      .saturday = 1}});
        master.Put<DTO::DTOQuestMainChapter>("quest/tutorial/chapter", {{.id = 1}});
        master.Put<DTO::DTOQuestMainChapter>("quest/event/chapter/7", {{.id = 2}, {.id = 1}});
        master.Put<DTO::DTOQuestMainChapter>("quest/event/chapter/9", {{.id = 1}});
        // Event 11 does have a chapter. Its absence from the lists therefore comes from its type
        // 5, which has no row in event/type, and not from an empty chapter table.
        master.Put<DTO::DTOQuestMainChapter>("quest/event/chapter/11", {{.id = 1}});
        PutEvents("2031-03-10 00:00:00");
        master.Put<DTO::DTOEventType>("event/type",
                                      {{.id = 1, .name = "Story"}, {.id = 2, .name = "Birthday"}});
        // Game time runs on from this value, so a test that needs an exact instant must also stop
        // the engine clock.
        GameDateTime::Reset(TUESDAY_0500);
    }
    // The clock is released here as well, so a test that leaves early with the clock stopped does
    // not pass it on to the next one.
    void TearDown() override {
        Engine::Clock::Reset();
        LoggedInTest::TearDown();
    }
    // Replaces all three event rows while changing only the end of event 7. Completion stays at
    // 2031-03-20, later than the ends used here, so a test can tell the effect of the end from
    // that of the completion.
    void PutEvents(const std::string& storyEndAt) {
        master.Put<DTO::DTOEventMaster>("event/master", {{.id = 7,
                                                          .typeId = 1,
                                                          .startAt = "2031-03-01 00:00:00",
                                                          .endAt = storyEndAt,
                                                          .completionAt = "2031-03-20 00:00:00"},
                                                         {.id = 9,
                                                          .typeId = 2,
                                                          .startAt = "2031-03-01 00:00:00",
                                                          .endAt = "2031-03-10 00:00:00",
                                                          .completionAt = "2031-03-20 00:00:00"},
                                                         {.id = 11,
                                                          .typeId = 5,
                                                          .startAt = "2031-03-01 00:00:00",
                                                          .endAt = "2031-03-10 00:00:00",
                                                          .completionAt = "2031-03-20 00:00:00"}});
    }
    // "type:event:chapter" of each listed chapter, in order.
    static std::vector<std::string> Listed(QuestType type) {
        // The first number is the type the quest itself carries, not the one asked for: a list
        // requested as EVENT can hold "7:9:1", type 7, event 9, chapter 1.
        std::vector<std::string> out;
        for (const auto& quest : QuestStaticClass::GetQuestList(type))
            out.push_back(std::to_string(static_cast<int>(quest.questType)) + ":" +
                          std::to_string(quest.eventId) + ":" + std::to_string(quest.chapterId));
        return out;
    }
    // The endpoints sent since the test began, in order.
    std::vector<std::string> Sent() const {
        // The handler records other things too, so only entries starting with "pre quest/" are
        // kept. Dropping four characters turns "pre quest/eventstory/progress" into
        // "quest/eventstory/progress".
        std::vector<std::string> out;
        for (const auto& event : handler.events)
            if (event.rfind("pre quest/", 0) == 0) out.push_back(event.substr(4));
        return out;
    }

    TestSupport::MasterDataFixture master;
};

// Asking for EVENT or BIRTHDAY_EVENT gives the same merged list, in which event 7 keeps type 4 and
// event 9 type 7. Event 7's chapters are stored as 2, 1 and must come out as 1, 2.
TEST_F(QuestRulesTest, ChaptersOfEachTypeInDisplayOrder) {
    struct Case {
        QuestType type;
        DateTime now;
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases = {
        {QuestType::MAIN, TUESDAY_0500, {"1:0:1", "1:0:2", "1:0:3"}},
        // Before 05:00 the quest day is still Monday.
        {QuestType::DAILY, TUESDAY_0459, {"2:0:1", "2:0:3"}},
        {QuestType::DAILY, TUESDAY_0500, {"2:0:2", "2:0:3"}},
        {QuestType::TUTORIAL, TUESDAY_0500, {"3:0:1"}},
        // Event by event: the story event's chapters, then the birthday's; an unknown type gives none.
        {QuestType::EVENT, TUESDAY_0500, {"4:7:1", "4:7:2", "7:9:1"}},
        {QuestType::BIRTHDAY_EVENT, TUESDAY_0500, {"4:7:1", "4:7:2", "7:9:1"}},
        {QuestType::NONE, TUESDAY_0500, {}},
        {QuestType::REHEARSAL_MAIN, TUESDAY_0500, {}},
    };
    for (const auto& c : cases) {
        GameDateTime::Reset(c.now);
        EXPECT_EQ(Listed(c.type), c.listed) << "type " << static_cast<int>(c.type) << " at " << c.now.Hour();
    }
}

// The weekday column of the quest day decides. At Tuesday 04:59 that is Monday, so chapter 1 is
// open and 2 closed; at 05:00 they swap, while chapter 3 has every weekday set.
TEST_F(QuestRulesTest, DailyChapterOpensOnItsQuestDay) {
    struct Case {
        DateTime now;
        int chapterId;
        bool open;
    };
    const std::vector<Case> cases = {
        {TUESDAY_0459, 1, true},
        {TUESDAY_0459, 2, false},
        {TUESDAY_0500, 1, false},
        {TUESDAY_0500, 2, true},
        {TUESDAY_0500, 3, true},
        // No row reads as all zeros: closed.
        {TUESDAY_0500, 99, false},
    };
    for (const auto& c : cases) {
        GameDateTime::Reset(c.now);
        EXPECT_EQ(QuestStaticClass::IsQuestOpne(QuestType::DAILY, c.chapterId, 0), c.open)
            << "chapter " << c.chapterId << " at " << c.now.Hour() << ":" << c.now.Minute();
    }
    // Chapter 99 has no row in the tables, so these types are open without a lookup deciding it.
    // The value 42 lies outside the named types and is treated the same way.
    for (QuestType always : {QuestType::MAIN, QuestType::TUTORIAL, QuestType::NONE,
                             QuestType::REHEARSAL_EVENT, static_cast<QuestType>(42)})
        EXPECT_TRUE(QuestStaticClass::IsQuestOpne(always, 99, 0)) << static_cast<int>(always);
}

TEST_F(QuestRulesTest, EventChaptersLeaveTheListAtTheirEndButCloseOnlyAfterIt) {
    // The story event ends exactly now: not listed (a later end is required), still open. The
    // clock stands still so "now" is one tick.
    PutEvents("2031-03-04 05:00:00");
    // Stopped before the game time is set, so no tick passes between Reset and the checks. With a
    // running clock the check could fall just after the end and find the chapter closed.
    Engine::Clock::SetNow(DateTime(2031, 1, 1));
    GameDateTime::Reset(TUESDAY_0500);
    EXPECT_EQ(Listed(QuestType::EVENT), (std::vector<std::string>{"7:9:1"}));
    EXPECT_TRUE(QuestStaticClass::IsQuestOpne(QuestType::EVENT, 1, 7));
    Engine::Clock::Reset();
    // Past its end but before its completion: gone from the list and closed.
    GameDateTime::Reset(DateTime(2031, 3, 4, 5, 0, 1));
    EXPECT_EQ(Listed(QuestType::EVENT), (std::vector<std::string>{"7:9:1"}));
    EXPECT_FALSE(QuestStaticClass::IsQuestOpne(QuestType::EVENT, 1, 7));
    // Event 9 runs until 2031-03-10, so the end of event 7 leaves it open.
    EXPECT_TRUE(QuestStaticClass::IsQuestOpne(QuestType::BIRTHDAY_EVENT, 1, 9));
    // Event 0 never counts as ended.
    EXPECT_TRUE(QuestStaticClass::IsQuestOpne(QuestType::EVENT, 1, 0));
}

// The event folder joins the kind of the event and its id: event 7 of type 1 gives "story7", event
// 9 of type 2 gives "birthday9". The file name then ends in event and chapter, as in
// practice_chapter_7_2.
TEST_F(QuestRulesTest, ImageBundleNames) {
    auto quest = [](QuestType type, int chapterId, int eventId) {
        Logic::Quest q;
        q.questType = type;
        q.chapterId = chapterId;
        q.eventId = eventId;
        return q;
    };
    struct Case {
        Logic::Quest quest;
        std::string chapter;
        std::string background;
    };
    const std::string gate = "initial/textures/background/bg_school_gate";
    const std::vector<Case> cases = {
        {quest(QuestType::MAIN, 2, 0), "partial/textures/chapter/main/2", gate},
        {quest(QuestType::DAILY, 3, 0), "partial/textures/chapter/daily/3", gate},
        {quest(QuestType::TUTORIAL, 1, 0), "partial/textures/chapter/tutorial/1", gate},
        {quest(QuestType::EVENT, 2, 7), "partial/page/event/story7/textures/practice/practice_chapter_7_2",
         "partial/page/event/story7/textures/practice/practice_bg_7_2"},
        // The birthday banner comes from the event folder, its background is the school gate.
        {quest(QuestType::BIRTHDAY_EVENT, 1, 9),
         "partial/page/event/birthday9/textures/practice/practice_chapter_9_1", gate},
        {quest(QuestType::NONE, 1, 0), "", gate},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuestStaticClass::GetChapterImageName(c.quest), c.chapter);
        EXPECT_EQ(QuestStaticClass::GetBackgroundImageName(c.quest), c.background);
    }
    EXPECT_EQ(QuestStaticClass::GetEventPathName(7), "story7");
    EXPECT_EQ(QuestStaticClass::GetEventPathName(9), "birthday9");
    // An unknown event or event type has no folder.
    EXPECT_EQ(QuestStaticClass::GetEventPathName(8), "");
    // Event 8 has no row at all, while event 11 has one whose type is unknown; both end in an
    // empty name.
    EXPECT_EQ(QuestStaticClass::GetEventPathName(11), "");
    // Without a folder the whole texture path is empty, not a path with a gap in it.
    EXPECT_EQ(QuestStaticClass::GetEventTexturePath(quest(QuestType::EVENT, 1, 8)), "");
}

TEST_F(QuestRulesTest, EventProgressIsFetchedOncePerReset) {
    // Returns whether the callback ran before GetQuestHistory came back: true means nothing had to
    // be fetched, false that an answer was awaited. The callback must have run by the end either
    // way, and Settle lets it do so while the captured flag is still alive.
    auto history = [&](QuestType type, int eventId) {
        Logic::Quest quest;
        quest.questType = type;
        quest.chapterId = 1;
        quest.eventId = eventId;
        bool called = false;
        QuestStaticClass::GetQuestHistory(quest, [&] { called = true; });
        const bool before = called;
        EXPECT_TRUE(Settle());
        EXPECT_TRUE(called) << static_cast<int>(type) << " event " << eventId;
        return before;
    };
    // Types without an event call back before they return and send nothing.
    for (QuestType type : {QuestType::MAIN, QuestType::DAILY, QuestType::TUTORIAL})
        EXPECT_TRUE(history(type, 0));
    EXPECT_TRUE(Sent().empty());

    EXPECT_FALSE(history(QuestType::EVENT, 7));
    EXPECT_TRUE(QuestStaticClass::IsGotEventQuestProgress(7));
    // Fetched: skipped at once; the two event kinds share the record.
    EXPECT_TRUE(history(QuestType::EVENT, 7));
    EXPECT_TRUE(history(QuestType::BIRTHDAY_EVENT, 7));
    // The record is kept per event, so having event 7 does not spare the request for event 9.
    EXPECT_FALSE(history(QuestType::BIRTHDAY_EVENT, 9));
    // Four event calls have led to two requests, one for each event.
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"quest/eventstory/progress", "quest/eventbirthday/progress"}));

    QuestStaticClass::ResetFlags();
    EXPECT_FALSE(QuestStaticClass::IsGotEventQuestProgress(7));
    EXPECT_FALSE(history(QuestType::EVENT, 7));
    // Sent still holds the two earlier requests; the third is event 7 asked for again after the
    // reset.
    EXPECT_EQ(Sent().size(), 3u);
}

}  // namespace
