#include <gtest/gtest.h>

#include "model/User.h"
#include "pages/menu/ItemList.h"

namespace {

using Engine::DateTime;
using Page::ItemList::BuildItemList;
using Page::ItemList::TimeLeftText;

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
    EXPECT_TRUE(BuildItemList(user, NOW).empty());

    user.friend_ = 120;
    user.training = 0;
    user.Ticket = {Ticket(7, "2031-01-03 00:00:00"), Ticket(8, "2031-01-02 12:00:00"), Ticket(9, "bad")};
    user.Item = {Item(1, 30, 2, 0), Item(2, 20, 123456, 3), Item(3, 20, 0, 0), Item(4, 10, 1, 0)};
    const auto list = BuildItemList(user, NOW);
    struct Row {
        int assetId, masterId, number, eventId;
    };
    std::vector<Row> rows;
    for (const auto& entry : list)
        rows.push_back({entry.assetId, entry.masterId, entry.number, entry.eventId});
    const std::vector<Row> expected{{3, 305, 120, 0},    {5, 7, 1, 0},  {4, 10, 1, 0},
                                    {13, 20, 123456, 3}, {4, 20, 0, 0}, {4, 30, 2, 0}};
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].assetId, expected[i].assetId);
        EXPECT_EQ(rows[i].masterId, expected[i].masterId);
        EXPECT_EQ(rows[i].number, expected[i].number);
        EXPECT_EQ(rows[i].eventId, expected[i].eventId);
    }
    EXPECT_EQ(list[1].deletedAt.value_or(""), "2031-01-03 00:00:00");
    EXPECT_FALSE(list[2].deletedAt);
}

TEST(ItemList, RowsOfFive) {
    EXPECT_EQ(Page::ItemList::RowCount(0), 0);
    EXPECT_EQ(Page::ItemList::RowCount(5), 1);
    EXPECT_EQ(Page::ItemList::RowCount(7), 2);
}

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
