/*
 * Holds the rules and requests of one practice play, kept on one shared instance. SetData copies
 * the player, PrePareRequest fills Game, and the per-turn rules then find their data through
 * TurnData and PartnerData, both keyed by currentTurn. Figures are registered under ids and looked
 * up again from the turn and the selected card, so gains and skill drops need the registration
 * first. A turn computes its gain and drops with the buff as it stood, and TurnEnd then settles
 * the buff for the next one. Replies are merged into the play's own user at once and queued, and
 * UpdateUserValue later replays the queue into LocalData::User.
 */
#include "pages/practice/InGameState.h"

#include <algorithm>

#include "Base/Random.h"
#include "Core/Screen.h"
#include "UI/Camera.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/CharaConciergeQuestResultMasterAccessor.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/QuestDailyTalkMasterAccessor.h"
#include "masterdata/accessors/QuestEntrymessageMasterAccessor.h"
#include "masterdata/accessors/QuestEventTalkMasterAccessor.h"
#include "masterdata/accessors/QuestMainTalkMasterAccessor.h"
#include "masterdata/accessors/QuestTutorialTalkMasterAccessor.h"
#include "masterdata/accessors/SdMotionMasterAccessor.h"
#include "masterdata/records/DTOQuestMainTalkTitle.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/BattleEventCancel.h"
#include "net/api/messages/BirthdayEventQuestCancelRequest.h"
#include "net/api/messages/DailyQuestCancelRequest.h"
#include "net/api/messages/EventQuestCancelRequest.h"
#include "net/api/messages/GameBirthdayEventPlay.h"
#include "net/api/messages/GameBirthdayEventPrepare.h"
#include "net/api/messages/GameDailyPlay.h"
#include "net/api/messages/GameDailyPrepare.h"
#include "net/api/messages/GameEventPlay.h"
#include "net/api/messages/GameEventPrepare.h"
#include "net/api/messages/GamePlay.h"
#include "net/api/messages/GamePrepare.h"
#include "net/api/messages/QuestCancelRequest.h"
#include "pages/practice/CharacterController.h"

namespace {

using Zelvin::Game::MasterDataAccessor;
using QuestType = Zelvin::Game::EnumList::QuestType;
using DeckType = Zelvin::Game::EnumList::DeckType;

// Makes the request of type T with `post` and sends it; `onReply` gets the good answer. A
// request that cannot be made takes the front's retry offer.
template <class T, class Post, class OnReply>
void SendPlayRequest(Post post, OnReply onReply) {
    // The retry calls this function again with its own copies of `post` and `onReply`, so the
    // offer can repeat as often as creation fails, and `onReply` does not run meanwhile.
    auto created = AppliAPIManager::CreateRequest<T>();
    if (!created) {
        AppliAPIManager::PopupNotCreated([post, onReply] { SendPlayRequest<T>(post, onReply); });
        return;
    }
    created.Value()->SetData(post);
    created.Value()->Send([onReply](const auto& response) { onReply(response); }, nullptr);
}

// Copies by a round trip through JSON, so the result shares no objects with `from`. A failed parse
// gives an empty player instead of null, which lets callers use the result unchecked.
std::shared_ptr<User> CopyOf(const User& from) {
    auto copy = User::FromJson(from.ToJson());
    return copy.Ok() ? copy.Value() : std::make_shared<User>();
}

}  // namespace

// Sets the stage, the deck number and the player copy, and drops merges still queued from before.
// Turn, gauge, drops and the cached deck cards keep their values.
void InGameState::SetData(const Logic::Stage& stage, std::int32_t deckNo) {
    _stage = stage;
    _deckNo = deckNo;
    user = LocalData::User ? CopyOf(*LocalData::User) : std::make_shared<User>();
    _pendingMerges.clear();
}

// A reply without a user changes nothing and queues nothing. Reply handlers call this before they
// read `user`, since their later steps depend on the merged values.
void InGameState::MergeReply(const std::shared_ptr<::User>& partial) {
    if (!partial) return;
    if (!user) user = std::make_shared<User>();
    // The copy and the saved player each get their own objects: merged elements are shared with
    // the record they come from.
    user->UpdateValue(CopyOf(*partial));
    _pendingMerges.push_back(CopyOf(*partial));
}

