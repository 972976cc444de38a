/*
 * Runs the challenge list page against the dev server and checks which tabs, rows, badges,
 * buttons, popups and requests a given clock and player state lead to. A test first puts the time,
 * the player and the achieved steps in place, then opens the page, since the page works on what it
 * took in at opening. From there it reads the page's own fields or taps through the input path,
 * and compares the result with short strings built by the fixture's helpers. Tests that loop over
 * cases destroy the page after each one, so no case sees the page of the case before. The last two
 * tests need no page: they call the action made by a challenge and look at the scene manager and
 * the requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChallengePageTest.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "model/AppliEventManager.h"
#include "model/Deck.h"
#include "pages/challenge/ChallengeListItem.h"
#include "pages/challenge/ChallengeListLabelItem.h"
#include "pages/challenge/ChallengeListScene.h"
#include "pages/challenge/ChallengeListTemplate.h"
#include "pages/challenge/ChallengeRemainingTimeBalloon.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/CardParam.h"
#include "scene/params/FriendParam.h"
#include "scene/params/GachaParam.h"
#include "scene/params/GallanParam.h"
#include "scene/params/QuestParam.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TabButton.h"
#include "ui/icon/Icon.h"
#include "ui/popup/AssetPopups.h"

namespace {

using Page::Challenge::ChallengeListItem;
using Page::Challenge::ChallengeListLabelItem;
using Page::Challenge::ChallengeListScene;
using Tab = ChallengeListScene::ChallengeTab;
using ChallengeTest::Json;

// Both values are experience points, as SetPlayer writes them to the server, not level numbers.
constexpr int LEVEL_1 = 0;
constexpr int LEVEL_5 = 1000;

class ChallengeListTest : public ChallengeTest::ChallengePageTest {
protected:
    // The page as the navigator creates it; `param` none for no parameter record.
    ChallengeListScene* OpenList(std::shared_ptr<SceneChangeParam::ChallengeListParam> param = nullptr) {
        // A page that could not be opened comes back as null, so callers assert the result before
        // they use it.
        auto* page = Open<ChallengeListScene>("challenge/list", param);
        if (!page) return nullptr;
        // EXPECT, not ASSERT: a failing ASSERT does a plain return, which does not compile in a
        // function that returns a value.
        EXPECT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }));
        Settle();
        return page;
    }
    ChallengeListScene* OpenReceivable() {
        auto param = std::make_shared<SceneChangeParam::ChallengeListParam>();
        // Makes the page start on the first tab with a reward to receive. With nothing to receive
        // it starts where it would without the record.
        param->showReceivableChallengeTab = true;
        return OpenList(param);
    }

    // The rows on screen: "L<event>" for a heading, "<challenge>:<step>" for a step.
    static std::string Rows(const ChallengeListScene& page) {
        // Built from the page's data, not from its cells, so rows scrolled out of view are
        // included. "L1 4:1 L1 5:1 5:2" is a heading of event 1, step 1 of challenge 4, another
        // heading of event 1, then steps 1 and 2 of challenge 5. Headings take an index too, so
        // step 4:1 is row 1 for Cell.
        std::string text;
        for (const auto& row : page._currentChallengeList) {
            if (!text.empty()) text += " ";
            text += row.isLabel ? "L" + std::to_string(row.labelEventId)
                                : std::to_string(row.challenge->challengeId) + ":" +
                                      std::to_string(row.challenge->challengeSettingId);
        }
        return text;
    }
    // The cell of `row`, scrolled into view when it is not shown.
    static ChallengeListItem* Cell(ChallengeListScene& page, int row) {
        auto& list = *page._challengeListScroller;
        // A row out of view has no cell view, so the list is scrolled to it before the lookup
        // below. A row already shown leaves the scroll position alone.
        if (!list.GetCellViewAtDataIndex(row))
            list.SetScrollPosition(
                list.GetScrollPositionForDataIndex(row, Platform::Scroller::CellViewPosition::Before));
        // Null for a heading row, whose cell is of another type, as well as for a row without a
        // cell.
        return dynamic_cast<ChallengeListItem*>(list.GetCellViewAtDataIndex(row));
    }
    static bool Badge(const Engine::ObjectRef<Components::TabButton>& tab) {
        // A missing tab, a tab without a badge object and an inactive badge all read as false.
        return tab && tab->Badge() && tab->Badge()->GetGameObject()->ActiveSelf();
    }
    bool TapTab(const std::string& label) { return TapLabel(label); }
    static bool Shown(const Engine::ObjectRef<ButtonBase>& button) {
        return button && button->GetGameObject()->ActiveSelf();
    }
    // The rewards of the reward popup open last.
    static std::vector<Logic::Reward> PopupRewards() {
        // Returns a copy, which stays usable after the popup is closed. No popup, an empty last
        // entry or a popup with another body gives an empty list, so a size check fails instead of
        // crashing.
        const auto& list = Popup::popupList();
        if (list.empty() || !list.back()) return {};
        auto* body = list.back()->bodyInstanceObject.Get();
        auto* view = body ? body->GetComponentInChildren<Components::ReceiveAssetPopup>() : nullptr;
        return view ? view->_rewardList : std::vector<Logic::Reward>{};
    }
    // Titles keep the order in which OpenPopups lists the popups, and an empty result means none
    // is open.
    std::vector<std::string> PopupTitles() const {
        std::vector<std::string> titles;
        for (const auto& popup : TestSupport::OpenPopups())
            titles.push_back(popup.title);
        return titles;
    }
    // The setting ids of the receives sent, one list per request.
    std::vector<std::string> ReceivePosts() const {
        // An entry reads "<challenge>:[<settings>]", such as "5:[1,2]": dump() without an indent
        // puts no spaces in the array. The entries keep the order of the calls, so a comparison
        // also checks the order in which challenges were sent.
        std::vector<std::string> posts;
        for (const auto& call : api.Calls())
            if (call.endpoint == "challenge/receive") {
                auto post = Json::parse(call.post);
                posts.push_back(std::to_string(post.value("masterId", 0)) + ":" +
                                post["challengeSettingIdList"].dump());
            }
        return posts;
    }
};

// Both conditions are needed: the first case has the flag but a date after the event, the second a
// date within it but no flag. Either way the page starts on the daily tab and that list has only
// the general group, without the event's daily challenges 6 and 7.
TEST_F(ChallengeListTest, TheLimitedTabNeedsAnEventInTermAndTheFlag) {
    struct Case {
        const char* name;
        const char* at;
        int flag;
        bool limited;
        const char* dailyRows;
    };
    const Case cases[] = {
        {"no event in term", "2027-02-01 12:00:00", 1, false, "L0 2:1 2:3 2:5"},
        {"no participation flag", "2026-12-20 12:00:00", 0, false, "L0 2:1 2:3 2:5"},
        {"in term", "2026-12-20 12:00:00", 1, true, "L1 6:1 L1 7:1 7:2 L0 2:1 2:3 2:5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTime(c.at);
        SetPlayer(LEVEL_1, c.flag);
        auto* page = OpenList();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->_limitedChallengeButton->GetGameObject()->ActiveSelf(), c.limited);
        EXPECT_EQ(page->_currentChallengeTab, c.limited ? Tab::LIMITED : Tab::DAILY);
        // With the limited tab present the page starts there, so the daily tab has to be tapped
        // before its rows can be compared.
        if (c.limited) {
            EXPECT_EQ(Rows(*page), "L1 4:1 L1 5:1 5:2");
            ASSERT_TRUE(TapTab("デイリー"));
            Settle();
        }
        EXPECT_EQ(Rows(*page), c.dailyRows);
        // Row 0 has a cell only while it is in view, so the list goes back to the top first.
        page->_challengeListScroller->SetScrollPosition(0.0f);
        auto* label =
            dynamic_cast<ChallengeListLabelItem*>(page->_challengeListScroller->GetCellViewAtDataIndex(0));
        ASSERT_TRUE(label);
        // The heading with event id 0 reads "通常" and has no remaining time. An event's heading has
        // the event's name and its time left.
        EXPECT_EQ(label->_labelText->GetText(), c.limited ? "聖夜のセレナーデ" : "通常");
        EXPECT_EQ(label->_remainingTimeArea->ActiveSelf(), c.limited);
        if (c.limited) {
            // From 2026-12-20 12:00:00 to the completion at 2027-01-17 04:59:59 there are 27 days,
            // 16 hours, 59 minutes and 59 seconds. With days left, the text stops at the hours and
            // drops the rest without rounding up.
            EXPECT_EQ(label->_remainingTimeText->GetText(), "<size=16>あと </size>27日16時間");
            Shot("challenge_daily_event");
        }
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

// At exactly the completion time the challenges are still in their (inclusive) term while the
// story event (strict) is over: the tab stays for the page's life.
TEST_F(ChallengeListTest, AtTheEventsCompletionTheTabRemainsWithoutAStoryEvent) {
    // The very second of the event's completion, so the time left is zero and the label below has
    // to read 0 minutes.
    SetTime("2027-01-17 04:59:59");
    SetPlayer(LEVEL_1, 1);
    auto* page = OpenList();
    ASSERT_TRUE(page);
    EXPECT_TRUE(AppliEventManager::GetEventMaster(AppliEventManager::EventType::STORY,
                                                  AppliEventManager::TermType::NONE, 0)
                    .empty());
    EXPECT_TRUE(page->_limitedChallengeButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Rows(*page), "L1 4:1 L1 5:1 5:2");
    auto* label =
        dynamic_cast<ChallengeListLabelItem*>(page->_challengeListScroller->GetCellViewAtDataIndex(0));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->_remainingTimeText->GetText(), "<size=16>あと </size>0分");
    // Later the event's groups are gone from the lists; the tab is not.
    ASSERT_TRUE(TapTab("デイリー"));
    Settle();
    // Without the headings and steps of challenges 6 and 7, which the daily tab has while the
    // event runs.
    EXPECT_EQ(Rows(*page), "L0 2:1 2:3 2:5");
    EXPECT_TRUE(page->_limitedChallengeButton->GetGameObject()->ActiveSelf());
}

// The default clock is within the event and the flag is set, so the limited tab exists in all
// cases. It wins over the common tab when both have a reward, and it is also the fallback when
// there is none. Without the parameter record rewards play no part: the common reward of the last
// case does not move the start away from the limited tab.
TEST_F(ChallengeListTest, TheFirstTabIsTheFirstWithARewardToReceive) {
    SetPlayer(LEVEL_1, 1);
    struct Case {
        const char* name;
        std::vector<StepRow> steps;
        bool param;
        Tab first;
    };
    const Case cases[] = {
        {"common only", {{1, 5, 6, "", 10, "achieved"}}, true, Tab::COMMON},
        {"daily only", {{2, 3, 1, "", 3, "achieved"}}, true, Tab::DAILY},
        {"limited and common",
         {{4, 1, 20, "", 3, "achieved"}, {1, 5, 6, "", 10, "achieved"}},
         true,
         Tab::LIMITED},
        {"nothing to receive", {}, true, Tab::LIMITED},
        {"no parameter record", {{1, 5, 6, "", 10, "achieved"}}, false, Tab::LIMITED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces all challenge rows on the server, so the steps of the case before are gone,
        // also when the new list is empty.
        SetSteps(c.steps);
        auto* page = c.param ? OpenReceivable() : OpenList();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->_currentChallengeTab, c.first);
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

TEST_F(ChallengeListTest, StepsAreOrderedReceivableWaitingReceivedAndHiddenOnesStillCountInTheBadge) {
    SetPlayer(LEVEL_1, 0);
    SetSteps({{1, 5, 6, "", 12, "achieved"},  // above its target of 10
              {1, 6, 8, "", 5, "received"},
              {1, 7, 9, "", 3, "achieved"}});  // a patrol step, hidden below rank 5
    // Nothing is waiting in the daily tab, so the page passes over it and starts on the common
    // one.
    auto* page = OpenReceivable();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->_currentChallengeTab, Tab::COMMON);
    // Step 5 can be received and leads, steps 1, 3 and 8 wait in the order of their ids, and the
    // received step 6 closes the list. Step 7 is missing although it is achieved.
    EXPECT_EQ(Rows(*page), "1:5 1:1 1:3 1:8 1:6");
    EXPECT_TRUE(Badge(page->_commonChallengeButton));
    EXPECT_FALSE(Badge(page->_dailyChallengeButton));
    EXPECT_TRUE(page->_receiveAllRewardsButton->IsEnable());
    EXPECT_FALSE(page->_challengeRemainingTimeBalloon->GetGameObject()->ActiveSelf());

    auto* receivable = Cell(*page, 0);
    ASSERT_TRUE(receivable);
    EXPECT_TRUE(Shown(receivable->_receiveButton));
    EXPECT_FALSE(Shown(receivable->_challengeButton));
    // The counter is 12, but the text stops at the target of 10 and the slider at 1.
    EXPECT_EQ(receivable->_progressText->GetText(), "10/10");
    EXPECT_FLOAT_EQ(receivable->_progressSlider->Value(), 1.0f);
    EXPECT_FALSE(receivable->_gotView->ActiveSelf());
    EXPECT_EQ(receivable->_descriptionText->GetText(), "ガチャを10回引く");

    auto* waiting = Cell(*page, 1);
    EXPECT_FALSE(Shown(waiting->_receiveButton));
    EXPECT_TRUE(Shown(waiting->_challengeButton));
    EXPECT_TRUE(waiting->_challengeButton->IsEnable());
    EXPECT_EQ(waiting->_progressText->GetText(), "0/5");
    EXPECT_EQ(waiting->_descriptionText->GetText(), "一条 蒼真の親愛度を5にする");
    // "notTransition": the button is there and does nothing.
    EXPECT_FALSE(Cell(*page, 3)->_challengeButton->IsEnable());
    // Row 4 is step 6, the received one. It gets the mark for received steps and still shows the
    // challenge button.
    auto* received = Cell(*page, 4);
    EXPECT_TRUE(received->_gotView->ActiveSelf());
    EXPECT_TRUE(Shown(received->_challengeButton));
    Shot("challenge_common");

    // From rank 5 the patrol step shows.
    SetPlayer(LEVEL_5, 0);
    // The higher level was set on the server only, so the page is opened again to list by it. Step
    // 7 then comes second, since it can be received, ahead of the steps that wait.
    Engine::Object::Destroy(page->GetGameObject());
    Step(2);
    page = OpenReceivable();
    EXPECT_EQ(Rows(*page), "1:5 1:7 1:1 1:3 1:8 1:6");
}

// The hidden step counts for the badge and for the choice of the first tab, but the receive-all
// button goes by the steps listed. Page start on the common tab proves the first half: with no
// reward found it would have been the daily one.
TEST_F(ChallengeListTest, HiddenStepsAloneKeepReceiveAllDisabled) {
    SetPlayer(LEVEL_1, 0);
    SetSteps({{1, 7, 9, "", 3, "achieved"}});
    auto* page = OpenReceivable();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->_currentChallengeTab, Tab::COMMON);
    EXPECT_TRUE(Badge(page->_commonChallengeButton));
    EXPECT_FALSE(page->_receiveAllRewardsButton->IsEnable());
    // The tap itself succeeds, as the label is there to be hit. What must not follow is a request
    // or a popup.
    ASSERT_TRUE(TapLabel("一括受け取り"));
    Settle();
    EXPECT_EQ(Count("challenge/receive"), 0);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
}

TEST_F(ChallengeListTest, ColoursMaterialsAndTheIconPool) {
    SetPlayer(LEVEL_1, 0);
    auto* page = OpenReceivable();
    ASSERT_TRUE(page);
    // Row 0 can be a heading, for which Cell gives null, so the next row is taken. Which step it
    // shows does not matter, because SetData replaces it in each case.
    auto* cell = Cell(*page, 1);
    ASSERT_TRUE(cell);
    struct Case {
        int challengeId, settingId;
        Engine::Color colour;
        // A pointer to a member, so a case can name the field that holds the expected material.
        // The field is read from the cell when the case runs.
        std::shared_ptr<Engine::Material> ChallengeListItem::*material;
        const char* text;
    };
    // "gold" is none of the three: pink, and the material stays the one before.
    const Case cases[] = {
        {1, 8, Palette::INK_DARK, &ChallengeListItem::_materialNormal, "ログイン"},
        {1, 1, Palette::LILAC, &ChallengeListItem::_materialPurple, "親愛度"},
        {3, 8, Palette::PINK, &ChallengeListItem::_materialPurple, "ガチャ"},
        {1, 3, Palette::PINK, &ChallengeListItem::_materialPink, "レッスン"},
    };
    // One cell goes through all cases, so their order counts: the third expects the purple
    // material only because the second has just set it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        cell->SetData(Logic::Challenge(c.challengeId, c.settingId), *LocalData::User);
        EXPECT_EQ(cell->_categoryLabelImage->GetColor(), c.colour);
        EXPECT_EQ(cell->_categoryLabelText->material.Get(), cell->*c.material);
        EXPECT_EQ(cell->_categoryLabelText->GetText(), c.text);
    }
    // Three rewards, then one: the pool keeps its three icons and shows one.
    cell->SetData(Logic::Challenge(3, 10), *LocalData::User);
    // Fatal, because the count of shown icons further down means something only if the pool has
    // the expected size.
    ASSERT_EQ(cell->_iconList.size(), 3u);
    cell->SetData(Logic::Challenge(3, 1), *LocalData::User);
    ASSERT_EQ(cell->_iconList.size(), 3u);
    int shown = 0;
    for (auto& icon : cell->_iconList)
        shown += icon->GetGameObject()->ActiveSelf();
    EXPECT_EQ(shown, 1);
}

// The receive button has to look up its step when it is tapped. The cell is filled with step 5
// first and then with step 7, so an action bound at the first filling would send "1:[5]".
TEST_F(ChallengeListTest, ARecycledCellActsOnTheStepItShowsNow) {
    SetPlayer(LEVEL_5, 0);
    SetSteps({{1, 5, 6, "", 10, "achieved"}, {1, 7, 9, "", 3, "achieved"}});
    auto* page = OpenReceivable();
    ASSERT_TRUE(page);
    auto* cell = Cell(*page, 0);
    ASSERT_TRUE(cell);
    // The list gives the cell another step, as recycling does.
    cell->SetData(Logic::Challenge(1, 7), *LocalData::User);
    ASSERT_TRUE(TapObject(cell->_receiveButton->GetGameObject()));
    Settle();
    EXPECT_EQ(ReceivePosts(), (std::vector<std::string>{"1:[7]"}));
}

TEST_F(ChallengeListTest, TheBalloonCountsToFiveAndLabelsToTheEventsCompletion) {
    SetPlayer(LEVEL_1, 0);
    struct Case {
        const char* at;
        const char* value;
        const char* unit;
    };
    // The daily reset is at 05:00. At 04:59:30 half a minute is left and shows as 1 minute, not 0.
    // At 05:00:00 a full day is left and shows as 1 day. Thirty seconds later it is 23 hours, 59
    // minutes and 30 seconds, which shows as 23 hours, so hours are cut off while the last minute
    // is rounded up.
    const Case cases[] = {
        {"2026-12-21 04:59:00", "1", "分"},   {"2026-12-21 04:59:30", "1", "分"},
        {"2026-12-21 05:00:00", "1", "日"},   {"2026-12-21 05:00:30", "23", "時間"},
        {"2026-12-21 23:00:00", "6", "時間"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        SetTime(c.at);
        auto* page = OpenList();
        ASSERT_TRUE(page);
        ASSERT_EQ(page->_currentChallengeTab, Tab::DAILY);
        auto* balloon = page->_challengeRemainingTimeBalloon.Get();
        EXPECT_TRUE(balloon->GetGameObject()->ActiveSelf());
        EXPECT_EQ(balloon->_limitPrefixText->GetText(), "リセットまで");
        EXPECT_EQ(balloon->_remainingTimeValueText->GetText(), c.value);
        EXPECT_EQ(balloon->_remainingTimeUnitText->GetText(), c.unit);
        // Compared as a string, since == on two char pointers would compare addresses.
        if (std::string(c.at) == "2026-12-21 23:00:00") Shot("challenge_daily_balloon");
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
    using Engine::TimeSpan;
    // The text is capped at 99 days and 23 hours, so 120 days do not show as such. Below that it
    // has at most two units: 29 hours give 1 day and 5 hours.
    EXPECT_EQ(ChallengeListLabelItem::RemainingText(TimeSpan::FromDays(120)), "99日23時間");
    EXPECT_EQ(ChallengeListLabelItem::RemainingText(TimeSpan::FromHours(29)), "1日5時間");
    EXPECT_EQ(ChallengeListLabelItem::RemainingText(TimeSpan::FromMinutes(59)), "59分");
    EXPECT_EQ(ChallengeListLabelItem::RemainingText(TimeSpan::FromHours(5) + TimeSpan::FromMinutes(7)),
              "5時間7分");
    // An event that ended while the page was open.
    EXPECT_EQ(ChallengeListLabelItem::RemainingText(TimeSpan::FromMinutes(-5)), "0分");
}

TEST_F(ChallengeListTest, ADailyStepAchievedBeforeTheResetIsGoneAfterIt) {
    SetPlayer(LEVEL_1, 0);
    // Achieved at 04:50, in the daily period that ends at 05:00. The rows on the server stay as
    // they are for the rest of the test and only the clock moves.
    SetSteps({{2, 3, 1, "", 3, "achieved", "2026-12-21 04:50:00"}});
    SetTime("2026-12-21 04:55:00");
    auto* page = OpenList();
    ASSERT_TRUE(page);
    EXPECT_TRUE(Badge(page->_dailyChallengeButton));
    // Step 3 can be received and so stands before step 1, right after the heading.
    EXPECT_EQ(Rows(*page), "L0 2:3 2:1 2:5");
    EXPECT_TRUE(Shown(Cell(*page, 1)->_receiveButton));
    Engine::Object::Destroy(page->GetGameObject());
    Step(2);

    SetTime("2026-12-21 05:00:30");
    page = OpenList();
    ASSERT_TRUE(page);
    EXPECT_FALSE(Badge(page->_dailyChallengeButton));
    // Back in the order of the ids: the achievement no longer counts, so step 3 waits again and is
    // now row 2.
    EXPECT_EQ(Rows(*page), "L0 2:1 2:3 2:5");
    EXPECT_FALSE(Shown(Cell(*page, 2)->_receiveButton));
    EXPECT_FALSE(page->_receiveAllRewardsButton->IsEnable());
}

TEST_F(ChallengeListTest, ReceivingOneStepShowsItsRewardsThenTheNextStep) {
    SetPlayer(LEVEL_1, 1);
    SetSteps({{4, 1, 20, "", 4, "achieved"}});
    auto* page = OpenReceivable();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->_currentChallengeTab, Tab::LIMITED);
    EXPECT_TRUE(Badge(page->_limitedChallengeButton));
    EXPECT_EQ(Cell(*page, 1)->_descriptionText->GetText(), "イベントレッスンを3回クリアしてベルを集める");
    Shot("challenge_limited");
    // Row 1 is the step, below the event's heading in row 0.
    ASSERT_TRUE(TapObject(Cell(*page, 1)->_receiveButton->GetGameObject()));
    Settle();
    Step(30);
    EXPECT_EQ(ReceivePosts(), (std::vector<std::string>{"4:[1]"}));
    ASSERT_EQ(PopupTitles(), (std::vector<std::string>{"チャレンジ達成報酬"}));
    // Taken while the popup is open, because the helper reads the popup opened last.
    const auto rewards = PopupRewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].eventId, 1);
    EXPECT_EQ(rewards[0].assetNumber, 30);

    ASSERT_TRUE(TestSupport::TapButton("OK"));
    Step(30);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
    // The content's next step, still short of its target.
    EXPECT_EQ(Rows(*page), "L1 4:2 L1 5:1 5:2");
    // The counter belongs to the content, not to the step: the 4 that met the target of step 1
    // carries over and counts toward the 10 of step 2.
    EXPECT_EQ(Cell(*page, 1)->_progressText->GetText(), "4/10");
    EXPECT_FALSE(Badge(page->_limitedChallengeButton));
}

// Two steps of one challenge go out together in one request. Challenge 4 is on the same tab but
// has nothing achieved, so no request is sent for it.
TEST_F(ChallengeListTest, ReceiveAllSendsOneRequestPerChallengeWithRewardsAndShowsOnePopup) {
    SetPlayer(LEVEL_1, 1);
    SetSteps({{5, 1, 21, "", 6, "achieved"}, {5, 2, 21, "", 6, "achieved"}});
    auto* page = OpenReceivable();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->_currentChallengeTab, Tab::LIMITED);
    ASSERT_TRUE(TapLabel("一括受け取り"));
    Settle();
    Step(30);
    EXPECT_EQ(ReceivePosts(), (std::vector<std::string>{"5:[1,2]"}));
    EXPECT_EQ(PopupTitles(), (std::vector<std::string>{"チャレンジ達成報酬"}));
    // The rewards of both steps end up in the same popup.
    EXPECT_EQ(PopupRewards().size(), 3u);
    Shot("challenge_receive_all_popup");
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    Step(30);
    EXPECT_FALSE(page->_receiveAllRewardsButton->IsEnable());
    EXPECT_FALSE(Badge(page->_limitedChallengeButton));
}

// Receive-all works down the daily list, so the order is challenge 6, then 7, then 2. The refusal
// of 7 ends the chain: the reward of 6 is kept and shown, and 2 is not asked for, although its
// step 3 is achieved.
TEST_F(ChallengeListTest, ARefusedReceiveInTheChainShowsWhatCameBeforeAndRebuildsTheList) {
    SetPlayer(LEVEL_1, 1);
    SetSteps({{6, 1, 22, "", 1, "achieved"}, {7, 1, 23, "", 1, "achieved"}, {2, 3, 1, "", 3, "achieved"}});
    auto* page = OpenList();
    ASSERT_TRUE(page);
    // The event is in term and the flag is set, so the page has started on the limited tab.
    ASSERT_TRUE(TapTab("デイリー"));
    Settle();
    ASSERT_EQ(page->_currentChallengeTab, Tab::DAILY);
    // Received meanwhile on another device: the server refuses the second challenge.
    api.EditGameState(playerId, [](Tools::DevGameState& state) {
        // Changes the server's rows only. The open page still lists step 7:1 as receivable and
        // therefore sends the request that gets refused.
        for (auto& row : state.user["Challenge"]["Achieve"])
            if (row["masterId"] == 7) row["receivedAt"] = "2026-12-20 11:30:00";
    });
    ASSERT_TRUE(TapLabel("一括受け取り"));
    Settle();
    Step(30);
    EXPECT_EQ(ReceivePosts(), (std::vector<std::string>{"6:[1]", "7:[1]"}));
    const auto titles = PopupTitles();
    // One popup for the reward and one more for the refusal. The check below finds the title in
    // either place.
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_NE(std::find(titles.begin(), titles.end(), "チャレンジ達成報酬"), titles.end());
    // The first challenge's reward is shown though the chain stopped.
    bool shownFirst = false;
    // Goes through all popups, because the reward popup need not be the last one here and
    // PopupRewards looks only at that.
    for (const auto& popup : Popup::popupList()) {
        auto* body = popup ? popup->bodyInstanceObject.Get() : nullptr;
        auto* view = body ? body->GetComponentInChildren<Components::ReceiveAssetPopup>() : nullptr;
        if (view) shownFirst = view->_rewardList.size() == 1 && view->_rewardList[0].assetNumber == 10;
    }
    EXPECT_TRUE(shownFirst);
    // The merged state is listed: the first challenge's step is received.
    auto* cell = Cell(*page, 1);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->_gotView->ActiveSelf());
    // A refusal has to end the receiving state just as a finished chain does.
    EXPECT_FALSE(page->IsReceiving());
}

TEST_F(ChallengeListTest, TransitionsLeadWhereTheGoalIsPlayed) {
    struct Case {
        const char* transition;
        const char* page;  // none: no action
        // An ASSERT in one of these functions leaves only that function. The rest of the case,
        // with the abort of the scene change, still runs.
        std::function<void(const Zelvin::Game::Scene::TransferParamPtr&)> check;
    };
    using Scene = Zelvin::Game::Scene::TransferParamPtr;
    const Case cases[] = {
        {"notTransition", nullptr, {}},
        {"", nullptr, {}},
        {"Quest:2", "quest",
         [](const Scene& p) {
             auto q = std::dynamic_pointer_cast<SceneChangeParam::QuestParam>(p);
             ASSERT_TRUE(q);
             // A number after the name picks a chapter of the main quests, a word such as "daily"
             // picks a quest type. The name itself may be written with a capital and still leads
             // to "quest".
             EXPECT_EQ(q->questType, Zelvin::Game::EnumList::QuestType::MAIN);
             EXPECT_EQ(q->chapterId, 2);
         }},
        {"quest:daily", "quest",
         [](const Scene& p) {
             auto q = std::dynamic_pointer_cast<SceneChangeParam::QuestParam>(p);
             ASSERT_TRUE(q);
             EXPECT_EQ(q->questType, Zelvin::Game::EnumList::QuestType::DAILY);
         }},
        {"friend:list", "friend",
         [](const Scene& p) {
             auto f = std::dynamic_pointer_cast<SceneChangeParam::FriendParam>(p);
             ASSERT_TRUE(f);
             EXPECT_EQ(f->PageType, SceneChangeParam::FriendParam::PAGE_TYPE::LIST);
         }},
        {"friend:nosuch", "friend",
         [](const Scene& p) {
             auto f = std::dynamic_pointer_cast<SceneChangeParam::FriendParam>(p);
             ASSERT_TRUE(f);
             // An unknown word does not cancel the action: the friend page opens with no
             // particular view chosen.
             EXPECT_EQ(f->PageType, SceneChangeParam::FriendParam::PAGE_TYPE::NONE);
         }},
        {"gacha:12", "gacha",
         [](const Scene& p) {
             auto g = std::dynamic_pointer_cast<SceneChangeParam::GachaParam>(p);
             ASSERT_TRUE(g);
             EXPECT_EQ(g->initialGachaId, 12);
         }},
        {"deck:3", "deck",
         [](const Scene& p) {
             auto c = std::dynamic_pointer_cast<SceneChangeParam::CardParam>(p);
             ASSERT_TRUE(c && c->Deck);
             // The 3 in "deck:3" is not used as the deck number: deck 1 is expected.
             EXPECT_EQ(c->Deck->deckNo, 1);
             EXPECT_EQ(c->PageType, SceneChangeParam::CardParam::ViewType::EDIT);
             EXPECT_EQ(c->DeckType, Zelvin::Game::EnumList::DeckType::FAVERITE);
             EXPECT_EQ(c->hideSceneType, Zelvin::Game::Scene::HideSceneType::DISABLE);
         }},
        {"gallan:3", "gallan",
         [](const Scene& p) {
             auto g = std::dynamic_pointer_cast<SceneChangeParam::GallanParam>(p);
             ASSERT_TRUE(g);
             EXPECT_EQ(g->charaId, 3);
         }},
        {"patrol", "patrol", [](const Scene& p) { EXPECT_FALSE(p); }},
        // A name that would climb out of the page bundles' folder.
        {"../title", nullptr, {}},
        {"Shop Top", nullptr, {}},
    };
    auto* scenes = AppliSceneManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transition);
        Logic::Challenge challenge(1, 1);
        // A fresh content record takes the place of the one from the master data, so the outcome
        // depends on the transition text and not on the content of step 1:1.
        challenge._contentMaster = DTO::DTOChallengeContent{};
        challenge._contentMaster.id = 99;
        challenge._contentMaster.transition = c.transition;
        auto transition = challenge.CreateTransition();
        ASSERT_EQ(static_cast<bool>(transition), c.page != nullptr);
        // No action is a valid outcome here, and calling an empty std::function would throw.
        if (!transition) continue;
        // Clears what the case before left, so the checks below can pass only on what this action
        // sets.
        scenes->pageName.clear();
        scenes->ResetSceneParamList();
        transition();
        EXPECT_EQ(scenes->pageName, c.page);
        // Fatal, since back() on an empty list is undefined.
        ASSERT_FALSE(scenes->SceneParamList.empty());
        if (c.check) c.check(scenes->SceneParamList.back());
        // Only the requested page and its parameter are of interest, so the scene change is
        // dropped before the next case asks for another.
        scenes->AbortSceneTransition();
        Step(3);
    }
}

TEST_F(ChallengeListTest, TheEventTopTransitionLogsInToTheStoryEventFirst) {
    SetPlayer(LEVEL_1, 1);
    Logic::Challenge challenge(4, 1);
    auto transition = challenge.CreateTransition();
    ASSERT_TRUE(transition);
    // One shared action for every step that leads there.
    auto again = Logic::Challenge(3, 10).CreateTransition();
    ASSERT_TRUE(again);
    // Two std::function objects cannot be compared with each other, so the test compares the types
    // of the callables they hold.
    EXPECT_EQ(transition.target_type(), again.target_type());
    transition();
    Settle();
    EXPECT_EQ(Count("eventstory/login"), 1);
    // The last call must be the login itself, so this also checks that no other request follows
    // it.
    auto login = Json::parse(api.Calls().back().post);
    EXPECT_EQ(login.value("eventId", 0), 1);
    // The first login opens the event's prologue, which plays before the top page.
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "story");
}

}  // namespace
