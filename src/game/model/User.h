#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Result.h"
#include "Json/Json.h"
#include "UI/Event.h"
#include "app/EnumList.h"
#include "masterdata/records/DTOChallengeSetting.h"
#include "masterdata/records/DTOShopItem.h"
#include "model/Card.h"
#include "model/CardSortParam.h"
#include "model/Challenge.h"
#include "model/Chara.h"
#include "model/Deck.h"
#include "model/LoginBonus.h"
#include "model/MainQuest.h"
#include "model/Present.h"
#include "model/Quest.h"
#include "model/QuestInterruptionData.h"
#include "model/Raid.h"
#include "model/Treasure.h"

// The player's state on the game server, as every answer carries it (whole at login, in part
// otherwise). Elements and nested records are shared: a merge stores the answer's own objects, so
// what a screen holds survives it. A User is never copied in C++; copies go through JSON.
class User {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    // A list that may be absent as a whole.
    template <class T>
    using OptionalList = std::optional<List<T>>;
    using OnUpdate = std::function<void()>;

    struct UserStoryLove {
        int id = 0;
        int userId = 0;
        int charaId = 0;
        int unlockedStoryId = 0;
        int readedStoryId = 0;
    };
    struct UserStory {
        List<UserStoryLove> Love;
    };
    struct UserQuestMainTalk {
        int id = 0;
        int masterId = 0;
        int eventId = 0;
        int charaId1 = 0;
        int charaId2 = 0;
        Engine::OptionalText normalViewedAt;
        Engine::OptionalText synchronizeViewedAt;
    };
    struct UserQuestMain {
        List<Logic::MainQuest> Stage;
        List<UserQuestMainTalk> Talk;
    };
    struct UserQuestMainProgress {
        int id = 0;
        int questTypeId = 0;
        int masterId = 0;
        int deckNo = 0;
        int turnNumber = 0;
        Engine::OptionalText rawUserCardId;
        int eventId = 0;
    };
    struct UserQuest {
        std::shared_ptr<UserQuestMain> Main;
        std::shared_ptr<UserQuestMain> Daily;
        std::shared_ptr<UserQuestMain> Event;
        List<UserQuestMainProgress> Progress;
    };
    struct UserBattleMainStage {
        int id = 0;
        int masterId = 0;
        int nextLevel = 0;
        int battleCount = 0;
        int winCount = 0;
        int eventId = 0;
    };
    struct UserBattleMainReward {
        int id = 0;
        int stageId = 0;
        int masterId = 0;
        Engine::OptionalText receivedAt;
        int eventId = 0;
    };
    struct UserBattleMain {
        OptionalList<UserBattleMainStage> Stage;
        OptionalList<Logic::Raid> Raid;
        OptionalList<UserBattleMainReward> Reward;
    };
    struct UserBattle {
        std::shared_ptr<UserBattleMain> Main;
        std::shared_ptr<UserBattleMain> Event;
    };
    struct UserShop {
        int id = 0;
        int masterId = 0;
        int referenceId = 0;
        int quantity = 0;
        int quantityTotal = 0;
        Engine::OptionalText updatedAt;
    };
    struct UserCurrency {
        int id = 0;
        int masterId = 0;
        int paid = 0;
        int free = 0;
    };
    struct UserItem {
        int id = 0;
        int masterId = 0;
        int number = 0;
        int eventId = 0;
    };
    struct UserGachaCount {
        int id = 0;
        int masterId = 0;
        int gachaDetailId = 0;
        int drawCount = 0;
    };
    struct UserGacha {
        List<UserGachaCount> Count;
    };
    struct UserMemoryCard {
        int id = 0;
        int masterId = 0;
        Engine::OptionalText viewedAt;
        int hasSpecial = 0;
    };
    struct UserMemoryStory {
        int id = 0;
        int masterId = 0;
        Engine::OptionalText viewedAt;
        int storyTypeId = 0;
    };
    struct UserMemoryVoice {
        int id = 0;
        int masterId = 0;
        Engine::OptionalText viewedAt;
    };
    struct UserMemoryMovie {
        int id = 0;
        int masterId = 0;
        Engine::OptionalText viewedAt;
    };
    struct UserMemoryComic {
        int id = 0;
        int masterId = 0;
        Engine::OptionalText viewedAt;
    };
    struct UserMemory {
        List<UserMemoryCard> Card;
        List<UserMemoryStory> Story;
        List<UserMemoryVoice> Voice;
        List<UserMemoryMovie> Movie;
        List<UserMemoryComic> Comic;
    };
    struct UserTicket {
        int id = 0;
        int masterId = 0;
        Engine::OptionalText expiredAt;
        Engine::OptionalText deletedAt;
    };
    struct UserSetting {
        int id = 0;
        int masterId = 0;
        int value = 0;
        Engine::OptionalText alarmAt;
    };
    struct UserChallengeAchieve {
        int id = 0;
        int masterId = 0;
        int challengeContentId = 0;
        int challengeSettingId = 0;
        int status = 0;
        Engine::OptionalText achievedAt;
        Engine::OptionalText receivedAt;
        Engine::OptionalText updatedAt;
    };
    struct UserChallengeProgress {
        int id = 0;
        int masterId = 0;
        int challengeContentId = 0;
        Engine::OptionalText condition;
        int progress = 0;
        Engine::OptionalText updatedAt;
    };
    struct UserChallenge {
        OptionalList<UserChallengeAchieve> Achieve;
        OptionalList<UserChallengeProgress> Progress;
    };
    struct UserTrophy {
        int id = 0;
        int masterId = 0;
    };
    struct UserCount {
        int id = 0;
        int masterId = 0;
        int number = 0;
    };
    struct UserTutorial {
        int id = 0;
        int flagIntroduction = 0;
        int flagPortion = 0;
    };
    struct UserExchangeTicket {
        int id = 0;
        int masterId = 0;
        int number = 0;
    };
    struct UserExchangeDetail {
        int id = 0;
        int ticketId = 0;
        int masterId = 0;
        int quantity = 0;
    };
    struct UserExchange {
        List<UserExchangeTicket> Ticket;
        List<UserExchangeDetail> Detail;
    };
    struct EventStatus {
        int day = 0;
        int point = 0;
        int isSyncedPoint = 0;
        int flagProcess = 0;
        Engine::OptionalText updatedAt;
    };
    struct EventStory {
        int id = 0;
        int masterId = 0;
        Engine::OptionalText viewedAt;
        Engine::OptionalText updatedAt;
    };
    struct EventMemory {
        OptionalList<EventStory> Story;
    };
    struct UserEvent {
        List<EventStatus> Status;
        std::shared_ptr<EventMemory> Memory;
        std::shared_ptr<UserChallenge> Challenge;
        OptionalList<UserItem> Item;
    };
    struct UserBonus {
        List<Logic::LoginBonus> Daily;
        List<Logic::LoginBonus> Beginner;
        List<Logic::LoginBonus> Limited;
        List<Logic::LoginBonus> Birthday;
    };
    struct UserLogin {
        std::shared_ptr<UserBonus> Bonus;
    };
    struct Oauth {
        Engine::OptionalText accessToken;
        Engine::OptionalText accessTokenSecret;
    };
    // Not a member: the home notice answer carries a list of it.
    struct UserBadge {
        int presentCount = 0;
        bool hasNotReceiveChallengeReward = false;
        std::int64_t informationLatestDisplayTime = 0;
        int friendReceivingCount = 0;
        bool hasProductSale = false;
    };

