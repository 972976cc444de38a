#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Math/Vector.h"
#include "UI/Event.h"
#include "app/EnumList.h"
#include "app/Singleton.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCharaConciergeQuestResult.h"
#include "masterdata/records/DTOQuestEntrymessage.h"
#include "masterdata/records/DTOQuestMainTalk.h"
#include "masterdata/records/DTOSdMotion.h"
#include "model/Chara.h"
#include "model/Quest.h"
#include "model/Raid.h"
#include "model/Reward.h"
#include "model/Shop.h"
#include "net/api/messages/Game.h"

class User;
class Card;

namespace InGame {
class CharacterController;
class DeckCard;
}  // namespace InGame

// The state of one practice play: the server's rolled game, the team, the turn, the gauge and its
// buff, the collected jewels and the play's own copy of the player. The rules the play shows are
// computed here; the server decides every outcome.
class InGameState : public Zelvin::Util::Singleton<InGameState> {
public:
    using QuestType = Zelvin::Game::EnumList::QuestType;
    using Figure = Engine::ObjectRef<InGame::CharacterController>;
    using Callback = std::function<void()>;

    enum class InGameStatus : std::int32_t { NONE = 0, TURN_START = 1, INPROGRESS = 2, TURNEND = 3, END = 4 };
    enum class UIEventType : std::int32_t {
        NONE = 0,
        START = 1,
        END = 2,
        SLIDEIN = 3,
        SLIDEOUT = 4,
        INPROGRESS = 5,
        SYNCROGUAGE = 6,
        DROPITEM = 7,
        CHARA_EXPERIENCE = 8,
        CARD_EXPERIENCE = 9,
        EVENTPOINT = 10,
        STAGE_BG = 11,
        SKILL_BG = 12,
        SYNCRO_BG = 13,
        EVENT_REHEARSAL_BAND = 14,
        SKILL_BG_ANIMATION = 15,
        SKILL_BG_ANIMATION_HIDE = 16,
        SHOW_EVENT_RAID_BUTTON = 17,
        HIDE_EVENT_RAID_BUTTON = 18,
    };
    enum class CharacterEventType : std::int32_t {
        NONE = 0,
        SHOW = 1,
        HIDE = 2,
        SKILL = 3,
        ONSTAGE = 4,
        CENTER = 5
    };
    enum class CharacterPosition : std::int32_t {
        Left3 = 1,
        Left2 = 2,
        Left = 3,
        Middle = 4,
        Right = 5,
        Right2 = 6,
        Right3 = 7,
    };

    struct CharacterData {
        std::int32_t userCardId = 0;
        std::int32_t cardId = 0;
        std::int32_t charaId = 0;
        std::int32_t imageId = 0;
        std::int32_t attribute = 0;
        bool isPartner = false;
    };
    struct CharacterEventData {
        std::string message;
        std::int32_t animationId = 0;
        std::int32_t distance = 0;
        float showTime = 0.0f;
        std::int32_t sequence = 0;
        CharacterEventType type = CharacterEventType::NONE;
    };
    struct UIEventData {
        UIEventType type = UIEventType::NONE;
    };

