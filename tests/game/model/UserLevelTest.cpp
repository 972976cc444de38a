/*
 * Checks the values a User works out on read from its raw fields, the level and point tables and
 * the clock, such as level, experience bar and points. The shared fixture loads small tables and
 * stops both clocks at noon, so an expected value follows from how far a stored time lies from
 * NOON. Tests that change a table after reading it also clear the accessor. The last test leaves
 * that fixture: it runs real frames and lets a component watch the points recover.
 */
#include <gtest/gtest.h>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "HeadlessApp.h"
#include "MasterDataFixture.h"
#include "Time/Clock.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/records/DTOLevel.h"
#include "masterdata/records/DTOPoint.h"
#include "masterdata/records/DTOTutorialIntroduction.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"

namespace {

using Zelvin::Game::EnumList;
using Zelvin::Game::GameDateTime;

const Engine::DateTime NOON = *Engine::DateTime::TryCreate(2026, 3, 10, 12, 0, 0);

// Formats a moment relative to NOON the way the recovery fields hold it. The text has whole
// seconds, so a fraction is cut off: 90.5 seconds ahead becomes 12:01:30.
std::string At(Engine::TimeSpan ahead) {
    return (NOON + ahead).ToString("yyyy-MM-dd HH:mm:ss");
}

class UserLevel : public ::testing::Test {
protected:
    void SetUp() override {
        // Levels start at 0, 100 and 250 experience, so the two steps differ in size (100, then
        // 150) and a test can tell which one was reused at the top.
        master.Put<DTO::DTOLevel>("level",
                                  {{.id = 1, .totalExperience = 0, .maxAction = 50, .maxBattle = 5},
                                   {.id = 2, .totalExperience = 100, .maxAction = 52, .maxBattle = 6},
                                   {.id = 3, .totalExperience = 250, .maxAction = 54, .maxBattle = 7}});
        // Row 301 is the rate for action points and row 302 the one for battle points.
        master.Put<DTO::DTOPoint>("point",
                                  {{.id = 301, .recoveryMinutes = 5}, {.id = 302, .recoveryMinutes = 30}});
        // Both clocks get the same instant; if they differed, a time built by At would not lie the
        // intended distance ahead of the user's "now".
        Engine::Clock::SetNow(NOON);
        GameDateTime::Reset(NOON);
    }
    void TearDown() override {
        // The clocks are static and outlive the fixture object, so they are put back here or the
        // next test would start at this noon.
        GameDateTime::SetInstance(nullptr);
        Engine::Clock::Reset();
    }
    TestSupport::MasterDataFixture master;
};

// A threshold belongs to the level it opens: 99 is still level 1, 100 is level 2. At the top there
// is no next row, so the last step is added once more: 250 + (250 - 100) = 400, whatever the
// surplus.
TEST_F(UserLevel, LevelAndBarFromTheTableInItsOrder) {
    struct Case {
        int experience;
        int level, total, next, maxAction;
    };
    const Case cases[] = {
        {0, 1, 0, 100, 50},     {99, 1, 0, 100, 50},       {100, 2, 100, 250, 52}, {249, 2, 100, 250, 52},
        {250, 3, 250, 400, 54}, {100000, 3, 250, 400, 54},  // top level: the last step again
    };
    for (const Case& c : cases) {
        User user;
        user.experience = c.experience;
        EXPECT_EQ(user.Level(), c.level) << c.experience;
        EXPECT_EQ(user.TotalExp(), c.total) << c.experience;
        EXPECT_EQ(user.NextLevelExp(), c.next) << c.experience;
        EXPECT_EQ(user.MaxAction(), c.maxAction) << c.experience;
        EXPECT_EQ(user.IsLimitationContent(), true);
    }
}

TEST_F(UserLevel, OutOfOrderTableTakesTheLastQualifyingRowAndGapsUseTheLargestId) {
    // Replaces the table from SetUp. No lookup has run yet in this test, so the accessor needs no
    // clearing.
    master.Put<DTO::DTOLevel>("level", {{.id = 1, .totalExperience = 0},
                                        {.id = 5, .totalExperience = 500},
                                        {.id = 3, .totalExperience = 200}});
    User user;
    user.experience = 600;
    // With 600 experience all three rows qualify (0, 500, 200). The scan does not stop at the
    // highest total; the row with id 3 comes last and wins.
    EXPECT_EQ(user.Level(), 3) << "the last row in table order, not the highest id";
    EXPECT_EQ(user.NextLevelExp(), 0) << "level 3 is below the largest id and there is no row 4";
    // Below the first threshold no row qualifies, so the level is 0 and the values that hang on a
    // level row fall back to 0.
    user.experience = -1;
    EXPECT_EQ(user.Level(), 0);
    EXPECT_EQ(user.MaxAction(), 0);
    EXPECT_EQ(user.NextLevelExp(), 0) << "total(1) of the first row";
}

// Points are the level's maximum minus those still pending, plus stock. Pending is the time left
// divided by 5 minutes, rounded up: 750 seconds is 2.5 steps, so 3 are pending and 50 - 3 = 47.
// Stock goes on top and may pass the maximum (50 - 2 + 4 = 52). Nothing clamps at zero: 300
// minutes means 60 pending and -10.
TEST_F(UserLevel, ActionPointsRecoverOnTheServerClock) {
    using Engine::TimeSpan;
    struct Case {
        const char* what;
        // Optional, so that an absent field and an empty string are separate cases; both count as
        // nothing pending.
        std::optional<std::string> recoveryAt;
        int stock;
        int ap;
    };
    const Case cases[] = {
        {"12:30 ahead", At(TimeSpan::FromSeconds(750)), 0, 47},
        {"10:00 ahead", At(TimeSpan::FromMinutes(10)), 0, 48},
        {"at the moment", At(TimeSpan::Zero), 0, 50},
        {"past", At(TimeSpan::FromMinutes(-3)), 0, 50},
        {"one second before", At(TimeSpan::FromSeconds(1)), 0, 49},
        {"with stock", At(TimeSpan::FromMinutes(10)), 4, 52},
        {"stock past", At(TimeSpan::FromMinutes(-1)), 4, 54},
        {"far ahead: negative", At(TimeSpan::FromMinutes(300)), 0, -10},
        {"unreadable", std::string("soon"), 0, 50},
        {"empty", std::string(), 0, 50},
        {"absent", std::nullopt, 2, 52},
    };
    for (const Case& c : cases) {
        User user;
        user.actionRecoveryAt = c.recoveryAt;
        user.actionStock = c.stock;
        EXPECT_EQ(user.ActionPoint(), c.ap) << c.what;
        // Id 301 must give the same number as ActionPoint, stock included.
        EXPECT_EQ(user.GetPointById(301), c.ap) << c.what;
    }
}

// Recovery times are signed seconds: positive while waiting, negative once the moment has passed.
// A passed moment means full battle points (5); 31 minutes at 30 per point rounds up to 2 pending,
// leaving 3.
TEST_F(UserLevel, RecoveryTimeSignAndBattlePoints) {
    User user;
    user.actionRecoveryAt = At(Engine::TimeSpan::FromSeconds(90.5));
    user.battleRecoveryAt = At(Engine::TimeSpan::FromSeconds(-45));
    EXPECT_EQ(user.APRecoveryTime(), 90);
    EXPECT_EQ(user.BPRecoveryTime(), -45);
    EXPECT_EQ(user.BattlePoint(), 5);
    user.battleRecoveryAt = At(Engine::TimeSpan::FromMinutes(31));
    EXPECT_EQ(user.BattlePoint(), 3);
    EXPECT_EQ(user.GetPointById(302), 3);

    // Leaves a single row with a rate of 0, which would be a division by zero if it were used as a
    // divisor.
    master.Put<DTO::DTOPoint>("point", {{.id = 301, .recoveryMinutes = 0}});
    // The point table was already read above, so the accessor has to be cleared before the new row
    // can count.
    Zelvin::Game::MasterDataAccessor::Clear();
    user.actionRecoveryAt = At(Engine::TimeSpan::FromMinutes(31));
    EXPECT_EQ(user.ActionPoint(), 50) << "no recovery rate: nothing pending";
}

TEST_F(UserLevel, OtherPointsDiamondsAndSettings) {
    auto read = User::FromJson(R"({"story":3,"training":4,"friend":5,
        "Setting":[{"masterId":4,"value":55},{"masterId":1,"value":2},{"masterId":7,"value":0},{"masterId":2,"value":1}]})");
    // Stops the test on a parse failure, because the next line dereferences the value.
    ASSERT_TRUE(read.Ok());
    auto& user = *read.Value();
    EXPECT_EQ(user.GetPointById(303), 3);
    EXPECT_EQ(user.GetPointById(304), 4);
    EXPECT_EQ(user.GetPointById(305), 5);
    // Ids just outside 301 to 305 give 0 instead of failing.
    EXPECT_EQ(user.GetPointById(300), 0);
    EXPECT_EQ(user.GetPointById(306), 0);