    User() = default;
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    // Fired by the merges and by ForceUpdate; not in JSON. A listener that throws is reported and
    // the others still run.
    Engine::Event<> UpdateDelegate;
    Engine::OptionalText playerId = std::string();
    Engine::OptionalText nickName = std::string();
    Engine::OptionalText lastName = std::string();
    Engine::OptionalText firstName = std::string();
    Engine::OptionalText introduction = std::string();
    int experience = 0;
    int stamina = 0;
    Engine::OptionalText staminaRecoveryTime;
    int card = 0;
    List<::Card> Card;
    List<::Deck> Deck;
    List<UserItem> Item;
    List<Logic::Chara> Chara;
    List<Logic::Present> Present;
    std::shared_ptr<UserStory> Story;
    std::shared_ptr<UserQuest> Quest;
    std::shared_ptr<UserBattle> Battle;
    List<UserShop> Shop;
    List<UserCurrency> Currency;
    std::shared_ptr<UserGacha> Gacha;
    std::shared_ptr<UserMemory> Memory;
    List<UserTicket> Ticket;
    std::shared_ptr<UserChallenge> Challenge;
    OptionalList<UserTrophy> Trophy;
    OptionalList<UserCount> Count;
    std::shared_ptr<UserEvent> Event;
    List<UserSetting> Setting;
    int CurrentDeckNo = 1;
    List<UserTutorial> Tutorial;
    std::shared_ptr<Logic::Treasure> Treasure = std::make_shared<Logic::Treasure>();
    // The card list's order and filters; client only and not in JSON, so it lives in memory only.
    std::optional<CardSortParam> CardSort;
    Engine::OptionalText TweetFile;
    std::shared_ptr<UserExchange> Exchange = std::make_shared<UserExchange>();
    std::shared_ptr<Oauth> Twitter;
    int osType = 0;
    int training = 0;
    int story = 0;
    int friend_ = 0;  // "friend" in JSON
    int actionStock = 0;
    Engine::OptionalText actionRecoveryAt;
    int battleStock = 0;
    Engine::OptionalText battleRecoveryAt;
    int questCharaId = 0;
    int nominateCharaId = 0;
    int trophyId1 = 0;
    int trophyId2 = 0;
    Engine::OptionalText loginAt;
    int cntOfLogin = 0;
    std::shared_ptr<UserLogin> Login;
    Engine::OptionalText tutorialAt;
    int flagLimitation = 0;
    Zelvin::Game::EnumList::TutorialNoneStory tutorialNoneStory =
        Zelvin::Game::EnumList::TutorialNoneStory::STORY1;

