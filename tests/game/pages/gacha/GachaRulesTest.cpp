#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MasterDataFixture.h"
#include "ServerClock.h"
#include "model/LocalData.h"
#include "pages/gacha/GachaExecuteButton.h"
#include "pages/gacha/GachaMasterManager.h"
#include "pages/gacha/GachaTopScene.h"

namespace {

using Page::Gacha::GachaExecuteButton;
using Page::Gacha::GachaMasterManager;
using Page::Gacha::GachaTopScene;

class GachaShownRuleTest : public ::testing::Test {
protected:
    void SetUp() override { LocalData::User = std::make_shared<User>(); }
    void TearDown() override {
        LocalData::Reset();
        ModelTest::ResetServerClock();
    }
    TestSupport::MasterDataFixture master;
};

TEST_F(GachaShownRuleTest, WhichGachasAreOffered) {
    master.Put<DTO::DTOGacha>(
        "gacha",
        {{.id = 1, .type = "Beginner"},
         {.id = 2, .type = "Common", .startAt = "2024-04-01 00:00:00", .endAt = "2024-04-30 23:59:59"},
         {.id = 3, .type = "Tutorial"},
         {.id = 4, .type = "Common", .startAt = "soon", .endAt = "later"},
         {.id = 5, .type = "Common"},
         {.id = 6, .type = "Common"},
         {.id = 7, .type = "Friend"}});
    master.Put<DTO::DTOGachaBeginner>("gacha/beginner/1", {{.id = 1, .price = 1500}});
    master.Put<DTO::DTOGachaCommon>("gacha/common/2", {{.id = 1, .price = 300}});
    master.Put<DTO::DTOGachaCommon>("gacha/common/3", {{.id = 1}});
    master.Put<DTO::DTOGachaCommon>("gacha/common/4", {{.id = 1, .price = 300}});
    // Only ticket-only options.
    master.Put<DTO::DTOGachaCommon>("gacha/common/5", {{.id = 1, .price = 0, .ticketId = 9}});
    master.Put<DTO::DTOGachaCommon>("gacha/common/6", {});
    master.Put<DTO::DTOGachaFriend>("gacha/friend/7", {{.id = 1, .friendPoint = 200}});
    struct Case {
        const char* name;
        std::string now;
        std::string tutorialAt;
        std::vector<std::string> tickets;  // expiries of tickets of master 9
        std::vector<int> shown;
    };
    for (const Case& c : std::vector<Case>{
             {"in the tutorial only its gacha", "2024-04-02 12:00:00", "", {}, {3}},
             {"the beginner's last second", "2024-04-08 12:00:00", "2024-04-01 12:00:00", {}, {1, 2, 4, 7}},
             {"a second later", "2024-04-08 12:00:01", "2024-04-01 12:00:00", {}, {2, 4, 7}},
             {"an unreadable tutorial end", "2024-04-02 12:00:00", "someday", {}, {2, 4, 7}},
             {"out of term; unreadable bounds do not limit",
              "2024-05-01 00:00:00",
              "2024-04-01 12:00:00",
              {},
              {4, 7}},
             {"a live ticket brings its gacha",
              "2024-05-01 00:00:00",
              "2024-04-01 12:00:00",
              {"2024-05-01 00:00:01"},
              {4, 5, 7}},
             {"an expired one does not",
              "2024-05-01 00:00:00",
              "2024-04-01 12:00:00",
              {"2024-04-30 23:59:59"},
              {4, 7}},
         }) {
        SCOPED_TRACE(c.name);
        ModelTest::SetServerNow(*Engine::DateTime::TryParse(c.now));
        LocalData::User->tutorialAt = c.tutorialAt;
        LocalData::User->Ticket.clear();
        for (const auto& expiry : c.tickets) {
            auto ticket = std::make_shared<User::UserTicket>();
            ticket->masterId = 9;
            ticket->expiredAt = expiry;
            LocalData::User->Ticket.push_back(ticket);
        }
        const GachaMasterManager manager;
        std::vector<int> shown;
        for (const auto& gacha : manager.SortedGachaList())
            if (GachaTopScene::IsDisplayingGacha(manager, gacha.id)) shown.push_back(gacha.id);
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(GachaTopScene::IsDisplayingGacha(manager, 99));
    }
}

TEST(GachaTopScene, TermTextInJapaneseDays) {
    struct Case {
        std::string at, text;
    };
    for (const Case& c : std::vector<Case>{{"2024-04-01 15:00:00", "4/1(月) 15:00"},
                                           {"2026-12-25 10:05:00", "12/25(金) 10:05"},
                                           {"2024-03-31 00:00:00", "3/31(日) 00:00"},
                                           {"2024-04-06 23:59:00", "4/6(土) 23:59"}}) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(GachaTopScene::TermText(*Engine::DateTime::TryParse(c.at)), c.text);
    }
    // An unreadable end reads as the zero date.
    EXPECT_EQ(GachaTopScene::TermText(Engine::DateTime{}), "1/1(月) 00:00");
}

TEST(GachaExecuteButton, BalloonAndStepTexts) {
    struct Case {
        GachaMasterManager::DTOGachaDetail option;
        int remaining;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{
             {{.isDaily = 1, .numberLimit = 1}, 1, "1日 <color=#E9548C><size=16>1</size></color> 回限定"},
             {{.isDaily = 1, .numberLimit = 3},
              2,
              "1日 <color=#E9548C><size=16>3</size></color> 回限定  あと "
              "<color=#E9548C><size=16>2</size></color> 回"},
             {{.isDaily = 0, .numberLimit = 5}, 4, "あと <color=#E9548C><size=16>4</size></color> 回"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GachaExecuteButton::LimitText(c.option, c.remaining), c.text);
    }
    EXPECT_EQ(GachaExecuteButton::StepText(3, 5), "3 <size=12>回目</size>");
    EXPECT_EQ(GachaExecuteButton::StepText(5, 5), "5 <size=12>回目 以降</size>");
    using Type = GachaExecuteButton::BackgroundImageTypes;
    EXPECT_EQ(GachaExecuteButton::BackgroundOf({.times = 1, .isPaid = 1}), Type::PAID_1);
    EXPECT_EQ(GachaExecuteButton::BackgroundOf({.times = 10}), Type::NORMAL_10);
    EXPECT_EQ(GachaExecuteButton::BackgroundOf({.times = 5}), Type::NONE);
}

}  // namespace