    // A stored volume is a percentage: 55 reads as 0.55. The three below match no stored value, so
    // they show the default of each type.
    EXPECT_FLOAT_EQ(user.GetVolume(EnumList::SettingType::BGM), 0.55f);
    EXPECT_FLOAT_EQ(user.GetVolume(EnumList::SettingType::SE), 0.4f);
    EXPECT_FLOAT_EQ(user.GetVolume(EnumList::SettingType::VOICE), 0.7f);
    EXPECT_FLOAT_EQ(user.GetVolume(EnumList::SettingType::MIMAWARI), 0.5f);
    EXPECT_FALSE(user.SettingIsActive(EnumList::SettingType::ACTION_POINT));
    EXPECT_TRUE(user.SettingIsActive(EnumList::SettingType::BATTLE_POINT));
    EXPECT_TRUE(user.SettingIsActive(EnumList::SettingType::MOVIE_PLAY_TYPE));
    EXPECT_TRUE(user.SettingIsActive(EnumList::SettingType::MIMAWARI)) << "no row: on";

    EXPECT_EQ(user.TotalDiamond(), 0);
    // There is no Currency row yet; the setter has to create one, with the paid part at 0. The
    // second setter reuses it, so the total becomes 7 + 2 = 9.
    user.SetFreeDiamond(7);
    ASSERT_EQ(user.Currency.size(), 1u);
    EXPECT_EQ(user.PaidDiamond(), 0);
    user.SetPaidDiamond(2);
    EXPECT_EQ(user.TotalDiamond(), 9);
}