void InGameState::UpdateUserValue() {
    if (!LocalData::User) LocalData::User = std::make_shared<User>();
    for (const auto& partial : _pendingMerges)
        LocalData::User->UpdateValue(partial);
    // Without this a second call, such as the one made by CancelRequest's reply, would merge the
    // same replies into the saved player again.
    _pendingMerges.clear();
    (void)LocalData::Save();  // a failed save is logged by LocalData; the merged player stays
}

std::int32_t InGameState::TurnLimit() {
    return _stage.Master().turnLimit;
}
std::string InGameState::QuestTitle() {
    return _stage.Master().title;
}
std::string InGameState::QuestPlace() {
    return _stage.Master().placeName;
}
float InGameState::MaxSyncroPoint() {
    return static_cast<float>(_stage.Master().maxSynchronize);
}

void InGameState::AddPartner(std::int32_t charaId, InGame::CharacterController* figure) {
    _partners[charaId] = figure;
}
// Partner() does not read this field; it resolves the turn's partner from `_partners`.
void InGameState::SetPartner(InGame::CharacterController* figure) {
    _partner = figure;
}

// Keyed by the user's card id, while AddPartner keys by character id. Adding the same key again
// replaces the earlier figure.
void InGameState::AddCharacter(std::int32_t userCardId, InGame::CharacterController* figure) {
    _characters[userCardId] = figure;
}

// Searches by turn number, so the order of turnList does not matter. The pointer leads into Game
// and must not be kept across a prepare reply, which replaces Game.
const API::Game::TurnList* InGameState::TurnData() const {
    auto it = std::find_if(Game.turnList.begin(), Game.turnList.end(),
                           [this](const API::Game::TurnList& t) { return t.number == currentTurn; });
    return it == Game.turnList.end() ? nullptr : &*it;
}

const API::Game::CharaList* InGameState::PartnerData() const {
    const auto* turn = TurnData();
    // partnerIndex counts from 0: with three partners 0 to 2 pass and 3 gives null. The size is
    // cast to int so that -1 is compared as a negative number.
    if (!turn || turn->partnerIndex < 0 || turn->partnerIndex >= static_cast<int>(Game.partnerList.size()))
        return nullptr;
    return &Game.partnerList[static_cast<std::size_t>(turn->partnerIndex)];
}

// Goes from the turn to its partner entry, then by charaId to the registered figure. The answer
// therefore changes as soon as currentTurn does.
InGame::CharacterController* InGameState::Partner() const {
    const auto* partner = PartnerData();
    if (!partner) return nullptr;
    auto it = _partners.find(partner->charaId);
    return it == _partners.end() ? nullptr : it->second.Get();
}

InGame::CharacterController* InGameState::SelectedCharacter() const {
    // 0 stands for no selection.
    if (selectedUserCardId == 0) return nullptr;
    auto it = _characters.find(selectedUserCardId);
    return it == _characters.end() ? nullptr : it->second.Get();
}

bool InGameState::IsActivePartner(const InGame::CharacterController* figure) const {
    // The null test comes first because Partner() can be null too, and a null figure would then
    // count as the active partner.
    return figure && figure == Partner();
}

// Compares characters, not cards, so a different card of the partner's character also makes a
// skill turn.
bool InGameState::IsSkillTurn() const {
    const auto* partner = Partner();
    const auto* chosen = SelectedCharacter();
    return partner && chosen && partner->characterData.charaId == chosen->characterData.charaId;
}

// The id is stored before the event fires, so listeners already see the new selection.
void InGameState::SelecteDeck(std::int32_t userCardId) {
    selectedUserCardId = userCardId;
    SelectedDeck.Invoke();
}

void InGameState::StatusChange(InGameStatus status) {
    Status = status;
    StatusChanged.Invoke();
}

// Prefers the card the figure carries and falls back to the play's copy of the player. A null
// figure gives null, which lets callers pass SelectedCharacter() straight in.
std::shared_ptr<::Card> InGameState::FigureCard(const InGame::CharacterController* figure) const {
    if (!figure) return nullptr;
    if (figure->card) return figure->card;
    return FindUserCard(figure->characterData.userCardId);
}

