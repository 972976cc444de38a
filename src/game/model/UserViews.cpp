// The shop, item, challenge and rehearsal queries of User.
#include <algorithm>
#include <set>

#include "app/EnumListExtension.h"
#include "masterdata/accessors/ChallengeContentMasterAccessor.h"
#include "masterdata/accessors/ChallengeMasterAccessor.h"
#include "masterdata/accessors/ChallengeSettingMasterAccessor.h"
#include "masterdata/accessors/EventMasterMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/ShopItemMasterAccessor.h"
#include "masterdata/records/DTOChallengeSetting.h"
#include "masterdata/records/DTOShopItem.h"
#include "model/DateTimeUtil.h"
#include "model/User.h"

using Zelvin::Game::EnumList;
using Zelvin::Game::EnumListExtension;
using Zelvin::Game::MasterDataAccessor;

namespace {

// Unset and empty count alike here, so the callers need not tell the two apart.
bool Filled(const Engine::OptionalText& text) {
    return text && !text->empty();
}

// The bought count, zero for a daily item last bought before today's reset.
int QuantityOf(const User::UserShop& row, bool isDaily) {
    if (isDaily && row.updatedAt) {
        auto at = Engine::DateTime::TryParse(*row.updatedAt);
        // A purchase made exactly at the reset belongs to the new day and keeps its count. With an
        // unset or unreadable update time the stored quantity stands.
        if (at && *at < Utils::DateTimeUtil::LastResetDateTime()) return 0;
    }
    return row.quantity;
}

const User::UserBattleMain* BattleMain(const User& user) {
    return user.Battle ? user.Battle->Main.get() : nullptr;
}

// Lets the callers loop without null checks: a null pointer and an unset list both give the shared
// empty list. That list is static because the function returns a reference, which must outlive the
// call.
template <class T>
const User::List<T>& Rows(const User::OptionalList<T>* list) {
    static const User::List<T> none;
    return list && *list ? **list : none;
}

}  // namespace

// ---- shop and items

std::shared_ptr<User::UserShop> User::GetShopById(int id) const {
    for (const auto& row : Shop)
        if (row && row->referenceId == id) return row;
    // Callers always get an object, which lets GetShopItemQuantityById dereference it at once. The
    // blank row is not stored with the user.
    return std::make_shared<UserShop>();
}

int User::GetShopItemQuantityById(int id) const {
    if (Shop.empty()) return 0;
    return QuantityOf(*GetShopById(id), MasterDataAccessor::shopItem->Find(id).isDaily == 1);
}

bool User::IsOverShopItemPurchaseLimit(const DTO::DTOShopItem& shopItemMaster) const {
    // An upper limit of 0 means there is no limit.
    if (Shop.empty() || shopItemMaster.upperLimit == 0) return false;
    for (const auto& row : Shop)
        if (row && row->referenceId == shopItemMaster.id)
            // The count the shop shows: a daily item is free again after the reset.
            return QuantityOf(*row, shopItemMaster.isDaily == 1) >= shopItemMaster.upperLimit;
    return false;
}

std::shared_ptr<User::UserItem> User::GetItemById(int referenceId, int eventId) const {
    // Event id 0 matches an item of any event, and then the first row with the id wins. Any other
    // event id must match exactly. If nothing matches, a blank item that is not part of the user's
    // list is returned.
    for (const auto& row : Item)
        if (row && row->masterId == referenceId && (eventId == 0 || row->eventId == eventId)) return row;
    return std::make_shared<UserItem>();
}

// ---- challenges

namespace {

// Carries the checks shared by the achievement queries: a missing list gives false, null rows are
// skipped, and the predicate sees only rows of the given challenge.
template <class PRED>
bool AnyAchieve(const User& user, int challengeId, PRED pred) {
    if (!user.Challenge || !user.Challenge->Achieve) return false;
    return std::any_of(user.Challenge->Achieve->begin(), user.Challenge->Achieve->end(),
                       [&](const auto& row) { return row && row->masterId == challengeId && pred(*row); });
}

}  // namespace

