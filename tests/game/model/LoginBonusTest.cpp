#include "model/LoginBonus.h"

#include <gtest/gtest.h>

#include "MasterDataFixture.h"
#include "model/LocalData.h"

namespace {

class LoginBonusTest : public ::testing::Test {
protected:
    void SetUp() override {
        master.Put<DTO::DTOLoginBonus>("login/bonus",
                                       {{.id = 1, .type = "Daily"}, {.id = 2, .type = "Limited"}});
        std::vector<DTO::DTOLoginBonusReward> rewards;
        for (int day = 1; day <= 7; ++day)
            rewards.push_back({.id = day,
                               .day = day,
                               .name = "報酬" + std::to_string(day),
                               .isPickup = day == 3 || day == 7 ? 1 : 0});
        master.Put<DTO::DTOLoginBonusReward>("login/bonus/reward/1", rewards);
        master.Put<DTO::DTOLoginBonusReward>("login/bonus/reward/2", rewards);
        master.Put<DTO::DTOLoginBonusSetting>(
            "login/bonus/setting/1",
            {{.id = 1, .day = 2, .charaId1 = 4, .message1 = "[:name:]を[:name:]", .voice = "v4"},
             {.id = 2, .day = 2, .charaId1 = 5, .message1 = "other", .voice = "v5"},
             {.id = 3, .day = 3, .charaId1 = 5, .message1 = "later"}});
        LocalData::User = std::make_shared<User>();
        LocalData::User->nominateCharaId = 4;
    }
    void TearDown() override { LocalData::Reset(); }
    TestSupport::MasterDataFixture master;
};

TEST_F(LoginBonusTest, PickupIsTheNextHighlightedRewardOrTheLastOnTheLastDay) {
    struct Case {
        int day;
        int pickupDay;
    };
    for (const Case& c : {Case{1, 3}, Case{2, 3}, Case{3, 7}, Case{4, 7}, Case{6, 7}, Case{7, 7}}) {
        Logic::LoginBonus bonus;
        bonus.masterId = 1;
        bonus.day = c.day;
        EXPECT_EQ(bonus.PickupReward().day, c.pickupDay) << c.day;
    }
}

TEST_F(LoginBonusTest, DailySettingsOfTheFavouriteAndMessages) {
    Logic::LoginBonus bonus;
    bonus.masterId = 1;
    ASSERT_EQ(bonus.Setting().size(), 1u);
    EXPECT_EQ(bonus.Day(), 2) << "not granted: the last setting's day";
    EXPECT_EQ(bonus.GetMessage(1), "報酬2を報酬2");
    EXPECT_EQ(bonus.GetMessage(4), "");
    EXPECT_EQ(bonus.GetVoiceQueNameList(), (std::vector<Engine::OptionalText>{std::string("v4")}));
    EXPECT_EQ(Logic::LoginBonus::GetVoiceQueSheet(), "09_loginBonus");

    Logic::LoginBonus limited;
    limited.masterId = 2;
    limited.day = 5;
    EXPECT_TRUE(limited.Setting().empty());
    EXPECT_EQ(limited.GetMessage(1), "");
    EXPECT_EQ(limited.GetVoiceQueNameList(), (std::vector<Engine::OptionalText>{std::nullopt}));

    Logic::LoginBonus unknown;
    unknown.masterId = 9;
    EXPECT_EQ(unknown.Day(), 0);
    EXPECT_EQ(unknown.GetMessage(1), "");
    EXPECT_EQ(unknown.PickupReward().id, 0);
}

}  // namespace