// The gain depends on rarity and doubles when the chosen figure shares the partner's attribute:
// rarity 3 gives 5, or 10 on a match. Another rarity, or no card, gives 0.
float InGameState::IncreaseSyncroPoint() {
    const auto* chosen = SelectedCharacter();
    auto card = FigureCard(chosen);
    if (!card) return 0.0f;
    float gain = 0.0f;
    switch (card->Master().rarity) {
        case 1:
            gain = 2.0f;
            break;
        case 2:
            gain = 3.0f;
            break;
        case 3:
            gain = 5.0f;
            break;
        default:
            break;
    }
    const auto* partner = PartnerData();
    // `chosen` needs no test here: FigureCard returns null for a null figure, and that case has
    // already left the method.
    if (partner && chosen->characterData.attribute == partner->attributeId) gain *= 2.0f;
    return gain;
}

// With the buff on a turn drains the gauge, otherwise it fills it. The buff flag is left alone, so
// the turn that fills the gauge still counts as unbuffed until SetSyncroBuff runs.
void InGameState::UpdateSyncroPoint() {
    if (_isSynchroBuff) {
        CountDownFriendshipTurn();
    } else {
        syncroPoint += IncreaseSyncroPoint();
        // Overflow is cut off: at 18 of 20 a gain of 5 ends at 20. The count restarts for the
        // coming drain, and the turn is noted for IsSyncroMaxCurrentTurn.
        if (syncroPoint >= MaxSyncroPoint()) {
            syncroPoint = MaxSyncroPoint();
            syncroCount = 0;
            syncroMaxTurn = currentTurn;
        }
    }
    UpdatedSyncroPoint.Invoke();
}

// Drains a full gauge in maxSyncroCount equal steps: with a maximum of 30 and a count of 3 it goes
// 30, 20, 10, 0.
void InGameState::CountDownFriendshipTurn() {
    syncroCount += 1;
    if (syncroCount == maxSyncroCount) {
        // The last step sets 0 instead of subtracting, because a rounding remainder above 0 would
        // keep SetSyncroBuff from ending the buff.
        syncroPoint = 0.0f;
        syncroCount = 0;
    } else {
        syncroPoint -= MaxSyncroPoint() / static_cast<float>(maxSyncroCount);
    }
}

// Between empty and full the flag keeps its value. At 20 of 30 the buff is on while draining and
// off while filling, which is what makes it last over several turns.
void InGameState::SetSyncroBuff() {
    if (syncroPoint >= MaxSyncroPoint())
        _isSynchroBuff = true;
    else if (syncroPoint <= 0.0f)
        _isSynchroBuff = false;
}

bool InGameState::IsMaxSyncroPoint() {
    return syncroPoint >= MaxSyncroPoint();
}
bool InGameState::IsSyncroMaxCurrentTurn() {
    return IsMaxSyncroPoint() && syncroMaxTurn == currentTurn;
}
void InGameState::ResetSyncroPoint() {
    syncroPoint = 0.0f;
    syncroCount = 0;
}

// Settles the buff after the turn's gain and drops have used the old value, and remembers the card
// for IsPrevSelectedCharacter. The selection itself is not cleared.
void InGameState::TurnEnd() {
    SetSyncroBuff();
    prevSelectedUserCardId = selectedUserCardId;
    UpdatedState.Invoke();
}

void InGameState::PrepareNextTurn() {
    // Must come before CountUpTurn: afterwards Partner() answers for the new turn and the old
    // partner would stay visible.
    if (auto* partner = Partner()) partner->Hide();
    CountUpTurn();
    if (auto* chosen = SelectedCharacter()) {
        chosen->Reset();
        chosen->Hide();
    }
    // Looks the partner up again because the turn has moved on. At the turn limit it has not, and
    // this is the same figure as above.
    if (auto* partner = Partner()) {
        partner->Reset();
        partner->Hide();
    }
    UpdatedState.Invoke();
}

// Stops at the limit: with 10 turns, turn 10 stays 10.
void InGameState::CountUpTurn() {
    if (currentTurn < TurnLimit()) currentTurn += 1;
}

