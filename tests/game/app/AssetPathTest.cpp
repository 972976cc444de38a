/*
 * Pins the exact text of asset paths for textures, placeholders, figures, skeletons, quests, pages
 * and story images, and the replacement of newline codes in texts. The functions are static and
 * the tests share no state, so each line stands for itself and shows one rule or fallback.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AC.h"

namespace {

using SpriteType = AC::SpriteType;
using QuestType = AC::QuestType;
using SDType = AC::SDType;

TEST(AssetPathTest, TexturePathsByKind) {
    struct Case {
        // A plain number, so that the table pins the numbering of the kinds along with their
        // paths, and can also hold values such as 15 and -1.
        int type;
        const char* name;
        const char* path;
        const char* placeholder;
    };
    const Case cases[] = {
        {0, "120001", "", ""},
        {1, "5", "initial/textures/icon/5", "textures/icon/card_s_dummy"},
        {2, "301", "initial/textures/item/301", "textures/icon/card_s_dummy"},
        {3, "120001", "partial/textures/card/s/120001", "textures/icon/card_s_dummy"},
        {4, "120001", "partial/textures/card/m/120001", "textures/icon/card_m_dummy"},
        {5, "120001", "partial/textures/card/l/120001", "textures/icon/card_l_dummy"},
        {6, "p1_2_3", "partial/textures/member/story/p1_2_3", ""},
        {7, "1003007", "partial/textures/sd/character/1003007", ""},
        {8, "9", "partial/textures/sd/skill/9", ""},
        {9, "main/12", "partial/textures/sd/quest/main/12", ""},
        {10, "event/3", "partial/textures/sd/rehearsal/event/3", ""},
        {11, "a", "partial/textures/bg/skill/a", ""},
        {12, "b", "partial/textures/patrol/patrol_select/b", ""},
        {13, "c", "partial/textures/bg/story/c", ""},
        {14, "7", "partial/textures/trophy/7", ""},
        // Short ids are written as given; numbers outside the table give nothing.
        {3, "1", "partial/textures/card/s/1", "textures/icon/card_s_dummy"},
        {15, "1", "", ""},
        {-1, "1", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.name);
        auto type = static_cast<SpriteType>(c.type);
        EXPECT_EQ(AC::GetTexturePath(type, c.name), c.path);
        EXPECT_EQ(AC::GetDummyIconImagePath(type), c.placeholder);
    }
    EXPECT_EQ(AC::GetTexturePath(SpriteType::CardM, 120001), "partial/textures/card/m/120001");
}

TEST(AssetPathTest, FigureSkeletonAndQuestPaths) {
    EXPECT_EQ(AC::GetBaseSDAssetPath(SDType::UI), "initial/sdchara/basesd/uisd");
    EXPECT_EQ(AC::GetBaseSDAssetPath(SDType::PRACTICE), "initial/sdchara/basesd/quest_sd");
    // A number without a path of its own falls back to the common figure, where an unknown texture
    // kind gives an empty path.
    EXPECT_EQ(AC::GetBaseSDAssetPath(static_cast<SDType>(9)), "initial/sdchara/basesd/common_sd");

    const std::string folder = "partial/marrow/skeleton_data_asset/";
    // The quest type decides which number ends up in the path: MAIN uses the second argument (4)
    // and BIRTHDAY_EVENT the third (17). DAILY and EVENT have fixed names, and TUTORIAL gives 2
    // although 4 was passed.
    EXPECT_EQ(AC::GetSkeletonDataAssetPath(QuestType::MAIN, 4, 0), folder + "quest_sda_4");
    EXPECT_EQ(AC::GetSkeletonDataAssetPath(QuestType::DAILY, 4, 0), folder + "quest_sd_daily");
    EXPECT_EQ(AC::GetSkeletonDataAssetPath(QuestType::BIRTHDAY_EVENT, 4, 17),
              folder + "quest_sda_birthday_17");
    EXPECT_EQ(AC::GetSkeletonDataAssetPath(QuestType::TUTORIAL, 4, 0), folder + "quest_sda_2");
    EXPECT_EQ(AC::GetSkeletonDataAssetPath(QuestType::EVENT, 4, 0), folder + "quest_sda_event");

    // TUTORIAL shares the folder of MAIN, while BIRTHDAY_EVENT below has no texture here and gives
    // an empty path.
    EXPECT_EQ(AC::GetSDQuestTexturePath("12", QuestType::TUTORIAL), "partial/textures/sd/quest/main/12");
    EXPECT_EQ(AC::GetSDQuestTexturePath("12", QuestType::MAIN), "partial/textures/sd/quest/main/12");
    EXPECT_EQ(AC::GetSDQuestTexturePath("3", QuestType::REHEARSAL_EVENT),
              "partial/textures/sd/rehearsal/event/3");
    EXPECT_EQ(AC::GetSDQuestTexturePath("3", QuestType::BIRTHDAY_EVENT), "");
    // The file number is put together from both arguments, the later one first: 7 and 3 give
    // 1000000 + 3 * 1000 + 7 = 1003007.
    EXPECT_EQ(AC::GetSDTexturePath(SpriteType::SD_CHARA, 7, 3, QuestType::NONE),
              "partial/textures/sd/character/1003007");
    EXPECT_EQ(AC::GetSDTexturePath(SpriteType::SD_CHARA, 12, 3, QuestType::NONE),
              "partial/textures/sd/character/1003012");
    // A kind that is not a figure gives an empty path, even with valid numbers.
    EXPECT_EQ(AC::GetSDTexturePath(SpriteType::CardS, 12, 3, QuestType::NONE), "");

    // A bare page name gets a folder of its own and "index"; a name that already holds a slash is
    // taken as the whole path.
    EXPECT_EQ(AC::GetPageAssetPath("mypage"), "page/mypage/index");
    EXPECT_EQ(AC::GetPageAssetPath("quest/top"), "page/quest/top");
    EXPECT_EQ(AC::GetMemberStoryImageFilePath(1, 2, "3"), "partial/textures/member/story/p1_2_3");
    EXPECT_EQ(AC::GetMemberStoryImageName(12, 3, "smile"), "p12_3_smile");
    EXPECT_EQ(AC::GetMemberStoryImageFilePath("p1_2_a"), "partial/textures/member/story/p1_2_a");
    EXPECT_EQ(AC::GetMemberStoryImageFilePath(12, 3, ""), "partial/textures/member/story/p12_3_");
    EXPECT_EQ(AC::GetSkillPrefabPath(8), "partial/animations/cutin/skill_cutin_8");
    EXPECT_EQ(AC::GetTrophyImagePath(40), "partial/textures/trophy/40");
}

TEST(AssetPathTest, NewlineCodesAndBlanks) {
    // The input holds a backslash and the letter n, two characters that become one line feed. The
    // plain blank becomes a no-break space, U+00A0.
    EXPECT_EQ(AC::ReplaceNewlineCode("A\\nB C"), "A\nB\u00A0C");
    // A backslash at the very end has no letter after it and stays as it is.
    EXPECT_EQ(AC::ReplaceNewlineCode("end\\"), "end\\");
}

}  // namespace