bool User::IsAchievedChallenge(int challengeId, int challengeSettingId) const {
    return AnyAchieve(*this, challengeId, [&](const UserChallengeAchieve& row) {
        // A row alone is not enough; its achievement time must be filled.
        return row.challengeSettingId == challengeSettingId && Filled(row.achievedAt);
    });
}

bool User::IsReceivedChallengeReward(int challengeId, int challengeSettingId) const {
    return AnyAchieve(*this, challengeId, [&](const UserChallengeAchieve& row) {
        return row.challengeSettingId == challengeSettingId && Filled(row.receivedAt);
    });
}

// A reward is waiting when a row for the setting exists and its receipt time is unset or empty.
// Without a row nothing is waiting, so this is not simply the opposite of
// IsReceivedChallengeReward.
bool User::ExistReceivableChallengeReward(int challengeId, int challengeSettingId) const {
    return AnyAchieve(*this, challengeId, [&](const UserChallengeAchieve& row) {
        return row.challengeSettingId == challengeSettingId && !Filled(row.receivedAt);
    });
}

// The same test across the whole challenge: one unreceived row of any setting is enough.
bool User::ExistReceivableChallengeReward(int challengeId) const {
    return AnyAchieve(*this, challengeId,
                      [](const UserChallengeAchieve& row) { return !Filled(row.receivedAt); });
}

int User::GetChallengeProgressCount(int challengeId, int challengeContentId,
                                    const Engine::OptionalText& condition) const {
    if (!Challenge || !Challenge->Progress) return 0;
    for (const auto& row : *Challenge->Progress) {
        if (!row || row->masterId != challengeId || row->challengeContentId != challengeContentId) continue;
        // A plain comparison would treat an unset condition and an empty one as different, so two
        // blanks are matched first. Once either side is filled, both must be equal: "3" does not
        // match an unset condition.
        const bool same = Filled(row->condition) || Filled(condition) ? row->condition == condition : true;
        if (same) return row->progress;
    }
    return 0;
}

// Continues after the last setting, in table order, whose reward was received. With settings 1, 2
// and 3, having received 1 and 2 gives 3, and having received none gives 1.
Logic::Challenge User::GetCurrentBeginnerChallenge() const {
    constexpr int BEGINNER = Logic::Challenge::BEGINNER_CHALLENGE_ID;
    const auto& settings = MasterDataAccessor::challengeSetting->All(BEGINNER);
    int settingId = 1;
    // The index is unsigned, so it is tested before it is lowered; a loop condition of i >= 0
    // would never end.
    for (std::size_t i = settings.size(); i-- > 0;) {
        if (!IsReceivedChallengeReward(BEGINNER, settings[i].id)) continue;
        // Past the last setting there is none to move on to, so the last one stays current.
        // Elsewhere the next setting is taken to have the next id.
        settingId = i + 1 == settings.size() ? settings[i].id : settings[i].id + 1;
        break;
    }
    return Logic::Challenge(BEGINNER, settingId);
}

bool User::IsClearedBeginnerChallenge() const {
    // Without this check a user with no achievement list would pass when the table has no
    // settings, since all_of is true for an empty range.
    if (!Challenge || !Challenge->Achieve) return false;
    constexpr int BEGINNER = Logic::Challenge::BEGINNER_CHALLENGE_ID;
    const auto& settings = MasterDataAccessor::challengeSetting->All(BEGINNER);
    return std::all_of(settings.begin(), settings.end(),
                       [&](const auto& row) { return IsReceivedChallengeReward(BEGINNER, row.id); });
}

