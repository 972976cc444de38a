/*
 * Holds the player's state on the client and merges server answers into it. An answer is read from
 * JSON as a partial `User`; `UpdateValue` merges it part by part, while `Reset` takes most parts
 * over whole. Lists are mostly merged by a key that depends on the kind, and the incoming objects
 * themselves are stored, so the answer and the held user share them afterwards. Event rows need
 * their event id before they are merged. Listeners are told through `FireUpdate`, by the larger
 * merges and not by every small one.
 */
#include "model/User.h"

#include <algorithm>
#include <tuple>

#include "Json/JsonUtility.h"
#include "app/EnumListExtension.h"
#include "masterdata/accessors/ChallengeMasterAccessor.h"
#include "masterdata/accessors/EventItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/DateTimeUtil.h"

using Zelvin::Game::MasterDataAccessor;

namespace {

// Upsert by key: each incoming element takes the place of the first held one with an equal key, or
// is appended; the incoming objects themselves are stored. `skip` drops incoming elements.
template <class T, class Key, class Skip>
void Upsert(User::List<T>& held, const User::List<T>& incoming, Key key, Skip skip) {
    // With ids 1 and 2 held and 2 and 3 incoming, the result is 1, the new 2, then 3. Held order
    // is kept. If an answer repeats a key, the later element replaces the earlier one, since
    // appended elements are searched too.
    for (const auto& element : incoming) {
        // `skip` sees the incoming row only; held rows are never dropped here.
        if (!element || skip(*element)) continue;
        const auto wanted = key(*element);
        auto it = std::find_if(held.begin(), held.end(),
                               [&](const std::shared_ptr<T>& h) { return h && key(*h) == wanted; });
        if (it != held.end())
            *it = element;
        else
            held.push_back(element);
    }
}

// For lists in which each incoming row counts.
template <class T, class Key>
void Upsert(User::List<T>& held, const User::List<T>& incoming, Key key) {
    Upsert(held, incoming, key, [](const T&) { return false; });
}

template <class T, class Key, class Skip>
void Upsert(User::OptionalList<T>& held, const User::OptionalList<T>& incoming, Key key, Skip skip) {
    // An absent or empty incoming list changes nothing and doesn't create the held one.
    if (!incoming || incoming->empty()) return;
    if (!held) held.emplace();
    Upsert(*held, *incoming, key, skip);
}

// Creates a missing record and returns the holder itself, so callers write straight into the
// user's state.
template <class T>
std::shared_ptr<T>& Ensure(std::shared_ptr<T>& record) {
    if (!record) record = std::make_shared<T>();
    return record;
}

// Does the same for an optional list, which is present but empty afterwards.
template <class T>
User::List<T>& Ensure(User::OptionalList<T>& list) {
    if (!list) list.emplace();
    return *list;
}

// The server's absent and empty texts are treated alike.
bool IsSet(const Engine::OptionalText& text) {
    return text && !text->empty();
}

// The merge keys, one per list kind.
constexpr auto BY_ID = [](const auto& row) { return row.id; };
constexpr auto BY_MASTER_ID = [](const auto& row) { return row.masterId; };
// Event quest rows can repeat an id in another event: id 4 of event 1 and id 4 of event 2 stay two
// rows.
constexpr auto BY_ID_EVENT = [](const auto& row) { return std::make_tuple(row.id, row.eventId); };
constexpr auto BY_EVENT_ID = [](const auto& row) { return std::make_tuple(row.eventId, row.id); };
// Ordinary items have event 0, so item 7 and event item 7 of event 3 are held side by side.
constexpr auto BY_EVENT_MASTER = [](const auto& row) { return std::make_tuple(row.eventId, row.masterId); };
constexpr auto BY_DECK = [](const ::Deck& row) { return std::make_tuple(row.deckNo, row.masterId); };
// One challenge has a row for each of its settings, so the challenge id alone would let them
// overwrite each other.
constexpr auto BY_SETTING_STEP = [](const User::UserChallengeAchieve& row) {
    return std::make_tuple(row.masterId, row.challengeSettingId);
};
// An absent condition and an empty one give the same key.
constexpr auto BY_CONDITION = [](const User::UserChallengeProgress& row) {
    return std::make_tuple(row.masterId, row.challengeContentId, row.condition.value_or(std::string()));
};
constexpr auto BY_TICKET = [](const User::UserExchangeDetail& row) {
    return std::make_tuple(row.masterId, row.ticketId);
};
// Used as a skip rule: an event row that hasn't been given its event id is not merged.
constexpr auto WITHOUT_EVENT = [](const auto& row) { return row.eventId == 0; };

// One shared instance stands in for a missing answer where it is only read. It is const because a
// change would reach all later uses.
const User& EmptyUser() {
    static const User empty;
    return empty;
}

// The event of an event item, from its master row; 0 without one.
int EventIdOfEventItem(int masterId) {
    // The event is read from the master table, as the incoming item's own event id isn't relied
    // on.
    for (const auto& row : MasterDataAccessor::eventItem->All())
        if (row.id == masterId) return row.eventId;
    return 0;
}

// A row of a daily kind changed before the last reset.
bool IsExpiredRow(int challengeId, const Engine::OptionalText& updatedAt) {
    const auto& challenge = MasterDataAccessor::challenge->Find(challengeId);
    using Type = Zelvin::Game::EnumList::ChallengeType;
    // Only the two daily kinds can expire; other challenges are kept whatever their age.
    if (challenge.type != Zelvin::Game::EnumListExtension::ToTypeString(Type::DAILY) &&
        challenge.type != Zelvin::Game::EnumListExtension::ToTypeString(Type::EVENT_DAILY))
        return false;
    // A row without a readable update time can't be dated and is kept.
    if (!updatedAt) return false;
    auto at = Engine::DateTime::TryParse(*updatedAt);
    // The comparison is strict: if the last reset was at 05:00, a row of 04:59 is expired and one
    // of 05:00 is not.
    return at && Utils::DateTimeUtil::LastResetDateTime() > *at;
}

}  // namespace