// Rebuilds the state of an interrupted play by running the rules again for each card chosen so
// far. The figures must be registered before this, or the replayed turns gain nothing on the gauge
// and lose their skill drops.
void InGameState::Resume() {
    // With nothing to replay, the buff follows from the gauge as it stands, so a gauge that starts
    // full starts with the buff on.
    if (!Game.isResumed || Game.selectedUserCardIdList.empty()) {
        SetSyncroBuff();
        return;
    }
    std::int32_t turn = 1;
    for (std::int32_t cardId : Game.selectedUserCardIdList) {
        // Turn and card are set first because the gain and the drops are looked up by both.
        currentTurn = turn++;
        selectedUserCardId = cardId;
        UpdateSyncroPoint();
        // Runs before SetSyncroBuff, since the buff selects the drop list and must still be the
        // one this turn was played with.
        JewelDrop();
        SetSyncroBuff();
        prevSelectedUserCardId = selectedUserCardId;
    }
    // Moves on to the first unplayed turn: after three replayed cards currentTurn is 3 and becomes
    // 4, unless the limit is 3.
    if (currentTurn < TurnLimit()) currentTurn += 1;
    UpdatedState.Invoke();
}

// Spreads the stage's character experience evenly over the turns, then adds the rarity bonus. 300
// points over 10 turns give 30 a turn, 33 for rarity 2 and 39 for rarity 3. The limit check
// prevents a division by zero.
float InGameState::IncreaseCharaExperience() {
    const int limit = TurnLimit();
    if (limit <= 0) return 0.0f;
    float value = static_cast<float>(_stage.Master().experienceChara) / static_cast<float>(limit);
    auto card = FigureCard(SelectedCharacter());
    const int rarity = card ? card->Master().rarity : 0;
    if (rarity == 2) value *= 1.1f;
    if (rarity == 3) value *= 1.3f;
    return value;
}

// Same split as for the character, but the bonus depends on matching the partner's attribute, not
// on rarity. With `_cardExpBonus` at 1.5, a share of 30 becomes 45.
float InGameState::IncreaseCardExperience() {
    const int limit = TurnLimit();
    if (limit <= 0) return 0.0f;
    float value = static_cast<float>(_stage.Master().experienceCard) / static_cast<float>(limit);
    const auto* chosen = SelectedCharacter();
    const auto* partner = PartnerData();
    if (chosen && partner && chosen->characterData.attribute == partner->attributeId) value *= _cardExpBonus;
    return value;
}

// A jewel entry gives rarity and number; the item id also needs an attribute, which the caller
// supplies because it differs between the lists.
void InGameState::AddDrops(std::vector<Logic::Item>& out, const std::vector<API::Game::Jewel>& jewels,
                           std::int32_t attribute) const {
    for (const auto& jewel : jewels) {
        Logic::Item item;
        item.itemId = MasterDataAccessor::item->FindJewel(jewel.rarity, attribute).id;
        item.number = jewel.number;
        out.push_back(item);
    }
}

// Finds the selected card's entry in this turn and turns its jewel lists into items. Without a
// turn, an entry or jewels the result is empty. Nothing is stored here; JewelDrop does that.
std::vector<Logic::Item> InGameState::DropItem() {
    std::vector<Logic::Item> drops;
    const auto* turn = TurnData();
    if (!turn) return drops;
    auto entry =
        std::find_if(turn->cardList.begin(), turn->cardList.end(),
                     [this](const API::Game::CardList& c) { return c.userCardId == selectedUserCardId; });
    if (entry == turn->cardList.end() || !entry->jewel) return drops;
    const auto& jewels = *entry->jewel;
    const auto* chosen = SelectedCharacter();
    // Skill jewels take the chosen figure's attribute and come on top of the list below, which
    // takes the partner's. A skill turn under the buff thus yields skillList and synchronizeList
    // together.
    if (IsSkillTurn() && chosen) AddDrops(drops, jewels.skillList, chosen->characterData.attribute);
    const auto* partner = PartnerData();
    const std::int32_t partnerAttribute = partner ? partner->attributeId : 0;
    AddDrops(drops, _isSynchroBuff ? jewels.synchronizeList : jewels.normalList, partnerAttribute);
    return drops;
}

// Appends without merging equal items, so itemList can hold the same id several times. Calling it
// twice for one turn counts that turn's drops twice.
void InGameState::JewelDrop() {
    auto drops = DropItem();
    itemList.insert(itemList.end(), drops.begin(), drops.end());
}

// Attributes count from 1, so attribute 1 reads index 0. A value outside the list gives a default
// vector.
Engine::Vector3 InGameState::GetJewelUIPosition(std::int32_t attribute) const {
    if (attribute < 1 || attribute > static_cast<int>(JewelUIPositionList.size())) return Engine::Vector3{};
    return JewelUIPositionList[static_cast<std::size_t>(attribute - 1)];
}

