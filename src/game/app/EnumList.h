/*
 * Gives the game one shared set of scoped enumerations with a fixed 32-bit signed representation.
 * A raw number becomes a member only through an explicit conversion, and that conversion also
 * accepts numbers without a member, so a switch over these types needs a result for the unmatched
 * case. QuestType alone has name conversions here, both static and without state.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zelvin::Game {

// The game-wide enumerations. Their numbers travel in API bodies and master tables, gaps included,
// and the member names are spelled as the server and the master data spell them.
class EnumList {
public:
    enum class GallanPageType : std::int32_t {
        TOP = 0,
        LIST = 1,
    };

    // Numbered from 0, so a zero-initialised value reads as DAILY. ChallengeType also has DAILY,
    // BEGINNER and LIMITED but numbers them 2 to 4, so a cast between the two gives the wrong
    // kind: LIMITED, 2 here, would become DAILY there.
    enum class LoginBonusType : std::int32_t {
        DAILY = 0,
        BEGINNER = 1,
        LIMITED = 2,
    };

    enum class SpriteType : std::int32_t {
        None = 0,
        Icon = 1,
        Item = 2,
        CardS = 3,
        CardM = 4,
        CardL = 5,
        Member = 6,
        SD_CHARA = 7,
        SD_SKILL = 8,
        SD_QUEST = 9,
        SD_REHEARSAL = 10,
        SKILL_BG = 11,
        PATROL_BG = 12,
        STORY_BG = 13,
        TROPHY = 14,
    };

    // The story kinds sit at 100 plus the matching StoryType number: Love is 2 there and StoryLove
    // 102 here. StoryType::TUTORIAL, 6, has no counterpart, as 106 is not a member.
    enum class AssetType : std::int32_t {
        NONE = 0,
        CURRENCY = 1,
        CARD = 2,
        POINT = 3,
        ITEM = 4,
        TICKET = 5,
        Costume = 6,
        Interior = 7,
        Movie = 8,
        Voice = 9,
        Trophy = 10,
        Comic = 11,
        FrameTreasure = 12,
        EventItem = 13,
        ExchangeTicket = 14,
        EventPoint = 15,
        BundleAsset = 16,
        StoryMain = 101,
        StoryLove = 102,
        StoryCard = 103,
        StoryKizuna = 104,
        StoryEvent = 105,
    };

    // These numbers share no value with AssetType, whose highest is 105, so the two ranges stay
    // apart.
    enum class PointType : std::int32_t {
        ACTION = 301,
        BATTLE = 302,
        CARD = 303,
        TRAINING = 304,
        FRIEND = 305,
        GACHA = 306,
    };

    // No member is 0, so a zero-initialised value is no attribute, and the label and colour
    // lookups answer it with an empty text.
    enum class AttributeType : std::int32_t {
        Mentality = 1,
        Beauty = 2,
        Vitality = 3,
    };

    // The number rises from S to C, so sorting by ascending number puts S first.
    enum class ScoreRank : std::int32_t {
        S = 1,
        A = 2,
        B = 3,
        C = 4,
    };

    enum class LockType : std::int32_t {
        SELF = 1,
        DECK = 2,
        QUEST = 3,
    };

    enum class ConstantList : std::int32_t {
        MAX_DECKS = 1,
        MAX_TALENT = 2,
        LIMIT_CARD = 3,
        LIMIT_FRIEND = 4,
        GIFT_EXPERIENCE = 5,
        GIFT_SEND_FRIEND_POINT = 6,
        GIFT_RECEIVE_FRIEND_POINT = 7,
    };

    enum class StoryType : std::int32_t {
        Main = 1,
        Love = 2,
        Card = 3,
        Kizuna = 4,
        Event = 5,
        TUTORIAL = 6,
    };

    enum class SettingType : std::int32_t {
        ACTION_POINT = 1,
        BATTLE_POINT = 2,
        DISABLED_LATE_AT_NIGHT = 3,
        BGM = 4,
        SE = 5,
        VOICE = 6,
        MOVIE_PLAY_TYPE = 7,
        MIMAWARI = 8,
    };

    // The text for the challenge master is chosen by a switch in EnumListExtension; a new member
    // needs a case there or it yields the empty text.
    enum class ChallengeType : std::int32_t {
        NONE = 0,
        COMMON = 1,
        DAILY = 2,
        BEGINNER = 3,
        LIMITED = 4,
        EVENT_COMMON = 5,
        EVENT_DAILY = 6,
    };

    enum class StageType : std::int32_t {
        STAGE = 0,
        STORY = 1,
    };

    enum class QuestType : std::int32_t {
        NONE = 0,
        MAIN = 1,
        DAILY = 2,
        TUTORIAL = 3,
        EVENT = 4,
        REHEARSAL_MAIN = 5,
        REHEARSAL_EVENT = 6,
        BIRTHDAY_EVENT = 7,
    };

    enum class DeckType : std::int32_t {
        PRACTICE = 1,
        REHEARSAL = 2,
        FAVERITE = 3,
    };

    enum class TutorialNoneStory : std::int32_t {
        STORY1 = 0,
        MOVIE = 1,
        STORY2 = 2,
    };

    // Numbered without gaps from 0 to 12; a step put in the middle would renumber the later ones
    // and change what a number already sent means.
    enum class TutorialStep : std::int32_t {
        NONE = 0,
        TO_QUEST_LIST = 1,
        TO_QUEST_DETAIL = 2,
        QUEST_START = 3,
        QUEST_RESULT = 4,
        REHEARSAL_STORY = 5,
        REHEARSAL_END = 6,
        REHEARSAL_END_STORY = 7,
        LOVE_STORY = 8,
        TO_NOMINATE = 9,
        NOMINATE_END = 10,
        GACHA_END = 11,
        COMPLETE = 12,
    };

    enum class CountType : std::int32_t {
        LOGIN_COUNT = 1,
        LESSON_COUNT = 2,
        REHEARSAL_COUNT = 3,
    };

    // Each number is 10000 plus the story's own: STORY_3 is 10003. TutorialNoneStory uses 0 for
    // STORY1, so the two cannot be cast into each other.
    enum class TutorialStoryCsv : std::int32_t {
        STORY_1 = 10001,
        STORY_2 = 10002,
        STORY_3 = 10003,
        STORY_4 = 10004,
    };

    // The numbers are not the rarities and cannot serve as an index: RARITY2 is 5, so casting a
    // rarity of 2 gives no member.
    enum class RarityValuePoint : std::int32_t {
        RARITY1 = 1,
        RARITY2 = 5,
        RARITY3 = 10,
    };

    enum class Migration3Part : std::int32_t {
        CODE = 0,
        FACEBOOK = 1,
        LINE = 2,
    };

    enum class RecoveryItem : std::int32_t {
        AP = 1,
        BP = 2,
    };

    // The same letter gives another number in RecoveryBp: M is 20 here and 3 there, so keep the
    // two types apart when reading the number.
    enum class RecoveryAp : std::int32_t {
        S = 10,
        M = 20,
        L = 30,
    };

    enum class RecoveryBp : std::int32_t {
        S = 1,
        M = 3,
        L = 5,
    };

    enum class EventRewardPageType : std::int32_t {
        POINT_REWARD = 1,
        RANKING_REWARD = 2,
        RANKING = 3,
    };

    enum class StoryConditionType : std::int32_t {
        LOGIN = 1,
        END_LOGIN = 2,
        USE_STORY_PASS = 3,
        REWARD = 4,
    };

    enum class TipsPageType : std::int32_t {
        None = 0,
        BeginnerChallenge = 1,
        NormalChallenge = 2,
        MedalShop = 3,
        Trophy = 4,
        MainStory = 5,
        GallanMemory = 6,
        GallanMemoryCardStory = 7,
        GallanMemoryMovie = 8,
        DailyQuest = 9,
        QuestChapterList = 10,
        QuestStageList = 11,
        QuestDetail = 12,
        RehersalStageList = 13,
        RehersalDetail = 14,
        CardTop = 15,
        CardDetail = 16,
        Potential = 17,
        Deck = 18,
        Patrol = 19,
        Event = 20,
    };

    enum class TipsDownloadCategory : std::int32_t {
        Quest = 1,
        Rehearsal = 2,
    };

    enum class EventRehearsalType : std::int32_t {
        NORMAL = 1,
        SPECIAL = 2,
    };

    enum class EventType : std::int32_t {
        STORY = 1,
        BIRTHDAY = 2,
    };

    // Agrees with EventType on 1 only: 2 is CAMPAIGN here and BIRTHDAY there.
    enum class EventCategory : std::int32_t {
        STORY = 1,
        CAMPAIGN = 2,
    };

    // Starts at 1 with UNKOWN, so a zero-initialised value is not UNKOWN but a number without a
    // member. TUTORIAL_CLEAR and TUTORIAL_CLEAR2 are separate reasons, 14 and 20.
    enum class RewardReason : std::int32_t {
        UNKOWN = 1,
        LOVE_STORY = 2,
        PRACTICE = 3,
        BUY_AT_SHOP = 4,
        DAILY_LOGIN_BONUS = 5,
        BEGINNER_LOGIN_BONUS = 6,
        LIMITED_LOGIN_BONUS = 7,
        SEND_FRIEND_GIFT = 8,
        RECEIVE_FRIEND_GIFT = 9,
        POTENTIAL_BORD = 10,
        GACHA = 11,
        CHALLENGE_CLEAR = 12,
        REHEARSAL_CLEAR = 13,
        TUTORIAL_CLEAR = 14,
        PATROL = 15,
        PATROL_REPORT = 16,
        PATROL_SHORTCUT = 17,
        SELL_CARD = 18,
        PRE_REGISTRATION = 19,
        TUTORIAL_CLEAR2 = 20,
        USE_DIRECT = 21,
        EVENT_POINT = 22,
        EVENT_RANKING = 23,
        EVENT_LOGIN_BONUS = 24,
        TRADE_MEDAL = 25,
        PRACTICE_MISSION = 26,
        REHEARSAL_MISSION = 27,
    };

    enum class TrophyType : std::int32_t {
        NORMAL = 1,
        EVENT = 2,
    };

    enum class SDType : std::int32_t {
        GACHA = 0,
        COMMON = 1,
        REHEARSAL = 2,
        PRACTICE = 3,
        UI = 4,
    };

    // A QuestType member by its name, as a challenge's transition text writes it; none for any
    // other text (the match is exact and case-sensitive).
    static std::optional<QuestType> QuestTypeFromName(std::string_view name);
    // The member name of a QuestType, or the empty text for a number that has none.
    static std::string_view QuestTypeName(QuestType type);
};

}  // namespace Zelvin::Game
