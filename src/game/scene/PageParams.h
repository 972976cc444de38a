/*
 * Defines the typed data that a page change hands to the page it opens. Each record derives from
 * ChangeSceneBaseParam, so the mask and hiding rule travel with the page's own fields and the
 * navigator can read them without knowing the page. Cards, decks, answers and other model objects
 * are held by shared pointer: opener, record and page see the same object, and a change made by
 * one shows to the others. A record kept in the navigator's history keeps those objects alive too.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scene/ChangeSceneBaseParam.h"

#include "model/Battle.h"
#include "model/Reward.h"
#include "model/User.h"

// Player-model types the records share with their owners (never copied).
class Card;
// A declaration is enough for types held only through shared_ptr, which keeps their headers out of
// the pages that include this one.
class Deck;

// Endpoint records of the API front, carried from the request to the page that shows the answer.
namespace API {
struct BattleMainPlayPost;
namespace Gacha {
class GachaDrawResponse;
}
}  // namespace API

// One record per family of pages; each page reads its own in Create(param). Fields typed by the
// player model's enumerations hold their numeric values until those types are linked here.
namespace SceneChangeParam {

class CardParam : public ChangeSceneBaseParam {
public:
    enum class ViewType {
        NONE = 0,
        TOP = 1,
        LIST = 2,
        EDIT = 3,
        DETAIL = 4,
        DECK = 5,
        QUEST = 6,
        DECK_LIST = 7,
        BYE = 8
    };
    enum class ExchageType { NONE = 0, SELF = 1, EXC = 2 };
    // A default DeckCard has slot 0, which lies outside the 1-based range, and no card.
    struct DeckCard {
        int slot = 0;  // 1-based team slot
        std::shared_ptr<::Card> card;
    };

    ViewType PageType = ViewType::TOP;
    ExchageType ExchageMode = ExchageType::NONE;
    DeckCard TargetCard;
    DeckCard SelectCard;
    // The member has the same name as its type and hides it inside this class, so the type is
    // written with a leading `::` throughout.
    std::shared_ptr<::Deck> Deck;
    std::vector<std::shared_ptr<::Deck>> DeckList;
    bool IsDeckEdit = false;
    std::shared_ptr<::Card> Card;
    float ScrollPosition = 0.0f;
    std::map<int, std::vector<std::shared_ptr<::Deck>>> UserDeckList;
    // The default 0 is none of the three kinds.
    int DeckType = 0;  // PRACTICE 1, REHEARSAL 2, FAVERITE 3
};

class ChallengeBeginnerParam : public ChangeSceneBaseParam {
public:
    bool notNeedLoadUserChallengeProgress = false;
};

class ChallengeListParam : public ChangeSceneBaseParam {
public:
    bool showReceivableChallengeTab = false;
};

class DownloadParam : public ChangeSceneBaseParam {
public:
    bool isInitial = true;
};

class EventRewardParam : public ChangeSceneBaseParam {
public:
    bool isInitial = true;
    // The default 0 names none of the three pages, so the opener has to choose one.
    int pageType = 0;  // POINT_REWARD 1, RANKING_REWARD 2, RANKING 3
};

class EventStoryParam : public ChangeSceneBaseParam {
public:
    int eventId = 0;
};

// Not the global FriendParam of scene/FriendParam.h, which is no page record. Code that includes
// both must take care which namespace it names.
class FriendParam : public ChangeSceneBaseParam {
public:
    enum class PAGE_TYPE { NONE = 0, REQUSET = 1, ACCEPT = 2, LIST = 3, SEARCH = 4, HISTORY = 5 };
    // A record left as it is opens on the search, not on NONE.
    PAGE_TYPE PageType = PAGE_TYPE::SEARCH;
};

class GachaParam : public ChangeSceneBaseParam {
public:
    int initialGachaId = 0;
    // The draw result to present.
    std::shared_ptr<API::Gacha::GachaDrawResponse> gachaDrawResponse;
};

class GameParam : public ChangeSceneBaseParam {
public:
    int chapterId = 0;
    int stageId = 0;
    int deckNo = 0;
    int questType = 0;
    int eventId = 0;
};

class MemoryStoryParam : public ChangeSceneBaseParam {
public:
    int eventCategory = 0;  // STORY 1, CAMPAIGN 2
};

class PotentialParam : public ChangeSceneBaseParam {
public:
    std::shared_ptr<Card> card;
};

class GallanParam : public ChangeSceneBaseParam {
public:
    // Starts at 1, unlike the charaId of StoryParam, which starts at 0.
    int charaId = 1;
    int storyId = 0;
    bool alreadyRead = true;
};

class ProfileParam : public ChangeSceneBaseParam {
public:
    enum class ProfileContentKind {
        NONE = 0,
        PROFILE = 1,
        PLAY_RECORD = 2,
        LOVE_PROGRESS = 3,
        TROPHY_LIST = 4
    };
    std::string playerId;
    ProfileContentKind initialContentKind = ProfileContentKind::NONE;
};

class QuestParam : public ChangeSceneBaseParam {
public:
    // NONE 0, MAIN 1, DAILY 2, TUTORIAL 3, EVENT 4, REHEARSAL_MAIN 5, REHEARSAL_EVENT 6, BIRTHDAY_EVENT 7
    int questType = 0;
    int chapterId = 0;
    int stageId = 0;
    // An interrupted stage.
    std::shared_ptr<User::UserQuestMainProgress> interruptedInfo;
    // Independent of the pointer above: setting interruptedInfo does not set this flag, so an
    // opener that wants the page to use it sets both.
    bool useParamInterruptedInfo = false;
    bool showStorySaveMessage = false;
    int eventId = 0;
    bool isBackToEventTop = false;
};

class RehearsalParam : public ChangeSceneBaseParam {
public:
    int eventId = 0;
    int stageId = 0;
    // The start request sent.
    std::shared_ptr<API::BattleMainPlayPost> battleMainPlayPost;
    // Shared with the opener, so what the page changes in the user is seen there as well.
    std::shared_ptr<User> user;
    std::vector<std::shared_ptr<Logic::Reward>> reward;
    // The result block.
    std::shared_ptr<Logic::Battle> battle;
};

// Adds no fields, but as a type of its own it can be told from other records by a cast.
class SettingParam : public ChangeSceneBaseParam {};

class ShopParam : public ChangeSceneBaseParam {
public:
    int masterId = 0;
    int conciergeId = 0;  // 0: the page picks one for the favourite character
    // Both callbacks are empty unless the opener sets them, and calling an empty std::function
    // throws, so they are tested before use. Whatever they capture lives at least as long as the
    // record, which must be kept in mind when capturing pointers.
    std::function<void()> purchaseCallback;
    std::function<void()> canselCallback;
};

class StageListParam : public ChangeSceneBaseParam {
public:
    int chapterId = 0;
};

class StoryListParam : public ChangeSceneBaseParam {
public:
    // Counts from 0, unlike the Type of StoryParam, which counts from 1; the two cannot be
    // converted by value. MAIN_STORY is 0 here but Main is 1 there.
    enum class StoryListTypes { MAIN_STORY = 0, EVENT_STORY = 1, CAMPAIGN_STORY = 2 };
    StoryListTypes storyListType = StoryListTypes::MAIN_STORY;
    int initialChapterId = 0;
};

class StoryParam : public ChangeSceneBaseParam {
public:
    enum class Type { Main = 1, Love = 2, CARD = 3, KIZUNA = 4, EVENT = 5, TUTORIAL = 6 };
    // QUEST is both 0 and the default, so a record whose origin was not set looks the same as one
    // opened from the quest page.
    enum class FromScene {
        QUEST = 0,
        QUEST_RESULT = 1,
        STORY_LIST = 2,
        GALLAN_MEMORY = 3,
        GALLAN_MEMORY_LIST = 4,
        TOP = 5,
        POTENTIAL = 6,
        EVENT_STORY_MAP = 7,
        EVENT_STORY_TOP = 8,
        MEMORY_EVENT_STORY = 9,
    };
    int chapterId = 0;
    int stageId = 0;
    // Starts as 0, which is none of the enumerators. A switch over Type therefore meets an
    // unlisted value if the opener forgot to set it.
    Type type{};
    int storyId = 0;
    FromScene fromScene = FromScene::QUEST;
    int charaId = 0;
    bool alreadyRead = true;
    bool showStorySaveMessageOnQuestList = false;
    int eventId = 0;
    std::string title;
};

class TicketExchangeParam : public ChangeSceneBaseParam {
public:
    int ticketId = 0;
};

class TrophyParam : public ChangeSceneBaseParam {
public:
    // There is no value for "none": a record left as it is edits the main trophy.
    enum class EditType { MAIN = 1, SUB = 2 };
    EditType trophyEditType = EditType::MAIN;
};

}  // namespace SceneChangeParam
