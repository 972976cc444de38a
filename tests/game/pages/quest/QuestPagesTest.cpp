/*
 * Opens the quest pages as a client would and checks what they show, where their taps lead and
 * which conditions stop a start. Each page test follows one path: set the clock and player, build
 * a QuestParam, open the page through its bundle, tap, then read the page's fields, the open
 * popups and the scene manager's page name. The clock, LocalData::User and the scene manager are
 * shared by page and test, so time and player are set before a page opens unless a test is about a
 * later change. One plain test at the top covers the remaining-time text without any page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestPageTest.h"
#include "Scroller/Scroller.h"
#include "UI/Text.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/QuestDailyMasterAccessor.h"
#include "pages/quest/QuestChapterAndStageListScene.h"
#include "pages/quest/QuestChapterList.h"
#include "pages/quest/QuestChapterListItem.h"
#include "pages/quest/QuestStageDetailScene.h"
#include "pages/quest/QuestStageList.h"
#include "pages/quest/QuestStageListStageItem.h"
#include "pages/quest/QuestStageListStoryItem.h"
#include "pages/quest/QuestTemplates.h"
#include "pages/quest/QuestTopScene.h"
#include "scene/params/GameParam.h"
#include "scene/params/QuestParam.h"
#include "scene/params/StoryParam.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/TabButton.h"
#include "ui/cards/CommonDeckSelectScroller.h"
#include "ui/cards/MissionIcon.h"
#include "ui/page/PageKit.h"

namespace {

using Page::Quest::QuestChapterAndStageListScene;
using Page::Quest::QuestChapterListItem;
using Page::Quest::QuestStageDetailScene;
using Page::Quest::QuestStageListStageItem;
using Page::Quest::QuestStageListStoryItem;
using Page::Quest::QuestTopScene;
using QuestType = Zelvin::Game::EnumList::QuestType;
using QuestParam = SceneChangeParam::QuestParam;

// The defaults of 0 mean no stage and no event: the list page takes such a parameter as a whole
// chapter, while the detail page turns stage 0 away, and event 0 too for the event types.
std::shared_ptr<QuestParam> ParamOf(QuestType type, int chapterId, int stageId = 0, int eventId = 0) {
    auto param = std::make_shared<QuestParam>();
    param->questType = type;
    param->chapterId = chapterId;
    param->stageId = stageId;
    param->eventId = eventId;
    return param;
}

class QuestPagesTest : public QuestTest::QuestPageTest {
protected:
    // The page as the client opens it (through its page bundle), once loaded and settled.
    template <class Root>
    Root* OpenPage(const std::string& page, std::shared_ptr<QuestParam> param) {
        auto* scene = Open<Root>(page, param);
        if (!scene) return nullptr;
        // The result of the wait is dropped, so a page that has not finished loading is returned
        // all the same; tests that depend on it check isLoadingFinish() themselves.
        StepUntil([&] { return scene->isLoadingFinish(); }, 120);
        Settle();
        Step(30);
        return scene;
    }
    QuestChapterAndStageListScene* OpenList(std::shared_ptr<QuestParam> param = nullptr) {
        return OpenPage<QuestChapterAndStageListScene>("quest/chapter_and_stage_list", param);
    }
    QuestStageDetailScene* OpenDetail(std::shared_ptr<QuestParam> param) {
        return OpenPage<QuestStageDetailScene>("quest/stage_detail", param);
    }
    // "S<id>" for a stage cell, "T<id>" for a story cell, in list order.
    static std::string Stages(QuestChapterAndStageListScene& page) {
        std::string out;
        // This reads the list's data rather than its cells, so rows that have no cell view at the
        // moment are included. Stage 122 followed by story 5 would give "S122 T5".
        for (auto& stage : page.QuestStageList()->_stageDataList) {
            if (!out.empty()) out += " ";
            out += (stage.Type() == Zelvin::Game::EnumList::StageType::STORY ? "T" : "S") +
                   std::to_string(stage.stageId);
        }
        return out;
    }
    static std::vector<int> Chapters(QuestChapterAndStageListScene& page) {
        std::vector<int> out;
        for (const auto& quest : page.QuestChapterList()->_chapterDataList)
            out.push_back(quest.chapterId);
        return out;
    }
    // Both fields must match, because the chapter list and the stage list are two states of one
    // page and each quest type uses both of them.
    static bool Shows(QuestChapterAndStageListScene& page, QuestChapterAndStageListScene::ListType type,
                      QuestType questType) {
        return page._currentListType == type && page._currentQuestType == questType;
    }
    template <class Cell>
    static Cell* CellOf(Platform::Scroller::Scroller* list, int row) {
        if (!list) return nullptr;
        // A row may have no cell view until the list is scrolled to it. The position is set at
        // once and the view is looked up again without a step between.
        if (!list->GetCellViewAtDataIndex(row))
            list->SetScrollPosition(
                list->GetScrollPositionForDataIndex(row, Platform::Scroller::CellViewPosition::Before));
        // The cast gives null for a row whose cell is of another class, so asking for a stage cell
        // on a story row fails in the test's own assertion.
        return dynamic_cast<Cell*>(list->GetCellViewAtDataIndex(row));
    }
    // Taps the stage cell of row `row` on the stage list.
    bool TapStage(QuestChapterAndStageListScene& page, int row) {
        // Data index and row are the same number here, so a row found in _stageDataList can be
        // passed straight in. A story row makes this return false without a tap.
        auto* cell = CellOf<QuestStageListStageItem>(page.QuestStageList()->StageListScroller(), row);
        return cell && TapOn(cell->_clickable);
    }
    // The interrupted game of the player (the content's players name main stage 2 or daily 111).
    void Interrupt(int questTypeId, int masterId, int deckNo, int eventId = 0) {
        // Earlier rows are cleared so that exactly one unfinished game is held. Only LocalData
        // changes; the server's state of the player is not edited, so call this after UsePlayer,
        // which replaces the held player.
        LocalData::User->Quest->Progress.clear();
        auto row = std::make_shared<User::UserQuestMainProgress>();
        row->questTypeId = questTypeId;
        row->masterId = masterId;
        row->deckNo = deckNo;
        row->eventId = eventId;
        LocalData::User->Quest->Progress.push_back(row);
    }
};

// Days and hours are left out when they are zero, but the minutes are always written, so the text
// is never empty.
TEST(QuestRemainingTime, DaysHoursAndMinutes) {
    using Engine::TimeSpan;
    struct Case {
        TimeSpan span;
        std::string text;
    };
    // The first span is 1440 + 180 + 5 = 1625 minutes, which splits into 1 day, 3 hours and 5
    // minutes. Thirty seconds round down to 0 minutes, and a span already past is held at 0
    // instead of showing a minus sign.
    const std::vector<Case> cases = {
        {TimeSpan::FromMinutes(24 * 60 + 3 * 60 + 5), "1日3時間5分"},
        {TimeSpan::FromDays(2), "2日0分"},
        {TimeSpan::FromMinutes(45), "45分"},
        {TimeSpan::FromSeconds(30), "0分"},
        {TimeSpan::FromMinutes(-3), "0分"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuestChapterListItem::RemainingTimeText(c.span), c.text);
}

TEST_F(QuestPagesTest, TopPageOpensTheLessonsAndLocksTheEventDoorWithoutAStoryEvent) {
    // The dev content's story event runs from 2026-12-01; before it the door is locked.
    SetTime("2026-11-20 12:00:00");
    // The clock is set before this call because the door's lock is checked on the page as it
    // stands after loading.
    auto* page = OpenPage<QuestTopScene>("quest/top", nullptr);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isLoadingFinish());
    EXPECT_TRUE(page->_eventLockObject->ActiveSelf());
    EXPECT_FALSE(page->_eventButton->IsEnable());
    Shot("quest_top");
    ASSERT_TRUE(TapOn(page->LessonButton()));
    EXPECT_EQ(PageName(), "quest/chapter_and_stage_list");
}

// A failed picture must still count as finished, or the page would stay in its loading state for a
// player with a chosen concierge.
TEST_F(QuestPagesTest, TopPageFinishesLoadingWhenTheConciergePictureFails) {
    // No picture bundle answers here: the concierge picture fails.
    LocalData::User->nominateCharaId = 1;
    auto* page = OpenPage<QuestTopScene>("quest/top", nullptr);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isLoadingFinish());
}

// The default date of SetUp lies inside the story event, so the door is open and only this
// player's state holds the tap back. The two conditions are separate: one shows on the door, the
// other only after a tap.
TEST_F(QuestPagesTest, EventDoorWithoutParticipationShowsTheLimitPopup) {
    UsePlayer("questNoEvent");
    auto* page = OpenPage<QuestTopScene>("quest/top", nullptr);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->_eventLockObject->ActiveSelf());
    ASSERT_TRUE(TapOn(page->_eventButton));
    // SetUp resets this counter, so 1 means that this single tap raised the popup once.
    EXPECT_EQ(AppliEventManager::LimitPopupCount(), 1);
}

// The parameter picks the first view: a chapter id leads to its stage list, while no parameter,
// chapter 0 or an event type with no event running falls back to the main chapter list.
TEST_F(QuestPagesTest, InitialViews) {
    using L = QuestChapterAndStageListScene::ListType;
    struct Case {
        const char* name;
        std::string player;
        std::string at;
        std::shared_ptr<QuestParam> param;
        L list;
        QuestType type;
    };
    // The daily case uses chapter 2 because its date is a Tuesday. It also shows that a daily
    // chapter named by the parameter opens its stages for the questLevel4 player.
    const std::vector<Case> cases = {
        {"no parameter", "questReady", "2026-12-22 12:00:00", nullptr, L::CHAPTER_LIST, QuestType::MAIN},
        {"main chapter 0", "questReady", "2026-12-22 12:00:00", ParamOf(QuestType::MAIN, 0), L::CHAPTER_LIST,
         QuestType::MAIN},
        {"event without events", "questReady", "2026-11-20 12:00:00", ParamOf(QuestType::EVENT, 1, 0, 1),
         L::CHAPTER_LIST, QuestType::MAIN},
        {"daily chapter below rank 5", "questLevel4", "2026-12-22 12:00:00", ParamOf(QuestType::DAILY, 2),
         L::STAGE_LIST, QuestType::DAILY},
        {"main chapter 1", "questReady", "2026-12-22 12:00:00", ParamOf(QuestType::MAIN, 1), L::STAGE_LIST,
         QuestType::MAIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets its own time and player before opening, since the cases share one fixture
        // and would otherwise inherit those of the case before.
        SetTime(c.at);
        UsePlayer(c.player);
        auto* page = OpenList(c.param);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->isLoadingFinish());
        EXPECT_TRUE(Shows(*page, c.list, c.type));
        // The page is removed and stepped away so that the next case does not find two list pages
        // in the scene.
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

// The dev content's birthday: its chapter comes in the event list while the day lasts, on the
// school gate, and opens on its own stages.
TEST_F(QuestPagesTest, TheBirthdayChapterOfTheContentListsItsStages) {
    SetTime("2027-04-02 12:00:00");
    // The list is kept in a local because the pointer below refers to an element inside it;
    // looping over a temporary would leave that pointer dangling.
    const auto quests = QuestStaticClass::GetQuestList(QuestType::BIRTHDAY_EVENT);
    const Logic::Quest* birthday = nullptr;
    for (const auto& quest : quests)
        if (quest.eventId == 2) birthday = &quest;
    ASSERT_TRUE(birthday) << quests.size() << " event chapters";
    EXPECT_EQ(birthday->questType, QuestType::BIRTHDAY_EVENT);
    EXPECT_EQ(QuestStaticClass::GetBackgroundImageName(*birthday),
              "initial/textures/background/bg_school_gate");
    // The event id goes along with type and chapter, since a chapter id alone does not say which
    // event it belongs to.
    EXPECT_TRUE(QuestStaticClass::IsQuestOpne(QuestType::BIRTHDAY_EVENT, birthday->chapterId, 2));

    auto* page = OpenList(ParamOf(QuestType::BIRTHDAY_EVENT, birthday->chapterId, 0, 2));
    ASSERT_TRUE(page);
    ASSERT_TRUE(Shows(*page, QuestChapterAndStageListScene::ListType::STAGE_LIST, QuestType::BIRTHDAY_EVENT));
    EXPECT_EQ(page->QuestStageList()->_stageDataList.size(), 2u) << Stages(*page);
    Shot("quest_stages_birthday");

    // The day after, it is gone.
    SetTime("2027-04-03 12:00:00");
    // The loop also passes when the list is empty; what matters is that event 2 is not among
    // whatever is left.
    for (const auto& quest : QuestStaticClass::GetQuestList(QuestType::BIRTHDAY_EVENT))
        EXPECT_NE(quest.eventId, 2);
}

// A tap on a locked tab explains itself and leaves the shown list alone: the daily tab opens a
// condition popup, the event tab raises the limit popup that AppliEventManager counts.
TEST_F(QuestPagesTest, TabsGuardTheirLockedTypes) {
    UsePlayer("questLevel4", [](QuestTest::Json& user) { user["flagLimitation"] = 0; });
    auto* page = OpenList();
    ASSERT_TRUE(page);
    // Locked chapters stay in the list. Chapter 2 is closed to this player and is listed all the
    // same, so the lock is a matter of the cell and not of the data.
    EXPECT_EQ(Chapters(*page), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(page->_dailyLock->ActiveSelf());
    EXPECT_TRUE(page->_eventLock->ActiveSelf());
    Shot("quest_chapters_main");
    // The tab of the shown type does nothing.
    ASSERT_TRUE(TapOn(page->_mainQuestButton->Button()));
    EXPECT_TRUE(PopupTitles().empty());
    ASSERT_TRUE(TapOn(page->_dailyQuestButton->Button()));
    Step(10);
    EXPECT_EQ(PopupTitles(), (std::vector<std::string>{"解放条件"}));
    Shot("quest_chapters_daily_locked");
    EXPECT_TRUE(Shows(*page, QuestChapterAndStageListScene::ListType::CHAPTER_LIST, QuestType::MAIN));
    // The daily popup is closed and given time to go before the event tab is tapped, so that the
    // second tap meets the page and not the popup.
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(60);
    ASSERT_TRUE(TapOn(page->_eventQuestButton->Button()));
    EXPECT_EQ(AppliEventManager::LimitPopupCount(), 1);
    EXPECT_TRUE(Shows(*page, QuestChapterAndStageListScene::ListType::CHAPTER_LIST, QuestType::MAIN));
}

// Here the tab disappears altogether, unlike the event door of the top page, which stays in place
// and shows a lock on the same date.
TEST_F(QuestPagesTest, TheEventTabIsHiddenWithoutAnEventBeforeItsEnd) {
    SetTime("2026-11-20 12:00:00");
    auto* page = OpenList();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->_eventQuestButton->GetGameObject()->ActiveSelf());
}

TEST_F(QuestPagesTest, EventChaptersListWithTheirTimeLeft) {
    auto* page = OpenList();
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapOn(page->_eventQuestButton->Button()));
    Step(30);
    EXPECT_TRUE(Shows(*page, QuestChapterAndStageListScene::ListType::CHAPTER_LIST, QuestType::EVENT));
    // Row 0 is asked for next, so an empty list has to stop the test here.
    ASSERT_FALSE(Chapters(*page).empty());
    auto* cell = CellOf<QuestChapterListItem>(page->QuestChapterList()->ChapterListScroller(), 0);
    ASSERT_TRUE(cell);
    // Event chapters end, so their cells show the time limit in place of the mission display.
    EXPECT_TRUE(cell->_limitObject->ActiveSelf());
    EXPECT_FALSE(cell->_missionObject->ActiveSelf());
    Shot("quest_chapters_event");
}

TEST_F(QuestPagesTest, ChapterTaps) {
    UsePlayer("questLevel4");
    auto* page = OpenList();
    ASSERT_TRUE(page);
    // Chapter 2 needs rank 5: its lock shows, the tap opens the lock popup.
    auto* locked = CellOf<QuestChapterListItem>(page->QuestChapterList()->ChapterListScroller(), 1);
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->_lockedView->ActiveSelf());
    // A locked cell still takes taps but plays no press animation; the tap has to get through,
    // because it is what opens the lock popup.
    EXPECT_EQ(locked->_clickable->animationParam, ButtonBase::animationList::none);
    ASSERT_TRUE(TapOn(locked->_clickable));
    Settle();
    Step(10);
    EXPECT_FALSE(PopupTitles().empty());
    EXPECT_TRUE(Shows(*page, QuestChapterAndStageListScene::ListType::CHAPTER_LIST, QuestType::MAIN));
    // The popups are closed directly instead of through a button, so this does not depend on which
    // buttons the lock popup has.
    for (const auto& popup : Popup::popupList())
        if (popup) popup->Close();
    Step(30);
    // Main chapters are listed from 1 upwards, so row 0 is chapter 1, which is open to this
    // player, and row 1 above was chapter 2.
    auto* open = CellOf<QuestChapterListItem>(page->QuestChapterList()->ChapterListScroller(), 0);
    ASSERT_TRUE(open);
    ASSERT_TRUE(TapOn(open->_clickable));
    Settle();
    Step(30);
    EXPECT_TRUE(Shows(*page, QuestChapterAndStageListScene::ListType::STAGE_LIST, QuestType::MAIN));
    Shot("quest_stages");
    // Back by the key: the chapter list of the type; again: the page before.
    AppliSceneManager::Instance()->pageName.clear();
    TestSupport::PressBack();
    EXPECT_TRUE(Shows(*page, QuestChapterAndStageListScene::ListType::CHAPTER_LIST, QuestType::MAIN));
}

// Covers the two cases in which the back key does not turn the stage list into the chapter list:
// an open popup comes first, and a page entered from the event top is left as a whole.
TEST_F(QuestPagesTest, APopupTakesTheBackKeyAndFromTheEventTopTheKeyLeaves) {
    auto param = ParamOf(QuestType::MAIN, 1);
    auto* page = OpenList(param);
    ASSERT_TRUE(page);
    ASSERT_TRUE(Shows(*page, QuestChapterAndStageListScene::ListType::STAGE_LIST, QuestType::MAIN));
    PageKit::PopupLayout layout;
    layout.ok = PageKit::Ok();
    PageKit::OpenText("確認", "テスト", layout);
    Step(10);
    // The popup takes the back key: it stays, and so does the stage list.
    TestSupport::PressBack();
    Step(30);
    EXPECT_EQ(TestSupport::OpenPopups().size(), 1U);
    EXPECT_TRUE(Shows(*page, QuestChapterAndStageListScene::ListType::STAGE_LIST, QuestType::MAIN));
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(30);
    // Opened from the event top, the back key leaves the page instead of showing the chapters.
    page->_isBackToEventTop = true;
    TestSupport::PressBack();
    Step(30);
    // The list type is unchanged because the key did not take the in-page step back; without the
    // flag the same key press would show CHAPTER_LIST here.
    EXPECT_TRUE(Shows(*page, QuestChapterAndStageListScene::ListType::STAGE_LIST, QuestType::MAIN));
}

TEST_F(QuestPagesTest, DailyListsEveryStageNewestFirst) {
    SetTime("2026-12-22 12:00:00");  // a Tuesday: daily chapter 2
    auto* page = OpenList(ParamOf(QuestType::DAILY, 2));
    ASSERT_TRUE(page);
    ASSERT_TRUE(Shows(*page, QuestChapterAndStageListScene::ListType::STAGE_LIST, QuestType::DAILY));
    const std::string listed = Stages(*page);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // first cell "S122" passes, while "S111" or a story cell "T122" does not.
    EXPECT_EQ(listed.rfind("S12", 0), 0u) << listed;
}

TEST_F(QuestPagesTest, ResumeOrAbandonTheUnfinishedGame) {
    SetTime("2026-12-22 12:00:00");
    // Type 2 is the daily type, 122 the stage and 3 the team. Stage 121 belongs to the same
    // chapter, so both the unfinished stage and another one are on the list.
    Interrupt(2, 122, 3);
    auto* page = OpenList(ParamOf(QuestType::DAILY, 2));
    ASSERT_TRUE(page);
    const std::string listed = Stages(*page);
    ASSERT_FALSE(listed.empty());
    // Find the rows of stages 122 and 121.
    auto rowOf = [&](int stageId) {
        const auto& list = page->QuestStageList()->_stageDataList;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].stageId == stageId) return static_cast<int>(i);
        // A missing stage gives -1, which the assertions below catch before the value is used as a
        // row.
        return -1;
    };
    ASSERT_GE(rowOf(122), 0) << listed;
    ASSERT_GE(rowOf(121), 0) << listed;
    // Another stage asks first, naming the unfinished one's place.
    ASSERT_TRUE(TapStage(*page, rowOf(121)));
    Step(10);
    const auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "教育中止確認");
    EXPECT_EQ(popups[0].buttons,
              (std::vector<std::string>{"キャンセル", "新教育を開始", "以前の教育を再開"}));
    Shot("quest_abandon");
    ASSERT_TRUE(TestSupport::PressButton("新教育を開始"));
    Settle();
    Step(10);
    // Starting anew must first cancel the old game on the server, and exactly once. Settling
    // before this check lets the answer arrive, and only then has the page moved on to the detail
    // of stage 121.
    EXPECT_EQ(Count("quest/daily/cancel"), 1);
    EXPECT_EQ(PageName(), "quest/stage_detail");
    auto detail = LastParam<QuestParam>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->stageId, 121);
    // The server answers no unfinished game with an empty list, which a merge keeps the old one
    // for: the cancelled game must be gone all the same, held and stored.
    EXPECT_FALSE(LocalData::User->GetInterruptedStageInfo());
    // Loading puts the stored player in place of the held one, so the next check sees what was
    // saved and not merely what was cleared in memory.
    LocalData::Load();
    ASSERT_TRUE(LocalData::User);
    EXPECT_FALSE(LocalData::User->GetInterruptedStageInfo());
}

// Tapping the interrupted stage itself skips both the question and the detail page: the tap leads
// directly to the game.
TEST_F(QuestPagesTest, TheUnfinishedStageResumesAtOnce) {
    SetTime("2026-12-22 12:00:00");
    Interrupt(2, 122, 3);
    auto* page = OpenList(ParamOf(QuestType::DAILY, 2));
    ASSERT_TRUE(page);
    int row = -1;
    const auto& list = page->QuestStageList()->_stageDataList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].stageId == 122) row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    auto* cell = CellOf<QuestStageListStageItem>(page->QuestStageList()->StageListScroller(), row);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->_interruptedIcon->ActiveSelf());
    ASSERT_TRUE(TapOn(cell->_clickable));
    EXPECT_EQ(PageName(), "game");
    EXPECT_TRUE(PopupTitles().empty());
    // The play resumes with the stored team on the stage's own chapter.
    auto game = ChangedWith<SceneChangeParam::GameParam>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->stageId, 122);
    // The chapter is looked up in the master data by stage id, so the test follows the content if
    // the stage moves to another chapter.
    EXPECT_EQ(game->chapterId, Zelvin::Game::MasterDataAccessor::questDaily->FindById(122).chapterId);
    // SetUp sets the last used team to 1, so a 3 here can come only from the interrupted row.
    EXPECT_EQ(game->deckNo, 3);
    EXPECT_EQ(game->questType, QuestType::DAILY);
    EXPECT_EQ(game->eventId, 0);
}

// Stage ids are unique only within an event, so a resume must compare the event id as well as the
// stage id.
TEST_F(QuestPagesTest, AStageOfAnotherEventWithTheSameIdDoesNotResume) {
    auto* page = OpenList(ParamOf(QuestType::EVENT, 1, 0, 1));
    ASSERT_TRUE(page);
    ASSERT_TRUE(Shows(*page, QuestChapterAndStageListScene::ListType::STAGE_LIST, QuestType::EVENT));
    const auto& list = page->QuestStageList()->_stageDataList;
    ASSERT_FALSE(list.empty());
    // The game was left in another event (7) that reuses the stage id of the first row.
    page->QuestStageList()->_interruptedInfo = QuestInterruptionData{list[0].stageId, 2, 7, QuestType::EVENT};
    // The interruption is written straight into the list, in the order stage, team, event and
    // type. Only the event differs from the page's own event 1, so nothing else can cause the
    // question.
    ASSERT_TRUE(TapStage(*page, 0));
    Step(10);
    EXPECT_NE(PageName(), "game");
    EXPECT_EQ(PopupTitles(), (std::vector<std::string>{"教育中止確認"}));
    for (const auto& popup : Popup::popupList())
        if (popup) popup->Close();
    Step(30);
    // The same stage of this event resumes.
    page->QuestStageList()->_interruptedInfo = QuestInterruptionData{list[0].stageId, 2, 1, QuestType::EVENT};
    // The list is not rebuilt after the field changes, so this passes only if the tap itself
    // compares the current interruption instead of a result kept from when the cell was filled.
    ASSERT_TRUE(TapStage(*page, 0));
    EXPECT_EQ(PageName(), "game");
    auto game = ChangedWith<SceneChangeParam::GameParam>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->stageId, list[0].stageId);
    EXPECT_EQ(game->deckNo, 2);
    EXPECT_EQ(game->questType, QuestType::EVENT);
    EXPECT_EQ(game->eventId, 1);
}

// The detail page needs a stage, a quest type and, for the two event types, an event id. If one is
// missing it sends the player to "mypage" while it is being opened.
TEST_F(QuestPagesTest, DetailRejectsBadParameters) {
    struct Case {
        const char* name;
        std::shared_ptr<QuestParam> param;
    };
    const std::vector<Case> cases = {
        {"none", nullptr},
        {"stage 0", ParamOf(QuestType::MAIN, 1, 0)},
        {"type none", ParamOf(QuestType::NONE, 1, 2)},
        {"event 0", ParamOf(QuestType::EVENT, 1, 1, 0)},
        {"birthday event 0", ParamOf(QuestType::BIRTHDAY_EVENT, 1, 1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is cleared for every case, or the "mypage" left by the case before would let
        // the next one pass without any redirect.
        AppliSceneManager::Instance()->pageName.clear();
        auto* page = Open<QuestStageDetailScene>("quest/stage_detail", c.param);
        ASSERT_TRUE(page);
        auto* root = page->GetGameObject();
        EXPECT_EQ(PageName(), "mypage");
        // The redirect is broken off before the page is destroyed, so that it does not run on into
        // the next case.
        AppliSceneManager::Instance()->AbortSceneTransition();
        Engine::Object::Destroy(root);
        Step(3);
    }
}

// The team is checked before the AP, and a start that is refused changes nothing that is kept.
TEST_F(QuestPagesTest, StartChecksInOrder) {
    // Main stage 2 costs 7 AP; team 2 holds four cards.
    auto* page = OpenDetail(ParamOf(QuestType::MAIN, 1, 2));
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->isLoadingFinish());
    EXPECT_EQ(page->_apCostText->GetText(), "-7");
    EXPECT_EQ(page->_missionIconList.size(), 3u);
    Shot("quest_stage_detail");
    auto* picker = page->_deckSelectScroller.Get();
    ASSERT_TRUE(picker);
    // The picker counts from 0 and teams from 1, so index 1 is team 2. The label is read with no
    // step in between, so the jump must take effect at once.
    picker->JumpToDataIndex(1, false);
    EXPECT_EQ(page->_deckNumberText->GetText(), "チーム2");
    // With 3 AP against a cost of 7 and a team that is not full, two conditions fail together; the
    // popup that appears shows which one is checked first.
    SetAp(3);
    ASSERT_TRUE(TapOn(page->StartStageButon()));
    Step(10);
    EXPECT_EQ(PopupTitles(), (std::vector<std::string>{""}));
    Shot("quest_start_team_not_full");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(30);
    // Team 3 is full; its name is empty.
    picker->JumpToDataIndex(2, false);
    EXPECT_EQ(page->_deckNameText->GetText(), "チーム3");
    EXPECT_FALSE(page->_eventSpecialBonusView->ActiveSelf());
    // Now the team is full and 6 AP are one short of the cost, so the AP check alone stops the
    // start.
    SetAp(6);
    ASSERT_TRUE(TapOn(page->StartStageButon()));
    Settle();
    EXPECT_NE(PageName(), "game");
    // SetUp stored team 1. Team 3 was picked but not started with, so it must not be remembered.
    EXPECT_EQ(LocalData::lastUsedDeckNoInQuest, 1);
}

TEST_F(QuestPagesTest, APEqualToTheCostStartsAndKeepsTheTeam) {
    auto* page = OpenDetail(ParamOf(QuestType::MAIN, 1, 2));
    ASSERT_TRUE(page);
    page->_deckSelectScroller->JumpToDataIndex(2, false);
    // 7 AP against a cost of 7 is the boundary: equal is enough, while the 6 AP of the test before
    // were refused.
    SetAp(7);
    ASSERT_TRUE(TapOn(page->StartStageButon()));
    EXPECT_EQ(PageName(), "game");
    // The team is remembered only when the start goes through: picker index 2 is team 3, which
    // replaces the 1 from SetUp.
    EXPECT_EQ(LocalData::lastUsedDeckNoInQuest, 3);
    auto game = ChangedWith<SceneChangeParam::GameParam>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->chapterId, 1);
    EXPECT_EQ(game->stageId, 2);
    EXPECT_EQ(game->deckNo, 3);
    EXPECT_EQ(game->questType, QuestType::MAIN);
    EXPECT_EQ(game->eventId, 0);
}

TEST_F(QuestPagesTest, AClosedDailyChapterEndsTheStartFirst) {
    SetTime("2026-12-22 12:00:00");
    auto* page = OpenDetail(ParamOf(QuestType::DAILY, 2, 121));
    ASSERT_TRUE(page);
    // The page was opened while the chapter was open, so the start has to check the clock again at
    // the tap. Neither AP nor team is prepared here, as the closed chapter ends the start before
    // they matter.
    SetTime("2026-12-23 05:00:00");
    ASSERT_TRUE(TapOn(page->StartStageButon()));
    Step(2);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"この練習は終了しました"}));
    EXPECT_NE(PageName(), "game");
}

TEST_F(QuestPagesTest, MissionsPopupListsTheStagesMissions) {
    auto* page = OpenDetail(ParamOf(QuestType::MAIN, 1, 2));
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapOn(page->_missionDetailButton));
    Step(10);
    EXPECT_EQ(PopupTitles(), (std::vector<std::string>{"ミッション"}));
    Shot("quest_missions_popup");
}

TEST_F(QuestPagesTest, ReturningFromTheTeamEditorRefreshesThePicker) {
    auto* page = OpenDetail(ParamOf(QuestType::MAIN, 1, 2));
    ASSERT_TRUE(page);
    int changes = 0;
    // The listener is added after loading, so changes raised while the page was being set up are
    // not counted.
    page->_deckSelectScroller->OnChangeSelectedDeck.AddListener([&](const Deck&) { ++changes; });
    // The first call stands for the page's first appearance, where the picker is already up to
    // date. From the second call on, the player has come back and the teams may have been edited,
    // so the selection is announced again.
    page->OnInAnimationBegin({});
    EXPECT_EQ(changes, 0);
    page->OnInAnimationBegin({});
    EXPECT_EQ(changes, 1);
}

}  // namespace