std::vector<DTO::DTOChallengeSetting> User::GetChallengeSettingInProgress(int challengeId,
                                                                          int challengeContentId) const {
    std::vector<DTO::DTOChallengeSetting> goal;
    for (const auto& row : MasterDataAccessor::challengeSetting->All(challengeId))
        if (row.challengeContentId == challengeContentId) goal.push_back(row);
    // With one goal or none there is no step to choose, so it is returned whatever its state.
    if (goal.size() <= 1) return goal;
    // Contents marked this way show all their goals side by side; the others are reduced to a
    // single step.
    if (MasterDataAccessor::challengeContent->Find(challengeContentId).notCollect == 1) return goal;
    using State = DTO::DTOChallengeSetting::State;
    // An achieved setting without a waiting reward has been received: both rest on the same rows.
    auto shown =
        DTO::DTOChallengeSetting::ShownStep(std::move(goal), [&](const DTO::DTOChallengeSetting& row) {
            // The waiting reward must be tested first. A setting that is achieved but not yet
            // collected would pass the achievement test too and end up as Received.
            if (ExistReceivableChallengeReward(challengeId, row.id)) return State::Ready;
            if (!IsAchievedChallenge(challengeId, row.id)) return State::InProgress;
            return State::Received;
        });
    // When no step is chosen, the content adds nothing to the list.
    if (!shown) return {};
    return {*shown};
}

std::vector<DTO::DTOChallengeSetting> User::GetChallengeSettingListInProgress(int challengeId) const {
    std::vector<DTO::DTOChallengeSetting> list;
    std::set<int> seen;
    for (const auto& row : MasterDataAccessor::challengeSetting->All(challengeId)) {
        // Several settings can belong to one content, and the call below already gathers them all.
        // Skipping contents seen before keeps their goals from being listed twice; the order is
        // that of first appearance.
        if (!seen.insert(row.challengeContentId).second) continue;
        auto current = GetChallengeSettingInProgress(challengeId, row.challengeContentId);
        list.insert(list.end(), current.begin(), current.end());
    }
    return list;
}

std::vector<DTO::DTOChallengeSetting> User::GetChallengeSettingListInProgress(
    EnumList::ChallengeType challengeType) const {
    using Type = EnumList::ChallengeType;
    // For the types other than these two the enum value itself is the challenge id. The event
    // types can cover several challenges, which are looked up below by their type text.
    if (challengeType != Type::EVENT_COMMON && challengeType != Type::EVENT_DAILY)
        return GetChallengeSettingListInProgress(static_cast<int>(challengeType));
    const std::string_view type = EnumListExtension::ToTypeString(challengeType);
    std::vector<DTO::DTOChallengeSetting> list;
    for (const auto& challenge : MasterDataAccessor::challenge->All()) {
        if (challenge.type != type) continue;
        const auto& event = MasterDataAccessor::eventMaster->Find(challenge.eventId);
        // Challenges of events outside their start and completion times are left out, even if the
        // user still has progress in them.
        if (!Utils::DateTimeUtil::IsInTerm(event.startAt, event.completionAt)) continue;
        auto current = GetChallengeSettingListInProgress(challenge.id);
        list.insert(list.end(), current.begin(), current.end());
    }
    return list;
}

// ---- rehearsals

namespace {

// Event and stage must both match, since the same stage id can occur in different events. Null
// means that no progress is recorded.
std::shared_ptr<User::UserBattleMainStage> StageProgress(const User& user, int eventId, int stageId) {
    const auto* main = BattleMain(user);
    for (const auto& row : Rows(main ? &main->Stage : nullptr))
        if (row && row->eventId == eventId && row->masterId == stageId) return row;
    return nullptr;
}

}  // namespace

// Returns the running raid of the stage, or else a new one at the level the user has reached. The
// new raid is not stored in the user's list.
std::shared_ptr<Logic::Raid> User::GetCurrentRehearsalRaid(int eventId, int rehearsalStageId) const {
    const auto* main = BattleMain(*this);
    for (const auto& raid : Rows(main ? &main->Raid : nullptr)) {
        if (!raid || raid->eventId != eventId || raid->masterId != rehearsalStageId || raid->status != 0)
            continue;
        if (raid->IsInTerm()) return raid;
        break;  // only the first match counts
    }
    auto fresh = std::make_shared<Logic::Raid>();
    fresh->eventId = eventId;
    fresh->masterId = rehearsalStageId;
    fresh->escapedAt = std::string();
    auto progress = StageProgress(*this, eventId, rehearsalStageId);
    // Without recorded progress the stage begins at level 1.
    fresh->level = progress ? progress->nextLevel : 1;
    // raidMaster() takes no arguments and can only go by the raid it is called on, so the ids and
    // the level are filled in before it is asked for the hit points.
    fresh->currentHp = fresh->raidMaster().hp;
    return fresh;
}