std::int32_t InGameState::EventPoint() const {
    const auto* turn = TurnData();
    return turn ? turn->eventPoint : 0;
}

// Sums the turns up to and including the current one, skipping missing turns and values that are
// not positive. Points of 10, 0 and 5 make 15 on turn 3.
std::int32_t InGameState::TotalEventPoint() const {
    std::int32_t total = 0;
    for (std::int32_t n = 1; n <= currentTurn; ++n) {
        auto it = std::find_if(Game.turnList.begin(), Game.turnList.end(),
                               [n](const API::Game::TurnList& t) { return t.number == n; });
        if (it != Game.turnList.end() && it->eventPoint > 0) total += it->eventPoint;
    }
    return total;
}

// Looks at the first result alone. A reply without an event or with no results clears the flag, so
// a hit does not carry over from an earlier turn.
void InGameState::UpdateEvent(const std::optional<API::Game::PlayGame>& playGame) {
    _isHitEventBattle = playGame && playGame->Event && !playGame->Event->Result.empty() &&
                        playGame->Event->Result.front().hitEventBattle;
}

// Keeps its own copy of the raid, so it has to run after MergeReply to pick up what a reply
// changed. A raid with id 0 counts as none.
void InGameState::UpdateEventRaid() {
    auto raid = user ? user->GetActiveEventRehearsal(_stage.eventId) : nullptr;
    if (raid && raid->id != 0)
        eventRaid = *raid;
    else
        eventRaid.reset();
}

std::optional<std::int32_t> InGameState::TalkMasterId() const {
    const auto* turn = TurnData();
    const auto* chosen = SelectedCharacter();
    // The slot counts from 1: partnerIndex 0 becomes 1, which leaves 0 for a missing turn.
    const std::int32_t slot = turn ? turn->partnerIndex + 1 : 0;
    const std::int32_t charaId = chosen ? chosen->characterData.charaId : 0;
    // The buff is part of the talk number, so the same turn and card can lead to a different talk
    // once SetSyncroBuff has switched it.
    return DTO::DTOQuestMainTalkTitle::MakeTalkNumber(_isSynchroBuff, _stage.stageId, slot, charaId).number;
}

std::vector<DTO::DTOQuestMainTalk> InGameState::TalkMaster() const {
    const auto id = TalkMasterId();
    if (!id) return {};
    switch (_stage.questType) {
        case QuestType::MAIN:
            return MasterDataAccessor::questMainTalk->All(*id);
        case QuestType::DAILY:
            return MasterDataAccessor::questDailyTalk->All(*id);
        case QuestType::TUTORIAL:
            return MasterDataAccessor::questTutorialTalk->All(*id);
        // Both event kinds read one table, so the event id and the quest type are passed along
        // with the talk id.
        case QuestType::EVENT:
        case QuestType::BIRTHDAY_EVENT:
            return MasterDataAccessor::questEventTalk->All(_stage.eventId, *id, _stage.questType);
        default:
            return {};
    }
}

// `order` and `groups` grow together, so the position of a sequence in one is its group's index in
// the other. Rows with sequences 2, 1, 2 give two groups: both 2 rows, then the 1 row.
std::vector<std::vector<DTO::DTOQuestMainTalk>> InGameState::EventGroupData() const {
    std::vector<std::int32_t> order;
    std::vector<std::vector<DTO::DTOQuestMainTalk>> groups;
    for (const auto& row : TalkMaster()) {
        auto it = std::find(order.begin(), order.end(), row.sequence);
        if (it == order.end()) {
            order.push_back(row.sequence);
            groups.push_back({row});
        } else {
            groups[static_cast<std::size_t>(it - order.begin())].push_back(row);
        }
    }
    return groups;
}

std::string InGameState::SyncroTitle() {
    const auto id = TalkMasterId();
    if (!id) return {};
    const auto row = _stage.GetTalkTitleMaster(*id);
    return row.id != 0 ? row.title : std::string{};
}

std::int32_t InGameState::SyncroTalkProgress() {
    auto quest = user ? user->GetUserQuestData(_stage.questType, _stage.stageId) : nullptr;
    return _stage.CalcSyncroTalkProgress(quest.get());
}

