/*
 * Changes what a player holds (stamina, diamonds, items, cards, tickets, points) directly in the
 * User JSON that the caller passes in. Stamina is not stored as a count: the record keeps the
 * moment the bar is full and a stock on top, and the current number is worked out from these, the
 * level table and `now`. Grant turns an asset id into a call of the matching helper, and
 * GrantWithinLimits checks the caps on diamonds and cards before it. Diamond changes made here
 * also go through RecordDiamonds, so balance and history move together.
 */
#include "devserver/api/Wallet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "devserver/api/JsonMembers.h"
#include "devserver/api/PlayerState.h"

namespace Tools::Wallet {
namespace {

constexpr int ACTION_POINT = 301;
constexpr int BATTLE_POINT = 302;

// Where one kind of stamina lives: two members of the User, a column of the level table and a row
// of the point table. The functions below take the names from MembersOf, so both kinds share the
// same arithmetic.
struct StaminaMembers {
    const char* stock;
    const char* recoveryAt;
    const char* maxColumn;
    int pointId;
};

StaminaMembers MembersOf(Stamina kind) {
    return kind == Stamina::Action
               ? StaminaMembers{"actionStock", "actionRecoveryAt", "maxAction", ACTION_POINT}
               : StaminaMembers{"battleStock", "battleRecoveryAt", "maxBattle", BATTLE_POINT};
}

// Seconds per regained point; 0 when the point table has no interval.
long long IntervalSeconds(const GameData& data, Stamina kind) {
    const DevTable* points = data.Table("point");
    const DevTable::Row* row = points ? points->FindById(MembersOf(kind).pointId) : nullptr;
    return row ? 60LL * points->Int(*row, "recoveryMinutes") : 0;
}

// Points still to regain at `now`.
long long Missing(const Json& user, const GameData& data, Stamina kind, long long now) {
    const long long interval = IntervalSeconds(data, kind);
    auto full = ParseTime(TextOf(user, MembersOf(kind).recoveryAt));
    // No interval, an unreadable time or a moment already reached all count as a full bar; the
    // interval test also keeps the division below from dividing by zero.
    if (interval <= 0 || !full || *full <= now) return 0;
    // Rounds up, so a point counts once its whole interval has passed: with 300 seconds a point
    // and 700 to go, (700 + 299) / 300 = 3 are missing.
    return (*full - now + interval - 1) / interval;
}

// Makes the list and its first row when they are missing, so a caller can write to the result at
// once. Reading goes through CurrencyMember, which leaves the User as it is.
Json& Currency(Json& user) {
    Json& list = user["Currency"];
    if (!list.is_array()) list = Json::array();
    if (list.empty()) list.push_back({{"id", 1}, {"masterId", 1}, {"paid", 0}, {"free", 0}});
    return list[0];
}

long long CurrencyMember(const Json& user, const char* member) {
    auto list = user.find("Currency");
    if (list == user.end() || !list->is_array() || list->empty()) return 0;
    auto value = (*list)[0].find(member);
    return value != (*list)[0].end() && value->is_number_integer() ? value->get<long long>() : 0;
}

// The reference holds until a member is added to `user`: ordered_json keeps its members in a
// vector, which may move them.
Json& ListOf(Json& user, const char* member) {
    Json& list = user[member];
    if (!list.is_array()) list = Json::array();
    return list;
}

// One above the highest id, and 1 for an empty list: ids 3 and 7 give 8, without filling the gap.
int NextId(const Json& list) {
    int next = 1;
    for (const Json& row : list)
        next = std::max(next, IntOf(row, "id") + 1);
    return next;
}

// The times compare as text because their fields run from year to second with fixed widths. A
// ticket whose end equals `now` is no longer live.
bool TicketLive(const Json& ticket, int masterId, const std::string& now) {
    const std::string expiredAt = TextOf(ticket, "expiredAt");
    return IntOf(ticket, "masterId") == masterId && TextOf(ticket, "deletedAt").empty() &&
           (expiredAt.empty() || expiredAt > now);
}

}  // namespace

std::optional<long long> ParseTime(std::string_view text) {
    std::tm parts{};
    int seconds = 0;
    // sscanf alone would accept shorter fields and trailing text, so the length must match exactly
    // as well.
    if (text.size() != 19 ||
        std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &seconds) != 6)
        return std::nullopt;
    // tm counts years from 1900 and months from 0. timegm reads the fields as UTC, like gmtime_r
    // in FormatTime, so the host's time zone does not shift a round trip.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    parts.tm_sec = seconds;
    return static_cast<long long>(timegm(&parts));
}

