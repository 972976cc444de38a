/*
 * Moves the server clock, logs in through the real session request and checks which login bonuses
 * the answer's User lists and what was paid. LogInAt sets the time and logs in, which replaces the
 * held User, and Granted flattens its bonus lists into short strings that compare easily. Payment
 * is checked separately, in the server's own state. The clock must be set before Join, because
 * Join logs in too and so takes the first day's bonuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeldUserTest.h"
#include "model/User.h"

namespace ApiTest {
namespace {

// What a login's User carries in Login.Bonus, as "list:masterId/day" entries in list order.
std::vector<std::string> Granted(const ::User& user) {
    std::vector<std::string> out;
    // A User without bonus data gives the same empty result as one with empty lists, so the tests
    // can treat both as nothing granted.
    if (!user.Login || !user.Login->Bonus) return out;
    const auto& bonus = *user.Login->Bonus;
    const std::pair<const char*, const ::User::List<Logic::LoginBonus>*> lists[] = {
        {"daily", &bonus.Daily},
        {"beginner", &bonus.Beginner},
        {"limited", &bonus.Limited},
        {"birthday", &bonus.Birthday}};
    for (const auto& [name, list] : lists)
        for (const auto& entry : *list)
            if (entry)
                out.push_back(std::string(name) + ":" + std::to_string(entry->masterId) + "/" +
                              std::to_string(entry->day));
    return out;
}

using Days = std::vector<std::string>;

// The dev server's login bonuses by game day: the day turns at 05:00 on the server clock.
class LoginBonusGrantsTest : public HeldUserTest {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        ASSERT_TRUE(api.LoadGameData(std::string(CONTENT_MASTER)).Ok());
        ASSERT_TRUE(api.LoadApiContent(std::string(CONTENT_API)).Ok());
        // Chosen before any Join, since it applies to players registered afterwards.
        ASSERT_TRUE(api.SetNewPlayerState("loginBonus").Ok());
    }
    // A failed ASSERT inside LogIn ends only LogIn, so held may still be null here and is checked
    // first.
    Days LogInAt(const std::string& time) {
        api.SetServerTime(time);
        LogIn();
        return held ? Granted(*held) : Days{};
    }
    // Reads the server's state, so it shows what was credited whatever the answer said. An unknown
    // player gives -1, which cannot pass for a balance of 0.
    long long FreeDiamonds() const {
        const auto state = api.FindGameState(playerId);
        return state ? state->user["Currency"][0].value("free", 0LL) : -1;
    }
};

TEST_F(LoginBonusGrantsTest, TheFirstLoginOfAGameDayGetsTheNextDayOfEachBonus) {
    api.SetServerTime(std::string("2026-12-20 10:00:00"));
    Join("主人公");
    EXPECT_EQ(Granted(*held), (Days{"daily:1/1", "beginner:4/1", "limited:2/1", "limited:5/1"}));
    // Day 1 of each: 50 + 100 + 50 + 30 free diamonds over the state's 150.
    EXPECT_EQ(FreeDiamonds(), 380);
    const auto state = api.FindGameState(playerId);
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->user["Login"]["Bonus"]["Daily"].empty()) << "the stored lists stay empty";

    EXPECT_TRUE(LogInAt("2026-12-20 23:00:00").empty()) << "same game day";
    EXPECT_TRUE(LogInAt("2026-12-21 04:59:59").empty()) << "before 05:00 it is still the 20th";
    // One second after the login before it and 19 hours after the first: the 05:00 turn decides,
    // not a full day since the last bonus.
    EXPECT_EQ(LogInAt("2026-12-21 05:00:00"),
              (Days{"daily:1/2", "beginner:4/2", "limited:2/2", "limited:5/2"}));
    EXPECT_EQ(FreeDiamonds(), 380) << "day 2 pays items, not diamonds";
}

TEST_F(LoginBonusGrantsTest, BeginnerStopsAfterItsSeventhDayAndDailyRepeats) {
    api.SetServerTime(std::string("2027-02-01 06:00:00"));
    Join("主人公");
    // Join's login is day 1 and the loop adds days 2 to 9, so day n is at index n - 1.
    std::vector<Days> seen{Granted(*held)};
    for (int day = 2; day <= 9; ++day)
        seen.push_back(
            LogInAt("2027-02-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + " 06:00:00"));
    for (int day = 1; day <= 9; ++day) {
        SCOPED_TRACE(day);
        // Daily starts over after seven days, so day 8 expects daily:1/1 and day 9 daily:1/2,
        // while beginner is no longer listed.
        Days expected{"daily:1/" + std::to_string(day <= 7 ? day : day - 7)};
        if (day <= 7) expected.push_back("beginner:4/" + std::to_string(day));
        EXPECT_EQ(seen[static_cast<std::size_t>(day - 1)], expected);
    }
}

TEST_F(LoginBonusGrantsTest, ALimitedBonusCountsOnlyInItsTermAndUpToItsLastDay) {
    api.SetServerTime(std::string("2026-12-10 06:00:00"));
    Join("主人公");
    EXPECT_EQ(Granted(*held), (Days{"daily:1/1", "beginner:4/1", "limited:2/1"}))
        << "before the new year one";
    int newYear = 0;
    // Seventeen logins on consecutive days, more than the ten the bonus has, so the count shows
    // that it stops by itself. rfind with position 0 is a prefix test.
    for (int day = 15; day <= 31; ++day)
        for (const auto& entry : LogInAt("2026-12-" + std::to_string(day) + " 06:00:00"))
            if (entry.rfind("limited:5/", 0) == 0) ++newYear;
    EXPECT_EQ(newYear, 10) << "a ten-day bonus ends on its tenth day";
    for (const auto& entry : LogInAt("2027-01-10 05:00:00"))
        EXPECT_EQ(entry.rfind("limited:2/", 0), std::string::npos) << "past the winter term";
}

TEST_F(LoginBonusGrantsTest, TheBirthdayBonusComesOnTheCharactersBirthdayOnce) {
    api.SetServerTime(std::string("2027-03-30 06:00:00"));
    Join("主人公");
    // Counts entries of the birthday list whatever their masterId, so the other bonuses due on
    // these days do not matter.
    auto birthdays = [](const Days& days) {
        int count = 0;
        for (const auto& entry : days)
            if (entry.rfind("birthday:", 0) == 0) ++count;
        return count;
    };
    EXPECT_EQ(birthdays(LogInAt("2027-04-02 04:30:00")), 0) << "still the game day of the 1st";
    // The game day of the 2nd has begun, so the earlier login at 04:30 does not use up the bonus.
    // The login at 20:00 falls in this same game day and gets none.
    EXPECT_EQ(birthdays(LogInAt("2027-04-02 06:00:00")), 1);
    EXPECT_EQ(birthdays(LogInAt("2027-04-02 20:00:00")), 0);
}

TEST_F(LoginBonusGrantsTest, AForcedListIsAnsweredAsItIsAndPaysNothing) {
    api.SetServerTime(std::string("2026-12-20 10:00:00"));
    Join("主人公");
    const long long before = FreeDiamonds();
    // The list holds what normal granting does not give in these tests: a day 0 and two daily
    // entries at once. Limited is written first, yet Granted puts daily first.
    ASSERT_TRUE(
        api.SetLoginBonus(
               playerId,
               std::string(R"({"Limited":[{"id":9,"masterId":2,"day":0}],)"
                           R"("Daily":[{"id":7,"masterId":1,"day":3},{"id":8,"masterId":1,"day":4}]})"))
            .Ok());
    EXPECT_EQ(LogInAt("2026-12-20 11:00:00"), (Days{"daily:1/3", "daily:1/4", "limited:2/0"}));
    // The same list comes again within one game day, when a normal second login would get nothing.
    EXPECT_EQ(LogInAt("2026-12-20 12:00:00"), (Days{"daily:1/3", "daily:1/4", "limited:2/0"}));
    EXPECT_EQ(FreeDiamonds(), before);
    // The JSON must be an object of lists; a bare array is refused.
    EXPECT_FALSE(api.SetLoginBonus(playerId, std::string("[1]")).Ok());
    // An empty optional lifts the forced list. Join took day 1, so the next game day carries on
    // with day 2 of each bonus.
    ASSERT_TRUE(api.SetLoginBonus(playerId, std::nullopt).Ok());
    EXPECT_EQ(LogInAt("2026-12-21 06:00:00"),
              (Days{"daily:1/2", "beginner:4/2", "limited:2/2", "limited:5/2"}));
}

TEST_F(LoginBonusGrantsTest, PlayersOfOtherStatesGetNone) {
    // Replaces the state chosen in SetUp and has to come before Join. The date is one on which a
    // "loginBonus" player gets four bonuses, so an empty result is due to the state.
    ASSERT_TRUE(api.SetNewPlayerState("tutorialDone").Ok());
    api.SetServerTime(std::string("2026-12-20 10:00:00"));
    Join("主人公");
    EXPECT_TRUE(Granted(*held).empty());
    EXPECT_TRUE(LogInAt("2026-12-21 10:00:00").empty());
}

}  // namespace
}  // namespace ApiTest
