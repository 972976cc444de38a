/*
 * Sends the event login to the dev server with the dev content loaded, and checks at which times
 * it is accepted and which ranking row it brings. Login sets the server's clock before it sends,
 * so one test can try several times in a row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LoggedInTest.h"
#include "net/api/messages/EventStoryLoginRequest.h"

namespace {

// The dev server's event login on the dev content's first event (start 2026-12-01 05:00:00, end
// 2027-01-10 04:59:59, completion 2027-01-17 04:59:59): open strictly between the start and the
// completion, so the map and rewards stay reachable after the end.
class EventServerTest : public PagesTest::LoggedInTest {
protected:
    // A failed assertion here keeps the test body from running, so no login is sent without its
    // content.
    void SetUp() override {
        LoggedInTest::SetUp();
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        ASSERT_TRUE(api.LoadApiContent(CONTENT_API).Ok());
    }
    // Returns the result code, 0 for success. `answer` is written only when the response callback
    // runs and otherwise keeps its old value.
    int Login(const std::string& at, std::optional<API::Event::EventStoryLoginResponse>* answer = nullptr) {
        api.SetServerTime(at);
        return SendAndWait<API::Event::EventStoryLoginRequest>(API::Event::EventStoryLoginPost{1},
                                                               [&](const auto& response) {
                                                                   if (answer) *answer = response;
                                                               });
    }
};

TEST_F(EventServerTest, TheLoginIsOpenStrictlyBeforeTheCompletion) {
    struct Case {
        const char* at;
        bool open;
    };
    // Both borders are refused and one second inside either is accepted; 2027-01-12 lies after the
    // event's end but before its completion.
    const Case cases[] = {{"2026-12-01 05:00:00", false},
                          {"2026-12-01 05:00:01", true},
                          {"2027-01-12 10:00:00", true},
                          {"2027-01-17 04:59:58", true},
                          {"2027-01-17 04:59:59", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(Login(c.at) == 0, c.open);
    }
}

TEST_F(EventServerTest, TheLoginCarriesThePlayersOwnRankingRowOnceItHasPoints) {
    std::optional<API::Event::EventStoryLoginResponse> answer;
    ASSERT_EQ(Login("2026-12-20 10:00:00", &answer), 0);
    ASSERT_TRUE(answer && answer->Ranking);
    EXPECT_TRUE(answer->Ranking->EventPoint.empty()) << "no points, no row";

    // Changes the points on the server between two logins, so the second answer has to be worked
    // out anew.
    api.EditGameState(playerId,
                      [](Tools::DevGameState& state) { state.user["Event"]["Status"][0]["point"] = 300000; });
    // Emptied first, so that what the first login left cannot pass for the second answer.
    answer.reset();
    ASSERT_EQ(Login("2026-12-20 11:00:00", &answer), 0);
    ASSERT_TRUE(answer && answer->Ranking);
    ASSERT_EQ(answer->Ranking->EventPoint.size(), 1u);
    const auto& row = answer->Ranking->EventPoint.front();
    EXPECT_EQ(row.score, 300000);
    EXPECT_EQ(row.rank, 1) << "above every NPC of the content";
    ASSERT_TRUE(row.user);
    EXPECT_EQ(row.user->playerId, playerId);
}

}  // namespace