// One field list drives writing, reading and pulling, so a field added here is handled by all
// three. Each name is both the member and its JSON key.
#define USER_JSON_FIELDS(X)                                                                                \
    X(playerId)                                                                                            \
    X(nickName)                                                                                            \
    X(lastName)                                                                                            \
    X(firstName)                                                                                           \
    X(introduction)                                                                                        \
    X(experience)                                                                                          \
    X(stamina)                                                                                             \
    X(staminaRecoveryTime)                                                                                 \
    X(card)                                                                                                \
    X(Card)                                                                                                \
    X(Deck)                                                                                                \
    X(Item)                                                                                                \
    X(Chara)                                                                                               \
    X(Present)                                                                                             \
    X(Story)                                                                                               \
    X(Quest)                                                                                               \
    X(Battle)                                                                                              \
    X(Shop) X(Currency) X(Gacha) X(Memory) X(Ticket) X(Challenge) X(Trophy) X(Count) X(Event) X(Setting)   \
        X(CurrentDeckNo) X(Tutorial) X(Treasure) X(Exchange) X(Twitter) X(TweetFile) X(osType) X(training) \
            X(story)
// The list is split because `friend` is a C++ keyword: its member is `friend_`, so the key is
// written by hand between the two halves, which keeps its place in the output.
#define USER_JSON_FIELDS_AFTER_FRIEND(X) \
    X(actionStock)                       \
    X(actionRecoveryAt)                  \
    X(battleStock)                       \
    X(battleRecoveryAt)                  \
    X(questCharaId)                      \
    X(nominateCharaId)                   \
    X(trophyId1)                         \
    X(trophyId2) X(loginAt) X(cntOfLogin) X(Login) X(tutorialAt) X(flagLimitation) X(tutorialNoneStory)

