/*
 * Opens the story list page with different parameters and checks its chapter strip, its story rows
 * and the page change or popup that a tap leads to. The helpers scroll a list until the wanted
 * entry has a view, because the scrollers build views only for entries near the visible part. The
 * strip's selected chapter is static and outlives a page, so the fixture resets it before each
 * test. Main story tests work on six chapters, while campaign tests set the clock, and where
 * needed the server's progress, before opening the page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scroller/Scroller.h"
#include "StoryPagesTest.h"
#include "UI/Text.h"
#include "pages/story/ChapterList.h"
#include "pages/story/ChapterListItem.h"
#include "pages/story/StoryListScene.h"
#include "scene/params/StoryParam.h"
#include "ui/ButtonBase.h"
#include "ui/story/StoryListItem.h"

namespace {

using Page::StoryList::ChapterList;
using Page::StoryList::ChapterListItem;
using Page::StoryList::StoryListScene;
using ListParam = SceneChangeParam::StoryListParam;
using StoryParam = SceneChangeParam::StoryParam;
using Row = Components::StoryListItem::StoryListItem;

// The second value is a chapter id for the main story but an event id for a campaign.
std::shared_ptr<ListParam> ListOf(ListParam::StoryListTypes type, int chapter) {
    auto param = std::make_shared<ListParam>();
    param->storyListType = type;
    param->initialChapterId = chapter;
    return param;
}

class StoryListTest : public StoryPagesTest::StoryPagesTest {
protected:
    void SetUp() override {
        StoryPagesTest::SetUp();
        // The selection is shared by all pages of the process; without the reset a chapter chosen
        // in one test would carry over into the next.
        ChapterList::_selectedChapterListItemId = 0;
    }

    // Without an argument the page opens with no parameter at all. Returns null if the page did
    // not open; a page that fails to settle is recorded as a failure but still returned, so
    // callers can go on checking.
    StoryListScene* OpenList(std::shared_ptr<ListParam> param = nullptr) {
        auto* page = Open<StoryListScene>("story_list", std::move(param));
        if (!page) return nullptr;
        EXPECT_TRUE(Settle());
        Step(2);
        return page;
    }
    // Walks the data indices in order and scrolls only where an entry has no view yet. A view of
    // another type gives a null entry, which keeps positions in the result equal to data indices.
    // The list ends at its start position.
    static std::vector<Row*> Rows(StoryListScene& page) {
        std::vector<Row*> rows;
        auto* list = page._storyListScroller.Get();
        for (int i = 0; list && i < list->NumberOfCells(); ++i) {
            if (!list->GetCellViewAtDataIndex(i))
                list->SetScrollPosition(
                    list->GetScrollPositionForDataIndex(i, Platform::Scroller::CellViewPosition::Before));
            rows.push_back(dynamic_cast<Row*>(list->GetCellViewAtDataIndex(i)));
        }
        list->SetScrollPosition(0.0f);
        return rows;
    }
    // Puts a row into one string so that a table can hold it: number, title, then the NEW and LOCK
    // marks in that order. A hidden number becomes "-", and an open new row reads like "第2章" style
    // text followed by " NEW".
    static std::string Describe(Row& row) {
        auto& content = *row._commonStoryContent;
        std::string text =
            content._numberText->GetGameObject()->ActiveSelf() ? content._numberText->GetText() : "-";
        text += " " + content._titleText->GetText();
        if (row._newIcon->ActiveSelf()) text += " NEW";
        if (row._lockedView->ActiveSelf()) text += " LOCK";
        return text;
    }
    static std::vector<std::string> Shown(StoryListScene& page) {
        std::vector<std::string> out;
        // A null row is written as "none" instead of being skipped, so a wrong cell shows up at
        // its own place in the comparison.
        for (auto* row : Rows(page))
            out.push_back(row ? Describe(*row) : "none");
        return out;
    }
    // The index is the place in the strip, not the chapter id: in the main story 0 is chapter 5
    // and 4 is chapter 1. The step after scrolling comes before the view is fetched, so the result
    // is the view in use afterwards.
    ChapterListItem* ChapterCell(StoryListScene& page, int index) {
        auto* list = page._chapterList->_scroller.Get();
        if (!list->GetCellViewAtDataIndex(index))
            list->SetScrollPosition(
                list->GetScrollPositionForDataIndex(index, Platform::Scroller::CellViewPosition::Before));
        Step();
        return dynamic_cast<ChapterListItem*>(list->GetCellViewAtDataIndex(index));
    }
    // Returns false for an index past the end or a row of another type, so callers assert on the
    // result to know that a tap took place.
    bool TapRow(StoryListScene& page, int index) {
        auto rows = Rows(page);
        if (index >= static_cast<int>(rows.size()) || !rows[index]) return false;
        auto* list = page._storyListScroller.Get();
        list->SetScrollPosition(
            list->GetScrollPositionForDataIndex(index, Platform::Scroller::CellViewPosition::Before));
        Step();
        // The view is fetched again after the scroll, because the one collected earlier may by now
        // serve another row.
        return TapObject(list->GetCellViewAtDataIndex(index)->GetGameObject());
    }
};

TEST_F(StoryListTest, ChaptersAreNewestFirstWithTheTutorialLast) {
    auto* page = OpenList();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isLoadingFinish());
    const auto& chapters = page->Chapters();
    ASSERT_EQ(chapters.size(), 6u);
    // Each entry holds the id, the short label for the strip, the full title and the lock. The
    // tutorial has id 9999 but is labelled chapter 0, and it comes last although its id is the
    // highest.
    const std::vector<std::tuple<int, std::string, std::string, bool>> expected{
        {5, "第5章", "第5章 約束の冬", true},    {4, "第4章", "第4章 月影の舞踏会", true},
        {3, "第3章", "第3章 星降る夜に", true},  {2, "第2章", "第2章 夏のステージ", false},
        {1, "第1章", "第1章 出会いの春", false}, {9999, "第0章", "第0章 チュートリアル", false},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chapters[i].id, std::get<0>(expected[i]));
        EXPECT_EQ(chapters[i].titleForListItem, std::get<1>(expected[i]));
        EXPECT_EQ(chapters[i].title, std::get<2>(expected[i]));
        EXPECT_EQ(chapters[i].isLocked, std::get<3>(expected[i]));
    }
    // The newest open chapter shows.
    EXPECT_EQ(page->_currentChapterId, 2);
    EXPECT_EQ(page->_chapterTitleText->GetText(), "第2章 夏のステージ");
    auto* locked = ChapterCell(*page, 0);
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->_lockedView->ActiveSelf());
    // A locked entry plays no press animation, though it still takes taps.
    EXPECT_EQ(locked->_buttonBase->animationParam, ButtonBase::animationList::none);
    EXPECT_EQ(locked->_labelText->GetText(), "第5章");
    Shot("story_list_main");
}

TEST_F(StoryListTest, TheFirstChapterShownFollowsTheParameter) {
    struct Case {
        const char* name;
        std::shared_ptr<ListParam> param;
        int shown;
    };
    // Ids 7 and 0 match no entry and fall back to chapter 2, just as with no parameter. Chapter 3
    // is shown although locked: the lock matters for the fallback and for taps, not for a chapter
    // asked for by id.
    const Case cases[] = {
        {"no parameter", nullptr, 2},
        {"a chapter not listed", ListOf(ListParam::StoryListTypes::MAIN_STORY, 7), 2},
        {"chapter 0 (after a tutorial story)", ListOf(ListParam::StoryListTypes::MAIN_STORY, 0), 2},
        {"an open chapter", ListOf(ListParam::StoryListTypes::MAIN_STORY, 1), 1},
        {"a locked chapter asked for", ListOf(ListParam::StoryListTypes::MAIN_STORY, 3), 3},
        {"the tutorial", ListOf(ListParam::StoryListTypes::MAIN_STORY, 9999), 9999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* page = OpenList(c.param);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->isLoadingFinish());
        EXPECT_EQ(page->_currentChapterId, c.shown);
        // The reset in SetUp runs once for the whole loop, so each opening has to replace the
        // selection left by the case before.
        EXPECT_EQ(ChapterList::_selectedChapterListItemId, c.shown);
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

TEST_F(StoryListTest, AFormWithoutChaptersShowsAnEmptyListAndFinishes) {
    // No screen opens the event form, and a campaign needs its event's row: neither has an
    // entry to show, and the page must still finish loading.
    struct Case {
        const char* name;
        std::shared_ptr<ListParam> param;
    };
    const Case cases[] = {
        {"event form", ListOf(ListParam::StoryListTypes::EVENT_STORY, 1)},
        {"campaign of an unknown event", ListOf(ListParam::StoryListTypes::CAMPAIGN_STORY, 77)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* page = OpenList(c.param);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->isLoadingFinish());
        EXPECT_TRUE(page->Chapters().empty());
        EXPECT_EQ(page->_storyListScroller->NumberOfCells(), 0);
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

TEST_F(StoryListTest, RowsShowNumbersTitlesLocksAndNewMarks) {
    struct Case {
        int chapter;
        std::vector<std::string> rows;
    };
    // Story numbers run on across the main chapters: chapter 1 ends with 3, chapter 2 holds 4 and
    // chapter 3 starts at 5. The tutorial counts from 1 again. Rows of locked chapters are still
    // listed, each with a LOCK mark.
    const Case cases[] = {
        {1, {"第1話 入学式の朝", "第2話 生徒会室へようこそ", "第3話 はじめてのレッスン NEW"}},
        {2, {"第4話 夏の合宿 NEW"}},
        {3, {"第5話 月影寮の夜 LOCK", "第6話 星降る丘で LOCK"}},
        {4, {"第7話 月影の舞踏会 LOCK"}},
        {5, {"第8話 約束の雪 LOCK"}},
        {9999,
         {"第1話 王子が大渋滞！1", "第2話 王子が大渋滞！2", "第3話 王子が大渋滞！3",
          "第4話 王子が大渋滞！4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        auto* page = OpenList(ListOf(ListParam::StoryListTypes::MAIN_STORY, c.chapter));
        ASSERT_TRUE(page);
        EXPECT_EQ(Shown(*page), c.rows);
        if (c.chapter == 9999) Shot("story_list_tutorial");
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

// One row to tap and the story it must open. When opens is false the test stops before the type
// and ids are read, so their values don't matter there.
struct TapCase {
    const char* name;
    int chapter;
    int row;
    bool opens;
    StoryParam::Type type;
    int stageId;
    int chapterId;
};

// One page change per fixture: the navigator takes no second change while one runs.
class StoryListTapTest : public StoryListTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(StoryListTapTest, AnOpenRowOpensItsStoryAndALockedOneNothing) {
    const TapCase& c = GetParam();
    auto* page = OpenList(ListOf(ListParam::StoryListTypes::MAIN_STORY, c.chapter));
    ASSERT_TRUE(page);
    // The tap must land on a locked row too; the row itself then has to ignore it.
    ASSERT_TRUE(TapRow(*page, c.row));
    if (!c.opens) {
        EXPECT_EQ(ChangedTo(), "");
        // No change was started, so there is none to abort.
        return;
    }
    EXPECT_EQ(ChangedTo(), "story");
    auto story = ChangedWith<StoryParam>();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->type, c.type);
    EXPECT_EQ(story->stageId, c.stageId);
    // Stage and story carry the same id, so the table needs only one column for both.
    EXPECT_EQ(story->storyId, c.stageId);
    // For a tutorial row this is 0 and not the 9999 of the list. Handed back to the list as its
    // first chapter, 0 matches no entry and leads to the newest open chapter.
    EXPECT_EQ(story->chapterId, c.chapterId);
    EXPECT_EQ(story->fromScene, StoryParam::FromScene::STORY_LIST);
    // A plain change: no way back to the list but the story's end.
    EXPECT_TRUE(AppliSceneManager::Instance()->SceneParamList.empty());
    AbortChange();
}

// Rows count from 0, so row 1 of chapter 1 is its second story, with stage id 3. The tutorial's
// second row gives 10002.
INSTANTIATE_TEST_SUITE_P(Rows, StoryListTapTest,
                         ::testing::Values(TapCase{"OpenMainRow", 1, 1, true, StoryParam::Type::Main, 3, 1},
                                           TapCase{"NewMainRow", 2, 0, true, StoryParam::Type::Main, 6, 2},
                                           TapCase{"TutorialRow", 9999, 1, true, StoryParam::Type::TUTORIAL,
                                                   10002, 0},
                                           TapCase{"LockedRow", 3, 0, false, StoryParam::Type::Main, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryListTest, ChapterTapsChangeTheListOrExplainTheLock) {
    auto* page = OpenList();
    ASSERT_TRUE(page);
    // Chapter 1 (fifth entry): its rows, and the strip's selection.
    auto* first = ChapterCell(*page, 4);
    ASSERT_TRUE(first);
    ASSERT_TRUE(TapObject(first->GetGameObject()));
    EXPECT_EQ(page->_currentChapterId, 1);
    EXPECT_EQ(ChapterList::_selectedChapterListItemId, 1);
    EXPECT_EQ(page->_chapterTitleText->GetText(), "第1章 出会いの春");
    EXPECT_EQ(Shown(*page).size(), 3u);
    // An open chapter switches the list without a popup, so the one found later can only come from
    // the locked chapter.
    EXPECT_TRUE(PopupTitles().empty());
    // The locked chapter 3 keeps the list and explains how it opens.
    auto* locked = ChapterCell(*page, 2);
    ASSERT_TRUE(TapObject(locked->GetGameObject()));
    // Gives the popup time to appear before its title is read.
    Step(30);
    EXPECT_EQ(page->_currentChapterId, 1);
    EXPECT_EQ(ChapterList::_selectedChapterListItemId, 1);
    EXPECT_EQ(PopupTitles(), std::vector<std::string>{"確認"});
    Shot("story_list_locked_popup");
}

TEST_F(StoryListTest, PreviousAndNextStepTheStripByOneChapter) {
    auto* page = OpenList();
    ASSERT_TRUE(page);
    auto* strip = page->_chapterList.Get();
    auto* list = strip->_scroller.Get();
    ASSERT_LT(list->EndDataIndex(), 3) << "the strip must not show every chapter at once";
    const float cell = strip->_cellViewSize;
    // Waits until the strip stops moving, for at most 120 steps, and returns false if it is still
    // moving then. Indices and positions are read only after this, since they change during the
    // movement.
    const auto settle = [&] { return StepUntil([&] { return !list->IsTweening(); }, 120); };

    ASSERT_TRUE(TapObject(strip->_nextButton->GetGameObject()));
    ASSERT_TRUE(settle());
    EXPECT_EQ(list->StartDataIndex(), 1);
    // The strip stops a tenth of a cell past the start of entry 1, so with a cell size of 200 it
    // would be 20 further on. Entry 1 still counts as the first one showing.
    EXPECT_NEAR(
        list->ScrollPosition(),
        list->GetScrollPositionForDataIndex(1, Platform::Scroller::CellViewPosition::Before) + 0.1f * cell,
        1.0f);
    // Step on until the last entry shows: next then keeps the strip where it is.
    const int last = static_cast<int>(page->Chapters().size()) - 1;
    // The first tap already brought entry 1 to the front, so counting goes on from 2. With six
    // chapters the last index is 5, and the assertion on it ends the loop if the strip stops
    // advancing.
    for (int start = 2; list->EndDataIndex() < last; ++start) {
        ASSERT_LE(start, last) << "next never reached the last entry";
        ASSERT_TRUE(TapObject(strip->_nextButton->GetGameObject()));
        ASSERT_TRUE(settle());
        EXPECT_EQ(list->StartDataIndex(), start);
    }
    const float atEnd = list->ScrollPosition();
    // One more tap with the last entry already showing must not move the strip or wrap it round.
    ASSERT_TRUE(TapObject(strip->_nextButton->GetGameObject()));
    ASSERT_TRUE(settle());
    EXPECT_NEAR(list->ScrollPosition(), atEnd, 1.0f);

    // Previous steps back one entry at a time.
    for (int start = list->StartDataIndex() - 1; start >= 0; --start) {
        ASSERT_TRUE(TapObject(strip->_prevButton->GetGameObject()));
        ASSERT_TRUE(settle());
        EXPECT_EQ(list->StartDataIndex(), start);
    }
    ASSERT_TRUE(TapObject(strip->_prevButton->GetGameObject()));
    ASSERT_TRUE(settle());
    // Entry 0 goes flush to the start.
    EXPECT_NEAR(list->ScrollPosition(), 0.0f, 1.0f);
}

TEST_F(StoryListTest, ACampaignListsItsEpisodesByTheServersProgress) {
    SetTime("2027-04-05 12:00:00");
    // Done before the page opens, since the page asks the server for the progress while loading.
    // Episodes 2001 and 2003 have an entry and the middle one has none. The rows follow from that:
    // the first and third are open, the second is locked.
    api.EditGameState(playerId, [](Tools::DevGameState& game) {
        game.eventStories[2] = QuestTest::Json::array(
            {{{"id", 1}, {"masterId", 2001}, {"viewedAt", "2027-04-02 10:00:00"}, {"updatedAt", ""}},
             {{"id", 2}, {"masterId", 2003}, {"viewedAt", ""}, {"updatedAt", ""}}});
    });
    const auto before = LocalData::User->Event;
    auto* page = OpenList(ListOf(ListParam::StoryListTypes::CAMPAIGN_STORY, 2));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isLoadingFinish());
    // One opening must cost exactly one progress request.
    EXPECT_EQ(Count("memory/story/eventProgress"), 1);
    const auto calls = api.Calls();
    for (const auto& call : calls) {
        if (call.endpoint == "memory/story/eventProgress") {
            // A missing eventId reads as 0, so a request without the field fails here as well.
            EXPECT_EQ(nlohmann::json::parse(call.post).value("eventId", 0), 2);
        }
    }
    // The progress is the list's own: the player's record is left as it was.
    EXPECT_EQ(LocalData::User->Event, before);
    ASSERT_EQ(page->Chapters().size(), 1u);
    EXPECT_EQ(page->Chapters()[0].title, "蒼真の誕生日");
    // A campaign has a single chapter, named after its event, and no short label for the strip.
    EXPECT_EQ(page->Chapters()[0].titleForListItem, "");
    EXPECT_FALSE(page->Chapters()[0].isLocked);
    EXPECT_EQ(Shown(*page), (std::vector<std::string>{"第1話 誕生日の朝", "第2話 ふたりのケーキ LOCK",
                                                      "第3話 ろうそくの願い"}));
    Shot("story_list_campaign");

    // Drops the transition recorded so far, so that the checks below see only what the taps cause.
    Zelvin::Game::SceneManager::Instance()->prefabSceneController()->latestTransitionParam.reset();
    // The locked row comes first because it starts no change; the navigator is then still free for
    // the open one.
    ASSERT_TRUE(TapRow(*page, 1));
    EXPECT_EQ(ChangedTo(), "");
    ASSERT_TRUE(TapRow(*page, 2));
    EXPECT_EQ(ChangedTo(), "story");
    auto story = ChangedWith<StoryParam>();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->type, StoryParam::Type::EVENT);
    // The third row gives the third episode's own id, not its position, and the event id travels
    // beside it.
    EXPECT_EQ(story->storyId, 2003);
    EXPECT_EQ(story->eventId, 2);
    // A campaign story names another origin than a main story opened from this same page, which
    // gives STORY_LIST.
    EXPECT_EQ(story->fromScene, StoryParam::FromScene::MEMORY_EVENT_STORY);
    // Episode 2003 has an entry but an empty viewedAt, so it is open yet counts as unread.
    EXPECT_FALSE(story->alreadyRead);
    AbortChange();
}

TEST_F(StoryListTest, ACampaignNotStartedIsLockedAndItsChapterIgnoresTaps) {
    // The clock exactly at the event's start: not after it, so still locked.
    SetTime("2027-04-02 00:00:00");
    auto* page = OpenList(ListOf(ListParam::StoryListTypes::CAMPAIGN_STORY, 2));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->Chapters().size(), 1u);
    // The chapter is listed even before the start, only locked.
    EXPECT_TRUE(page->Chapters()[0].isLocked);
    auto* cell = ChapterCell(*page, 0);
    ASSERT_TRUE(TapObject(cell->GetGameObject()));
    Step(30);
    // A locked main chapter explains itself in a popup, a campaign's does not. The wait is as long
    // as in the popup test, so a popup would have had the same time to appear.
    EXPECT_TRUE(PopupTitles().empty());
}

}  // namespace