std::string FormatTime(long long seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Worked out from the experience at each call. The last row in table order that is reached wins,
// so the rows must rise: with totals 0, 100 and 300 for levels 1 to 3, 250 experience is level 2.
// The result is 0 when no row is reached.
int Level(const Json& user, const GameData& data) {
    const DevTable* levels = data.Table("level");
    if (!levels) return 0;
    int level = 0;
    const int experience = IntOf(user, "experience");
    for (const auto& row : levels->Rows())
        if (levels->Int(row, "totalExperience") <= experience) level = levels->Int(row, "id");
    return level;
}

// The old level has to be read before the experience changes. A level up sets the full moment of
// the action bar to `now`, which fills it to the new maximum; the stock and the battle bar stay as
// they are.
bool AddExperience(Json& user, const GameData& data, int amount, const std::string& now) {
    const int before = Level(user, data);
    user["experience"] = IntOf(user, "experience") + amount;
    if (Level(user, data) <= before) return false;
    user[MembersOf(Stamina::Action).recoveryAt] = now;
    return true;
}

int MaxStamina(const Json& user, const GameData& data, Stamina kind) {
    const DevTable* levels = data.Table("level");
    const DevTable::Row* row = levels ? levels->FindById(Level(user, data)) : nullptr;
    return row ? levels->Int(*row, MembersOf(kind).maxColumn) : 0;
}

// A maximum of 50 with 3 points missing and 10 in stock gives 57, so the result can exceed the
// maximum.
int StaminaAt(const Json& user, const GameData& data, Stamina kind, const std::string& now) {
    const long long at = ParseTime(now).value_or(0);
    return MaxStamina(user, data, kind) - static_cast<int>(Missing(user, data, kind, at)) +
           IntOf(user, MembersOf(kind).stock);
}

// Refuses a negative or uncovered amount before anything is written. The stock pays first: 20
// points with 5 in stock take those 5 and put the other 15 on the bar.
bool SpendStamina(Json& user, const GameData& data, Stamina kind, int amount, const std::string& now) {
    if (amount < 0 || StaminaAt(user, data, kind, now) < amount) return false;
    const StaminaMembers members = MembersOf(kind);
    const int stock = IntOf(user, members.stock);
    const int fromStock = std::min(stock, amount);
    user[members.stock] = stock - fromStock;
    const int rest = amount - fromStock;
    if (rest == 0) return true;
    // The point being regained keeps its progress: the full moment moves on by whole intervals.
    const long long at = ParseTime(now).value_or(0);
    // A full moment in the past counts as `now`; otherwise the time since then would give back
    // points just spent.
    const long long full = std::max(at, ParseTime(TextOf(user, members.recoveryAt)).value_or(at));
    // With 300 seconds a point and 700 to go, spending 2 moves the moment to 1300 ahead, and
    // Missing then gives 5 instead of 3.
    user[members.recoveryAt] = FormatTime(full + rest * IntervalSeconds(data, kind));
    return true;
}

// Fills the bar first and puts the surplus in stock: with 3 points missing, 10 more bring the full
// moment forward by 3 intervals and add 7 to the stock. Because Missing rounds up, filling every
// missing point puts that moment at `now` or earlier.
void AddStamina(Json& user, const GameData& data, Stamina kind, int amount, const std::string& now) {
    if (amount <= 0) return;
    const StaminaMembers members = MembersOf(kind);
    const long long at = ParseTime(now).value_or(0);
    const long long missing = Missing(user, data, kind, at);
    const long long regained = std::min<long long>(missing, amount);
    if (regained > 0) {
        const long long full = ParseTime(TextOf(user, members.recoveryAt)).value_or(at);
        user[members.recoveryAt] = FormatTime(full - regained * IntervalSeconds(data, kind));
    }
    user[members.stock] = IntOf(user, members.stock) + static_cast<int>(amount - regained);
}

long long FreeDiamonds(const Json& user) {
    return CurrencyMember(user, "free");
}

long long PaidDiamonds(const Json& user) {
    return CurrencyMember(user, "paid");
}

// The amounts are signed changes, negative for spending, and a change of nothing leaves no row.
void RecordDiamonds(Json& user, const std::string& reason, long long paid, long long free,
                    const std::string& now) {
    if (paid == 0 && free == 0) return;
    Json& history = user[DIAMOND_HISTORY_MEMBER];
    if (!history.is_array()) history = Json::array();
    history.push_back({{"dateTime", now}, {"reason", reason}, {"paid", paid}, {"free", free}});
    // One row is added per call, so dropping the oldest one is enough to return to the limit.
    if (history.size() > DIAMOND_HISTORY_LIMIT) history.erase(history.begin());
}

Json DiamondHistory(const Json& user) {
    auto it = user.find(DIAMOND_HISTORY_MEMBER);
    return it != user.end() && it->is_array() ? *it : Json::array();
}

// Free diamonds go before paid ones: spending 50 from 30 free and 100 paid leaves 0 and 80,
// recorded as -30 free and -20 paid. With paidOnly the free ones count as 0, both for the check
// and for the split. A refusal comes before any write.
bool SpendDiamonds(Json& user, long long amount, bool paidOnly, const std::string& reason,
                   const std::string& now) {
    const long long free = paidOnly ? 0 : FreeDiamonds(user);
    const long long paid = PaidDiamonds(user);
    if (amount < 0 || free + paid < amount) return false;
    const long long fromFree = std::min(free, amount);
    Json& currency = Currency(user);
    // Read again because `free` is 0 under paidOnly, and storing that would wipe the free balance.
    currency["free"] = FreeDiamonds(user) - fromFree;
    currency["paid"] = paid - (amount - fromFree);
    RecordDiamonds(user, reason, -(amount - fromFree), -fromFree, now);
    return true;
}

void AddFreeDiamonds(Json& user, long long amount, const std::string& reason, const std::string& now) {
    const long long free = FreeDiamonds(user);
    Currency(user)["free"] = free + amount;
    RecordDiamonds(user, reason, 0, amount, now);
}

// The history row carries PURCHASE_REASON whoever calls, including StateFile when it joins an old
// ledger balance.
void AddDiamonds(Json& user, long long paid, long long free, const std::string& now) {
    const long long heldPaid = PaidDiamonds(user);
    const long long heldFree = FreeDiamonds(user);
    Json& currency = Currency(user);
    currency["paid"] = heldPaid + paid;
    currency["free"] = heldFree + free;
    RecordDiamonds(user, PURCHASE_REASON, paid, free, now);
}

namespace {

// Item rows are keyed by master id and event (0 for ordinary items); `table` holds the limits.
int CountOf(const Json& user, int masterId, int eventId) {
    auto items = user.find("Item");
    if (items == user.end() || !items->is_array()) return 0;
    for (const Json& item : *items)
        if (IntOf(item, "masterId") == masterId && IntOf(item, "eventId") == eventId)
            return IntOf(item, "number");
    return 0;
}

// All checks come before the first write, so false leaves the User unchanged. The new count must
// lie between 0 and the table's upperLimit, where 0 means no limit, and is refused rather than
// cut: 95 + 5 against a limit of 99 gives nothing. A row that falls to 0 stays in the list.
bool AddToRow(Json& user, const DevTable* table, int masterId, int eventId, int delta) {
    const int count = CountOf(user, masterId, eventId) + delta;
    const DevTable::Row* row = table ? table->FindById(masterId) : nullptr;
    if (!row || count < 0) return false;
    const int limit = table->Int(*row, "upperLimit");
    if (limit > 0 && count > limit) return false;
    Json& items = ListOf(user, "Item");
    for (Json& item : items) {
        if (IntOf(item, "masterId") == masterId && IntOf(item, "eventId") == eventId) {
            item["number"] = count;
            return true;
        }
    }
    items.push_back({{"id", NextId(items)}, {"masterId", masterId}, {"number", count}, {"eventId", eventId}});
    return true;
}

}  // namespace

int ItemCount(const Json& user, int masterId) {
    return CountOf(user, masterId, 0);
}

bool AddItems(Json& user, const GameData& data, int masterId, int delta) {
    return AddToRow(user, data.Table("item"), masterId, 0, delta);
}

int EventItemCount(const Json& user, int masterId, int eventId) {
    return CountOf(user, masterId, eventId);
}

bool AddEventItems(Json& user, const GameData& data, int masterId, int eventId, int delta) {
    // Event 0 is the key of ordinary items, so it is refused here to keep the two kinds of row
    // apart.
    return eventId != 0 && AddToRow(user, data.Table("event/item"), masterId, eventId, delta);
}

int Points(const Json& user, std::string_view member) {
    // A string_view need not end in a null character, so it is copied into a string for IntOf.
    return IntOf(user, std::string(member).c_str());
}

bool AddPoints(Json& user, std::string_view member, int delta) {
    const int value = Points(user, member) + delta;
    if (value < 0) return false;
    user[std::string(member)] = value;
    return true;
}

int TicketCount(const Json& user, int masterId, const std::string& now) {
    auto tickets = user.find("Ticket");
    if (tickets == user.end() || !tickets->is_array()) return 0;
    return static_cast<int>(std::count_if(tickets->begin(), tickets->end(),
                                          [&](const Json& t) { return TicketLive(t, masterId, now); }));
}

// Takes the chosen ticket out of the held list and returns a copy marked with deletedAt; none when
// no live ticket of this master id is held.
std::optional<Json> UseTicket(Json& user, int masterId, const std::string& now) {
    Json& tickets = ListOf(user, "Ticket");
    auto chosen = tickets.end();
    for (auto it = tickets.begin(); it != tickets.end(); ++it) {
        if (!TicketLive(*it, masterId, now)) continue;
        // The one expiring first; a ticket without an end date last.
        const std::string expiredAt = TextOf(*it, "expiredAt");
        if (chosen == tickets.end()) {
            chosen = it;
        } else {
            const std::string best = TextOf(*chosen, "expiredAt");
            // The strict comparison keeps the earlier row when two tickets expire at the same
            // moment.
            if (!expiredAt.empty() && (best.empty() || expiredAt < best)) chosen = it;
        }
    }
    if (chosen == tickets.end()) return std::nullopt;
    // Copied before the erase, which makes the iterator invalid.
    Json used = *chosen;
    used["deletedAt"] = now;
    tickets.erase(chosen);
    return used;
}

// Adds to the first status row, making one that starts at zero when there is none, and returns a
// copy of the whole list, not just that row.
Json AddEventPoints(Json& user, int points, const std::string& now) {
    Json& status = user["Event"]["Status"];
    if (!status.is_array() || status.empty())
        status = Json::array({{{"day", 0}, {"point", 0}, {"isSyncedPoint", 0}, {"flagProcess", 0}}});
    status[0]["point"] = status[0].value("point", 0) + points;
    status[0]["updatedAt"] = now;
    return status;
}

namespace {

constexpr int CURRENCY = 1;
constexpr int CARD = 2;
constexpr int POINT = 3;
constexpr int ITEM = 4;
constexpr int TICKET = 5;
constexpr int EVENT_ITEM = 13;
// A row id of the currency table, not an asset id like those above, though it shares the value 1
// with CURRENCY.
constexpr int DIAMOND = 1;

}  // namespace

// False means nothing was given and the User is unchanged, as for an unknown asset or a refused
// item count. The reason reaches just the diamond history; the other assets ignore it.
bool Grant(Json& user, const GameData& data, int assetId, int referenceId, int number, const std::string& now,
           const std::string& reason) {
    switch (assetId) {
        case CURRENCY:
            AddFreeDiamonds(user, number, reason, now);
            return true;
        case POINT:
            // Stamina is not refused for a full bar, since AddStamina puts the surplus in stock;
            // the last return turns these two ids into true and any other into false.
            if (referenceId == ACTION_POINT) AddStamina(user, data, Stamina::Action, number, now);
            if (referenceId == BATTLE_POINT) AddStamina(user, data, Stamina::Battle, number, now);
            // The card box: how many cards the player may hold.
            if (referenceId == 303) return AddPoints(user, "card", number);
            if (referenceId == 304) return AddPoints(user, "training", number);
            if (referenceId == 305) return AddPoints(user, "friend", number);
            return referenceId == ACTION_POINT || referenceId == BATTLE_POINT;
        case ITEM:
            return AddItems(user, data, referenceId, number);
        case CARD: {
            if (!data.Has("card", referenceId) || number < 1) return false;
            Json& cards = ListOf(user, "Card");
            // NextId looks at the list again on every pass, so the new cards get ids of their own:
            // after a highest id of 7, three cards become 8, 9 and 10.
            for (int i = 0; i < number; ++i)
                cards.push_back({{"id", NextId(cards)},
                                 {"masterId", referenceId},
                                 {"experience", 0},
                                 {"talent", 0},
                                 {"flagProtection", 0},
                                 {"flagPotential", 0},
                                 {"createdAt", now},
                                 {"deletedAt", ""}});
            return true;
        }
        case TICKET: {
            const DevTable* tickets = data.Table("ticket");
            const DevTable::Row* row = tickets ? tickets->FindById(referenceId) : nullptr;
            if (!row || number < 1) return false;
            // 30 days end 30 × 86400 = 2592000 seconds after `now`. Without a positive limit
            // expiredAt stays empty, which TicketLive reads as no end.
            const int days = tickets->Int(*row, "limitDays");
            const std::string expiredAt =
                days > 0 ? FormatTime(ParseTime(now).value_or(0) + days * 86400LL) : std::string();
            Json& held = ListOf(user, "Ticket");
            for (int i = 0; i < number; ++i)
                held.push_back({{"id", NextId(held)},
                                {"masterId", referenceId},
                                {"expiredAt", expiredAt},
                                {"deletedAt", ""}});
            return true;
        }
        case EVENT_ITEM: {
            // Kept under the event the item belongs to.
            const DevTable* items = data.Table("event/item");
            const DevTable::Row* row = items ? items->FindById(referenceId) : nullptr;
            // The event comes from the item's table row, not from the caller; a row with event 0
            // is refused by AddEventItems.
            return row && number > 0 &&
                   AddEventItems(user, data, referenceId, items->Int(*row, "eventId"), number);
        }
        default:
            return false;
    }
}

// Names the User member that Grant changes for an asset. Points change members of the User itself
// and so have no block; they give null like unknown ids, and a caller must test for it before
// using the name.
const char* BlockOf(int assetId) {
    switch (assetId) {
        case CURRENCY:
            return "Currency";
        case CARD:
            return "Card";
        case ITEM:
        case EVENT_ITEM:
            return "Item";
        case TICKET:
            return "Ticket";
        default:
            return nullptr;
    }
}

// Checks the caps that Grant itself does not: the diamond limit and the card box. Item limits are
// left to AddToRow. A grant that does not fit whole is refused whole.
bool GrantWithinLimits(Json& user, const GameData& data, int assetId, int referenceId, int number,
                       const std::string& now) {
    if (assetId == CURRENCY) {
        const DevTable* currencies = data.Table("currency");
        const DevTable::Row* row = currencies ? currencies->FindById(DIAMOND) : nullptr;
        const long long limit = row ? currencies->Int(*row, "upperLimit") : 0;
        // Free and paid diamonds count together against the limit; a missing row or a limit of 0
        // means no cap.
        if (limit > 0 && FreeDiamonds(user) + PaidDiamonds(user) + number > limit) return false;
    }
    if (assetId == CARD) {
        // "card" is the size of the box and "Card" the list of held cards; the names differ just
        // in case. With a size of 100 and 98 held, 2 more fit and 3 are refused; a size of 0 sets
        // no cap.
        const int capacity = IntOf(user, "card");
        auto held = user.find("Card");
        const long long count =
            held != user.end() && held->is_array() ? static_cast<long long>(held->size()) : 0;
        if (capacity > 0 && count + number > capacity) return false;
    }
    return Grant(user, data, assetId, referenceId, number, now);
}

}  // namespace Tools::Wallet
