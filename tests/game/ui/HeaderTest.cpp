/*
 * Drives the header bar and its point countdown with a fixed clock and a fake player record, and
 * reads the resulting texts, colours and active flags. The PointRecovery tests check the
 * arithmetic alone. The HeaderTest fixture then installs the player, the interval lookup and the
 * template before a header is built, and frames are stepped so that its parts can refresh. Later
 * tests swap in a page changer or a widget facade to catch where the buttons lead. The last test
 * drops the fake and checks the adapter that reads LocalData::User instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Templates.h"
#include "FakeHeaderPlayer.h"
#include "FakeWidgetFacade.h"
#include "MasterDataFixture.h"
#include "UiFixture.h"
#include "masterdata/records/DTOLevel.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderPlayer.h"
#include "ui/header/PointRecovery.h"

using namespace Engine;
using namespace Components;
using Zelvin::Game::GameDateTime;

namespace {

// Shared start time: the recovery times in this file are written relative to noon, so changing it
// changes the expected countdowns and values.
const DateTime NOW{2030, 5, 1, 12, 0, 0};

// The points still missing are the time left divided by the interval, rounded up, and the value is
// max minus those plus stock. With 7:05 left and 3 minutes a point, 3 are missing, so 40 - 3 + 2 =
// 39. The countdown shows the time to the next point: 7 modulo 3 gives 1 minute, and the 5 seconds
// stay.
TEST(PointRecovery, CountdownAndValue) {
    struct Case {
        const char* name;
        const char* recoveryAt;
        int max;
        int stock;
        int minutes;
        int value;
        // An empty string demands an empty countdown, while nullptr leaves the countdown
        // unchecked.
        const char* countdown;
    };
    // When the time is past, empty or unreadable, or the interval is zero or negative, the points
    // count as full: value is max plus stock, with no countdown. A year ahead would give a large
    // negative number, which is held at 0.
    const Case cases[] = {
        {"7 min 5 s left, r = 3", "2030-05-01 12:07:05", 40, 2, 3, 40 - 3 + 2, "あと1分5秒"},
        {"12 min 30 s, r = 5", "2030-05-01 12:12:30", 40, 0, 5, 37, "あと2分30秒"},
        {"10 min 30 s, r = 5: minutes part 0", "2030-05-01 12:10:30", 40, 0, 5, 37, "あと30秒"},
        {"exactly full", "2030-05-01 12:00:00", 40, 3, 3, 43, ""},
        {"past full", "2030-05-01 11:00:00", 40, 0, 3, 40, ""},
        {"no interval", "2030-05-01 12:07:05", 40, 1, 0, 41, ""},
        {"negative interval", "2030-05-01 12:07:05", 40, 0, -2, 40, ""},
        {"empty time", "", 40, 0, 3, 40, ""},
        {"unreadable time", "soon", 40, 0, 3, 40, ""},
        {"far future never below zero", "2031-05-01 12:00:00", 40, 0, 3, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointRecovery point;
        point.Compute(c.recoveryAt, NOW, c.max, c.stock, c.minutes);
        EXPECT_EQ(point.value, c.value);
        if (c.countdown) {
            EXPECT_EQ(point.countdown, c.countdown);
        }
    }
}

// The gauge is the share of the way between two experience totals: (150 - 100) / (200 - 100) =
// 0.5. Equal bounds leave no span to divide by and give a full gauge, and a total under the lower
// bound is held at 0.
TEST(PointRecovery, LevelGaugeIsFullAtTheTopLevel) {
    EXPECT_FLOAT_EQ(LevelGauge(150, 100, 200), 0.5f);
    EXPECT_FLOAT_EQ(LevelGauge(500, 500, 500), 1.0f);
    EXPECT_FLOAT_EQ(LevelGauge(90, 100, 200), 0.0f);
}

class HeaderTest : public UiTest::Fixture {
protected:
    void SetUp() override {
        UiTest::Fixture::SetUp();
        // Both clocks start at NOW, because the countdowns follow GameDateTime and would otherwise
        // depend on when the test runs.
        SetWallClock(NOW);
        GameDateTime::Reset(NOW);
        IHeaderPlayer::Install(&player);
        // Replaces the interval lookup, so no master data is needed: 3 minutes for AP and 10 for
        // any other point, which here means BP.
        interval =
            HeaderItem::Interval().Install([](int id) { return id == HeaderActionPoint::POINT_ID ? 3 : 10; });
        Header::RegisterTemplate();
    }
    void TearDown() override {
        // The replacements are taken out before the base fixture goes down, and the header
        // singleton is destroyed so that the next test again starts with a null Instance().
        interval.Uninstall();
        IHeaderPlayer::Install(nullptr);
        Header::DestoryInstance();
        UiTest::Fixture::TearDown();
    }
    // Builds the header from the registered template and runs one frame, so callers get a header
    // that has been through its first update. It relies on SetUp having registered the template.
    Header* MakeHeader() {
        auto* header = InstantiateAs<Header>(Header::TEMPLATE, canvas->GetTransform());
        Step();
        return header;
    }
    // IHeaderPlayer keeps a pointer to this member, which is why TearDown installs null before the
    // fixture object goes away.
    UiTest::FakeHeaderPlayer player;
    HeaderItem::PointInterval::Token interval;
};

TEST_F(HeaderTest, IsNoneUntilItsTemplateIsBuilt) {
    EXPECT_EQ(Header::Instance(), nullptr);
    auto* header = MakeHeader();
    EXPECT_EQ(Header::Instance(), header);
}

TEST_F(HeaderTest, LayoutsShowTheirParts) {
    struct Case {
        HeaderType type;
        // status, title, menu, home, gem, ap, bp, ticket
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {HeaderType::Normal, {true, false, true, false, true, true, true, false}},
        {HeaderType::Title, {false, true, false, true, true, true, true, false}},
        {HeaderType::Ticket, {false, false, false, true, false, false, false, true}},
        {HeaderType::NoHome, {false, true, false, false, true, true, true, false}},
        {HeaderType::Home, {false, false, false, true, false, false, false, false}},
        {HeaderType::HomeTitle, {false, true, false, true, false, false, false, false}},
        {HeaderType::OnlyTitle, {false, true, false, false, false, false, false, false}},
        {HeaderType::NoTitle, {false, false, false, true, true, true, true, false}},
    };
    auto* header = MakeHeader();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // One header serves the whole table. Turning the sale icon on and passing through Normal
        // first gives each case the same start, so a layout has to hide what Normal showed, and
        // the icon must end up off whatever the type.
        header->SetDiaSaleIcon(true);
        header->ChangeType(HeaderType::Normal);
        header->ChangeType(c.type);
        const std::vector<bool> shown = {
            header->_status->ActiveSelf(),
            header->_title->ActiveSelf(),
            header->_menuButton->GetGameObject()->ActiveSelf(),
            header->_homeButton->GetGameObject()->ActiveSelf(),
            header->_gem->GetGameObject()->ActiveSelf(),
            header->_ap->GetGameObject()->ActiveSelf(),
            header->_bp->GetGameObject()->ActiveSelf(),
            header->_ticket->GetGameObject()->ActiveSelf(),
        };
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(header->_diaSaleIcon->ActiveSelf());
        EXPECT_TRUE(header->GetGameObject()->ActiveSelf());
    }
}

TEST_F(HeaderTest, ApAndBpCountEveryFrameOnTheServerClock) {
    auto* header = MakeHeader();
    header->ChangeType(HeaderType::Normal);
    Step();
    // About 7:04 is left after the first frames: 7 modulo 3 is 1 minute, and three points are
    // still missing from 40.
    EXPECT_EQ(header->_ap->_nextRecoveryTimeText->GetText(), "あと1分4秒");
    EXPECT_EQ(header->_ap->_apText->GetText(), "37");
    EXPECT_EQ(header->_ap->_apMaxText->GetText(), "40");
    // Past 7:00 the minutes part modulo 3 is 0 and drops out; the value holds until 6:00.
    RunFor(6.0);
    EXPECT_EQ(header->_ap->_nextRecoveryTimeText->GetText(), "あと58秒");
    EXPECT_EQ(header->_ap->_apText->GetText(), "37");
    // Now about 5:58 is left. Two intervals cover it, so the value rises to 38, and 5 modulo 3
    // gives the 2 minutes shown.
    RunFor(60.0);
    EXPECT_EQ(header->_ap->_nextRecoveryTimeText->GetText(), "あと2分58秒");
    EXPECT_EQ(header->_ap->_apText->GetText(), "38");
    // BP: 20 min left, r = 10 -> 3 of 5; the first three fills lit.
    const auto& bp = *header->_bp.Get();
    EXPECT_EQ(bp._bpText->GetText(), "3");
    EXPECT_EQ(bp._fillList[2]->GetColor(), bp._enableColor);
    EXPECT_EQ(bp._fillList[3]->GetColor(), bp._disableColor);
    // Together with the 66 seconds already run this passes the 20 minute mark, so BP is full as
    // well as AP, and the AP countdown goes blank.
    RunFor(20.0 * 60.0 - 60.0);
    EXPECT_EQ(header->_ap->_apText->GetText(), "40");
    EXPECT_EQ(header->_ap->_nextRecoveryTimeText->GetText(), "");
    EXPECT_EQ(bp._bpText->GetText(), "5");
}

TEST_F(HeaderTest, ValuePartsFollowThePlayerRecord) {
    auto* header = MakeHeader();
    auto* level = header->_status->GetComponent<HeaderLevel>();
    EXPECT_EQ(level->_levelText->GetText(), "12");
    EXPECT_EQ(level->_expText->GetText(), "50/100");
    EXPECT_EQ(header->_gem->_text->GetText(), "300");
    // Writing to the fake changes nothing on screen until its updated event fires. Level 100 then
    // reads as MAX instead of a number.
    player.diamond = 1250;
    player.level = 100;
    player.updated.Invoke();
    EXPECT_EQ(header->_gem->_text->GetText(), "1250");
    EXPECT_EQ(level->_levelText->GetText(), "MAX");
    player.level = 99;
    header->ChangeType(HeaderType::Normal);  // forces an update
    EXPECT_EQ(level->_levelText->GetText(), "99");
}

TEST_F(HeaderTest, TitleTipsAndFade) {
    auto* header = MakeHeader();
    header->ChangeType(HeaderType::Title);
    header->SetTitle("ガチャ", 3);
    EXPECT_EQ(header->_titleText->GetText(), "ガチャ");
    EXPECT_TRUE(header->_tipsButton->GetGameObject()->ActiveSelf());
    // TIPS_NONE as the page hides the tips button, where a real page number shows it.
    header->SetTitle("ショップ", Header::TIPS_NONE);
    EXPECT_FALSE(header->_tipsButton->GetGameObject()->ActiveSelf());

    // With animation on, the object must stay active while it fades: at 0.15 s it is still partly
    // visible, and by 0.45 s it is switched off. Showing without animation takes effect at once,
    // with no frame in between.
    header->SetVisible(false, true);
    RunFor(0.15);
    EXPECT_TRUE(header->GetGameObject()->ActiveSelf());
    EXPECT_GT(header->canvasGroup()->alpha, 0.0f);
    RunFor(0.3);
    EXPECT_FALSE(header->GetGameObject()->ActiveSelf());
    header->SetVisible(true, false);
    EXPECT_TRUE(header->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(header->canvasGroup()->alpha, 1.0f);
}

TEST_F(HeaderTest, NavigationButtons) {
    std::vector<std::string> pages;
    // Catches page changes instead of performing them. The list is declared before the token and
    // captured by reference, so it outlives the token. The suffix makes the history flag visible:
    // the menu is opened with history, the home page without.
    auto change = Header::PageChanger().Install([&pages](const std::string& page, bool history) {
        pages.push_back(page + (history ? "+history" : ""));
    });
    auto* header = MakeHeader();
    header->ChangeType(HeaderType::Normal);
    Step();
    InputSimulator sim;
    ASSERT_TRUE(sim.Tap(header->_menuButton->GetGameObject()));
    sim.Run();
    header->ChangeType(HeaderType::Home);
    Step(30);
    ASSERT_TRUE(sim.Tap(header->_homeButton->GetGameObject()));
    sim.Run();
    EXPECT_EQ(pages, (std::vector<std::string>{"menu+history", "mypage"}));
}

TEST_F(HeaderTest, PurchaseRecoveryAndTipsButtons) {
    UiTest::FakeWidgetFacade facade;
    auto* header = MakeHeader();
    header->ChangeType(HeaderType::Title);
    header->SetTitle("ガチャ", Header::TIPS_NONE);
    Step(30);
    InputSimulator sim;
    // A failed assertion in here leaves just the lambda, so the test carries on and the call list
    // at the end shows which tap was lost.
    auto tap = [&](GameObject* go) {
        ASSERT_TRUE(sim.Tap(go));
        sim.Wait(20);
        sim.Run();
    };
    tap(header->_gem->GetGameObject());
    tap(header->_ap->GetGameObject());
    tap(header->_bp->GetGameObject());
    // No tips page: the button (shown by force here) does nothing.
    header->_tipsButton->GetGameObject()->SetActive(true);
    Step();
    tap(header->_tipsButton->GetGameObject());
    header->SetTitle("ガチャ", 3);
    Step();
    tap(header->_tipsButton->GetGameObject());
    tap(header->_tipsButton->GetGameObject());
    // Gem, AP and BP lead to the first three calls. The forced tips button adds none, and page 3
    // is then reported once per tap.
    EXPECT_EQ(facade.calls,
              (std::vector<std::string>{"purchase", "recovery:1", "recovery:2", "tips:3", "tips:3"}));
}

// Without an installed record the header reads LocalData::User and follows its merges, also
// after the record was replaced.
TEST(HeaderPlayerAdapter, FollowsTheRunningPlayer) {
    TestSupport::MasterDataFixture master;
    // The level comes from the experience total: a new user with 0 is level 1 with 20 AP, and 150
    // passes the 100 needed for level 2.
    master.Put<DTO::DTOLevel>("level", {{.id = 1, .totalExperience = 0, .maxAction = 20, .maxBattle = 5},
                                        {.id = 2, .totalExperience = 100, .maxAction = 22, .maxBattle = 5}});
    // With neither a fake nor a user record there is nothing to read, so Installed() gives null.
    // It gives an adapter once LocalData::User is set, and null again after the reset at the end.
    EXPECT_EQ(IHeaderPlayer::Installed(), nullptr);
    LocalData::User = std::make_shared<User>();
    LocalData::User->SetFreeDiamond(7);
    auto* player = IHeaderPlayer::Installed();
    ASSERT_NE(player, nullptr);
    int updates = 0;
    player->UpdateDelegate().AddListener([&updates] { ++updates; });
    EXPECT_EQ(player->TotalDiamond(), 7);
    EXPECT_EQ(player->MaxAction(), 20);
    auto answer = std::make_shared<User>();
    answer->playerId = "p1";
    answer->experience = 150;
    answer->actionRecoveryAt = "2030-05-01 12:07:05";
    LocalData::User->UpdateValue(answer);
    // A merge may notify more than once, so a lower bound is enough here. ForceUpdate below must
    // notify exactly once.
    EXPECT_GE(updates, 1);
    EXPECT_EQ(player->Level(), 2);
    EXPECT_EQ(player->actionRecoveryAt(), "2030-05-01 12:07:05");

    // The same adapter pointer now has to read the new record, whose diamonds are 0. The listener
    // added through it before the swap must also hear the new record.
    LocalData::User = std::make_shared<User>();
    EXPECT_EQ(player->TotalDiamond(), 0);
    // Taken after the swap, so a notification caused by the swap itself would not be counted as
    // the one from ForceUpdate.
    const int before = updates;
    LocalData::User->ForceUpdate();
    EXPECT_EQ(updates, before + 1);
    LocalData::User.reset();
    EXPECT_EQ(IHeaderPlayer::Installed(), nullptr);
}

}  // namespace
