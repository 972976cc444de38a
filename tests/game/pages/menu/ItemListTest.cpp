/*
 * Checks the item list in two layers. The plain tests call the list building, row counting and
 * time-left functions directly with a fixed time, without any page. The page tests build the item
 * page from its template over master data and a stored player, then tap icons and read the detail
 * area. Both layers share the same fixed time and the ticket and item builders, and the page's
 * game clock is reset to that time before the player's data is made.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageCanvas.h"
#include "Render/RenderSystem.h"
#include "Scroller/Scroller.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "app/AC.h"
#include "masterdata/records/DTOItem.h"
#include "masterdata/records/DTOPoint.h"
#include "masterdata/records/DTOTicket.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "pages/Features.h"
#include "pages/menu/ItemContorller.h"
#include "pages/menu/ItemList.h"
#include "pages/menu/ItemListTemplate.h"

namespace {

using Engine::DateTime;
using Page::ItemList::BuildItemList;
using Page::ItemList::TimeLeftText;

// Noon, so that expiry times on the same day can fall before, at or after it.
const DateTime NOW(2031, 1, 2, 12, 0, 0);

std::shared_ptr<User::UserTicket> Ticket(int masterId, std::string expiredAt) {
    auto ticket = std::make_shared<User::UserTicket>();
    ticket->masterId = masterId;
    ticket->expiredAt = std::move(expiredAt);
    return ticket;
}

std::shared_ptr<User::UserItem> Item(int id, int masterId, int number, int eventId) {
    auto item = std::make_shared<User::UserItem>();
    item->id = id;
    item->masterId = masterId;
    item->number = number;
    item->eventId = eventId;
    return item;
}

TEST(ItemList, PointsThenLiveTicketsThenItemsByMasterId) {
    User user;
    // A player with nothing gives an empty list: points at zero make no row.
    EXPECT_TRUE(BuildItemList(user, NOW).empty());

    user.friend_ = 120;
    user.training = 0;
    // Ticket 7 runs out twelve hours after NOW and is listed. Ticket 8 runs out exactly at NOW and
    // counts as expired, and ticket 9 has a date that can't be parsed, so both are left out.
    user.Ticket = {Ticket(7, "2031-01-03 00:00:00"), Ticket(8, "2031-01-02 12:00:00"), Ticket(9, "bad")};
    // Given out of order by master id: 30, 20, 20, 10 must come out as 10, 20, 20, 30. The two
    // entries of master id 20 stay apart and keep their order, and the one with a number of 0 is
    // still listed, unlike points at zero.
    user.Item = {Item(1, 30, 2, 0), Item(2, 20, 123456, 3), Item(3, 20, 0, 0), Item(4, 10, 1, 0)};
    const auto list = BuildItemList(user, NOW);
    struct Row {
        int assetId, masterId, number, eventId;
    };
    std::vector<Row> rows;
    for (const auto& entry : list)
        rows.push_back({entry.assetId, entry.masterId, entry.number, entry.eventId});
    // The training points are 0 and have no row. The ticket gets a number of 1, though a ticket
    // has no number set here. The item with event id 3 comes out with asset id 13, the items with
    // event id 0 with asset id 4.
    const std::vector<Row> expected{{3, 305, 120, 0},    {5, 7, 1, 0},  {4, 10, 1, 0},
                                    {13, 20, 123456, 3}, {4, 20, 0, 0}, {4, 30, 2, 0}};
    // Has to stop the test on a mismatch, since the loop and the checks after it index by
    // position.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].assetId, expected[i].assetId);
        EXPECT_EQ(rows[i].masterId, expected[i].masterId);
        EXPECT_EQ(rows[i].number, expected[i].number);
        EXPECT_EQ(rows[i].eventId, expected[i].eventId);
    }
    // Index 1 is the ticket, which carries its expiry along; index 2 is the first item, which has
    // none.
    EXPECT_EQ(list[1].deletedAt.value_or(""), "2031-01-03 00:00:00");
    EXPECT_FALSE(list[2].deletedAt);
}

TEST(ItemList, RowsOfFive) {
    EXPECT_EQ(Page::ItemList::RowCount(0), 0);
    EXPECT_EQ(Page::ItemList::RowCount(5), 1);
    // A partly filled row counts as a whole one: 7 entries are 5 and 2, so two rows.
    EXPECT_EQ(Page::ItemList::RowCount(7), 2);
}

// The text gives the two largest units: noon on the 2nd to 17:00 on the 4th is 2 days 5 hours, and
// 90 minutes is 1 hour 30 minutes. Twenty seconds round down to 0 minutes but still count as time
// left, with the caption. At zero, in the past or with an unreadable date the expired text stands
// without the caption.
TEST(ItemList, TicketTimeLeft) {
    struct Case {
        const char* deletedAt;
        const char* text;
        bool caption;
    } cases[] = {
        {"2031-01-04 17:00:00", "2日 5時間", true}, {"2031-01-02 13:30:00", "1時間 30分", true},
        {"2031-01-02 12:45:00", "45分", true},      {"2031-01-02 12:30:00", "30分", true},
        {"2031-01-02 12:00:20", "0分", true},       {"2031-01-02 12:00:00", "期限切れ", false},
        {"2031-01-01 00:00:00", "期限切れ", false}, {"not a date", "期限切れ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deletedAt);
        auto left = TimeLeftText(c.deletedAt, NOW);
        EXPECT_EQ(left.text, c.text);
        EXPECT_EQ(left.showCaption, c.caption);
    }
}

}  // namespace

namespace {

// The item list page built from its template over the stored player.
class ItemListPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::Shutdown();
        Engine::Application::SetHeadless(true);
        ASSERT_TRUE(PagesTest::AttachCanvas());
        // Comes before the ticket's expiry is worked out, which is counted from the game clock and
        // not from NOW itself.
        Zelvin::Game::GameDateTime::Reset(NOW);
        master.Put<DTO::DTOItem>("item", {{.id = 1, .name = "お守り", .description = "練習で使えるお守り。"},
                                          {.id = 2, .name = "花束", .description = "贈り物の花束。"}});
        master.Put<DTO::DTOTicket>("ticket",
                                   {{.id = 7, .name = "ガチャチケット", .description = "ガチャ1回分。"}});
        master.Put<DTO::DTOPoint>("point",
                                  {{.id = 305, .name = "フレンドポイント", .description = "フレンドから。"}});
        LocalData::User = std::make_shared<User>();
        LocalData::User->friend_ = 123456;
        // Two days and five hours (and a little) from the game clock's now.
        const auto expiry = Zelvin::Game::GameDateTime::Now().AddHours(53).AddSeconds(30);
        // The 30 spare seconds keep the text at 2 days 5 hours if the clock moves on a little.
        // With exactly 53 hours, one second less would already read 4 hours.
        LocalData::User->Ticket.push_back(Ticket(7, expiry.ToString("yyyy-MM-dd HH:mm:ss")));
        // Ids 1, 3 and 5 are of master id 1, ids 2 and 4 of master id 2. With the friend points
        // and the ticket that makes 7 entries.
        for (int i = 0; i < 5; ++i)
            LocalData::User->Item.push_back(Item(i + 1, 1 + i % 2, 3 + i, 0));
        Page::RegisterFeatures();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        auto* canvas = Engine::GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
        auto* root = Engine::Instantiate(Page::ItemList::ITEMLIST_TEMPLATE, canvas->GetTransform());
        page = root->GetComponent<Page::ItemList::ItemContorller>();
        page->Create(nullptr, "itemlist");
        for (int i = 0; i < 3; ++i)
            Engine::Application::Step();
    }
    // The player and the game clock are static, so they would carry over into the next test if
    // left set.
    void TearDown() override {
        LocalData::User.reset();
        Zelvin::Game::GameDateTime::SetInstance(nullptr);
        Engine::RenderSystem::Detach();
        Engine::Application::Shutdown();
    }
    // Gives null when the view at that index is missing or of another type, so the result has to
    // be checked before use.
    Page::ItemList::ItemView* Row(int index) const {
        return dynamic_cast<Page::ItemList::ItemView*>(page->scroller->GetCellViewAtDataIndex(index));
    }
    static void Shot(const std::string& name) {
        Engine::Application::Step();
        std::filesystem::create_directories(PAGE_SCREENSHOTS);
        EXPECT_TRUE(
            Engine::RenderSystem::SaveScreenshot(std::string(PAGE_SCREENSHOTS) + "/" + name + ".png"));
    }

    TestSupport::MasterDataFixture master;
    Page::ItemList::ItemContorller* page = nullptr;
};

TEST_F(ItemListPageTest, SevenEntriesInTwoRowsWithTheFirstSelectedAndOneSelectionAcrossRows) {
    ASSERT_EQ(page->itemList.size(), 7u);
    ASSERT_EQ(page->scroller->NumberOfCells(), 2);
    // The first entry (friend points) is selected on opening, its count uncapped in the detail.
    EXPECT_EQ(page->ItemTitle->GetText(), "フレンドポイント");
    EXPECT_EQ(page->itemNum->GetText(), "×123456");
    EXPECT_FALSE(page->_itemDeleteAt->ActiveSelf());
    auto* first = Row(0);
    auto* second = Row(1);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->rowCellViews[0]->Selected->ActiveSelf());
    // The second row holds two icons and three hidden cells.
    int shown = 0;
    for (const auto& cell : second->rowCellViews)
        shown += cell->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    Shot("itemlist");

    // The ticket: its time left; selecting it clears the first row's mark.
    ASSERT_TRUE(TestSupport::TapWhenReachable(first->rowCellViews[1]->toggle->GetGameObject()));
    EXPECT_EQ(page->ItemTitle->GetText(), "ガチャチケット");
    EXPECT_TRUE(page->_itemDeleteAt->ActiveSelf());
    EXPECT_EQ(page->_deleteTimeText->GetText(), "2日 5時間");
    EXPECT_FALSE(first->rowCellViews[0]->Selected->ActiveSelf());
    ASSERT_TRUE(TestSupport::TapWhenReachable(second->rowCellViews[0]->toggle->GetGameObject()));
    // The toggles of different rows have to act as one group: a tap in the second row switches off
    // the ticket's toggle in the first.
    EXPECT_FALSE(first->rowCellViews[1]->toggle->IsOn());
    // Items come by master id: the second row starts with the second kind.
    EXPECT_EQ(page->ItemTitle->GetText(), "花束");
    // The expected text goes through the same newline conversion as the page's, so the comparison
    // doesn't depend on what that conversion does.
    EXPECT_EQ(page->ItemContent->GetText(), AC::ReplaceNewlineCode("贈り物の花束。"));
    Shot("itemlist-item");
}

}  // namespace
