/*
 * Checks how the story event is chosen, announced on the home banner, entered and logged into as
 * the server clock moves. The banner tests put event rows and template bundles in place first,
 * build the banner through AppliEventManager::SetStoryEventBanner, step frames, and then read its
 * text, the open popups or the requests sent. The login tests feed the manager a canned answer and
 * read back its waiting stories, ranking row and rank text. AppliEventManager, LocalData::User and
 * the popup list are reached globally, so a test sets the user fields and the clock just before
 * the step that reads them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "EventPageTest.h"
#include "OpenPopups.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "masterdata/records/DTOLevel.h"
#include "net/api/messages/EventStoryRankingRequest.h"
#include "pages/event/EventEntryConditionPopup.h"
#include "pages/event/EventStoryBanner.h"
#include "pages/event/EventTemplates.h"
#include "scene/params/EventRewardParam.h"
#include "scene/params/StoryParam.h"
#include "ui/Popup.h"

namespace {

using EventTest::EventPageTest;
using Page::Event::EventStoryBanner;
using Scene = AppliEventManager::EventStoryScene;

// The banner built from its template under the canvas, as the home page's area holds it.
class EventBannerTest : public EventPageTest {
protected:
    // Puts the banner of the story event in place; the text after its first tick.
    EventStoryBanner* PlaceBanner(bool& finished) {
        area = Engine::GameObject::CreateUI("Area");
        area->GetTransform()->SetParent(canvas->GetTransform(), false);
        area->GetTransform()->AsRect()->SetSizeDelta({300.0f, 100.0f});
        // The callback holds a reference to the caller's flag, so that variable has to live as
        // long as the callback can still run.
        AppliEventManager::SetStoryEventBanner(area->GetTransform(), [&finished] { finished = true; });
        Step(2);
        // Null when no banner was built under the area; the tests for a missing bundle and an
        // unfinished tutorial expect exactly that.
        return area->GetComponentInChildren<EventStoryBanner>();
    }
    Engine::GameObject* area = nullptr;
};

// Around the event's term: which story event the pages use (the first row of those running),
// whether it has ended, the home banner, and the ranking tab's refusal.
struct ClockCase {
    const char* at;
    int storyEvent;
    // This and forcedEnd are checked for EventTest::EVENT, not for storyEvent: in the last row
    // event 6 is the current one while both are true for the event before it.
    bool ended;
    bool forcedEnd;
    bool completion;  // for the event the banner last used
    bool rankingRefused;
};

class EventClockTest : public EventBannerTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(EventClockTest, TheStoryEventAndItsEndFollowTheServerClock) {
    const auto& c = GetParam();
    Serve("partial/page/event/story5/banner/banner", std::string(Page::Event::BANNER_TEMPLATE));
    Serve("partial/page/event/story6/banner/banner", std::string(Page::Event::BANNER_TEMPLATE));
    // The banner of event 5 was built while it ran; the clock moved on since.
    SetTime("2030-01-15 12:00:00");
    bool finished = false;
    ASSERT_NE(PlaceBanner(finished), nullptr);
    // The clock moves only after the banner is placed, because IsStoryCompletion answers for the
    // event the banner used. Placed at the last row's time, the banner would belong to event 6 and
    // the completion could not be seen.
    SetTime(c.at);

    const auto event = AppliEventManager::StoryEvent();
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->id, c.storyEvent);
    EXPECT_EQ(AppliEventManager::IsEventEnd(EventTest::EVENT), c.ended);
    EXPECT_EQ(AppliEventManager::IsEventForcedEnd(EventTest::EVENT), c.forcedEnd);
    EXPECT_EQ(AppliEventManager::IsStoryCompletion(), c.completion);

    auto param = std::make_shared<SceneChangeParam::EventRewardParam>();
    param->pageType = Zelvin::Game::EnumList::EventRewardPageType::RANKING;
    // The same call has two outcomes: while the ranking is being counted a popup opens instead of
    // the page, otherwise a change to the reward page is requested.
    AppliEventManager::SceneChange(Scene::REWARD, param);
    Step(5);
    const auto popups = TestSupport::OpenPopups();
    // The empty check comes first because back() on an empty list is undefined.
    const bool refused = !popups.empty() && popups.back().title == "ランキング集計中";
    EXPECT_EQ(refused, c.rankingRefused);
    if (refused) {
        EXPECT_EQ(popups.back().text, "ランキング確定までお待ちください。");
        EXPECT_FALSE(popups.back().allowAutoClose);
    } else {
        EXPECT_EQ(ChangedTo(), "event/reward");
        AbortChange();
    }
}

// The rows sit on both sides of each limit. The start is exclusive: 05:00:00 still gives event 6
// and 05:00:01 gives event 5. The end (05:00:00 on the 20th), the forced end an hour later and the
// completion (04:59:59 on the 27th) each take effect at their exact second.
INSTANTIATE_TEST_SUITE_P(
    Term, EventClockTest,
    ::testing::Values(ClockCase{"2030-01-10 05:00:00", 6, false, false, false, false},
                      ClockCase{"2030-01-10 05:00:01", 5, false, false, false, false},
                      ClockCase{"2030-01-20 04:59:59", 5, false, false, false, false},
                      ClockCase{"2030-01-20 05:00:00", 5, true, false, false, true},
                      ClockCase{"2030-01-20 05:59:59", 5, true, false, false, true},
                      ClockCase{"2030-01-20 06:00:00", 5, true, true, false, true},
                      ClockCase{"2030-01-27 04:59:58", 5, true, true, false, true},
                      // Past its completion the story event is the next one, which has not ended.
                      ClockCase{"2030-01-27 04:59:59", 6, true, true, true, false}));

TEST_F(EventBannerTest, BeforeStartTheStoryEventIsTheOtherOne) {
    // No banner is placed here, so the choice rests on the clock and the event rows alone.
    SetTime("2030-01-10 05:00:00");
    const auto event = AppliEventManager::StoryEvent();
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->id, EventTest::LONG_EVENT) << "at exactly its start an event is outside its term";
}

// The countdown as a player reads it: whole days from two days on, else the hours (days
// counted in) and minutes, never below zero.
struct BannerCase {
    Engine::TimeSpan remaining;
    const char* text;
};

class BannerTextTest : public EventBannerTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTextTest, TheFirstTickShowsOneSecondLess) {
    const auto& c = GetParam();
    // The story event completes `remaining` from now.
    auto events = EventTest::Events();
    // The test sets no clock itself, so this has to equal the time the fixture starts at; any
    // difference would shift the expected texts.
    const auto now = *Engine::DateTime::TryParse("2030-01-12 10:00:00");
    // The first row is the running event the banner picks. With 76 hours remaining its completion
    // becomes 2030-01-15 14:00:00.
    events[0].completionAt = (now + c.remaining).ToString("yyyy-MM-dd HH:mm:ss");
    // The changed rows have to be in place before PlaceBanner, which works out the remaining time
    // from them.
    master.Put<DTO::DTOEventMaster>("event/master", events);
    Serve("partial/page/event/story5/banner/banner", std::string(Page::Event::BANNER_TEMPLATE));
    bool finished = false;
    auto* banner = PlaceBanner(finished);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(finished);
    EXPECT_EQ(banner->_remainingText->GetText(), c.text);
}

// One second is gone before the text is read, which decides the edge cases: 48 hours become
// 47:59:59, less than two days, so hours are shown; 29 hours become 28:59:59 and read 28:59.
// Seconds are cut off, not rounded: 5:07:29 reads 05:07. One second becomes zero.
INSTANTIATE_TEST_SUITE_P(Remaining, BannerTextTest,
                         ::testing::Values(BannerCase{Engine::TimeSpan::FromHours(3 * 24 + 4), "あと3日"},
                                           BannerCase{Engine::TimeSpan::FromSeconds(5 * 3600 + 7 * 60 + 30),
                                                      "あと05:07"},
                                           BannerCase{Engine::TimeSpan::FromHours(24 + 5), "あと28:59"},
                                           BannerCase{Engine::TimeSpan::FromHours(48), "あと47:59"},
                                           BannerCase{Engine::TimeSpan::FromSeconds(1), "あと00:00"}));

TEST_F(EventBannerTest, ThePassingSecondsCountDownAndStopAtZero) {
    // Built straight from the template, without the manager, so the countdown is tested apart from
    // event rows and bundle loading.
    auto* go = Engine::Instantiate(std::string(Page::Event::BANNER_TEMPLATE), canvas->GetTransform());
    ASSERT_NE(go, nullptr);
    auto* banner = go->GetComponent<EventStoryBanner>();
    banner->Initialize(Engine::TimeSpan::FromSeconds(61), nullptr);
    Step(1);
    // The first tick takes 61 seconds to 60, which is still one whole minute.
    EXPECT_EQ(banner->_remainingText->GetText(), "あと00:01");
    // Past zero the banner keeps saying nothing is left, not a negative time.
    Step(60 * 70);
    EXPECT_EQ(banner->_remainingText->GetText(), "あと00:00");
}

TEST_F(EventBannerTest, AMissingBannerStillEndsTheHomeChain) {
    // Nothing is served in this test, so the bundle load yields no banner. The callback still has
    // to run, or whatever follows it on the home page would never start.
    bool finished = false;
    EXPECT_EQ(PlaceBanner(finished), nullptr);
    EXPECT_TRUE(finished);
    EXPECT_EQ(bundles.requests, std::vector<std::string>{"partial/page/event/story5/banner/banner"});
    // The tables of the event are taken all the same.
    EXPECT_EQ(AppliEventManager::Instance()->EventName(), "story5");
}

TEST_F(EventBannerTest, BeforeTheTutorialEndsNoBannerIsAskedFor) {
    LocalData::User->tutorialAt = std::string();
    bool finished = false;
    EXPECT_EQ(PlaceBanner(finished), nullptr);
    EXPECT_TRUE(finished);
    // The tutorial check comes before the load, so not even a request for the bundle is made, yet
    // the callback has run.
    EXPECT_TRUE(bundles.requests.empty());
}

TEST_F(EventBannerTest, ATapOnTheBannerOutsideTheRulesShowsTheConditions) {
    Serve("partial/page/event/story5/banner/banner", std::string(Page::Event::BANNER_TEMPLATE));
    Serve("components/event/limit_popup", std::string(Page::Event::LIMIT_POPUP_TEMPLATE));
    bool finished = false;
    auto* banner = PlaceBanner(finished);
    ASSERT_NE(banner, nullptr);
    // Set after the banner is built and before the tap: the flag is read when the tap is handled,
    // and 0 leads to the conditions popup.
    LocalData::User->flagLimitation = 0;
    ASSERT_TRUE(TestSupport::TapWhenReachable(banner->GetGameObject()));
    Step(5);
    const auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.back().title, "確認");
    // The tap ends at the popup; the login belongs to a successful entry.
    EXPECT_EQ(Count("eventstory/login"), 0);
}

// The banner keeps the button rules: a second tap inside the 0.2 s lock and a two-finger press do
// nothing; a tap after the lock acts again.
TEST_F(EventBannerTest, TheBannerActsOnlyOnOneFingerTapsOutsideTheLock) {
    Serve("partial/page/event/story5/banner/banner", std::string(Page::Event::BANNER_TEMPLATE));
    Serve("components/event/limit_popup", std::string(Page::Event::LIMIT_POPUP_TEMPLATE));
    bool finished = false;
    auto* banner = PlaceBanner(finished);
    ASSERT_NE(banner, nullptr);
    LocalData::User->flagLimitation = 0;
    auto* target = banner->GetGameObject();
    const auto point = Engine::InputSimulator::ScreenPointOf(target);
    ASSERT_TRUE(point.has_value());
    // Taps go to a fixed screen point at once, without waiting for the target, so the test decides
    // how many frames pass between them.
    auto tap = [&] {
        Engine::InputSimulator sim;
        sim.Tap(*point);
        sim.Run();
    };
    // Each popup is taken away at once, so nothing covers the banner for the next tap.
    auto popupsShown = [] {
        // The step before the loop lets a popup requested by the tap appear; the one after it lets
        // the destroyed popups go before the next tap.
        Step(1);
        int shown = 0;
        for (const auto& popup : Popup::popupList()) {
            // The list can hold references whose popup is gone; those do not count as shown.
            if (!popup) continue;
            ++shown;
            Engine::Object::Destroy(popup->GetGameObject());
        }
        Step(1);
        return shown;
    };

    tap();
    EXPECT_EQ(popupsShown(), 1);
    tap();  // about 0.1 s after the first press
    EXPECT_EQ(popupsShown(), 0) << "inside the lock";
    // Waits out the lock from the earlier tap, so that the next press can fail only because of its
    // two fingers.
    Step(12);
    {
        Engine::InputSimulator sim;
        sim.TwoFingerTap(*point, *point + Engine::Vector2{40.0f, 0.0f});
        sim.Run();
    }
    EXPECT_EQ(popupsShown(), 0) << "two fingers";
    // Waits once more, so that a lock started by the two-finger press could not swallow the last
    // tap.
    Step(12);
    tap();
    EXPECT_EQ(popupsShown(), 1) << "after the lock";
}

TEST_F(EventBannerTest, PastItsCompletionTheBannerNamesTheEventAndSendsNoLogin) {
    // No other story event runs once this one is over.
    auto events = EventTest::Events();
    // Without this the manager would hand over to the event still running, as in the last clock
    // case, and the tap would not meet a finished event.
    events.erase(events.begin() + 1);
    master.Put<DTO::DTOEventMaster>("event/master", events);
    Serve("partial/page/event/story5/banner/banner", std::string(Page::Event::BANNER_TEMPLATE));
    Serve("components/event/complete_popup", std::string(Page::Event::COMPLETE_POPUP_TEMPLATE));
    bool finished = false;
    auto* banner = PlaceBanner(finished);
    ASSERT_NE(banner, nullptr);
    // With the flag at 1 the entry conditions do not stop the tap, so it gets as far as the
    // completion check.
    LocalData::User->flagLimitation = 1;
    // The clock moves after the banner is built, since at this time no story event is left to
    // build one for.
    SetTime(EventTest::COMPLETION);
    ASSERT_TRUE(TestSupport::TapWhenReachable(banner->GetGameObject()));
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); }, 120));
    const auto popups = TestSupport::OpenPopups();
    EXPECT_EQ(popups.back().title, "イベント終了");
    EXPECT_EQ(popups.back().text, "冬の物語は終了しました");
    // Lets pending work finish before counting; a login sent late would otherwise go unnoticed.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count("eventstory/login"), 0);
}

// The entry conditions each get their mark: every beginner challenge reward received, and a
// level above 4.
struct EntryCase {
    bool challengesCleared;
    int experience;
    bool challengeMark;
    bool levelMark;
};

class EntryConditionTest : public EventBannerTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryConditionTest, EachConditionShowsItsOwnMark) {
    const auto& c = GetParam();
    // The level follows from the total experience: 0 gives level 4, which is not above 4, and 100
    // gives level 5, so the two rows are the two sides of the limit.
    master.Put<DTO::DTOLevel>("level", {{.id = 4, .totalExperience = 0}, {.id = 5, .totalExperience = 100}});
    LocalData::User->experience = c.experience;
    if (c.challengesCleared) {
        // No beginner challenge is left to receive.
        LocalData::User->Challenge = std::make_shared<::User::UserChallenge>();
        // Leaves a present but empty value, which says that nothing waits to be received, rather
        // than no value at all.
        LocalData::User->Challenge->Achieve.emplace();
    }
    Serve("partial/page/event/story5/banner/banner", std::string(Page::Event::BANNER_TEMPLATE));
    Serve("components/event/limit_popup", std::string(Page::Event::LIMIT_POPUP_TEMPLATE));
    bool finished = false;
    auto* banner = PlaceBanner(finished);
    ASSERT_NE(banner, nullptr);
    LocalData::User->flagLimitation = 0;
    ASSERT_TRUE(TestSupport::TapWhenReachable(banner->GetGameObject()));
    ASSERT_TRUE(
        StepUntil([] { return Engine::FindObjectOfType<Page::Event::EventEntryConditionPopup>(); }, 60));
    auto* body = Engine::FindObjectOfType<Page::Event::EventEntryConditionPopup>();
    // The marks are compared with the popup's own on and off sprites, so the test does not depend
    // on picture names.
    EXPECT_EQ(body->_challangeImg->GetSprite(), c.challengeMark ? body->_checkOn : body->_checkOff);
    EXPECT_EQ(body->_userRankImg->GetSprite(), c.levelMark ? body->_checkOn : body->_checkOff);
}

// All four combinations are run, so swapped marks or one condition driving both would show.
INSTANTIATE_TEST_SUITE_P(Conditions, EntryConditionTest,
                         ::testing::Values(EntryCase{false, 0, false, false}, EntryCase{true, 0, true, false},
                                           EntryCase{false, 100, false, true},
                                           EntryCase{true, 100, true, true}));

// The stories a login leaves waiting play first: condition type 1 before 2, each kind leaving the
// list at once; with none left (or only others) the top page opens.
struct StoryCase {
    std::vector<int> waiting;
    const char* page;
    // 0 stands for no story: the top page is expected and the story parameters are not checked.
    int storyId;
    // What still waits after the page change; a story that starts takes the others of its
    // condition type off the list with it.
    std::vector<int> left;
};

class EventLoginTest : public EventPageTest, public ::testing::WithParamInterface<StoryCase> {
protected:
    void SetUp() override {
        EventPageTest::SetUp();
        // The sixth value is the condition type: 11 and 12 have type 1, 21 has type 2, and 31 has
        // type 3, which does not play at login.
        master.Put<DTO::DTOStoryEventMaster>("story/event/master/5", {{11, 0, 1, "第1話", "朝", 1, 0},
                                                                      {12, 11, 1, "第2話", "昼", 1, 0},
                                                                      {21, 12, 1, "終幕", "夜", 2, 0},
                                                                      {31, 21, 1, "番外", "夢", 3, 2}});
    }
    // Both ids of a row get the same number. The manager's list goes by the master id: a login row
    // with id 1 and masterId 12 waits as 12.
    static ::User::List<::User::EventStory> Stories(const std::vector<int>& ids) {
        ::User::List<::User::EventStory> rows;
        for (int id : ids)
            rows.push_back(std::make_shared<::User::EventStory>(::User::EventStory{id, id, {}, {}}));
        return rows;
    }
    static std::vector<int> Waiting() {
        std::vector<int> ids;
        for (const auto& story : AppliEventManager::Instance()->StoryList())
            ids.push_back(story.id);
        return ids;
    }
    // The story rows are placed inside brackets already in the payload, so they are passed as bare
    // objects separated by commas, while the ranking is passed as a whole array. The reward list
    // is always empty.
    void AnswerLogin(const std::string& storyRows, const std::string& ranking = "[]") {
        api.SetExactPayload("eventstory/login", R"({"User":{"Event":{"Memory":{"Story":[)" + storyRows +
                                                    R"(]}}},"Ranking":{"EventPoint":)" + ranking +
                                                    R"(},"Reward":[]})");
    }
};

TEST_P(EventLoginTest, WaitingStoriesPlayBeforeTheTopPage) {
    const auto& c = GetParam();
    // Fills the waiting list before the login, whose answer then brings no stories and leaves the
    // list as it is.
    AppliEventManager::ConvertStoryMasterList(Stories(c.waiting));
    AnswerLogin("");
    // Going to the top page sends the login first; the page is chosen from the waiting stories
    // once the answer has come.
    AppliEventManager::SceneChange(Scene::TOP, nullptr);
    ASSERT_TRUE(StepUntil([] { return !ChangedTo().empty(); }, 600));
    EXPECT_EQ(ChangedTo(), c.page);
    if (c.storyId != 0) {
        auto param = ChangedWith<SceneChangeParam::StoryParam>();
        ASSERT_TRUE(param);
        EXPECT_EQ(param->storyId, c.storyId);
        EXPECT_EQ(param->type, SceneChangeParam::StoryParam::Type::EVENT);
        EXPECT_EQ(param->fromScene, SceneChangeParam::StoryParam::FromScene::EVENT_STORY_TOP);
        EXPECT_FALSE(param->alreadyRead);
        EXPECT_EQ(param->eventId, EventTest::EVENT);
    }
    EXPECT_EQ(Waiting(), c.left);
    // The default of 0 makes a request without an event id fail the comparison.
    EXPECT_EQ(LastPost("eventstory/login").value("eventId", 0), EventTest::EVENT);
    AbortChange();
}

// In the first row 21 heads the list, yet 11 plays because type 1 goes before type 2; 11 and 12
// leave together and 21 waits for a later visit.
INSTANTIATE_TEST_SUITE_P(Order, EventLoginTest,
                         ::testing::Values(StoryCase{{21, 11, 12}, "story", 11, {21}},
                                           StoryCase{{21}, "story", 21, {}},
                                           StoryCase{{}, "event/story/top", 0, {}},
                                           // Never story 0: stories of other kinds do not play here.
                                           StoryCase{{31}, "event/story/top", 0, {31}}));

TEST_F(EventLoginTest, ALoginKeepsItsRowItsRewardsAndItsStories) {
    AnswerLogin(R"({"id":1,"masterId":12},{"id":2,"masterId":21})",
                R"([{"id":1,"score":1200,"rank":7},{"id":2,"score":10,"rank":90}])");
    bool called = false;
    AppliEventManager::LoginStoryEvent([&] { called = true; });
    ASSERT_TRUE(StepUntil([&] { return called; }, 600));
    auto* manager = AppliEventManager::Instance();
    EXPECT_EQ(Waiting(), (std::vector<int>{12, 21}));
    ASSERT_NE(manager->EventPoint(), nullptr);
    // One of the two ranking rows is kept: the one with id 1, giving score 1200 and rank 7.
    EXPECT_EQ(manager->EventPoint()->score, 1200);
    EXPECT_EQ(manager->RankText(), "7");
    EXPECT_FALSE(manager->EventLoginReward().has_value()) << "an empty reward list leaves none pending";

    // The next login without stories or a row: the stories still wait, the rank reads "-".
    AnswerLogin("");
    // Has to be reset, or the wait below would end at once on the first login's result.
    called = false;
    AppliEventManager::LoginStoryEvent([&] { called = true; });
    ASSERT_TRUE(StepUntil([&] { return called; }, 600));
    EXPECT_EQ(Waiting(), (std::vector<int>{12, 21}));
    // The row is dropped by a login that brings none, so a pointer from EventPoint should not be
    // kept across logins.
    EXPECT_EQ(manager->EventPoint(), nullptr);
    EXPECT_EQ(manager->RankText(), "-");
}

TEST_F(EventLoginTest, AFailedLoginChangesNothing) {
    // One story waits beforehand, so a list cleared or replaced by the failed login would be
    // noticed.
    AppliEventManager::ConvertStoryMasterList(Stories({11}));
    api.InjectResult("eventstory/login", 10001, "開催中のイベントではありません");
    bool called = false;
    AppliEventManager::LoginStoryEvent([&] { called = true; });
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); }, 600));
    // The callback runs on success only; a failure is reported by the popup.
    EXPECT_FALSE(called);
    EXPECT_EQ(Waiting(), std::vector<int>{11});
}

TEST_F(EventLoginTest, NoStoryEventSendsNoLogin) {
    SetTime("2031-01-01 00:00:00");
    bool called = false;
    AppliEventManager::LoginStoryEvent([&] { called = true; });
    ASSERT_TRUE(Settle());
    // With no story event the callback is dropped rather than called, so a caller cannot count on
    // it to continue.
    EXPECT_FALSE(called);
    EXPECT_EQ(Count("eventstory/login"), 0);
}

}  // namespace