    // Fields in the order the play keeps them.
    Figure _partner;
    std::map<std::int32_t, Figure> _partners;
    std::map<std::int32_t, Figure> _characters;
    std::int32_t selectedUserCardId = 0;
    std::int32_t currentTurn = 1;
    float currentScore = 0.0f;
    std::int32_t prevSelectedUserCardId = 0;
    std::vector<Engine::Vector3> JewelUIPositionList;
    std::vector<Logic::Item> itemList;
    API::Game::Game Game;
    std::vector<Logic::Reward> reward;
    float timescale = 1.5f;
    std::int32_t _deckNo = 1;
    std::int32_t maxSyncroCount = 3;
    std::int32_t syncroCount = 0;
    std::int32_t syncroMaxTurn = 0;
    float syncroPoint = 0.0f;
    std::vector<Engine::ObjectRef<InGame::DeckCard>> DeckList;
    std::shared_ptr<::User> user;
    Engine::Event<> StatusChanged;
    Engine::Event<> SelectedDeck;
    Engine::Event<> UpdatedSyncroPoint;
    Engine::Event<> UpdatedState;
    Engine::Event<> UpdatedTimeScale;
    Engine::Event<> JewelDropEnd;
    Engine::Event<> SyncroAnimationEnd;
    Engine::Event<> ExpAnimationEnd;
    Engine::Event<> HitEventBattle;
    bool isPause = false;
    float _cardExpBonus = 1.5f;
    Logic::Stage _stage;
    DTO::DTOChara conciergeCharaMaster{};
    Figure liveCharacter;
    std::string conciergeCharaTexture;
    bool _isSynchroBuff = false;
    std::vector<DTO::DTOSdMotion> motionList;
    InGameStatus Status = InGameStatus::NONE;
    std::optional<Logic::Raid> eventRaid;
    bool _isHitEventBattle = false;
    std::vector<std::shared_ptr<::Card>> _deckCardList;
    std::optional<Logic::Reward> _missionReward;

    static InGameState& instance() { return Instance(); }
    static void Dispose() { Reset(); }

    // Set-up and copies.
    void SetData(const Logic::Stage& stage, std::int32_t deckNo);
    // Brings what the play's replies changed into the saved player and saves: each reply's
    // partial user is merged once, in arrival order, so what reached the saved player meanwhile
    // (or was deleted by a reply) is neither overwritten nor brought back by the copy.
    void UpdateUserValue();
    // Merges a reply's partial user into the copy and keeps it for UpdateUserValue.
    void MergeReply(const std::shared_ptr<::User>& partial);

    // Accessors.
    Logic::Stage& Stage() { return _stage; }
    QuestType GetQuestType() const { return _stage.questType; }
    std::int32_t EventId() const { return _stage.eventId; }
    std::int32_t StageId() const { return _stage.stageId; }
    std::int32_t DeckNo() const { return _deckNo; }
    std::int32_t SyncroPoint() const { return static_cast<std::int32_t>(syncroPoint); }
    std::int32_t CurrentTurn() const { return currentTurn; }
    std::int32_t TurnLimit();
    std::string QuestTitle();
    std::string QuestPlace();
    bool IsResumed() const { return Game.isResumed; }
    bool IsChanced() const { return Game.isChanced; }
    const std::vector<API::Game::CharaList>& PartnerDataList() const { return Game.partnerList; }
    const std::vector<std::int32_t>& SelectedUserCardIdList() const { return Game.selectedUserCardIdList; }
    std::int32_t SelectedUserCardId() const { return selectedUserCardId; }
    void SetSelectedUserCardId(std::int32_t id) { selectedUserCardId = id; }
    const std::map<std::int32_t, Figure>& PartnerList() const { return _partners; }
    const std::map<std::int32_t, Figure>& CharacterList() const { return _characters; }
    const std::vector<Logic::Item>& ItemList() const { return itemList; }
    bool IsHitEventBattle() const { return _isHitEventBattle; }
    bool IsSyncroBuff() const { return _isSynchroBuff; }
    float MaxSyncroPoint();

    // Figures.
    void AddPartner(std::int32_t charaId, InGame::CharacterController* figure);
    void AddCharacter(std::int32_t userCardId, InGame::CharacterController* figure);
    void SetPartner(InGame::CharacterController* figure);
    // This turn's entry of the rolled game, or null.
    const API::Game::TurnList* TurnData() const;
    // This turn's partner entry of the game, or null when the turn or its index is missing.
    const API::Game::CharaList* PartnerData() const;
    InGame::CharacterController* Partner() const;
    InGame::CharacterController* SelectedCharacter() const;
    bool IsPrevSelectedCharacter(std::int32_t userCardId) const {
        return userCardId == prevSelectedUserCardId;
    }
    bool IsActivePartner(const InGame::CharacterController* figure) const;
    bool IsSkillTurn() const;
    void SelecteDeck(std::int32_t userCardId);
    void StatusChange(InGameStatus status);