    // JSON form.
    std::string ToJson() const;
    Engine::Json ToJsonValue() const;
    // The whole form of a partial document: every member in order, the absent ones at their
    // creation values (a server's login answer built from a few known members).
    static Engine::Result<Engine::Json> WholeForm(const Engine::Json& partial);
    static Engine::Result<std::shared_ptr<User>> FromJson(std::string_view text);
    static Engine::Result<std::shared_ptr<User>> FromJsonValue(const Engine::Json& json);
    // A copy through the JSON form: shares nothing, holds no listeners and no caches.
    std::shared_ptr<User> Copy() const;

    // Merges. `updateData` null counts as an empty User.
    void UpdateValue(const std::shared_ptr<User>& updateData);
    void Reset(const std::shared_ptr<User>& updateData);
    void UpdateCard(const std::shared_ptr<User>& updateData, const std::vector<int>* delCardList);
    void UpdateDeck(const std::shared_ptr<User>& updateData);
    void UpdateItem(const std::shared_ptr<User>& updateData);
    void UpdateDiamond(int charge, int free);
    void UpdateChara(const std::shared_ptr<User>& updateData);
    void UpdateQuest(const std::shared_ptr<User>& updateData);
    void UpdateShop(const std::shared_ptr<User>& updateData);
    void UpdateSetting(const std::shared_ptr<User>& updateData);
    void UpdateTreasure(const std::shared_ptr<User>& updateData);
    void UpdateExchange(const std::shared_ptr<User>& updateData);
    void UpdateEventStatus(const std::shared_ptr<User>& updateData);
    void UpdateTrophy(const std::shared_ptr<User>& updateData);
    void UpdateChallenge(const std::shared_ptr<User>& updateData);
    void UpdateRehearsal(const std::shared_ptr<User>& updateData);
    void SetEventIdToEventQuest(int eventId);
    void SetEventIdToEventBattleData(int eventId);
    void MoveEventItemToUserItem();
    void ForceUpdate();