DTO::DTOQuestEntrymessage InGameState::FindOnStageMessage(std::int32_t charaId, bool isPartner) const {
    return DTO::DTOQuestEntrymessage::For(MasterDataAccessor::questEntrymessage->All(), charaId,
                                          isPartner ? 1 : 0, _isSynchroBuff ? 1 : 0);
}

const std::vector<DTO::DTOSdMotion>& InGameState::MotionList() {
    // Loaded on first use and kept, so GetMotion can search it repeatedly without fetching the
    // table again.
    if (motionList.empty()) motionList = MasterDataAccessor::sdMotion->All();
    return motionList;
}

std::optional<std::string> InGameState::GetMotion(std::int32_t motionId) {
    const auto& rows = MotionList();
    auto it = std::find_if(rows.begin(), rows.end(),
                           [motionId](const DTO::DTOSdMotion& m) { return m.id == motionId; });
    if (it == rows.end()) return std::nullopt;
    return it->alias;
}

// Places figures symmetrically around world x 0, an eighth of the screen's right edge per step.
// Middle is 4 and lands on 0; with the edge at 8, Left3 is -3 and Right3 is 3. Without a main
// camera, every position is 0.
float InGameState::GetPosition(CharacterPosition position) {
    float right = 0.0f;
    if (auto* camera = Engine::Camera::Main())
        right = camera->ScreenToWorldPoint({static_cast<float>(Engine::Screen::Width()), 0.0f, 0.0f}).x;
    return static_cast<float>(static_cast<int>(position) - 4) * 0.125f * right;
}

// Same idea in quarters of the figure's width: with a width of 4, Right2 is 2.
float InGameState::GetPosition(CharacterPosition position, float figureWidth) {
    return static_cast<float>(static_cast<int>(position) - 4) * 0.25f * figureWidth;
}

std::int32_t InGameState::FindPartnerTextureId(std::int32_t charaId) {
    const auto& master = _stage.Master();
    if (charaId == master.charaId1) return master.charaTextureId1;
    if (charaId == master.charaId2) return master.charaTextureId2;
    // The third texture also serves as the answer for a character that matches neither of the
    // first two.
    return master.charaTextureId3;
}

bool InGameState::IsOverLayerPartner() {
    return _stage.Master().overLayerSd == 1;
}

// Reads the saved player's deck, not the play's copy, and keeps the first result that is not
// empty. Later changes to the deck's slots do not show here.
const std::vector<std::shared_ptr<::Card>>& InGameState::DeckCardList() {
    if (_deckCardList.empty() && LocalData::User) {
        for (auto& card : LocalData::User->GetDeck(_deckNo, DeckType::PRACTICE)->CardList())
            if (card) _deckCardList.push_back(card);
    }
    return _deckCardList;
}

// Draws one random card of the team and keeps its character, so the name, texture and result row
// stay consistent through the play. With no cards the id stays 0 and the next call tries again.
const DTO::DTOChara& InGameState::ConciergeCharaMaster() {
    if (conciergeCharaMaster.id == 0) {
        const auto& cards = DeckCardList();
        if (!cards.empty()) {
            const int pick = Engine::Random::Range(0, static_cast<int>(cards.size()));
            conciergeCharaMaster = cards[static_cast<std::size_t>(pick)]->Chara();
        }
    }
    return conciergeCharaMaster;
}

DTO::DTOCharaConciergeQuestResult InGameState::ConciergeMaster() {
    const std::int32_t charaId = ConciergeCharaMaster().id;
    const auto& rows = MasterDataAccessor::charaConciergeQuestResult->All();
    auto it = std::find_if(rows.begin(), rows.end(), [charaId](const DTO::DTOCharaConciergeQuestResult& r) {
        return r.charaId == charaId;
    });
    return it == rows.end() ? DTO::DTOCharaConciergeQuestResult{} : *it;
}

// Asking for the texture first also makes the random pick, through ConciergeMaster.
const std::string& InGameState::ConciergeCharaTexture() {
    if (conciergeCharaTexture.empty()) {
        const auto row = ConciergeMaster();
        conciergeCharaTexture = AC::GetMemberStoryImageName(row.charaId, row.imageId, row.expression);
    }
    return conciergeCharaTexture;
}