// A tutorial is running only while tutorialAt is present but empty; absent or dated means it is
// not. The step follows the flag bits from id 1 upwards, id n using bit n - 1, and a gap ends the
// run: 15 reaches QUEST_RESULT, 11 lacks bit 2 and stops earlier, 14 lacks bit 0 and gives NONE.
TEST_F(UserLevel, TutorialFlagsAndStep) {
    master.Put<DTO::DTOTutorialIntroduction>("tutorial/introduction",
                                             {{.id = 1}, {.id = 2}, {.id = 3}, {.id = 4}});
    struct Case {
        const char* json;
        bool isTutorial;
        bool complete;
        EnumList::TutorialStep step;
    };
    const Case cases[] = {
        {R"({})", false, true, EnumList::TutorialStep::NONE},
        {R"({"tutorialAt":""})", true, false, EnumList::TutorialStep::NONE},
        {R"({"tutorialAt":"","Tutorial":[{"flagIntroduction":11}]})", true, true,
         EnumList::TutorialStep::TO_QUEST_DETAIL},  // bits 0, 1 and 3
        {R"({"tutorialAt":"2026-01-01 00:00:00","Tutorial":[{"flagIntroduction":15}]})", false, true,
         EnumList::TutorialStep::QUEST_RESULT},
        {R"({"Tutorial":[{"flagIntroduction":14}]})", false, true, EnumList::TutorialStep::NONE},
    };
    for (const Case& c : cases) {
        auto user = User::FromJson(c.json);
        ASSERT_TRUE(user.Ok());
        EXPECT_EQ(user.Value()->IsTutorial(), c.isTutorial) << c.json;
        EXPECT_EQ(user.Value()->IsCompleteTutorialStory(), c.complete) << c.json;
        EXPECT_EQ(user.Value()->GetCompleteTutorialStep(), c.step) << c.json;
    }
    // The value -1 has every bit set, so a NONE result can only come from the row with id 0, which
    // stands first and ends the run before id 1 is looked at.
    master.Put<DTO::DTOTutorialIntroduction>("tutorial/introduction", {{.id = 0}, {.id = 1}});
    Zelvin::Game::MasterDataAccessor::Clear();
    auto user = User::FromJson(R"({"Tutorial":[{"flagIntroduction":-1}]})");
    EXPECT_EQ(user.Value()->GetCompleteTutorialStep(), EnumList::TutorialStep::NONE)
        << "an id below 1 has no bit";
}

