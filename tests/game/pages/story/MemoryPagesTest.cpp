/*
 * Opens the memory top page and its event list page in a test scene, taps their controls and
 * compares what they show and which page change they ask for. The fixture registers banner sprites
 * before a page opens, and its helpers open a page, advance it two steps and read the event data,
 * cells and sprites behind it. Tests that vary the player's favourite or the clock set it before
 * opening, because the page takes its content from there. A tap that starts a page change is
 * followed by checks on the target and its parameter, then by an abort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Scroller/Scroller.h"
#include "StoryPagesTest.h"
#include "Text/Strings.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/story/MemoryEventStoryList.h"
#include "pages/story/MemoryEventStoryScene.h"
#include "pages/story/MemoryStoryEventListItem.h"
#include "pages/story/MemoryTopScene.h"
#include "scene/params/EventStoryParam.h"
#include "scene/params/GallanParam.h"
#include "scene/params/MemoryStoryParam.h"
#include "scene/params/StoryListParam.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/CharacterConciergeView.h"

namespace {

using Page::MemoryTopScene::MemoryEventStoryScene;
using Page::MemoryTopScene::MemoryStoryEventListItem;
using Page::MemoryTopScene::MemoryTopScene;
using MemoryParam = SceneChangeParam::MemoryStoryParam;
using ListParam = SceneChangeParam::StoryListParam;

// The cast lets the case tables use plain numbers: 1 selects the story events and 2 the campaigns.
std::shared_ptr<MemoryParam> CategoryOf(int category) {
    auto param = std::make_shared<MemoryParam>();
    param->eventCategory = static_cast<Zelvin::Game::EnumList::EventCategory>(category);
    return param;
}

// Builds the key under which a banner is registered. The id goes in twice, so id 2 with type
// "birthday" gives "partial/page/event/birthday2/textures/practice/practice_chapter_2_1".
std::string BannerOf(int eventId, const char* type) {
    return std::string("partial/page/event/") + type + std::to_string(eventId) +
           "/textures/practice/practice_chapter_" + std::to_string(eventId) + "_1";
}

class MemoryPagesTest : public StoryPagesTest::StoryPagesTest {
protected:
    void SetUp() override {
        StoryPagesTest::SetUp();
        // Event 4 also turns up in one expected list but gets no sprite here, so banner checks
        // have to stay with events 1 to 3.
        for (const auto& [id, type] :
             std::vector<std::pair<int, const char*>>{{1, "story"}, {2, "birthday"}, {3, "story"}})
            bundles.bundles[BannerOf(id, type)] = {
                TemplateParts::FlatSprite(Palette::GOLD, "banner" + std::to_string(id))};
    }

    MemoryTopScene* OpenTop() {
        auto* page = Open<MemoryTopScene>("memory_top");
        Step(2);
        return page;
    }
    MemoryEventStoryScene* OpenEvents(int category) {
        auto* page = Open<MemoryEventStoryScene>("memory_top/event_story", CategoryOf(category));
        Step(2);
        return page;
    }
    // Reads the list's data rather than its cells, so events without a view on screen count too,
    // and their order is part of the comparison.
    static std::vector<int> Shown(MemoryEventStoryScene& page) {
        std::vector<int> ids;
        for (const auto& event : page._memoryEventStoryList->_eventMasterList)
            ids.push_back(event.id);
        return ids;
    }
    // The index is a position in the list, not an event id. The result is null when that position
    // has no view or the view is of another type, so callers assert on it first.
    static MemoryStoryEventListItem* Cell(MemoryEventStoryScene& page, int index) {
        return dynamic_cast<MemoryStoryEventListItem*>(
            page._memoryEventStoryList->_listScroller->GetCellViewAtDataIndex(index));
    }
    // An empty name means that the cell has no sprite yet; it can't be confused with a registered
    // banner, whose name is never empty.
    static std::string BannerName(MemoryStoryEventListItem& cell) {
        auto sprite = cell._image->GetSprite();
        return sprite ? sprite->Name() : std::string();
    }
};

TEST_F(MemoryPagesTest, TheTopShowsTheFavouritesLine) {
    struct Case {
        const char* name;
        int favourite;
        std::string chara;
        std::string serif;
    };
    const Case cases[] = {
        {"favourite with a row", 3, "白石 湊", "思い出、いっしょに振り返ろう。"},
        {"no favourite", 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before the page opens, since the concierge view is filled while the page
        // loads.
        LocalData::User->nominateCharaId = c.favourite;
        auto* page = OpenTop();
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->isLoadingFinish());
        auto* area = page->_characterConciergeArea.Get();
        // Holds for both cases: without a favourite the view is still created, only with empty
        // texts.
        ASSERT_EQ(area->ChildCount(), 1);
        auto* view = area->GetChild(0)->GetGameObject()->GetComponent<Components::CharacterConciergeView>();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->_charaNameText->GetText(), c.chara);
        // The spoken line is expected with non-breaking spaces in place of plain ones, while the
        // name above is compared with its plain space intact.
        EXPECT_EQ(view->_serifText->GetText(), Engine::Strings::Replace(c.serif, " ", "\u00a0"));
        if (c.favourite != 0) Shot("memory_top");
        Engine::Object::Destroy(page->GetGameObject());
        // Lets the destroyed page go before the next case opens its own.
        Step(2);
    }
}

TEST_F(MemoryPagesTest, TheCharacterAreaLeadsNowhere) {
    auto* page = OpenTop();
    ASSERT_TRUE(page);
    // The tap itself has to land; otherwise the empty page name below would also pass for a
    // control that was never hit.
    ASSERT_TRUE(TapOn(page->_characterClickable));
    EXPECT_EQ(ChangedTo(), "");
}

// One button of the top page: the label to tap, the page it must ask for and a check on the
// parameter handed over. The check receives the base pointer, so each row casts it to the type it
// expects.
struct WayCase {
    const char* name;
    const char* label;
    std::string page;
    std::function<void(const Zelvin::Game::Scene::TransferParamPtr&)> check;
};

// One page change per fixture: the navigator takes no second change while one runs.
class MemoryTopWayTest : public MemoryPagesTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(MemoryTopWayTest, EachWayOpensItsPageWithHistory) {
    const auto& c = GetParam();
    auto* page = OpenTop();
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapLabel(c.label));
    EXPECT_EQ(ChangedTo(), c.page);
    auto* navigator = AppliSceneManager::Instance();
    // The list of scene parameters gains an entry only for a change that can be returned from, so
    // an empty one here means the history was lost.
    ASSERT_FALSE(navigator->SceneParamList.empty()) << "a change with history";
    auto* controller = Zelvin::Game::SceneManager::Instance()->prefabSceneController();
    // A failed assertion inside the check leaves only the check, so the abort below still runs and
    // the change is not left pending.
    c.check(controller->latestTransitionParam->transferParam);
    AbortChange();
}

// The last argument turns each row's name into the test's name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, MemoryTopWayTest,
    ::testing::Values(WayCase{"Roster", "キャラクター", "gallan_list",
                              [](const auto& p) {
                                  EXPECT_TRUE(std::dynamic_pointer_cast<SceneChangeParam::GallanParam>(p));
                              }},
                      WayCase{"MainStory", "メインストーリー", "story_list",
                              [](const auto& p) {
                                  auto list = std::dynamic_pointer_cast<ListParam>(p);
                                  ASSERT_TRUE(list);
                                  EXPECT_EQ(list->storyListType, ListParam::StoryListTypes::MAIN_STORY);
                              }},
                      WayCase{"EventStory", "イベントストーリー", "memory_top/event_story",
                              [](const auto& p) {
                                  // The event and campaign buttons lead to the same page, so the
                                  // category in the parameter is all that tells the two ways
                                  // apart.
                                  auto memory = std::dynamic_pointer_cast<MemoryParam>(p);
                                  ASSERT_TRUE(memory);
                                  EXPECT_EQ(memory->eventCategory,
                                            Zelvin::Game::EnumList::EventCategory::STORY);
                              }},
                      WayCase{"CampaignStory", "キャンペーンストーリー", "memory_top/event_story",
                              [](const auto& p) {
                                  auto memory = std::dynamic_pointer_cast<MemoryParam>(p);
                                  ASSERT_TRUE(memory);
                                  EXPECT_EQ(memory->eventCategory,
                                            Zelvin::Game::EnumList::EventCategory::CAMPAIGN);
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// The start is exclusive: at 05:00:00 on 2026-12-01 the list holds only event 3, and one second
// later it holds 1 and 3. The later rows keep event 1 in the list, so passing time adds entries
// and removes none.
TEST_F(MemoryPagesTest, EventsShowFromTheMomentAfterTheirStartAndStayAfterTheirEnd) {
    struct Case {
        const char* at;
        int category;
        std::vector<int> shown;
        std::string message;
    };
    const Case cases[] = {
        {"2026-05-01 12:00:00", 1, {}, "イベントストーリーが解放されていません"},
        {"2026-12-01 05:00:00", 1, {3}, ""},
        {"2026-12-01 05:00:01", 1, {1, 3}, ""},
        {"2027-02-15 12:00:00", 1, {1, 3}, ""},
        {"2027-03-01 05:00:00", 1, {1, 3}, ""},
        {"2027-03-01 12:00:00", 1, {1, 3, 4}, ""},
        {"2026-12-22 12:00:00", 2, {}, "キャンペーンストーリーが解放されていません"},
        {"2027-04-05 12:00:00", 2, {2}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.at) + " category " + std::to_string(c.category));
        // The clock comes first because the page picks its events when it opens.
        SetTime(c.at);
        auto* page = OpenEvents(c.category);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->isLoadingFinish());
        EXPECT_EQ(Shown(*page), c.shown);
        // The message is active exactly when the list is empty; its wording depends on the
        // category and is compared only then.
        EXPECT_EQ(page->_noDataMessage->ActiveSelf(), c.shown.empty());
        if (c.shown.empty()) {
            EXPECT_EQ(page->_noDataMessageText->GetText(), c.message);
        }
        // The cases with two events are those showing 1 and 3, so the first cell must carry the
        // banner of event 1.
        if (c.shown.size() == 2) {
            auto* first = Cell(*page, 0);
            ASSERT_TRUE(first);
            EXPECT_EQ(BannerName(*first), "banner1");
            Shot("memory_event_banners");
        }
        if (c.category == 2 && c.shown.empty()) Shot("memory_event_empty");
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

TEST_F(MemoryPagesTest, AStoryEventOpensItsMapWithoutHistory) {
    auto* page = OpenEvents(1);
    ASSERT_TRUE(page);
    auto* cell = Cell(*page, 0);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(TapOn(cell->_clickable));
    EXPECT_EQ(ChangedTo(), "event/story/storymap");
    // Unlike a campaign, a story event leaves no entry to return to.
    EXPECT_TRUE(AppliSceneManager::Instance()->SceneParamList.empty());
    auto map = ChangedWith<SceneChangeParam::EventStoryParam>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->eventId, 1);
    AbortChange();
}

TEST_F(MemoryPagesTest, ACampaignOpensItsListWithHistory) {
    // Event 2, the only campaign, is listed at this time; without it there would be no cell to
    // tap.
    SetTime("2027-04-05 12:00:00");
    auto* page = OpenEvents(2);
    ASSERT_TRUE(page);
    auto* cell = Cell(*page, 0);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(TapOn(cell->_clickable));
    EXPECT_EQ(ChangedTo(), "story_list");
    EXPECT_FALSE(AppliSceneManager::Instance()->SceneParamList.empty());
    auto list = ChangedWith<ListParam>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->storyListType, ListParam::StoryListTypes::CAMPAIGN_STORY);
    // For a campaign the chapter field carries the event id, here 2.
    EXPECT_EQ(list->initialChapterId, 2);
    AbortChange();
}

// A cell that kept the handler of its first fill would raise 1, or raise twice. Comparing the
// whole vector with a single 3 catches both.
TEST_F(MemoryPagesTest, ARecycledCellRaisesTheEventItShowsOnce) {
    auto* page = OpenEvents(1);
    ASSERT_TRUE(page);
    auto* list = page->_memoryEventStoryList.Get();
    auto* first = Cell(*page, 0);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->_eventMaster.id, 1);
    // The same views refilled with the rows the other way round.
    auto rows = list->_eventMasterList;
    // The rows are a copy, so the list keeps its old order until SetData hands over the new one.
    std::reverse(rows.begin(), rows.end());
    list->SetData(rows);
    Step();
    auto* refilled = Cell(*page, 0);
    ASSERT_TRUE(refilled);
    ASSERT_EQ(refilled->_eventMaster.id, 3);
    std::vector<int> raised;
    // Drops the page's own listener as well, so the tap is only recorded and starts no page
    // change.
    list->OnSelectItemEvent.RemoveAllListeners();
    list->OnSelectItemEvent.AddListener(
        [&](const DTO::DTOEventMaster& event) { raised.push_back(event.id); });
    ASSERT_TRUE(TapOn(refilled->_clickable));
    EXPECT_EQ(raised, std::vector<int>{3});
}

TEST_F(MemoryPagesTest, ALateBannerNeverLandsOnACellShowingAnotherEvent) {
    // Has to be off before the page opens, so that the requests of the first fill are held back
    // instead of answered.
    bundles.immediate = false;
    auto* page = OpenEvents(1);
    ASSERT_TRUE(page);
    auto* list = page->_memoryEventStoryList.Get();
    // The first fill's banners are still on their way when the cells are refilled, and the
    // refill's answer at once; the first ones come last.
    bundles.immediate = true;
    auto rows = list->_eventMasterList;
    std::reverse(rows.begin(), rows.end());
    list->SetData(rows);
    Step();
    // Delivers the held answers after the refill. The first cell asked for banner1 but now shows
    // event 3, so the late sprite must be ignored and banner3 must stay.
    bundles.AnswerAll();
    Step();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* cell = Cell(*page, i);
        ASSERT_TRUE(cell);
        // The expected name comes from the event the cell holds now, so the check works for either
        // position.
        EXPECT_EQ(BannerName(*cell), "banner" + std::to_string(cell->_eventMaster.id));
    }
}

}  // namespace
