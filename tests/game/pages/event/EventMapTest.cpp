/*
 * Drives the story map page of event 5 on the loopback dev server and checks what each episode
 * icon shows, which popup a tap brings and what gets posted. SetUp lays out a four-episode map,
 * its master rows and two tickets. A test then chooses the progress answer with Progress, opens
 * the page with OpenMap and taps icons by master id. Progress has to come before OpenMap, so that
 * the answer is in place when the page loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventPageTest.h"
#include "OpenPopups.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/StoryEventMasterMasterAccessor.h"
#include "pages/event/EventStoryMapIcon.h"
#include "pages/event/EventStoryMapScene.h"
#include "pages/event/EventStoryOpenStoryConfirmPopup.h"
#include "pages/event/EventTemplates.h"
#include "scene/params/EventStoryParam.h"
#include "scene/params/StoryParam.h"

namespace {

using EventTest::EventPageTest;
using Page::Event::EventStoryMapIcon;
using Page::Event::EventStoryMapScene;

// The 5 in the path goes with EventTest::EVENT, the event OpenMap asks for; the two have to change
// together.
constexpr const char* MAP_BUNDLE = "partial/page/event/story5/storymap/map";
// The episodes: one that opens with the login, a branch of two after it, and one after the first
// branch. The map lacks an icon for none of them.
constexpr const char* MAP = R"({"width": 1136, "height": 460, "episodes": [
    {"masterId": 11, "x": 100, "y": 200}, {"masterId": 12, "x": 350, "y": 120},
    {"masterId": 13, "x": 350, "y": 320}, {"masterId": 14, "x": 600, "y": 120}]})";

class EventMapTest : public EventPageTest {
protected:
    // The base runs first, since it fills the event master and sets the clock that these rows
    // belong to.
    void SetUp() override {
        EventPageTest::SetUp();
        // One asset makes up the bundle: MAP_TEMPLATE picks the layout and the MAP text goes along
        // as its data.
        bundles.bundles[MAP_BUNDLE] = {
            std::make_shared<Engine::TemplateAsset>("map", std::string(Page::Event::MAP_TEMPLATE), MAP)};
        // The second value is the episode that has to come before, 0 for none, the fifth is the
        // name the popups quote, and the last is the price in tickets. So 12 and 13 both follow 11
        // and cost 2 and 3, while 14 follows 12 and costs 1.
        master.Put<DTO::DTOStoryEventMaster>("story/event/master/5", {{11, 0, 1, "プロローグ", "朝", 1, 0},
                                                                      {12, 11, 1, "第1話", "昼", 3, 2},
                                                                      {13, 11, 1, "第2話", "夕", 3, 3},
                                                                      {14, 12, 1, "第3話", "夜", 3, 1}});
        // Tickets are the event item with id 2, which the held item made in Tickets refers to.
        master.Put<DTO::DTOEventItem>("event/item",
                                      {{.id = 2, .type = "StoryPass", .name = "チケット", .eventId = 5}});
        // Two tickets are exactly the price of episode 12 and one short of episode 13; the tests
        // below depend on both.
        Tickets(2);
    }
    // Replaces the whole item list, so a second call sets the number instead of adding another
    // stack. LocalData::User must already exist, as it is used without a check. The four values
    // are id, item master id, number and event id.
    static void Tickets(int number) {
        LocalData::User->Item.clear();
        LocalData::User->Item.push_back(
            std::make_shared<::User::UserItem>(::User::UserItem{1, 2, number, 5}));
    }
    // The progress the server answers: the first episode open, watched or not.
    void Progress(bool watched) {
        // An empty viewedAt stands for an episode that is open but not watched yet. The
        // parentheses around the choice are needed because + binds tighter than ?:.
        api.SetExactPayload(
            "memory/story/eventProgress",
            std::string(R"({"User":{"Event":{"Memory":{"Story":[{"id":1,"masterId":11,"viewedAt":")") +
                (watched ? "2030-01-11 10:00:00" : "") + R"(","updatedAt":""}]}}}})");
    }
    // Returns null when the page does not open, so callers assert on it. A load that takes more
    // than 600 steps is recorded as a failure, but the page is still returned.
    EventStoryMapScene* OpenMap() {
        auto param = std::make_shared<SceneChangeParam::EventStoryParam>();
        param->eventId = EventTest::EVENT;
        auto* page = Open<EventStoryMapScene>("event/story/storymap", param);
        if (!page) return nullptr;
        EXPECT_TRUE(StepUntil([page] { return page->isLoadingFinish(); }, 600));
        Step(15);
        return page;
    }
    // Looks an icon up by its episode, not by its place among the children, and gives null when
    // none matches.
    static EventStoryMapIcon* Icon(EventStoryMapScene& page, int masterId) {
        for (auto* icon : page.GetGameObject()->GetComponentsInChildren<EventStoryMapIcon>(true))
            if (icon->MasterId() == masterId) return icon;
        return nullptr;
    }
    // A missing icon and a tap that cannot be made both come back as false, which stops a test
    // before it waits for a popup.
    bool TapIcon(EventStoryMapScene& page, int masterId) {
        auto* icon = Icon(page, masterId);
        return icon && TestSupport::TapWhenReachable(icon->GetGameObject());
    }
    // Takes the last open popup as the top one. With none open it gives an empty string, so it can
    // be polled from StepUntil.
    static std::string TopText() {
        const auto popups = TestSupport::OpenPopups();
        return popups.empty() ? std::string() : popups.back().text;
    }
};

// How each episode looks: open, next in line (the smaller of a branch marked new), locked.
struct LookCase {
    int masterId;
    bool open;
    bool isNew;
    bool locked;
    // The price is compared for locked episodes only, so the empty text of episode 11 is not read.
    const char* need;
};

// Episode 11 is watched, so 12 and 13 are both next and 14 still waits for 12. Being new does not
// mean being open: 12 wears the new mark and the lock at once, until its tickets are spent.
TEST_F(EventMapTest, EachEpisodeShowsWhereItStands) {
    Progress(true);
    auto* page = OpenMap();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ticketNumber->GetText(), "2");
    const LookCase cases[] = {
        {11, true, false, false, ""},
        {12, false, true, true, "2"},
        {13, false, false, true, "3"},
        {14, false, false, true, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.masterId);
        auto* icon = Icon(*page, c.masterId);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->isOpen, c.open);
        EXPECT_EQ(icon->newIcon->ActiveSelf(), c.isNew);
        EXPECT_EQ(icon->lockObject->ActiveSelf(), c.locked);
        EXPECT_EQ(icon->frameImage->GetSprite(), c.open ? icon->unlockFrameSprite : icon->lockFrameSprite);
        if (c.locked) {
            EXPECT_EQ(icon->needNum->GetText(), c.need);
        }
    }
    // Both sides of the branch count as next, although only 12 carries the mark.
    EXPECT_EQ(
        page->GetNextStoryIds(Zelvin::Game::MasterDataAccessor::storyEventMaster->All(EventTest::EVENT)),
        (std::vector<int>{12, 13}));
    Shot("event_storymap");
}

// Episode 11 is open but not watched. Tapping 14 asks to open the episode before it, because 12 is
// still locked; tapping 12 asks to play the one before it, because 11 is open but unseen. Neither
// tap may post anything.
TEST_F(EventMapTest, OutOfOrderEpisodesSayWhatComesFirst) {
    Progress(false);
    auto* page = OpenMap();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapIcon(*page, 14));
    Step(10);
    EXPECT_EQ(TopText(), "直前のストーリーを解放してください");
    // The first message is closed before the next tap, so that TopText reads the second one.
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(20);
    ASSERT_TRUE(TapIcon(*page, 12));
    Step(10);
    EXPECT_EQ(TopText(), "直前のストーリーを再生してください");
    EXPECT_EQ(Count("eventstory/openstory"), 0);
}

// Episode 13 costs 3 and the player holds 2, so the confirmation still opens but has no OK to
// press.
TEST_F(EventMapTest, TooFewTicketsOfferOnlyCancel) {
    Progress(true);
    auto* page = OpenMap();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapIcon(*page, 13));
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); }, 60));
    const auto popup = TestSupport::OpenPopups().back();
    EXPECT_EQ(popup.title, "確認");
    EXPECT_EQ(popup.buttons, std::vector<std::string>{"キャンセル"});
    auto* body = Engine::FindObjectOfType<Page::Event::EventStoryOpenStoryConfirmPopup>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->confirmText->GetText(), "「夕」を解放しますか？");
    EXPECT_EQ(body->ticketNumberBefore->GetText(), "2");
    // Two tickets less a price of three would leave -1; a dash is shown in place of that number.
    EXPECT_EQ(body->ticketNumberAfter->GetText(), "-");
    EXPECT_TRUE(body->ticketShortMessage->ActiveSelf());
}

// Follows one opening from the tap through the confirmation, the single post and the message to
// the changed icon and ticket count.
TEST_F(EventMapTest, OpeningSendsOnceAndOpensTheEpisode) {
    Progress(true);
    // The answer lists 11 and the newly opened, unwatched 12, and puts the tickets at 0, the
    // number the page has to show afterwards.
    api.SetExactPayload(
        "eventstory/openstory",
        R"({"User":{"Event":{"Memory":{"Story":[{"id":1,"masterId":11,"viewedAt":"x","updatedAt":""},)"
        R"({"id":2,"masterId":12,"viewedAt":"","updatedAt":""}]}},)"
        R"("Item":[{"id":1,"masterId":2,"number":0,"eventId":5}]}})");
    auto* page = OpenMap();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapIcon(*page, 12));
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); }, 60));
    auto* body = Engine::FindObjectOfType<Page::Event::EventStoryOpenStoryConfirmPopup>();
    ASSERT_NE(body, nullptr);
    // The text gives what is left and, in brackets, what is spent: 2 held less the price of 2.
    EXPECT_EQ(body->ticketNumberAfter->GetText(), "0 (-2)") << "exactly the price is enough";
    EXPECT_FALSE(body->ticketShortMessage->ActiveSelf());
    EXPECT_EQ(TestSupport::OpenPopups().back().buttons, (std::vector<std::string>{"キャンセル", "OK"}));
    Step(20);
    Shot("event_storymap_confirm");
    // A second OK before the (held) answer sends nothing more.
    server.InjectFault(Tools::DevFault::Stall("*eventstory/openstory*", 1.0));
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(15);
    // While the answer is held the connecting overlay covers the popup; whether the tap lands or
    // not, nothing more is sent.
    EXPECT_TRUE(page->OpenRequestInFlight());
    (void)TestSupport::PressButton("OK", 5);
    ASSERT_TRUE(StepUntil([] { return TopText() == "「昼」を解放しました"; }, 600));
    // Counted only after the success message, so both presses of OK have had their chance to send.
    EXPECT_EQ(Count("eventstory/openstory"), 1);
    EXPECT_EQ(LastPost("eventstory/openstory").value("storyId", 0), 12);
    // The same page is checked without being reopened, so the icon has to change in place.
    auto* opened = Icon(*page, 12);
    EXPECT_TRUE(opened->isOpen);
    EXPECT_FALSE(opened->newIcon->ActiveSelf());
    EXPECT_FALSE(opened->lockObject->ActiveSelf());
    EXPECT_EQ(page->ticketNumber->GetText(), "0");
    // These steps give the confirmation time to go away, leaving the message as the one open
    // popup.
    Step(30);
    const auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u) << "the confirmation closed";
    EXPECT_EQ(popups.back().text, "「昼」を解放しました");
    // The episode after it is next at once (its look waits for the next visit).
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(20);
    // An opened episode has a row here; after a refusal the same call gives null.
    EXPECT_NE(page->OpenRow(12), nullptr);
    EXPECT_TRUE(Icon(*page, 14)->lockObject->ActiveSelf());
}

// The server answers the opening with an error code, and the icon, the ticket count and the
// progress have to stay as they were.
TEST_F(EventMapTest, ARefusalChangesNothing) {
    Progress(true);
    api.InjectResult("eventstory/openstory", 10001, "ストーリーチケットが足りません");
    auto* page = OpenMap();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapIcon(*page, 12));
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); }, 60));
    Step(20);
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    // The answer has to be handled before the checks; made earlier, they would hold even if the
    // refusal went on to open the episode.
    ASSERT_TRUE(Settle());
    Step(20);
    EXPECT_FALSE(Icon(*page, 12)->isOpen);
    EXPECT_EQ(page->ticketNumber->GetText(), "2");
    EXPECT_EQ(page->OpenRow(12), nullptr);
}

// Episode 11 already has a viewing time, and playing it again is still reported, once. The wait
// ends at the scene change, and by then the report must have been posted.
TEST_F(EventMapTest, PlayingAnOpenEpisodeReportsItThenOpensTheStory) {
    Progress(true);
    auto* page = OpenMap();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapIcon(*page, 11));
    ASSERT_TRUE(StepUntil([] { return !ChangedTo().empty(); }, 600));
    EXPECT_EQ(Count("memory/story/view"), 1);
    const auto view = LastPost("memory/story/view");
    EXPECT_EQ(view.value("masterId", 0), 11);
    EXPECT_EQ(view.value("storyTypeId", 0), 5);
    EXPECT_EQ(ChangedTo(), "story");
    auto param = ChangedWith<SceneChangeParam::StoryParam>();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->storyId, 11);
    EXPECT_EQ(param->fromScene, SceneChangeParam::StoryParam::FromScene::EVENT_STORY_MAP);
    EXPECT_EQ(param->eventId, EventTest::EVENT);
    AbortChange();
}

}  // namespace