    // Level, points and recovery, on the server clock. Nothing is cached between calls.
    int Level() const;
    int TotalExp() const;
    int NextLevelExp() const;
    // True below the level of limited content.
    bool IsLimitationContent() const;
    int MaxAction() const;
    int MaxBattle() const;
    // Not clamped: the stock comes on top, and many pending points make it negative.
    int ActionPoint() const;
    int BattlePoint() const;
    // Whole seconds until the recovery moment; negative once passed, 0 when unset.
    int APRecoveryTime() const;
    int BPRecoveryTime() const;
    int GetPointById(int id) const;

    // Diamonds of the first currency row; the setters add one when there is none.
    int PaidDiamond() const;
    int FreeDiamond() const;
    void SetPaidDiamond(int value);
    void SetFreeDiamond(int value);
    int TotalDiamond() const { return PaidDiamond() + FreeDiamond(); }

    std::shared_ptr<UserSetting> FindSettingByType(Zelvin::Game::EnumList::SettingType type) const;
    bool SettingIsActive(Zelvin::Game::EnumList::SettingType type) const;
    float GetVolume(Zelvin::Game::EnumList::SettingType type) const;

    // The first-run tutorial is not finished: `tutorialAt` is exactly the empty text.
    bool IsTutorial() const;
    bool IsCompleteTutorialStory() const;
    Zelvin::Game::EnumList::TutorialStep GetCompleteTutorialStep() const;

    static constexpr int LIMITATION_LEVEL = 5;

    // Quest progress and the main quest's unlock rules; other quest types pass the unlock tests.
    bool IsClearedStage(int stageId, Zelvin::Game::EnumList::QuestType questType, int eventId) const;
    bool IsClearedMission(int stageId, int missoinIndex, Zelvin::Game::EnumList::QuestType questType,
                          int eventId) const;
    int MissionClearCount(int stageId, int missoinIndex, Zelvin::Game::EnumList::QuestType questType,
                          int eventId) const;
    List<UserQuestMainTalk> GetQuestTalkList(Zelvin::Game::EnumList::QuestType questType, int masterId,
                                             int eventId) const;
    std::shared_ptr<Logic::MainQuest> GetUserQuestData(Zelvin::Game::EnumList::QuestType questType,
                                                       int masterId) const;
    bool IsUnlockChapter(int chapterId, Zelvin::Game::EnumList::QuestType questType) const;
    bool IsClearedPreviewChapterAllStage(int chapterId) const;
    bool IsOverUserLevelForChapterUnlock(int chapterId) const;
    bool IsUnlockStage(int stageId, Zelvin::Game::EnumList::QuestType questType) const;
    // The main stage before this one, as a view with only its id set.
    std::optional<Logic::Stage> GetPrevStage(int stageId) const;
    std::optional<QuestInterruptionData> GetInterruptedStageInfo() const;
    // After its cancel the server holds no unfinished game, but answers so with an empty list,
    // which a merge leaves alone: drops the held one when it is that stage's. True when dropped.
    bool ForgetInterruptedStage(int stageId, Zelvin::Game::EnumList::QuestType questType, int eventId);
    bool IsInUseDeck(int deckNo, Zelvin::Game::EnumList::DeckType type) const;

    // Lookups: the first match in list order; "held" answers are the objects inside this User.
    // A missing team is a new one with empty slots (not added).
    std::shared_ptr<::Deck> GetDeck(int deckNo, Zelvin::Game::EnumList::DeckType type) const;
    std::shared_ptr<::Card> FindCard(int userCardId) const;
    // A missing character is a new one at love experience 0 (not added).
    std::shared_ptr<Logic::Chara> FindChara(int charaId) const;
    std::shared_ptr<UserMemoryVoice> FindMemoryVoice(int voiceId) const;
    std::shared_ptr<UserMemoryMovie> FindMemoryMovie(int masterId) const;
    std::shared_ptr<UserMemoryStory> FindMemoryStory(int storyId) const;
    std::shared_ptr<UserMemoryCard> FindMemoryCard(int cardId) const;
    bool IsAlreadyReadStory(int storyId) const;
    // A story of a released love story, or a voice, whose memory row was sent with an empty
    // `viewedAt`; an absent one does not count.
    bool HasUnreadMemory() const;
    int GetGachaPulledCountBy(int gachaId, int gachaDetailId) const;
    int GetTicketNumBy(int ticketMasterId) const;
    bool HasLoginBonus() const;
    bool isUnlockTrophy(int trophyMasterId) const;
    int GetCount(Zelvin::Game::EnumList::CountType countType) const;