std::shared_ptr<Logic::Raid> User::GetActiveEventRehearsal(int eventId) const {
    if (eventId > 0) {
        const auto* main = BattleMain(*this);
        // A raid outside its term is passed over and the search goes on, whereas
        // GetCurrentRehearsalRaid stops at its first match.
        for (const auto& raid : Rows(main ? &main->Raid : nullptr))
            if (raid && raid->eventId == eventId && raid->status == 0 && raid->IsInTerm()) return raid;
    }
    // Never null: without an active raid, or for an event id of 0 or less, the caller gets a
    // default raid with no ids assigned here.
    return std::make_shared<Logic::Raid>();
}

// Without recorded progress it returns a starting row at level 1. That row is separate from the
// user's data, so changing it records nothing.
std::shared_ptr<User::UserBattleMainStage> User::GetRehearsalStageProgress(int eventId,
                                                                           int rehearsalStageId) const {
    if (auto held = StageProgress(*this, eventId, rehearsalStageId)) return held;
    auto fresh = std::make_shared<UserBattleMainStage>();
    fresh->eventId = eventId;
    fresh->masterId = rehearsalStageId;
    fresh->nextLevel = 1;
    return fresh;
}

int User::GetClearedRehearsalStageLevel(int eventId, int rehearsalStageId) const {
    auto row = StageProgress(*this, eventId, rehearsalStageId);
    // Wins beyond REHEARSAL_UNLOCK_WINS add nothing, so the result stops at the same count that
    // IsUnlockedRehearsal asks for.
    return row ? std::min(row->winCount, REHEARSAL_UNLOCK_WINS) : 0;
}

bool User::IsUnlockedRehearsal(int rehearsalStageId) const {
    if (rehearsalStageId == 1) return true;
    const auto* main = BattleMain(*this);
    // The stage before decides: stage 3 needs enough wins in stage 2. The first row of that stage
    // settles the answer, and no row at all leaves the stage locked.
    for (const auto& row : Rows(main ? &main->Stage : nullptr))
        if (row && row->masterId == rehearsalStageId - 1) return row->winCount >= REHEARSAL_UNLOCK_WINS;
    return false;
}

int User::GetCurrentRehearsalDeckNo(int eventId, int rehearsalStageId) const {
    // This raid only carries the two ids that stageMaster() needs for its lookup; it is dropped
    // afterwards.
    Logic::Raid view;
    view.eventId = eventId;
    view.masterId = rehearsalStageId;
    const int attribute = view.stageMaster().attribute;
    // Rehearsal decks are chosen by the attribute of the stage, and the first that fits wins.
    // Without one, deck number 1 is the answer.
    for (const auto& deck : Deck)
        if (deck && deck->masterId == static_cast<int>(EnumList::DeckType::REHEARSAL) &&
            deck->attribute == attribute)
            return deck->deckNo;
    return 1;
}

bool User::IsReceivedRehearsalReward(int eventId, int rehearsalStageId, int rehearsalRewardId) const {
    const auto* main = BattleMain(*this);
    // A reward is identified by event, stage and reward id together. A row whose receipt time is
    // still blank does not count, and the search goes on.
    for (const auto& row : Rows(main ? &main->Reward : nullptr))
        if (row && row->eventId == eventId && row->stageId == rehearsalStageId &&
            row->masterId == rehearsalRewardId && Filled(row->receivedAt))
            return true;
    return false;
}