// Fields are written in list order, with `friend` between the halves.
void EngineJsonWriteFields(Engine::Json& json, const User& record) {
#define USER_WRITE(field) ::Engine::JsonDetail::WriteField(json, #field, record.field);
    USER_JSON_FIELDS(USER_WRITE)
    ::Engine::JsonDetail::WriteField(json, "friend", record.friend_);
    USER_JSON_FIELDS_AFTER_FRIEND(USER_WRITE)
#undef USER_WRITE
}

void EngineJsonReadFields(const Engine::Json& json, User& record) {
#define USER_READ(field) ::Engine::JsonDetail::ReadField(json, #field, record.field);
    USER_JSON_FIELDS(USER_READ)
    ::Engine::JsonDetail::ReadField(json, "friend", record.friend_);
    USER_JSON_FIELDS_AFTER_FRIEND(USER_READ)
#undef USER_READ
}

// Handles one key of a streamed object. A known key returns the result of pulling its value, with
// `known` left true.
bool EngineJsonPullKey(Engine::JsonCursor& in, std::string_view key, User& record, bool& known) {
    known = true;
#define USER_PULL(field) \
    if (key == #field) return ::Engine::JsonDetail::PullField(in, record.field);
    USER_JSON_FIELDS(USER_PULL)
    if (key == "friend") return ::Engine::JsonDetail::PullField(in, record.friend_);
    USER_JSON_FIELDS_AFTER_FRIEND(USER_PULL)
#undef USER_PULL
    known = false;
    // An unknown key is not an error: `known` is false and the caller has to deal with the value.
    return true;
}

std::string User::ToJson() const {
    return Engine::JsonUtility::ToJson(*this);
}

Engine::Json User::ToJsonValue() const {
    return Engine::JsonUtility::ToJsonValue(*this);
}

// Reads the partial object into a fresh `User` and writes that out again, which gives it the form
// `ToJsonValue` produces. A field of the wrong type comes back as the read error.
Engine::Result<Engine::Json> User::WholeForm(const Engine::Json& partial) {
    auto user = FromJsonValue(partial);
    if (!user) return user.GetError();
    return user.Value()->ToJsonValue();
}

Engine::Result<std::shared_ptr<User>> User::FromJsonValue(const Engine::Json& json) {
    auto user = std::make_shared<User>();
    // The readers throw on a wrong type. Both kinds of exception become a `TypeMismatch` result
    // here, and the half-filled user is discarded.
    try {
        Engine::JsonDetail::ReadValue(json, *user);
    } catch (const Engine::JsonDetail::ReadError& error) {
        return Engine::Error::From(Engine::JsonError::TypeMismatch, error.what());
    } catch (const Engine::Json::exception& error) {
        return Engine::Error::From(Engine::JsonError::TypeMismatch, error.what());
    }
    return user;
}

Engine::Result<std::shared_ptr<User>> User::FromJson(std::string_view text) {
    auto json = Engine::JsonUtility::Parse(text);
    if (!json) return json.GetError();
    return FromJsonValue(json.Value());
}

std::shared_ptr<User> User::Copy() const {
    // Going through JSON gives the copy its own lists and records, with nothing shared. What isn't
    // in the field lists, such as `UpdateDelegate`, is not carried over.
    auto copy = FromJsonValue(ToJsonValue());
    // What this User wrote it reads back.
    return copy ? copy.Value() : std::make_shared<User>();
}

void User::FireUpdate() {
    UpdateDelegate.InvokeContained();
}

void User::ForceUpdate() {
    FireUpdate();
}

// Copies each value as it is, even empty or zero, so callers first check that the answer has a
// `playerId`. Otherwise an answer without a profile would wipe the held one.
void User::CopyProfile(const User& from, bool withIntroduction) {
    playerId = from.playerId;
    nickName = from.nickName;
    lastName = from.lastName;
    firstName = from.firstName;
    if (withIntroduction) introduction = from.introduction;
    training = from.training;
    osType = from.osType;
    story = from.story;
    friend_ = from.friend_;
    experience = from.experience;
    actionStock = from.actionStock;
    actionRecoveryAt = from.actionRecoveryAt;
    battleStock = from.battleStock;
    battleRecoveryAt = from.battleRecoveryAt;
    questCharaId = from.questCharaId;
    nominateCharaId = from.nominateCharaId;
    tutorialAt = from.tutorialAt;
    trophyId1 = from.trophyId1;
    trophyId2 = from.trophyId2;
    card = from.card;
    flagLimitation = from.flagLimitation;
}

// Merges one server answer. A null answer still runs through: nothing is overwritten, but expired
// challenge rows are removed and listeners are told. Decks are not part of it; they go through
// `UpdateDeck`.
void User::UpdateValue(const std::shared_ptr<User>& updateData) {
    const User& in = updateData ? *updateData : EmptyUser();
    // A `playerId` is the sign that the answer carries the profile.
    if (IsSet(in.playerId)) CopyProfile(in, true);
    // This call and `UpdateDiamond` notify listeners themselves, before the later parts are
    // merged. The last `FireUpdate` is the one that follows the complete merge.
    UpdateCard(updateData, nullptr);
    UpdateChara(updateData);
    UpdateQuest(updateData);
    UpdateShop(updateData);
    UpdateItem(updateData);
    // The tutorial list is replaced whole, and an empty one leaves the held list alone.
    if (!in.Tutorial.empty()) Tutorial = in.Tutorial;
    if (!in.Currency.empty() && in.Currency.front())
        UpdateDiamond(in.Currency.front()->paid, in.Currency.front()->free);
    UpdateStory(updateData);
    UpdateGacha(updateData);
    UpdateTicket(updateData);
    UpdateMemory(updateData);
    UpdateChallenge(updateData);
    UpdateRehearsal(updateData);
    UpdateSetting(updateData);
    UpdateTreasure(updateData);
    UpdateExchange(updateData);
    UpdateEventStatus(updateData);
    UpdateTrophy(updateData);
    FireUpdate();
}

void User::Reset(const std::shared_ptr<User>& updateData) {
    // Without an answer the records start afresh: a shared empty one would collect later merges
    // and hand them to the next account.
    const std::shared_ptr<User> incoming = updateData ? updateData : std::make_shared<User>();
    const User& in = *incoming;
    // This test has to come before `CopyProfile`, which overwrites the held `playerId` needed for
    // the comparison below.
    if (IsSet(in.playerId)) {
        // Another account's tokens, patrol, presents and counters must not carry over.
        if (IsSet(playerId) && *playerId != *in.playerId) {
            Twitter.reset();
            Treasure = std::make_shared<Logic::Treasure>();
            Present.clear();
            Count.reset();
        }
        // Leaves the held introduction as it is, unlike `UpdateValue`.
        CopyProfile(in, false);
    }
    // From here the held parts are replaced, so what the answer lacks becomes empty. The pointers
    // are copied, not the records, so both users share them. Parts not assigned here, such as
    // `Treasure` and `Present`, stay for the same player.
    Card = in.Card;
    Chara = in.Chara;
    Quest = in.Quest;
    Shop = in.Shop;
    Item = in.Item;
    Story = in.Story;
    Login = in.Login;
    Deck = in.Deck;
    Gacha = in.Gacha;
    Ticket = in.Ticket;
    Memory = in.Memory;
    Setting = in.Setting;
    Tutorial = in.Tutorial;
    Trophy = in.Trophy;
    Exchange = in.Exchange;
    Challenge = in.Challenge;
    Event = in.Event;
    Battle = in.Battle;
    // Without a currency row the held diamonds are kept.
    if (!in.Currency.empty() && in.Currency.front())
        UpdateDiamond(in.Currency.front()->paid, in.Currency.front()->free);
    FireUpdate();
}

// Merges cards by id, then removes those in `delCardList`. Either argument may be null. A card
// marked as deleted removes the held one instead of replacing it.
void User::UpdateCard(const std::shared_ptr<User>& updateData, const std::vector<int>* delCardList) {
    if (updateData) {
        for (const auto& incoming : updateData->Card) {
            if (!incoming) continue;
            bool matched = false;
            // The index moves on only when nothing was erased. The search doesn't stop at the
            // first match, so a duplicate id is replaced or removed as well.
            for (std::size_t i = 0; i < Card.size();) {
                if (Card[i] && Card[i]->id == incoming->id) {
                    matched = true;
                    if (incoming->IsDeleted()) {
                        Card.erase(Card.begin() + static_cast<std::ptrdiff_t>(i));
                        // Erasing moves the next card to index `i`, so advancing as well would
                        // pass over it.
                        continue;
                    }
                    // The incoming card is loaded before it takes its place in the list.
                    incoming->Load(true);
                    Card[i] = incoming;
                }
                ++i;
            }
            // A deleted card that isn't held is ignored.
            if (!matched && !incoming->IsDeleted()) {
                incoming->Load(true);
                Card.push_back(incoming);
            }
        }
    }
    // Runs after the merge, so a listed card goes even if this same answer brought it.
    if (delCardList) {
        std::erase_if(Card, [&](const std::shared_ptr<::Card>& c) {
            return c && std::find(delCardList->begin(), delCardList->end(), c->id) != delCardList->end();
        });
    }
    FireUpdate();
}

void User::UpdateChara(const std::shared_ptr<User>& updateData) {
    if (!updateData) return;
    for (const auto& incoming : updateData->Chara) {
        if (!incoming) continue;
        bool matched = false;
        // Replaces each held entry with this id, where `Upsert` would stop at the first.
        for (auto& held : Chara) {
            if (held && held->id == incoming->id) {
                held = incoming;
                matched = true;
            }
        }
        if (!matched) Chara.push_back(incoming);
    }
}

void User::UpdateQuest(const std::shared_ptr<User>& updateData) {
    // The three kinds are merged separately because they differ in key: main and daily rows go by
    // id, event rows by id and event.
    UpdateMainQuest(updateData);
    UpdateDailyQuest(updateData);
    UpdateEventQuest(updateData);
}

namespace {
// One quest kind: stages, the unfinished game, talks.
template <class Skip, class Key>
void MergeQuestKind(std::shared_ptr<User::UserQuest>& heldQuest, const User::UserQuest& inQuest,
                    std::shared_ptr<User::UserQuestMain> User::UserQuest::*kind, Key key, Skip skip) {
    // `kind` is a member pointer that picks the main, daily or event part in both users, so one
    // function serves all three.
    const auto& inKind = inQuest.*kind;
    // Returns before `Ensure`, so an answer without this kind doesn't create an empty one.
    if (!inKind) return;
    auto& quest = Ensure(heldQuest);
    auto& heldKind = Ensure((*quest).*kind);
    Upsert(heldKind->Stage, inKind->Stage, key, skip);
    // `Progress` belongs to the quest data as a whole, not to one kind. It is replaced, never
    // merged, and an empty list leaves the held unfinished game in place.
    if (!inQuest.Progress.empty()) quest->Progress = inQuest.Progress;
    Upsert(heldKind->Talk, inKind->Talk, key, skip);
}
}  // namespace

void User::UpdateMainQuest(const std::shared_ptr<User>& updateData) {
    if (!updateData || !updateData->Quest) return;
    MergeQuestKind(Quest, *updateData->Quest, &UserQuest::Main, BY_ID, [](const auto&) { return false; });
}

void User::UpdateDailyQuest(const std::shared_ptr<User>& updateData) {
    if (!updateData || !updateData->Quest) return;
    MergeQuestKind(Quest, *updateData->Quest, &UserQuest::Daily, BY_ID, [](const auto&) { return false; });
}

void User::UpdateEventQuest(const std::shared_ptr<User>& updateData) {
    if (!updateData || !updateData->Quest) return;
    // Stages and talks whose `eventId` is still 0 are left out, so the incoming rows must be
    // stamped first, as `SetEventIdToEventQuest` does.
    MergeQuestKind(Quest, *updateData->Quest, &UserQuest::Event, BY_ID_EVENT, WITHOUT_EVENT);
}

void User::UpdateShop(const std::shared_ptr<User>& updateData) {
    if (updateData) Upsert(Shop, updateData->Shop, BY_ID);
}

void User::UpdateSetting(const std::shared_ptr<User>& updateData) {
    if (updateData) Upsert(Setting, updateData->Setting, BY_MASTER_ID);
}

void User::UpdateItem(const std::shared_ptr<User>& updateData) {
    if (!updateData) return;
    // Ordinary items go first, with the event id they came with.
    Upsert(Item, updateData->Item, BY_EVENT_MASTER);
    if (updateData->Event && updateData->Event->Item) {
        for (const auto& item : *updateData->Event->Item) {
            if (!item) continue;
            // The event id is written into the incoming object, which is the one then stored. It
            // must be set before the merge because it is part of the key.
            item->eventId = EventIdOfEventItem(item->masterId);
            Upsert(Item, {item}, BY_EVENT_MASTER);
        }
    }
}

// Does for this user's own event items what `UpdateItem` does for an answer's. The event list
// isn't emptied, so both lists then share the same objects.
void User::MoveEventItemToUserItem() {
    if (!Event || !Event->Item) return;
    for (const auto& item : *Event->Item) {
        if (!item) continue;
        item->eventId = EventIdOfEventItem(item->masterId);
        // Keyed with the event as the item merge is, so an ordinary item of the same id stays.
        Upsert(Item, {item}, BY_EVENT_MASTER);
    }
}

// A missing or null first currency row counts as 0.
int User::PaidDiamond() const {
    return !Currency.empty() && Currency.front() ? Currency.front()->paid : 0;
}
int User::FreeDiamond() const {
    return !Currency.empty() && Currency.front() ? Currency.front()->free : 0;
}

namespace {
// The first currency row, added when the list has none.
User::UserCurrency& FirstCurrency(User::List<User::UserCurrency>& currency) {
    // Covers both an empty list and a null first entry, so the returned reference points to a real
    // record held by the list.
    if (currency.empty()) currency.push_back(nullptr);
    if (!currency.front()) currency.front() = std::make_shared<User::UserCurrency>();
    return *currency.front();
}
}  // namespace

void User::SetPaidDiamond(int value) {
    FirstCurrency(Currency).paid = value;
}

void User::SetFreeDiamond(int value) {
    FirstCurrency(Currency).free = value;
}

// Sets both amounts before telling listeners, so they never see a new paid amount beside an old
// free one. The two setters alone notify nobody.
void User::UpdateDiamond(int charge, int free) {
    SetPaidDiamond(charge);
    SetFreeDiamond(free);
    FireUpdate();
}

void User::UpdateStory(const std::shared_ptr<User>& updateData) {
    if (!updateData || !updateData->Story || updateData->Story->Love.empty()) return;
    // The list is replaced whole; an empty incoming one was turned away above and can't clear it.
    Ensure(Story)->Love = updateData->Story->Love;
}

void User::UpdateGacha(const std::shared_ptr<User>& updateData) {
    if (!updateData || !updateData->Gacha) return;
    // Only the draw counts are merged, by id; the record is created when the user has none.
    Upsert(Ensure(Gacha)->Count, updateData->Gacha->Count, BY_ID);
}

void User::UpdateTicket(const std::shared_ptr<User>& updateData) {
    if (!updateData) return;
    for (const auto& incoming : updateData->Ticket) {
        if (!incoming) continue;
        // A deletion time marks the ticket as gone: it removes the held one, and is ignored when
        // none is held.
        const bool deleted = IsSet(incoming->deletedAt);
        // Searched anew for each incoming ticket, as an erase or append can invalidate iterators.
        auto it = std::find_if(Ticket.begin(), Ticket.end(), [&](const std::shared_ptr<UserTicket>& t) {
            return t && t->id == incoming->id;
        });
        if (it != Ticket.end()) {
            if (deleted)
                Ticket.erase(it);
            else
                *it = incoming;
        } else if (!deleted) {
            Ticket.push_back(incoming);
        }
    }
}

void User::UpdateMemory(const std::shared_ptr<User>& updateData) {
    if (!updateData || !updateData->Memory) return;
    // The record is created even if all five incoming lists are empty.
    auto& held = *Ensure(Memory);
    const auto& in = *updateData->Memory;
    Upsert(held.Story, in.Story, BY_ID);
    Upsert(held.Card, in.Card, BY_ID);
    Upsert(held.Voice, in.Voice, BY_ID);
    Upsert(held.Movie, in.Movie, BY_ID);
    Upsert(held.Comic, in.Comic, BY_ID);
}

bool User::IsExpiredChallengeAchieve(const UserChallengeAchieve& row) {
    return IsExpiredRow(row.masterId, row.updatedAt);
}

bool User::IsExpiredChallengeProgress(const UserChallengeProgress& row) {
    return IsExpiredRow(row.masterId, row.updatedAt);
}

bool User::IsExpiredChallengeAchieve(const UserChallengeAchieve* row) {
    // A null row counts as expired, so callers need no check of their own.
    return !row || IsExpiredChallengeAchieve(*row);
}

bool User::IsExpiredChallengeProgress(const UserChallengeProgress* row) {
    return !row || IsExpiredChallengeProgress(*row);
}

// Drops expired rows, then merges the answer's ordinary and event challenges into the same two
// lists. The clean-up comes before the null check, so it happens even without an answer, and both
// lists exist afterwards.
void User::UpdateChallenge(const std::shared_ptr<User>& updateData) {
    auto& held = *Ensure(Challenge);
    auto& achieve = Ensure(held.Achieve);
    auto& progress = Ensure(held.Progress);
    // Held rows of a past day go as well: they must not count as achieved today.
    std::erase_if(achieve, [](const auto& row) { return !row || IsExpiredChallengeAchieve(*row); });
    std::erase_if(progress, [](const auto& row) { return !row || IsExpiredChallengeProgress(*row); });
    const auto merge = [&](const UserChallenge& in) {
        // Incoming rows are tested for expiry too; otherwise an answer could bring back the rows
        // just removed.
        if (in.Achieve)
            Upsert(achieve, *in.Achieve, BY_SETTING_STEP,
                   [](const auto& row) { return IsExpiredChallengeAchieve(row); });
        if (in.Progress)
            Upsert(progress, *in.Progress, BY_CONDITION,
                   [](const auto& row) { return IsExpiredChallengeProgress(row); });
    };
    if (!updateData) return;
    if (updateData->Challenge) merge(*updateData->Challenge);
    // Event challenges come second, so on an equal key the event's row is the one kept.
    if (updateData->Event && updateData->Event->Challenge) merge(*updateData->Event->Challenge);
}

// Merges main and event rehearsals into the lists of `Battle->Main`. Those lists are created
// before the null check, so they exist after any call.
void User::UpdateRehearsal(const std::shared_ptr<User>& updateData) {
    auto& main = *Ensure(Ensure(Battle)->Main);
    auto& stage = Ensure(main.Stage);
    auto& raid = Ensure(main.Raid);
    auto& reward = Ensure(main.Reward);
    if (!updateData || !updateData->Battle) return;
    const auto merge = [&](const UserBattleMain& in, auto skip) {
        if (in.Stage) Upsert(stage, *in.Stage, BY_EVENT_ID, skip);
        if (in.Raid) Upsert(raid, *in.Raid, BY_EVENT_ID, skip);
        if (in.Reward) Upsert(reward, *in.Reward, BY_EVENT_ID, skip);
    };
    // Main rows are taken as they are, normally with event 0; with the event in the key, raid 12
    // of event 0 and raid 12 of event 3 remain apart.
    if (updateData->Battle->Main) merge(*updateData->Battle->Main, [](const auto&) { return false; });
    // An event row still without its event id would share keys with main rows, so it is skipped.
    // `SetEventIdToEventBattleData` stamps them beforehand.
    if (updateData->Battle->Event) merge(*updateData->Battle->Event, WITHOUT_EVENT);
}

void User::UpdateTreasure(const std::shared_ptr<User>& updateData) {
    if (!updateData || !updateData->Treasure) return;
    const auto& stage = updateData->Treasure->Stage;
    // The patrol state is replaced as one object, and only when the answer has a stage. Its cached
    // master row goes with the old object.
    if (stage && !stage->empty()) Treasure = updateData->Treasure;
}

void User::UpdateExchange(const std::shared_ptr<User>& updateData) {
    if (!updateData || !updateData->Exchange) return;
    auto& held = *Ensure(Exchange);
    Upsert(held.Ticket, updateData->Exchange->Ticket, BY_MASTER_ID);
    // A detail is identified by its shop row and ticket together; the ticket counts above need
    // only the master id.
    Upsert(held.Detail, updateData->Exchange->Detail, BY_TICKET);
}

void User::UpdateEventStatus(const std::shared_ptr<User>& updateData) {
    if (!updateData || !updateData->Event || updateData->Event->Status.empty()) return;
    // With an event already held, only its status changes, so its items and challenges stay.
    // Otherwise the incoming event is adopted whole and shared with the answer.
    if (Event)
        Event->Status = updateData->Event->Status;
    else
        Event = updateData->Event;
}

void User::UpdateTrophy(const std::shared_ptr<User>& updateData) {
    if (updateData) Upsert(Trophy, updateData->Trophy, BY_MASTER_ID, [](const auto&) { return false; });
}

void User::UpdateDeck(const std::shared_ptr<User>& updateData) {
    if (updateData) {
        for (const auto& incoming : updateData->Deck) {
            if (!incoming) continue;
            bool matched = false;
            for (auto& held : Deck) {
                // A deck is the same only if deck number and master id both match; deck 1 with
                // another master id is a separate entry. Each match is replaced.
                if (held && BY_DECK(*held) == BY_DECK(*incoming)) {
                    held = incoming;
                    matched = true;
                }
            }
            if (!matched) Deck.push_back(incoming);
        }
    }
    // Listeners are told even when the answer was null.
    FireUpdate();
}

// Stamps the event's id on its stages and talks. `UpdateEventQuest` skips rows without one, so
// this has to run on an answer before it is merged.
void User::SetEventIdToEventQuest(int eventId) {
    if (!Quest || !Quest->Event) return;
    for (auto& row : Quest->Event->Stage)
        if (row) row->eventId = eventId;
    for (auto& row : Quest->Event->Talk)
        if (row) row->eventId = eventId;
}

void User::SetEventIdToEventBattleData(int eventId) {
    if (!Battle || !Battle->Event) return;
    // Generic because the three lists hold different row types. An absent list stays absent.
    auto stamp = [eventId](auto& list) {
        if (!list) return;
        for (auto& row : *list)
            if (row) row->eventId = eventId;
    };
    stamp(Battle->Event->Raid);
    stamp(Battle->Event->Stage);
    stamp(Battle->Event->Reward);
}
