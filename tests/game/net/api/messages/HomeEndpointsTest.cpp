/*
 * Drives the home screen's requests (notice, present list, receiving, settings) against the dev
 * server and checks what each one changes. Presents, badges and banners are put straight into the
 * server's state with EditHome, so the client learns of them only through the requests that
 * follow. Results are read in up to three places: the answer itself, the held User after the
 * merge, and the User of a fresh login, which shows what the server really stored. Logging in
 * replaces the held User, so expectations placed after LogIn no longer see merged answers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameEndpointsFixture.h"
#include "HeadlessApp.h"
#include "Net/WebRequestManager.h"
#include "net/api/messages/HomeNoticeRequest.h"
#include "net/api/messages/PresentReceiveRequesst.h"
#include "net/api/messages/SettingRequest.h"
#include "net/api/messages/UserPresentRequest.h"

namespace {

using Json = nlohmann::ordered_json;

// Dev content masters: the diamond limit, the story pass item and its limit, the stamina drink
// and its limit, and bundle 1 (300 diamonds and 5 stamina drinks).
constexpr int DIAMOND_LIMIT = 999999;
constexpr int STORY_PASS = 1;
constexpr int STORY_PASS_LIMIT = 99;
constexpr int JEWEL = 11;
constexpr int DRINK = 201;
constexpr int DRINK_LIMIT = 999;
constexpr int STARTER_BUNDLE = 1;
// Values for a present's assetId, which says what it pays. The numbers 10, 11 and 20 used as
// kindId are a separate numbering, the one Find filters by.
constexpr int CURRENCY = 1, CARD = 2, POINT = 3, ITEM = 4, TICKET = 5, BUNDLE = 16;

// The home screen's endpoints against the dev server's per-player state, through the real
// request classes, for a well-stocked player (8000 diamonds, 5 story passes, 30 jewels, 3 drinks,
// 6 of 200 cards).
class HomeEndpointsTest : public ApiTest::GameEndpointsTest {
protected:
    // Returns the ids in the order the server answered, so callers can check sorting as well as
    // content. The callback only copies the answer and leaves the held User alone. A refused call
    // is reported as a failure and gives an empty list.
    std::vector<int> Find(std::vector<int> kinds, std::string order = "DESC") {
        std::optional<API::UserPresentRequest::ResponseType> heard;
        EXPECT_EQ((SendAndWait<API::UserPresentRequest>(API::PresentPost{std::move(kinds), std::move(order)},
                                                        [&](const auto& response) { heard = response; })),
                  0);
        std::vector<int> ids;
        if (heard && heard->User)
            for (const auto& present : heard->User->Present)
                ids.push_back(present->id);
        return ids;
    }
    // Covers the three kinds these tests give to unreceived presents, newest first. Kind 1, the
    // history, is left out, so a received present disappears from this list.
    std::vector<int> Waiting() { return Find({10, 11, 20}); }

    // Writes to the server's state without a request. Presents added with the default createdAt
    // tie on time, and the tests then expect the higher id first under DESC.
    void AddPresent(int id, int kind, int asset, int reference, int number,
                    std::string createdAt = "2026-02-01 00:00:00") {
        api.EditHome(playerId, [&](Tools::DevHomeState& home) {
            home.AddPresent({{"id", id},
                             {"kindId", kind},
                             {"reasonId", 1},
                             {"assetId", asset},
                             {"referenceId", reference},
                             {"assetNumber", number},
                             {"jsonMessage", "{}"},
                             {"expiredAt", "2026-04-01 00:00:00"},
                             {"createdAt", createdAt}});
        });
    }

    // Receives `ids`; the rewards the answer lists.
    std::vector<Logic::Present> Receive(std::vector<int> ids) {
        std::optional<API::RewardResponse> heard;
        // Expects code 0 even when some ids cannot be handed over: such presents are missing from
        // the rewards, but the call as a whole still succeeds.
        EXPECT_EQ((Call<API::PresentReceiveRequesst>(API::PresentReceivePost{std::move(ids)}, &heard)), 0);
        return heard && heard->Reward ? *heard->Reward : std::vector<Logic::Present>{};
    }

    // Reads the held User, not the server, so it shows a reward only after a merge or a new login.
    // An item the player does not have counts as 0.
    [[nodiscard]] int HeldItemNumber(int masterId) const {
        const auto* item = HeldItem(masterId);
        return item ? item->number : 0;
    }
};

TEST_F(HomeEndpointsTest, TheNoticeCarriesTheBadgeBannersAndTheCountOfWaitingPresents) {
    AddPresent(1, 10, ITEM, JEWEL, 1);
    AddPresent(2, 11, ITEM, JEWEL, 1);
    api.EditHome(playerId, [](Tools::DevHomeState& home) {
        // Assigns the whole badge without a presentCount, so the 2 expected below can only come
        // from the server counting the two presents in the box.
        home.badge = {{"friendReceivingCount", 3}, {"hasProductSale", true}};
        home.banners.push_back(
            {{"id", 7}, {"imageUrl", "https://cdn.example.org/7.png"}, {"transition", "shop"}});
    });
    std::optional<API::HomeNoticeRequest::ResponseType> notice;
    ASSERT_EQ((SendAndWait<API::HomeNoticeRequest>(Zelvin::Networking::API::NullPost{},
                                                   [&](const auto& response) { notice = response; })),
              0);
    ASSERT_TRUE(notice->Badge && notice->Badge->size() == 1);
    EXPECT_EQ(notice->Badge->front().presentCount, 2);
    EXPECT_EQ(notice->Badge->front().friendReceivingCount, 3);
    EXPECT_TRUE(notice->Badge->front().hasProductSale);
    ASSERT_EQ(notice->Banner.size(), 1u);
    EXPECT_EQ(notice->Banner[0].transition, "shop");
}

TEST_F(HomeEndpointsTest, PresentsAreListedByKindInEitherOrderAndLeaveTheBoxWhenReceived) {
    AddPresent(1, 10, ITEM, 11, 1, "2026-02-01 00:00:00");
    AddPresent(2, 11, ITEM, 12, 1, "2026-02-01 00:00:02");
    AddPresent(3, 20, ITEM, 13, 1, "2026-02-01 00:00:01");
    // The creation times run 1, 3, 2, unlike the ids, so sorting by id would fail here. The
    // parentheses around the vector are needed because braces do not shield commas from the macro.
    EXPECT_EQ(Find({10, 11, 20}), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Find({10, 11, 20}, "ASC"), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Find({11}), (std::vector<int>{2}));

    // No present has id 99. It is passed over, and present 2 is still received.
    const auto rewards = Receive({2, 99});
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards.front().referenceId, 12);
    EXPECT_EQ(Waiting(), (std::vector<int>{3, 1}));
    // The history lists what was received, with the time it was.
    std::optional<API::UserPresentRequest::ResponseType> history;
    ASSERT_EQ((SendAndWait<API::UserPresentRequest>(API::PresentPost{{1}, "DESC"},
                                                    [&](const auto& response) { history = response; })),
              0);
    ASSERT_EQ(history->User->Present.size(), 1u);
    EXPECT_EQ(history->User->Present[0]->id, 2);
    // receivedAt is optional; value_or turns a missing time into an empty string, so the test
    // fails with a readable mismatch instead of reading an empty optional.
    EXPECT_EQ(history->User->Present[0]->receivedAt.value_or(""), ApiTest::NOW);
}

TEST_F(HomeEndpointsTest, ReceivedPresentsAreCreditedAndTheNextLoginHoldsThem) {
    AddPresent(1, 10, CURRENCY, 1, 100);
    AddPresent(2, 10, ITEM, JEWEL, 3);
    AddPresent(3, 20, CARD, 1001, 1);
    AddPresent(4, 10, TICKET, 1, 2);
    // The bundle pays 300 diamonds and 5 drinks as two rewards, so six presents give 5 + 2 = 7
    // entries.
    AddPresent(5, 10, BUNDLE, STARTER_BUNDLE, 1);
    AddPresent(6, 10, POINT, 304, 15);  // training points
    const auto rewards = Receive({1, 2, 3, 4, 5, 6});
    // The bundle arrives as its two contents.
    EXPECT_EQ(rewards.size(), 7u);
    EXPECT_TRUE(Waiting().empty());

    // Runs twice, first on the merged answer and then on the login's User, so a reward that was
    // answered but not stored would show up. The ASSERT on the card count leaves only this lambda
    // and guards the back() call after it.
    auto expectHeld = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(held->FreeDiamond(), 5000 + 100 + 300);
        EXPECT_EQ(held->PaidDiamond(), 3000);
        EXPECT_EQ(HeldItemNumber(JEWEL), 30 + 3);
        EXPECT_EQ(HeldItemNumber(DRINK), 3 + 5);
        ASSERT_EQ(held->Card.size(), 7u);
        EXPECT_EQ(held->Card.back()->masterId, 1001);
        EXPECT_EQ(held->GetTicketNumBy(1), 2);
        EXPECT_EQ(held->training, 20 + 15);
    };
    expectHeld("the answer merged");
    LogIn();
    expectHeld("the next login");
}

TEST_F(HomeEndpointsTest, PresentsOverAPossessionLimitStayInTheBoxAndCreditNothing) {
    // Drinks up to two short of their limit, so the bundle's five do not fit.
    AddPresent(1, 10, ITEM, DRINK, DRINK_LIMIT - 3 - 2);
    // The player has 3 drinks and receives 999 - 3 - 2 = 994, which makes 997. The bundle's five
    // would make 1002.
    ASSERT_EQ(Receive({1}).size(), 1u);
    struct Case {
        const char* what;
        int asset, reference, number;
    };
    // The first three numbers go exactly one over: 5 + 95 = 100 passes, 8000 + 992000 = 1000000
    // diamonds and 6 + 195 = 201 cards. The bundle's 300 diamonds would fit by themselves, so that
    // case shows a bundle is paid whole or not at all.
    const Case cases[] = {
        {"an item over its upper limit", ITEM, STORY_PASS, STORY_PASS_LIMIT - 5 + 1},
        {"diamonds over their limit", CURRENCY, 1, DIAMOND_LIMIT - 8000 + 1},
        {"cards over the capacity", CARD, 1001, 200 - 6 + 1},
        {"a bundle with one content over its limit", BUNDLE, STARTER_BUNDLE, 1},
        {"an unknown item", ITEM, 999, 1},
    };
    int id = 10;
    std::vector<int> ids;
    for (const auto& c : cases) {
        AddPresent(id, 10, c.asset, c.reference, c.number);
        ids.push_back(id++);
    }
    // One that fits among them is handed over alone.
    AddPresent(id, 10, ITEM, STORY_PASS, STORY_PASS_LIMIT - 5);
    // The loop left id at 15. This present brings the passes to 5 + 94 = 99, so reaching a limit
    // exactly is allowed.
    ids.push_back(id);
    const auto rewards = Receive(ids);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].id, id);

    // Logs in again so that the checks below read the server's stored state, not the User merged
    // from the answers.
    LogIn();
    EXPECT_EQ(Waiting(), (std::vector<int>{14, 13, 12, 11, 10}));
    EXPECT_EQ(HeldItemNumber(STORY_PASS), STORY_PASS_LIMIT);
    EXPECT_EQ(HeldItemNumber(DRINK), DRINK_LIMIT - 2);
    EXPECT_EQ(held->TotalDiamond(), 8000);
    EXPECT_EQ(held->Card.size(), 6u);
}

TEST_F(HomeEndpointsTest, SettingsPersistAndOutOfRangeValuesAreRefused) {
    struct Case {
        int masterId, value;
        bool good;
    } cases[] = {{1, 0, true},  {4, 45, true}, {7, 1, true},  {4, 101, false},
                 {1, 2, false}, {8, 1, false}, {0, 0, false}, {6, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.masterId) + " " + std::to_string(c.value));
        EXPECT_EQ((Call<API::SettingRequest>(API::SettingPost{c.masterId, c.value})), c.good ? 0 : 10400);
    }
    // The refused values left no trace: setting 4 keeps 45 although 101 was sent after it, and ids
    // 0, 6 and 8 were not added.
    EXPECT_EQ(api.Home(playerId).settings, (std::map<int, int>{{1, 0}, {4, 45}, {7, 1}}));

    std::optional<API::SettingRequest::ResponseType> heard;
    ASSERT_EQ((Call<API::SettingRequest>(API::SettingPost{5, 30}, &heard)), 0);
    ASSERT_TRUE(heard->User);
    // The answer carries the player's full settings, the three stored before plus setting 5, not
    // just the one that changed.
    EXPECT_EQ(heard->User->Setting.size(), 4u);
}

// The settings a User holds, by setting id.
std::map<int, int> SettingsOf(const ::User& user) {
    // Keyed by id, so comparisons do not depend on list order. Null entries are skipped, and the
    // later of two entries with one id wins.
    std::map<int, int> settings;
    for (const auto& setting : user.Setting)
        if (setting) settings[setting->masterId] = setting->value;
    return settings;
}

TEST_F(HomeEndpointsTest, SettingsPresentsAndTheHistorySurviveARestartAndTheNextLoginHasTheSettings) {
    TestSupport::TempDir stateDir;
    const std::string stateFile = (stateDir.Path() / "players.json").string();
    // The state file is attached before the first change, so the settings and presents made below
    // are in it when the second server loads it.
    ASSERT_TRUE(api.UseStateFile(stateFile).Ok());
    ASSERT_EQ((Call<API::SettingRequest>(API::SettingPost{4, 45})), 0);
    ASSERT_EQ((Call<API::SettingRequest>(API::SettingPost{2, 0})), 0);
    AddPresent(1, 10, ITEM, JEWEL, 1);
    AddPresent(2, 11, ITEM, JEWEL, 2);
    ASSERT_EQ(Receive({1}).size(), 1u);
    const std::map<int, int> saved{{2, 0}, {4, 45}};
    LogIn();
    EXPECT_EQ(SettingsOf(*held), saved);

    // A new server on the same file.
    auto restarted = std::make_unique<Tools::DevServer>();
    ASSERT_TRUE(restarted->Start(contentRoot.String()).Ok());
    auto again = std::make_unique<Tools::GameApi>(*restarted,
                                                  Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"});
    ASSERT_TRUE(again->LoadGameData(CONTENT_MASTER).Ok());
    ASSERT_TRUE(again->LoadApiContent(CONTENT_API).Ok());
    ASSERT_TRUE(again->UseStateFile(stateFile).Ok());
    ASSERT_TRUE(again->Install().Ok());
    again->SetServerTime(std::string(ApiTest::NOW));
    // Only the address changes. The save data on the device stays, so LogIn asks the new server
    // for the same player.
    Manager().SetBaseURL(restarted->BaseUrl() + "/api");
    LogIn();
    EXPECT_EQ(SettingsOf(*held), saved);
    EXPECT_EQ(Waiting(), (std::vector<int>{2}));
    EXPECT_EQ(Find({1}), (std::vector<int>{1}));
    // A present added after the restart gets an id of its own.
    again->EditHome(playerId, [](Tools::DevHomeState& home) {
        // Present 1 is in the history and present 2 still waits. The new id must be 3, past both,
        // so received presents count too when an id is chosen.
        EXPECT_EQ(home.AddPresent({{"kindId", 10}}), 3);
    });
    // The client is pointed back and its request manager reset before the second server goes. The
    // GameApi is destroyed ahead of the server it was built on.
    Manager().SetBaseURL(server.BaseUrl() + "/api");
    Engine::WebRequestManager::Reset();
    again.reset();
    restarted->Stop();

    // A file of an earlier server, without the home members, still loads: an empty box.
    Json old;
    std::ifstream(stateFile) >> old;
    for (Json& player : old["players"])
        player["game"].erase("home");
    const std::string oldFile = (stateDir.Path() / "old.json").string();
    std::ofstream(oldFile) << old.dump();
    // This one is never installed on the server and takes no requests. It only loads the file and
    // is read directly.
    Tools::GameApi third{server, Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"}};
    ASSERT_TRUE(third.UseStateFile(oldFile).Ok());
    // Makes sure the player was loaded, so the empty box below is not just the result of an
    // unknown player.
    ASSERT_TRUE(third.FindPlayer(playerId));
    const auto home = third.Home(playerId);
    EXPECT_TRUE(home.presents.empty());
    EXPECT_TRUE(home.settings.empty());
}

}  // namespace
