/*
 * Pins enum numbers, the lookup of quest types by name and back, and the texts and colour codes
 * given for attribute and challenge types. These are plain lookups without shared state; the
 * tables also feed in numbers and names that match nothing, to fix what callers get then.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/EnumList.h"
#include "app/EnumListExtension.h"

namespace {

using Zelvin::Game::EnumList;
using Zelvin::Game::EnumListExtension;

// The numbers travel on the wire and in master tables; a slip in one breaks stored data.
TEST(EnumList, NumbersKeepTheirGaps) {
    // An enumerator without a number of its own takes the one before it plus one, so checking a
    // late value also catches an entry slipped in or dropped earlier in the same run.
    EXPECT_EQ(static_cast<int>(EnumList::AssetType::BundleAsset), 16);
    EXPECT_EQ(static_cast<int>(EnumList::AssetType::StoryMain), 101);
    EXPECT_EQ(static_cast<int>(EnumList::AssetType::StoryEvent), 105);
    EXPECT_EQ(static_cast<int>(EnumList::PointType::ACTION), 301);
    EXPECT_EQ(static_cast<int>(EnumList::PointType::GACHA), 306);
    // RARITY2 is 5, not 2: the number cannot be read off the name.
    EXPECT_EQ(static_cast<int>(EnumList::RarityValuePoint::RARITY2), 5);
    EXPECT_EQ(static_cast<int>(EnumList::RecoveryBp::L), 5);
    EXPECT_EQ(static_cast<int>(EnumList::TutorialStoryCsv::STORY_4), 10004);
    EXPECT_EQ(static_cast<int>(EnumList::QuestType::BIRTHDAY_EVENT), 7);
    EXPECT_EQ(static_cast<int>(EnumList::DeckType::FAVERITE), 3);
    EXPECT_EQ(static_cast<int>(EnumList::RewardReason::UNKOWN), 1);
    EXPECT_EQ(static_cast<int>(EnumList::RewardReason::POTENTIAL_BORD), 10);
    EXPECT_EQ(static_cast<int>(EnumList::RewardReason::REHEARSAL_MISSION), 27);
    EXPECT_EQ(static_cast<int>(EnumList::TipsPageType::RehersalDetail), 14);
    EXPECT_EQ(static_cast<int>(EnumList::TipsPageType::Event), 20);
    EXPECT_EQ(static_cast<int>(EnumList::TutorialStep::COMPLETE), 12);
    EXPECT_EQ(static_cast<int>(EnumList::SDType::UI), 4);
    EXPECT_EQ(static_cast<int>(EnumList::SettingType::MIMAWARI), 8);
}

TEST(EnumList, QuestTypeNamesBothWays) {
    const std::pair<const char*, EnumList::QuestType> cases[] = {
        {"NONE", EnumList::QuestType::NONE},
        {"MAIN", EnumList::QuestType::MAIN},
        {"DAILY", EnumList::QuestType::DAILY},
        {"TUTORIAL", EnumList::QuestType::TUTORIAL},
        {"EVENT", EnumList::QuestType::EVENT},
        {"REHEARSAL_MAIN", EnumList::QuestType::REHEARSAL_MAIN},
        {"REHEARSAL_EVENT", EnumList::QuestType::REHEARSAL_EVENT},
        {"BIRTHDAY_EVENT", EnumList::QuestType::BIRTHDAY_EVENT},
    };
    for (const auto& [name, type] : cases) {
        SCOPED_TRACE(name);
        // A known name, NONE included, gives a result that equals its type; an unknown one gives
        // an empty result, which the checks after the loop test as false.
        EXPECT_EQ(EnumList::QuestTypeFromName(name), type);
        EXPECT_EQ(EnumList::QuestTypeName(type), name);
    }
    // Names match exactly: another case or a trailing blank is enough to miss, and an empty name
    // is not taken for NONE.
    EXPECT_FALSE(EnumList::QuestTypeFromName("Main"));
    EXPECT_FALSE(EnumList::QuestTypeFromName("MAIN "));
    EXPECT_FALSE(EnumList::QuestTypeFromName(""));
    // 8 is one past BIRTHDAY_EVENT and gives an empty text.
    EXPECT_EQ(EnumList::QuestTypeName(static_cast<EnumList::QuestType>(8)), "");
}

TEST(EnumListExtension, TextsOfEveryValue) {
    using A = EnumList::AttributeType;
    // The casts of 0 and 4 are none of the three named attributes, and both the text and the
    // colour come back empty.
    const std::tuple<A, const char*, const char*> attributes[] = {
        {A::Mentality, "心", "#ffdf5f"}, {A::Beauty, "美", "#ff7495"}, {A::Vitality, "体", "#7cbaff"},
        {static_cast<A>(0), "", ""},     {static_cast<A>(4), "", ""},
    };
    for (const auto& [type, display, colour] : attributes) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(EnumListExtension::ToDisplayString(type), display);
        EXPECT_EQ(EnumListExtension::ToColorCode(type), colour);
    }
    using C = EnumList::ChallengeType;
    // The text does not always follow the enumerator: EVENT_COMMON gives "Event" but EVENT_DAILY
    // gives "EventDaily". NONE and the number 7 both give an empty text, so the text alone cannot
    // tell them apart.
    const std::pair<C, const char*> challenges[] = {
        {C::NONE, ""},
        {C::COMMON, "Common"},
        {C::DAILY, "Daily"},
        {C::BEGINNER, "Beginner"},
        {C::LIMITED, "Limited"},
        {C::EVENT_COMMON, "Event"},
        {C::EVENT_DAILY, "EventDaily"},
        {static_cast<C>(7), ""},
    };
    for (const auto& [type, text] : challenges) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(EnumListExtension::ToTypeString(type), text);
    }
}

}  // namespace