    // Rules.
    float IncreaseSyncroPoint();
    void UpdateSyncroPoint();
    void CountDownFriendshipTurn();
    void SetSyncroBuff();
    bool IsMaxSyncroPoint();
    bool IsSyncroMaxCurrentTurn();
    void ResetSyncroPoint();
    void TurnEnd();
    void PrepareNextTurn();
    void CountUpTurn();
    void Resume();
    float IncreaseCharaExperience();
    float IncreaseCardExperience();
    std::vector<Logic::Item> DropItem();
    void JewelDrop();
    Engine::Vector3 GetJewelUIPosition(std::int32_t attribute) const;
    std::int32_t EventPoint() const;
    std::int32_t TotalEventPoint() const;
    void UpdateEvent(const std::optional<API::Game::PlayGame>& playGame);
    void UpdateEventRaid();
    // None when the digits do not form a talk id (no table can exist for it).
    std::optional<std::int32_t> TalkMasterId() const;
    std::vector<DTO::DTOQuestMainTalk> TalkMaster() const;
    // Rows grouped by sequence, groups in the order each sequence first appears.
    std::vector<std::vector<DTO::DTOQuestMainTalk>> EventGroupData() const;
    std::string SyncroTitle();
    std::int32_t SyncroTalkProgress();
    DTO::DTOQuestEntrymessage FindOnStageMessage(std::int32_t charaId, bool isPartner) const;
    std::optional<std::string> GetMotion(std::int32_t motionId);
    const std::vector<DTO::DTOSdMotion>& MotionList();
    static float GetPosition(CharacterPosition position);
    static float GetPosition(CharacterPosition position, float figureWidth);
    std::int32_t FindPartnerTextureId(std::int32_t charaId);
    bool IsOverLayerPartner();
    // The practice team's cards, empty slots left out.
    const std::vector<std::shared_ptr<::Card>>& DeckCardList();
    const DTO::DTOChara& ConciergeCharaMaster();
    DTO::DTOCharaConciergeQuestResult ConciergeMaster();
    const std::string& ConciergeCharaTexture();
    std::shared_ptr<::Card> FindUserCard(std::int32_t userCardId) const;
    // The character in the play's player, else in the saved one, else a fresh one at 0.
    std::shared_ptr<Logic::Chara> FindUserChara(std::int32_t charaId) const;
    bool IsLevelUp() const;
    std::optional<Logic::Reward> MissionReward();
    std::int32_t MaxScore();
    float Score();
    void UpdateScore() { currentScore += Score(); }
    float TotalScore();
    void DebugMode();
    void SetTimeScale(float scale);

    // Whether the rolled game can be played: a turn for every number up to the turn limit, each
    // with a partner index inside the partner list. A game that fails this is never played.
    bool IsPlayableGame();

    // Requests of the play, by quest type. Failures take the API layer's popups; the callback runs
    // on success only. A prepare reply that cannot be played merges nothing and runs `invalid`.
    void PrePareRequest(Callback callback, Callback invalid = nullptr);
    void PlayRequest(Callback callback);
    void CancelRequest(Callback callback);
    void CancelBattleEventRequest(Callback callback);

private:
    friend class Zelvin::Util::Singleton<InGameState>;
    InGameState() = default;

    // The figure's card on the play's copy, for its rarity.
    std::shared_ptr<::Card> FigureCard(const InGame::CharacterController* figure) const;
    void AddDrops(std::vector<Logic::Item>& out, const std::vector<API::Game::Jewel>& jewels,
                  std::int32_t attribute) const;

    // The partial users of the replies in arrival order, not yet in the saved player.
    std::vector<std::shared_ptr<::User>> _pendingMerges;
};