std::shared_ptr<::Card> InGameState::FindUserCard(std::int32_t userCardId) const {
    return user ? user->FindCard(userCardId) : nullptr;
}

// The play's copy is searched first because it already holds the merged replies. The fresh
// character is not added to either player, so changes made to it are not kept there.
std::shared_ptr<Logic::Chara> InGameState::FindUserChara(std::int32_t charaId) const {
    for (const ::User* holder : {user.get(), LocalData::User.get()}) {
        if (!holder) continue;
        for (const auto& chara : holder->Chara)
            if (chara && chara->masterId == charaId) return chara;
    }
    auto fresh = std::make_shared<Logic::Chara>();
    fresh->masterId = charaId;
    return fresh;
}

// Ask before UpdateUserValue: that merges the same replies into the saved player, and the
// difference can vanish.
bool InGameState::IsLevelUp() const {
    return user && LocalData::User && user->Level() > LocalData::User->Level();
}

std::optional<Logic::Reward> InGameState::MissionReward() {
    if (_missionReward) return _missionReward;
    auto found = _stage.MissionReward();
    // A reward counts as absent when all three values are 0. Absence is not cached, so the stage
    // is asked again next time.
    if (found.assetId == 0 && found.referenceId == 0 && found.assetNumber == 0) return std::nullopt;
    _missionReward = found;
    return _missionReward;
}

std::int32_t InGameState::MaxScore() {
    return _stage.Master().liveScore;
}

// The card comes from the saved player, not from the play's copy. No live figure, no player or no
// such card scores 0.
float InGameState::Score() {
    if (!liveCharacter || !LocalData::User) return 0.0f;
    auto card = LocalData::User->FindCard(liveCharacter->characterData.userCardId);
    return card ? card->GetScore(_stage.Master().liveAttribute) : 0.0f;
}

float InGameState::TotalScore() {
    float total = 0.0f;
    const int attribute = _stage.Master().liveAttribute;
    for (const auto& card : DeckCardList())
        total += card->GetScore(attribute);
    return total;
}

// Fills the gauge and switches the buff on at once. A count of 100 stretches the drain to a
// hundredth of the gauge per turn, and syncroMaxTurn 0 matches no turn, as turns start at 1.
void InGameState::DebugMode() {
    syncroPoint = MaxSyncroPoint();
    syncroMaxTurn = 0;
    maxSyncroCount = 100;
    syncroCount = 0;
    SetSyncroBuff();
}

void InGameState::SetTimeScale(float scale) {
    timescale = scale;
    UpdatedTimeScale.Invoke();
}

bool InGameState::IsPlayableGame() {
    const int limit = TurnLimit();
    // A limit of 0 must be refused here, or the loop below would check nothing and the game would
    // pass.
    if (limit <= 0 || Game.partnerList.empty()) return false;
    for (int n = 1; n <= limit; ++n) {
        auto it = std::find_if(Game.turnList.begin(), Game.turnList.end(),
                               [n](const API::Game::TurnList& t) { return t.number == n; });
        if (it == Game.turnList.end()) return false;
        if (it->partnerIndex < 0 || it->partnerIndex >= static_cast<int>(Game.partnerList.size()))
            return false;
    }
    return true;
}

void InGameState::PrePareRequest(Callback callback, Callback invalid) {
    API::Game::GamePreparePost post{_deckNo, _stage.stageId, _stage.eventId};
    // The callbacks are captured by value because the reply can arrive after this method returns.
    // The instance is fetched on arrival, so the handler holds no `this`.
    auto onReply = [callback, invalid](const API::Game::GamePrepareResponse& response) {
        auto& state = InGameState::instance();
        if (response.Game.empty()) {
            if (invalid) invalid();
            return;
        }
        // IsPlayableGame tests the Game member, so the new game has to be put in place first and
        // the old one restored if it fails.
        const auto previous = state.Game;
        state.Game = response.Game.front();
        if (!state.IsPlayableGame()) {
            state.Game = previous;
            if (invalid) invalid();
            return;
        }
        state.MergeReply(response.User);
        state.UpdateEventRaid();
        // The gauge is taken over from the server, but the buff flag is not derived here; Resume
        // does that through SetSyncroBuff.
        state.syncroPoint = static_cast<float>(state.Game.synchronizePoint);
        state.syncroCount = state.Game.synchronizeCount;
        if (callback) callback();
    };
    switch (_stage.questType) {
        case QuestType::DAILY:
            SendPlayRequest<API::Game::GameDailyPrepare>(post, onReply);
            break;
        case QuestType::EVENT:
            SendPlayRequest<API::Game::GameEventPrepare>(post, onReply);
            break;
        case QuestType::BIRTHDAY_EVENT:
            SendPlayRequest<API::Game::GameBirthdayEventPrepare>(post, onReply);
            break;
        default:
            SendPlayRequest<API::Game::GamePrepare>(post, onReply);
            break;
    }
}

