/*
 * Checks what a login bonus screen takes from its master tables: the highlighted reward, messages,
 * voices, pictures and the list of files to download. A bonus carries only a master id and, once
 * granted, a day; the rest is looked up by that id and, for the daily kind, by the user's
 * favourite character. The three masters stand for the daily, limited and birthday kinds, which
 * read different settings. Missing rows must lead to empty results, not to a failure.
 */
#include "model/LoginBonus.h"

#include <gtest/gtest.h>

#include "MasterDataFixture.h"
#include "model/LocalData.h"

namespace {

class LoginBonusTest : public ::testing::Test {
protected:
    void SetUp() override {
        master.Put<DTO::DTOLoginBonus>("login/bonus", {{.id = 1, .type = "Daily", .theme = "Spring"},
                                                       {.id = 2, .type = "Limited", .theme = "Sale"},
                                                       {.id = 3, .type = "Birthday", .theme = "Bd04"}});
        std::vector<DTO::DTOLoginBonusReward> rewards;
        // Seven days with highlights on 3 and 7, so there are days before, on and after a
        // highlighted one.
        for (int day = 1; day <= 7; ++day)
            rewards.push_back({.id = day,
                               .day = day,
                               .name = "報酬" + std::to_string(day),
                               .isPickup = day == 3 || day == 7 ? 1 : 0});
        master.Put<DTO::DTOLoginBonusReward>("login/bonus/reward/1", rewards);
        master.Put<DTO::DTOLoginBonusReward>("login/bonus/reward/2", rewards);
        // Two rows share day 2 and differ in their first character; only the first one has the
        // favourite, 4. Its second character is left out to make a gap between slots 1 and 3.
        master.Put<DTO::DTOLoginBonusSetting>(
            "login/bonus/setting/1", {{.id = 1,
                                       .day = 2,
                                       .charaId1 = 4,
                                       .charaId3 = 6,
                                       .charaImageId1 = 1,
                                       .charaImageId3 = 3,
                                       .expression11 = "a",
                                       .expression12 = "b",
                                       .expression31 = "x",
                                       .expression33 = "z",
                                       .message1 = "[:name:]を[:name:]",
                                       .voice = "v4"},
                                      {.id = 2, .day = 2, .charaId1 = 5, .message1 = "other", .voice = "v5"},
                                      {.id = 3, .day = 3, .charaId1 = 5, .message1 = "later"}});
        LocalData::User = std::make_shared<User>();
        // Must match a charaId1 above, as the daily settings are picked by the favourite.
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
    // The search starts after the current day: day 3 is highlighted itself but shows 7. Day 7 has
    // nothing after it and shows itself.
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
    // Both placeholders are replaced, and by the name of the day 2 reward, since the day came from
    // the setting.
    EXPECT_EQ(bonus.GetMessage(1), "報酬2を報酬2");
    EXPECT_EQ(bonus.GetMessage(4), "");
    EXPECT_EQ(bonus.GetVoiceQueNameList(), (std::vector<Engine::OptionalText>{std::string("v4")}));
    EXPECT_EQ(Logic::LoginBonus::GetVoiceQueSheet(), "09_loginBonus");

    Logic::LoginBonus limited;
    limited.masterId = 2;
    limited.day = 5;
    EXPECT_TRUE(limited.Setting().empty());
    EXPECT_EQ(limited.GetMessage(1), "");
    // Without a setting the list is not empty: it holds one entry without a name.
    EXPECT_EQ(limited.GetVoiceQueNameList(), (std::vector<Engine::OptionalText>{std::nullopt}));

    Logic::LoginBonus unknown;
    unknown.masterId = 9;
    // A master id without a row gives default values throughout.
    EXPECT_EQ(unknown.Day(), 0);
    EXPECT_EQ(unknown.GetMessage(1), "");
    EXPECT_EQ(unknown.PickupReward().id, 0);
}

TEST_F(LoginBonusTest, PicturesAndDownloads) {
    Logic::LoginBonus daily;
    daily.masterId = 1;
    // Each name is built from character, image and expression. Character 4 with image 1 and
    // expression11 gives p4_1_a; the empty slot 2 is skipped.
    EXPECT_EQ(daily.GetMemberImageList(1),
              (std::vector<std::string>{"partial/textures/member/story/p4_1_a",
                                        "partial/textures/member/story/p6_3_x"}));
    // The row has no expression13, so that part of the first name stays empty and the name ends in
    // an underscore.
    EXPECT_EQ(daily.GetMemberImageList(3),
              (std::vector<std::string>{"partial/textures/member/story/p4_1_",
                                        "partial/textures/member/story/p6_3_z"}));
    auto paths = daily.AllAssetPath();
    // Two characters times three messages, seven reward icons and one background. The pictures go
    // message by message, so index 2 is the first character in the second message.
    ASSERT_EQ(paths.size(), 6u + 7u + 1u);
    EXPECT_EQ(paths[2], "partial/textures/member/story/p4_1_b");
    EXPECT_EQ(paths[6], "initial/textures/icon/0_0") << "a reward without a thumbnail: its asset's icon";
    // The theme is written in lower case in the path: Spring becomes spring.
    EXPECT_EQ(paths.back(), "partial/textures/loginbonus/spring");

    Logic::LoginBonus limited;
    limited.masterId = 2;
    EXPECT_TRUE(limited.GetMemberImageList(1).empty());

    // The birthday kind has one character with four pictures. Images 2 and 3 are left unset and
    // appear as 0 in the paths.
    master.Put<DTO::DTOEventBirthdayLoginBonusSetting>("event/login/bonus/setting/3",
                                                       {{.id = 1,
                                                         .charaId = 4,
                                                         .charaImageId1 = 1,
                                                         .charaImageId4 = 4,
                                                         .expression1 = "a",
                                                         .message = "誕生日"}});
    master.Put<DTO::DTOLoginBonusReward>("login/bonus/reward/3", {{.id = 1, .day = 1, .thumbnail = "cake"}});
    Logic::LoginBonus birthday;
    birthday.masterId = 3;
    auto birthdayPaths = birthday.AllAssetPath();
    // The four pictures are listed three times over, as duplicates are kept, followed by the
    // reward's own thumbnail and the two theme files: 15 paths.
    EXPECT_EQ(birthdayPaths,
              (std::vector<std::string>{
                  "partial/textures/member/story/p4_1_a", "partial/textures/member/story/p4_0_",
                  "partial/textures/member/story/p4_0_", "partial/textures/member/story/p4_4_",
                  "partial/textures/member/story/p4_1_a", "partial/textures/member/story/p4_0_",
                  "partial/textures/member/story/p4_0_", "partial/textures/member/story/p4_4_",
                  "partial/textures/member/story/p4_1_a", "partial/textures/member/story/p4_0_",
                  "partial/textures/member/story/p4_0_", "partial/textures/member/story/p4_4_",
                  "initial/textures/icon/cake", "partial/page/event/bd04/textures/loginbonus/background",
                  "partial/page/event/bd04/textures/loginbonus/name"}));
    EXPECT_EQ(birthday.GetMessage(2), "誕生日");
    // Number 5 is beyond the four pictures and gives an empty text.
    EXPECT_EQ(Logic::LoginBonus::GetExpression(birthday.birthdaySetting, 5), "");
    EXPECT_EQ(Logic::LoginBonus::GetCharaImage(birthday.birthdaySetting, 4), 4);
}

}  // namespace