// A header-like gauge: reads the points every frame and notes when each one arrives.
class ApGauge : public Engine::Behaviour {
public:
    // Must be set before the first frame, since Update dereferences it unchecked.
    std::shared_ptr<User> user;
    // Point value and server time of each change; the first entry is simply the first reading.
    std::vector<std::pair<int, Engine::DateTime>> changes;
    void Update() override {
        const int ap = user->ActionPoint();
        // The empty check has to come first, because back() on an empty vector is undefined.
        if (changes.empty() || changes.back().first != ap) changes.emplace_back(ap, GameDateTime::Now());
    }
};

// Does not derive from UserLevel, so a test here has to fill its own tables and set the clocks
// itself.
class UserLevelHeadless : public TestSupport::HeadlessApp {
protected:
    TestSupport::MasterDataFixture master;
};

// 20 minutes ahead at 5 per point is 4 pending, so the gauge starts at 46 and reaches 50 after
// four more changes, five entries in all.
TEST_F(UserLevelHeadless, AGaugeSeesEachPointArriveOnItsMinute) {
    master.Put<DTO::DTOLevel>("level", {{.id = 1, .maxAction = 50}});
    master.Put<DTO::DTOPoint>("point", {{.id = 301, .recoveryMinutes = 5}});
    SetWallClock(NOON);
    GameDateTime::Reset(NOON);
    auto user = std::make_shared<User>();
    user->actionRecoveryAt = At(Engine::TimeSpan::FromMinutes(20));
    auto* gauge = Engine::GameObject::Create("header")->AddComponent<ApGauge>();
    gauge->user = user;
    Step();
    const auto start = GameDateTime::Now();
    // Runs one minute past the last recovery, so a further, unwanted change would be recorded too.
    while (GameDateTime::Now() - start < Engine::TimeSpan::FromMinutes(21)) {
        Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(5));
        Step();
    }
    ASSERT_EQ(gauge->changes.size(), 5u);
    EXPECT_EQ(gauge->changes[0].first, 46);
    for (std::size_t i = 1; i < gauge->changes.size(); ++i) {
        EXPECT_EQ(gauge->changes[i].first, 46 + static_cast<int>(i));
        const double minutes = (gauge->changes[i].second - NOON).TotalMinutes();
        EXPECT_GE(minutes, 5.0 * static_cast<double>(i)) << i;
        // 0.1 minute is 6 seconds, just over the 5 second advance per frame: a point may show up
        // to one frame late but not early.
        EXPECT_LT(minutes, 5.0 * static_cast<double>(i) + 0.1) << i;
    }
    GameDateTime::SetInstance(nullptr);
}

}  // namespace