    // Purchases and items. A daily item's bought count lapses at the 05:00 reset.
    std::shared_ptr<UserShop> GetShopById(int id) const;
    int GetShopItemQuantityById(int id) const;
    bool IsOverShopItemPurchaseLimit(const DTO::DTOShopItem& shopItemMaster) const;
    // With eventId 0 the first row of that id whatever its event; a new empty row without a match.
    std::shared_ptr<UserItem> GetItemById(int referenceId, int eventId) const;

    // Challenges. "Filled" texts are set and not empty.
    bool IsAchievedChallenge(int challengeId, int challengeSettingId) const;
    bool IsReceivedChallengeReward(int challengeId, int challengeSettingId) const;
    bool ExistReceivableChallengeReward(int challengeId, int challengeSettingId) const;
    bool ExistReceivableChallengeReward(int challengeId) const;
    // An absent and an empty condition match each other.
    int GetChallengeProgressCount(int challengeId, int challengeContentId,
                                  const Engine::OptionalText& condition) const;
    // Daily and event-daily rows last changed before the last 05:00 reset; no row is expired.
    static bool IsExpiredChallengeAchieve(const UserChallengeAchieve& row);
    static bool IsExpiredChallengeProgress(const UserChallengeProgress& row);
    static bool IsExpiredChallengeAchieve(const UserChallengeAchieve* row);
    static bool IsExpiredChallengeProgress(const UserChallengeProgress* row);
    Logic::Challenge GetCurrentBeginnerChallenge() const;
    bool IsClearedBeginnerChallenge() const;
    // The current setting of one goal: the first waiting for its reward, else the first not
    // achieved, else the last received; every setting at once for a goal that collects nothing.
    std::vector<DTO::DTOChallengeSetting> GetChallengeSettingInProgress(int challengeId,
                                                                        int challengeContentId) const;
    // The current settings of every goal, in order of first appearance.
    std::vector<DTO::DTOChallengeSetting> GetChallengeSettingListInProgress(int challengeId) const;
    // An event kind gathers the challenges of every event running now.
    std::vector<DTO::DTOChallengeSetting> GetChallengeSettingListInProgress(
        Zelvin::Game::EnumList::ChallengeType challengeType) const;

    // Rehearsals; every query reads Battle.Main, whose rows carry their event id.
    static constexpr int REHEARSAL_UNLOCK_WINS = 50;
    std::shared_ptr<Logic::Raid> GetCurrentRehearsalRaid(int eventId, int rehearsalStageId) const;
    std::shared_ptr<Logic::Raid> GetActiveEventRehearsal(int eventId) const;
    std::shared_ptr<UserBattleMainStage> GetRehearsalStageProgress(int eventId, int rehearsalStageId) const;
    int GetClearedRehearsalStageLevel(int eventId, int rehearsalStageId) const;
    bool IsUnlockedRehearsal(int rehearsalStageId) const;
    int GetCurrentRehearsalDeckNo(int eventId, int rehearsalStageId) const;
    bool IsReceivedRehearsalReward(int eventId, int rehearsalStageId, int rehearsalRewardId) const;

private:
    void UpdateTicket(const std::shared_ptr<User>& updateData);
    void UpdateGacha(const std::shared_ptr<User>& updateData);
    void UpdateStory(const std::shared_ptr<User>& updateData);
    void UpdateMemory(const std::shared_ptr<User>& updateData);
    void UpdateMainQuest(const std::shared_ptr<User>& updateData);
    void UpdateDailyQuest(const std::shared_ptr<User>& updateData);
    void UpdateEventQuest(const std::shared_ptr<User>& updateData);
    void CopyProfile(const User& from, bool withIntroduction);
    void FireUpdate();
};