// Reports the current turn and card. A tutorial sends nothing and runs the callback before
// returning, leaving user, event state and reward as they were.
void InGameState::PlayRequest(Callback callback) {
    if (_stage.questType == QuestType::TUTORIAL) {
        if (callback) callback();
        return;
    }
    const auto* chosen = SelectedCharacter();
    // Falls back to the stored selection when no figure is registered for it.
    API::Game::GamePlayPost post{currentTurn, chosen ? chosen->characterData.userCardId : selectedUserCardId,
                                 0, _stage.eventId};
    auto onReply = [callback](const API::Game::GamePlayResponse& response) {
        auto& state = InGameState::instance();
        state.MergeReply(response.User);
        state.UpdateEvent(response.Game);
        state.UpdateEventRaid();
        // Replaces the list, so `reward` holds what the latest reply brought and not a sum over
        // the turns.
        state.reward = response.Reward;
        if (callback) callback();
    };
    switch (_stage.questType) {
        case QuestType::TUTORIAL:
            // The guided play's turns are the rolled game's: nothing is sent.
            if (callback) callback();
            break;
        case QuestType::DAILY:
            SendPlayRequest<API::Game::GameDailyPlay>(post, onReply);
            break;
        case QuestType::EVENT:
            SendPlayRequest<API::Game::GameEventPlay>(post, onReply);
            break;
        case QuestType::BIRTHDAY_EVENT:
            SendPlayRequest<API::Game::GameBirthdayEventPlay>(post, onReply);
            break;
        default:
            SendPlayRequest<API::Game::GamePlay>(post, onReply);
            break;
    }
}

void InGameState::CancelRequest(Callback callback) {
    API::QuestCancelPost post{};
    post.eventId = _stage.eventId;
    auto onReply = [callback](const API::QuestCancelResponse& response) {
        auto& state = InGameState::instance();
        state.MergeReply(response.User);
        // Cancelling ends the play, so the queued replies go into the saved player right away.
        state.UpdateUserValue();
        const auto& stage = state._stage;
        if (state.user) state.user->ForgetInterruptedStage(stage.stageId, stage.questType, stage.eventId);
        // The interrupted stage is dropped from the copy above and from the saved player here.
        // UpdateUserValue has already saved, so a second save happens only when this call reports
        // true.
        if (LocalData::User &&
            LocalData::User->ForgetInterruptedStage(stage.stageId, stage.questType, stage.eventId))
            (void)LocalData::Save();  // a failed save is logged by LocalData
        if (callback) callback();
    };
    switch (_stage.questType) {
        case QuestType::DAILY:
            SendPlayRequest<API::DailyQuestCancelRequest>(post, onReply);
            break;
        case QuestType::EVENT:
            SendPlayRequest<API::EventQuestCancelRequest>(post, onReply);
            break;
        case QuestType::BIRTHDAY_EVENT:
            SendPlayRequest<API::BirthdayEventQuestCancelRequest>(post, onReply);
            break;
        default:
            SendPlayRequest<API::QuestCancelRequest>(post, onReply);
            break;
    }
}

// The flag is cleared on a good reply, not when sending. Unlike CancelRequest, this leaves the
// merged user queued for a later UpdateUserValue, since the play goes on.
void InGameState::CancelBattleEventRequest(Callback callback) {
    API::BattleEventCancelPost post{};
    post.eventId = _stage.eventId;
    SendPlayRequest<API::BattleEventCancel>(post, [callback](const API::BattleEventCancelResponse& response) {
        auto& state = InGameState::instance();
        state._isHitEventBattle = false;
        state.MergeReply(response.User);
        state.UpdateEventRaid();
        if (callback) callback();
    });
}
