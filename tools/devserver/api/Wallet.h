#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/api/GameData.h"

// What a player holds and spends, kept in the player's User (the client's JSON form): diamonds
// (free ones spent before paid ones), AP and BP regained one point per interval on the server
// clock, items, the point balances and tickets. Every spend checks first and changes nothing
// when the player holds too little.
namespace Tools::Wallet {

using Json = nlohmann::ordered_json;

// AP (point 301) or BP (point 302).
enum class Stamina { Action, Battle };

// "yyyy-MM-dd HH:mm:ss" as seconds of a plain calendar (no time zone), and back.
std::optional<long long> ParseTime(std::string_view text);
std::string FormatTime(long long seconds);

int Level(const Json& user, const GameData& data);
// Adds player experience. Reaching a higher level fills AP to that level's maximum at `now` (the
// stock above it is kept); true when the level rose.
bool AddExperience(Json& user, const GameData& data, int amount, const std::string& now);
int MaxStamina(const Json& user, const GameData& data, Stamina kind);
// Points held at `now`: the maximum less the points still to regain, plus the stock above it.
int StaminaAt(const Json& user, const GameData& data, Stamina kind, const std::string& now);
// Spends `amount` at `now`; false (nothing changed) when fewer are held.
bool SpendStamina(Json& user, const GameData& data, Stamina kind, int amount, const std::string& now);
// Regains `amount` at once (a recovery item); what goes over the maximum is kept as stock.
void AddStamina(Json& user, const GameData& data, Stamina kind, int amount, const std::string& now);

// Reasons of the diamond history for changes that have no name of their own.
inline constexpr const char* PURCHASE_REASON = "ダイヤ購入";
inline constexpr const char* REWARD_REASON = "報酬";
// How many changes the history keeps (the oldest go first).
inline constexpr std::size_t DIAMOND_HISTORY_LIMIT = 1000;

// Appends a change of diamonds to the player's history (oldest first): {dateTime, reason, paid,
// free}; a change of nothing is not kept.
void RecordDiamonds(Json& user, const std::string& reason, long long paid, long long free,
                    const std::string& now);
// The history as kept, oldest first.
Json DiamondHistory(const Json& user);

long long FreeDiamonds(const Json& user);
long long PaidDiamonds(const Json& user);
// Spends free diamonds first, then paid ones; `paidOnly` spends paid ones alone. The spend goes
// into the history with `reason` at `now`.
bool SpendDiamonds(Json& user, long long amount, bool paidOnly = false, const std::string& reason = {},
                   const std::string& now = {});
void AddFreeDiamonds(Json& user, long long amount, const std::string& reason, const std::string& now);
// A credited purchase: paid and free diamonds as the receipt gives them, kept as PURCHASE_REASON.
void AddDiamonds(Json& user, long long paid, long long free, const std::string& now);

int ItemCount(const Json& user, int masterId);
// Adds (or, negative, spends) items; false when that would go below 0 or above the item's
// upper limit in the master table.
bool AddItems(Json& user, const GameData& data, int masterId, int delta);

// Event items (the "event/item" table) are Item rows with their event's id: counted and changed
// per event, within 0 and the event item's upper limit.
int EventItemCount(const Json& user, int masterId, int eventId);
bool AddEventItems(Json& user, const GameData& data, int masterId, int eventId, int delta);

// "story", "training" or "friend".
int Points(const Json& user, std::string_view member);
bool AddPoints(Json& user, std::string_view member, int delta);

// Tickets of `masterId` not yet used or expired at `now`.
int TicketCount(const Json& user, int masterId, const std::string& now);
// Uses the ticket that expires first; the used row (with deletedAt) or none when there is none.
std::optional<Json> UseTicket(Json& user, int masterId, const std::string& now);

// Adds points of the running event (the first "Event.Status" row); the changed Status list.
Json AddEventPoints(Json& user, int points, const std::string& now);

// Grants an asset of a reward row: currency (1) as free diamonds, cards (2), a point kind
// (3: 301..305), an item (4), tickets (5, with the ticket's days to expiry), an event item (13,
// kept under its event). False for other kinds,
// an unknown id, or an item over its limit (nothing granted then).
// Diamonds go into the history with `reason`.
bool Grant(Json& user, const GameData& data, int assetId, int referenceId, int number, const std::string& now,
           const std::string& reason = REWARD_REASON);
// The User list an asset kind is kept in ("Currency", "Card", "Item", "Ticket"); none for points,
// which are profile members, and for kinds Grant refuses.
const char* BlockOf(int assetId);

// Grant within the possession limits as well: diamonds (paid and free together) up to the
// currency table's upper limit, cards up to the player's card capacity ("card"). False, with
// nothing granted, when the asset does not fit or Grant refuses it.
bool GrantWithinLimits(Json& user, const GameData& data, int assetId, int referenceId, int number,
                       const std::string& now);

}  // namespace Tools::Wallet