// Defined in UserJson.cpp, so that only that unit compiles the field lists.
ENGINE_JSON_RECORD_DECLARE(User::UserStoryLove)
ENGINE_JSON_RECORD_DECLARE(User::UserStory)
ENGINE_JSON_RECORD_DECLARE(User::UserQuestMainTalk)
ENGINE_JSON_RECORD_DECLARE(User::UserQuestMain)
ENGINE_JSON_RECORD_DECLARE(User::UserQuestMainProgress)
ENGINE_JSON_RECORD_DECLARE(User::UserQuest)
ENGINE_JSON_RECORD_DECLARE(User::UserBattleMainStage)
ENGINE_JSON_RECORD_DECLARE(User::UserBattleMainReward)
ENGINE_JSON_RECORD_DECLARE(User::UserBattleMain)
ENGINE_JSON_RECORD_DECLARE(User::UserBattle)
ENGINE_JSON_RECORD_DECLARE(User::UserShop)
ENGINE_JSON_RECORD_DECLARE(User::UserCurrency)
ENGINE_JSON_RECORD_DECLARE(User::UserItem)
ENGINE_JSON_RECORD_DECLARE(User::UserGachaCount)
ENGINE_JSON_RECORD_DECLARE(User::UserGacha)
ENGINE_JSON_RECORD_DECLARE(User::UserMemoryCard)
ENGINE_JSON_RECORD_DECLARE(User::UserMemoryStory)
ENGINE_JSON_RECORD_DECLARE(User::UserMemoryVoice)
ENGINE_JSON_RECORD_DECLARE(User::UserMemoryMovie)
ENGINE_JSON_RECORD_DECLARE(User::UserMemoryComic)
ENGINE_JSON_RECORD_DECLARE(User::UserMemory)
ENGINE_JSON_RECORD_DECLARE(User::UserTicket)
ENGINE_JSON_RECORD_DECLARE(User::UserSetting)
ENGINE_JSON_RECORD_DECLARE(User::UserChallengeAchieve)
ENGINE_JSON_RECORD_DECLARE(User::UserChallengeProgress)
ENGINE_JSON_RECORD_DECLARE(User::UserChallenge)
ENGINE_JSON_RECORD_DECLARE(User::UserTrophy)
ENGINE_JSON_RECORD_DECLARE(User::UserCount)
ENGINE_JSON_RECORD_DECLARE(User::UserTutorial)
ENGINE_JSON_RECORD_DECLARE(User::UserExchangeTicket)
ENGINE_JSON_RECORD_DECLARE(User::UserExchangeDetail)
ENGINE_JSON_RECORD_DECLARE(User::UserExchange)
ENGINE_JSON_RECORD_DECLARE(User::EventStatus)
ENGINE_JSON_RECORD_DECLARE(User::EventStory)
ENGINE_JSON_RECORD_DECLARE(User::EventMemory)
ENGINE_JSON_RECORD_DECLARE(User::UserEvent)
ENGINE_JSON_RECORD_DECLARE(User::UserBonus)
ENGINE_JSON_RECORD_DECLARE(User::UserLogin)
ENGINE_JSON_RECORD_DECLARE(User::Oauth)
ENGINE_JSON_RECORD_DECLARE(User::UserBadge)

// By hand rather than by the record macro: one member's JSON name is a C++ keyword.
void EngineJsonWriteFields(Engine::Json& json, const User& record);
void EngineJsonReadFields(const Engine::Json& json, User& record);
bool EngineJsonPullKey(Engine::JsonCursor& in, std::string_view key, User& record, bool& known);
inline void to_json(Engine::Json& json, const User& record) {
    Engine::JsonDetail::WriteValue(json, record);
}
inline void from_json(const Engine::Json& json, User& record) {
    Engine::JsonDetail::ReadForNlohmann(json, record);
}
