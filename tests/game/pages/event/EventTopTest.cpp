/*
 * Opens the story event's top page on a prepared player and checks its points, rewards, tickets
 * and rehearsal group, its login popup and the pages its doors lead to. The fixture supplies
 * templates and master rows; a test then sets the player's data, the stored login reward or the
 * clock, and only afterwards calls OpenTop, since the checks read what the page shows once opened.
 * Two parameterized fixtures reuse this setup for the rehearsal countdown and the doors. Texts are
 * compared exactly, so the expected figures depend on the reward rows and on the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EventPageTest.h"
#include "OpenPopups.h"
#include "UI/Text.h"
#include "model/Raid.h"
#include "model/User.h"
#include "pages/event/EventStoryTopPage.h"
#include "pages/event/EventTemplates.h"
#include "pages/event/EventTopScene.h"
#include "scene/params/ChallengeListParam.h"
#include "scene/params/EventRewardParam.h"
#include "scene/params/EventStoryParam.h"
#include "scene/params/QuestParam.h"
#include "ui/ButtonBase.h"
#include "ui/icon/Icon.h"
#include "ui/popup/AssetPopups.h"

namespace {

using EventTest::EventPageTest;
using Page::Event::EventStoryTopPage;
using Page::Event::EventTopScene;

// The parameterized fixtures below inherit these reward and item rows, so a changed threshold
// shifts the expected differences in several tests.
class EventTopTest : public EventPageTest {
protected:
    void SetUp() override {
        EventPageTest::SetUp();
        Serve("partial/page/event/story5/top/top", std::string(Page::Event::TOP_TEMPLATE));
        Serve("partial/page/event/story5/banner/banner", std::string(Page::Event::BANNER_TEMPLATE));
        // The rewards: a pickup the player has passed, one exactly reached, then two above.
        master.Put<DTO::DTOEventPointReward>("event/point/reward/5", {{1, 100, 1, 0, 10, "", "", 1},
                                                                      {2, 12345, 1, 0, 20, "", "", 1},
                                                                      {3, 20000, 1, 0, 30, "", "", 0},
                                                                      {4, 30000, 1, 0, 40, "", "", 1}});
        master.Put<DTO::DTOEventItem>("event/item",
                                      {{.id = 2, .type = "StoryPass", .name = "チケット", .eventId = 5}});
    }
    // Replaces the whole event record with one status row, so a second call would not add to the
    // first. Call it before OpenTop for the page to open on these points.
    void Points(int points) {
        LocalData::User->Event = std::make_shared<::User::UserEvent>();
        auto status = std::make_shared<::User::EventStatus>();
        status->day = 1;
        status->point = points;
        LocalData::User->Event->Status.push_back(status);
    }
    // The banner step of home takes the tables; then the page opens as the navigator opens it.
    EventStoryTopPage* OpenTop() {
        auto* area = Engine::GameObject::CreateUI("Area");
        AppliEventManager::SetStoryEventBanner(area->GetTransform(), nullptr);
        auto* page = Open<EventTopScene>("event/story/top");
        if (!page) return nullptr;
        // EXPECT rather than ASSERT, because gtest's fatal assertions compile only in functions
        // returning void. Callers check the returned pointer for null themselves.
        EXPECT_TRUE(StepUntil([page] { return page->isLoadingFinish(); }, 300));
        return page->GetGameObject()->GetComponentInChildren<EventStoryTopPage>();
    }
    // An unset reference reads as "(none)", so a missing label fails the comparison with a
    // readable message instead of being dereferenced.
    static std::string TextOf(const Engine::ObjectRef<Engine::Text>& text) {
        return text ? text->GetText() : std::string("(none)");
    }
};

// With 12345 points the second reward is exactly reached, so the next one is 20000, and 20000 -
// 12345 gives 7,655. The next pickup, marked by the trailing 1 in its row, is at 30000, hence
// 17,655.
TEST_F(EventTopTest, TheFiguresAndTheNextRewardsStrictlyAbove) {
    Points(12345);
    auto* top = OpenTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(TextOf(top->_eventPt), "12,345pt");
    EXPECT_EQ(TextOf(top->_nextRewardPt), "7,655pt") << "a reward of exactly the points is reached";
    EXPECT_EQ(TextOf(top->_pickupRewardPt), "17,655pt") << "the pickup skips the plain reward before it";
    EXPECT_EQ(TextOf(top->_eventdateText), "期間：2030年01月20日 04:59 まで");
    EXPECT_EQ(TextOf(top->_rankingPt), "-") << "no ranking row from a login";
    EXPECT_EQ(TextOf(top->_ticketNumber), "0");
    EXPECT_TRUE(top->_questButton->IsEnable());
    EXPECT_FALSE(top->_reheasal->ActiveSelf());
    Shot("event_top");
}

TEST_F(EventTopTest, WithoutAStatusRowThePlayerHasNoPoints) {
    // Drops the record itself rather than emptying its status list, so the page has to cope with a
    // null Event. It then counts from 0, and the first reward, at 100, is still 100 points away.
    LocalData::User->Event.reset();
    auto* top = OpenTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(TextOf(top->_eventPt), "0pt");
    EXPECT_EQ(TextOf(top->_nextRewardPt), "100pt");
}

// 40000 lies above the last reward at 30000, so there is no next row of either kind, and the
// difference must not surface as a negative number.
TEST_F(EventTopTest, PastEveryRewardTheMissingPointsReadZero) {
    Points(40000);
    auto* top = OpenTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(TextOf(top->_nextRewardPt), "0pt");
    EXPECT_EQ(TextOf(top->_pickupRewardPt), "0pt");
    // No icon of an empty row: it would ask for the image of asset 0 and raise a download error.
    EXPECT_EQ(top->_nextRewardIcon->GetComponentInChildren<Icon>(true), nullptr);
    EXPECT_EQ(top->_pickupRewardIcon->GetComponentInChildren<Icon>(true), nullptr);
}

// Both items carry id 2 and differ in the last field, the event id: 0 for the nine ordinary ones,
// 5 for the three tickets. Matching by id alone would give 9 or 12 instead of 3.
TEST_F(EventTopTest, OnlyTheEventsOwnTicketsCount) {
    Points(0);
    // An ordinary item with the ticket's id, and the event's tickets.
    LocalData::User->Item.push_back(std::make_shared<::User::UserItem>(::User::UserItem{1, 2, 9, 0}));
    LocalData::User->Item.push_back(std::make_shared<::User::UserItem>(::User::UserItem{2, 2, 3, 5}));
    auto* top = OpenTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(TextOf(top->_ticketNumber), "3");
}

// The event rehearsal's group against its escape time (the page opens at 2030-01-12 10:00:00;
// a countdown's first tick shows one second less):
// a running raid counts down; one escaping this very second shows the fixed text; one of another
// event, or escaped, leaves the group hidden.
struct RehearsalCase {
    const char* escapedAt;
    int eventId;
    bool shown;
    // Compared only when shown is true; the hidden cases leave it empty.
    const char* text;
};

// EventTopTest also serves plain TEST_F tests, so the parameter interface is mixed in here to give
// the TEST_P below its GetParam.
class EventTopRehearsalTest : public EventTopTest, public ::testing::WithParamInterface<RehearsalCase> {};

TEST_P(EventTopRehearsalTest, TheRehearsalGroupFollowsItsEscapeTime) {
    const auto& c = GetParam();
    Points(0);
    LocalData::User->Battle = std::make_shared<::User::UserBattle>();
    LocalData::User->Battle->Main = std::make_shared<::User::UserBattleMain>();
    auto raid = std::make_shared<Logic::Raid>();
    raid->id = 31;
    raid->masterId = 4;
    raid->eventId = c.eventId;
    raid->escapedAt = std::string(c.escapedAt);
    LocalData::User->Battle->Main->Raid.emplace({raid});
    auto* top = OpenTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->_reheasal->ActiveSelf(), c.shown);
    if (!c.shown) return;
    // Lets the countdown tick before its text is read. For an escape at 11:05:00 the gap from
    // 10:00:00 is 01:05:00, and the first tick shows 01:04:59.
    Step(2);
    EXPECT_EQ(TextOf(top->_remainingTimeText), c.text);
}

INSTANTIATE_TEST_SUITE_P(Escape, EventTopRehearsalTest,
                         ::testing::Values(RehearsalCase{"2030-01-12 11:05:00", 5, true, "01:04:59"},
                                           RehearsalCase{"2030-01-12 10:00:00", 5, true, "--:--:--"},
                                           RehearsalCase{"2030-01-12 09:59:59", 5, false, ""},
                                           RehearsalCase{"2030-01-12 11:05:00", 6, false, ""}));

TEST_F(EventTopTest, AfterTheEndThePageStillOpensWithTheQuestsClosed) {
    Points(500);
    // Moves the clock past the event's end of 2030-01-20 04:59 before the page opens, so the page
    // is built in its ended state instead of switching to it while open.
    SetTime("2030-01-22 12:00:00");
    auto* top = OpenTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(TextOf(top->_eventdateText), "イベント参加期間は終了しました");
    EXPECT_EQ(TextOf(top->_rankingPt), "ランキング集計中");
    EXPECT_FALSE(top->_questButton->IsEnable());
    Shot("event_top_ended");
}

TEST_F(EventTopTest, TheLoginRewardsShowOnceAndOkClearsThem) {
    Points(0);
    Serve("initial/components/popup/receiveassetpopup", std::string(Components::ReceiveAssetPopup::TEMPLATE));
    // The reward has to be stored before the page opens, as opening the page is what brings up the
    // popup. After OK the stored value must be empty, which leaves nothing to show a second time.
    AppliEventManager::Instance()->SetEventLoginReward(std::vector<Logic::Reward>{{1, 0, 50, 0, 5}});
    ASSERT_NE(OpenTop(), nullptr);
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); }, 300));
    const auto popup = TestSupport::OpenPopups().back();
    EXPECT_EQ(popup.title, "イベントログイン報酬");
    ASSERT_EQ(popup.buttons.size(), 1u);
    ASSERT_TRUE(TestSupport::PressButton(popup.buttons.front())) << popup.buttons.front();
    Step(30);
    EXPECT_FALSE(AppliEventManager::Instance()->EventLoginReward().has_value());
}

// Each door of the top page, tapped: the page it opens and what it carries.
struct DoorCase {
    const char* label;
    const char* page;
    int rewardTab;  // the reward page's tab, 0 for the others
};

class EventTopDoorTest : public EventTopTest, public ::testing::WithParamInterface<DoorCase> {};

// The page change is examined while pending: the test reads the requested page and its parameter,
// then aborts the change.
TEST_P(EventTopDoorTest, TappingADoorOpensItsPage) {
    const auto& c = GetParam();
    Points(0);
    ASSERT_NE(OpenTop(), nullptr);
    Step(15);
    ASSERT_TRUE(TapLabel(c.label));
    ASSERT_TRUE(StepUntil([] { return !ChangedTo().empty(); }, 120));
    EXPECT_EQ(ChangedTo(), c.page);
    // Held as a std::string because == between two const char* would compare addresses, not
    // characters.
    const std::string page = c.page;
    if (page == "event/story/storymap") {
        auto param = ChangedWith<SceneChangeParam::EventStoryParam>();
        ASSERT_TRUE(param);
        EXPECT_EQ(param->eventId, EventTest::EVENT);
    } else if (page == "quest/chapter_and_stage_list") {
        auto param = ChangedWith<SceneChangeParam::QuestParam>();
        ASSERT_TRUE(param);
        EXPECT_EQ(param->questType, Zelvin::Game::EnumList::QuestType::EVENT);
        EXPECT_EQ(param->chapterId, 1);
        EXPECT_TRUE(param->isBackToEventTop);
        EXPECT_TRUE(param->useParamInterruptedInfo);
        EXPECT_EQ(param->eventId, EventTest::EVENT);
    } else if (page == "event/reward") {
        auto param = ChangedWith<SceneChangeParam::EventRewardParam>();
        ASSERT_TRUE(param);
        // The cast lets the enum be compared with the table's plain number: 1 for the point
        // rewards, 2 for the ranking rewards.
        EXPECT_EQ(static_cast<int>(param->pageType), c.rewardTab);
    } else if (page == "challenge/list") {
        EXPECT_TRUE(ChangedWith<SceneChangeParam::ChallengeListParam>());
    }
    AbortChange();
}

INSTANTIATE_TEST_SUITE_P(Doors, EventTopDoorTest,
                         ::testing::Values(DoorCase{"ストーリー", "event/story/storymap", 0},
                                           DoorCase{"イベントクエスト", "quest/chapter_and_stage_list", 0},
                                           DoorCase{"ポイント報酬", "event/reward", 1},
                                           DoorCase{"ランキング報酬", "event/reward", 2},
                                           DoorCase{"チャレンジ", "challenge/list", 0}));

}  // namespace
