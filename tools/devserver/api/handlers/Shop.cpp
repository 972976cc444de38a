/*
 * Answers the requests with which a player spends something: gacha draws, recovery items, shop
 * purchases and ticket exchanges, plus the list of gacha notices. The spending handlers look the
 * posted ids up in the master tables, refuse what does not fit, change `call.User()` in place
 * through Wallet, and answer with the blocks that changed. Draw, Buy and Trade write their counts
 * before the last check has passed, so they depend on the registry restoring the player after a
 * refusal. Draws take their chances from `call.random`, so the order of the random calls decides
 * the outcome. RegisterShop ties the handlers to their paths; the rest is local.
 */
#include <algorithm>
#include <random>

#include "devserver/api/GameApi.h"
#include "devserver/api/JsonMembers.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Challenge.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

constexpr int CARD_ASSET = 2;
constexpr long long DAY = 24 * 3600;
// The game day turns at 05:00: a daily row's count starts again then.
constexpr long long DAY_TURN = 5 * 3600;

// The game day of `at` (the date of the last 05:00 at or before it); -1 for an unreadable time.
long long GameDayOf(const std::string& at) {
    // Shifting by five hours before dividing moves the day boundary from midnight to 05:00. At day
    // 10, 04:00, the sum is (864000 + 14400 - 18000) / 86400 = 9, still the day before; at 05:00
    // it is exactly 10.
    const auto seconds = Wallet::ParseTime(at);
    return seconds ? (*seconds - DAY_TURN) / DAY : -1;
}

// Within a term whose empty bound does not limit.
bool InTerm(const std::string& startAt, const std::string& endAt, const std::string& now) {
    // The times are compared as text, which orders them correctly only while all three share one
    // layout that sorts by date. Both ends belong to the term.
    return (startAt.empty() || startAt <= now) && (endAt.empty() || now <= endAt);
}

// A number in [0, total) from the seeded generator, the same on every platform.
double Uniform(std::mt19937_64& random, double total) {
    // The shift keeps the top 53 bits, as many as a double holds exactly, and the factor 2^-53
    // scales them into [0, 1). The standard fixes the output of mt19937_64 but not that of its
    // distributions, hence the conversion by hand. A total of 0 gives 0.
    return static_cast<double>(random() >> 11) * 0x1.0p-53 * total;
}

// The draw options of a gacha: its file in one of the draw-option folders.
const DevTable* DetailsOf(const GameData& data, int gachaId) {
    // The folders are tried in this order and the first table wins, so a gacha id found in two of
    // them is served from the earlier one.
    for (const char* folder : {"beginner", "common", "step", "friend"})
        if (const DevTable* table =
                data.Table(std::string("gacha/") + folder + "/" + std::to_string(gachaId)))
            return table;
    return nullptr;
}

// One reward of a bundle: a rarity by its rate, then a row of that rarity by its weight.
const DevTable::Row* DrawOne(const DevTable& rarities, const DevTable& rewards, std::mt19937_64& random) {
    // The rates are summed rather than taken as adding up to 100, so they only need to be right
    // relative to each other.
    double total = 0;
    for (const auto& row : rarities.Rows())
        total += rarities.Number(row, "rate");
    double roll = Uniform(random, total);
    int rarity = 0;
    // Walks the rows, taking each rate off the roll until it drops below 0. With rates 3, 17 and
    // 80 and a roll of 12, the first row leaves 9 and the second leaves -8, so the second row's
    // rarity is drawn. If rounding keeps the roll from going negative, the last row stands.
    for (const auto& row : rarities.Rows()) {
        rarity = rarities.Int(row, "rarity");
        roll -= rarities.Number(row, "rate");
        if (roll < 0) break;
    }
    double weights = 0;
    for (const auto& row : rewards.Rows())
        if (rewards.Int(row, "rarity") == rarity) weights += rewards.Number(row, "pickupMultiplier");
    // This second random number is taken even when no reward has the drawn rarity, so each call
    // uses exactly two.
    double pick = Uniform(random, weights);
    const DevTable::Row* chosen = nullptr;
    for (const auto& row : rewards.Rows()) {
        if (rewards.Int(row, "rarity") != rarity) continue;
        // Set before the test, so the last matching row remains as the fallback. The result is
        // null only when no reward has the drawn rarity, and Draw then skips that reward.
        chosen = &row;
        pick -= rewards.Number(row, "pickupMultiplier");
        if (pick < 0) break;
    }
    return chosen;
}

// Finds the player's count row for one option of one gacha, or appends one at 0. The reference
// points into the user's list, so it holds only until that list grows again.
Json& DrawCountOf(Json& user, int gachaId, int detailId) {
    Json& counts = user["Gacha"]["Count"];
    if (!counts.is_array()) counts = Json::array();
    for (Json& count : counts)
        if (count.value("masterId", 0) == gachaId && count.value("gachaDetailId", 0) == detailId)
            return count;
    // The id is the list's size before the push plus one: the third row gets id 3. That stays
    // unique as long as rows are not removed from the list.
    counts.push_back({{"id", static_cast<int>(counts.size()) + 1},
                      {"masterId", gachaId},
                      {"gachaDetailId", detailId},
                      {"drawCount", 0}});
    return counts.back();
}

// Kinds of asset a draw can be paid with; they are compared with the `consumeAssetId` the client
// posts.
constexpr int CURRENCY_ASSET = 1;
constexpr int POINT_ASSET = 3;
constexpr int TICKET_ASSET = 5;
constexpr int BEGINNER_DAYS = 7;
constexpr int DIRECTION_CHARAS = 5;

// The asset a draw option is paid with: friend points on the friend table, a ticket when the
// option takes one and the player holds one (or it takes nothing else), else diamonds.
int PaymentOf(const Json& user, const DevTable& details, const DevTable::Row& detail, bool friendTable,
              const std::string& now) {
    if (friendTable) return POINT_ASSET;
    const int ticket = details.Int(detail, "ticketId");
    // With a price of 0 the ticket is named even if the player holds none, and PayDraw then fails
    // for want of it. With a price of 300 and no ticket held, the draw falls through to diamonds.
    if (ticket > 0 && (details.Int(detail, "price") <= 0 || Wallet::TicketCount(user, ticket, now) > 0))
        return TICKET_ASSET;
    return CURRENCY_ASSET;
}

// Pays for a draw with the asset the client chose.
bool PayDraw(ApiCall& call, const DevTable& details, const DevTable::Row& detail, int asset, Json& blocks,
             const std::string& reason) {
    Json& user = call.User();
    const int times = std::max(1, details.Int(detail, "times"));
    if (asset == TICKET_ASSET) {
        Json used = Json::array();
        // One ticket goes per draw, so an option with `times` 10 uses ten. Running out at the
        // eighth returns false with seven already spent; the caller must turn that into a refusal
        // so they are given back.
        for (int i = 0; i < times; ++i) {
            auto ticket = Wallet::UseTicket(user, details.Int(detail, "ticketId"), call.now);
            if (!ticket) return false;
            used.push_back(*ticket);
        }
        blocks["Ticket"] = used;
        return true;
    }
    // The points are charged once for the whole option, not once per draw, and so is the diamond
    // price below.
    if (asset == POINT_ASSET) return Wallet::AddPoints(user, "friend", -details.Int(detail, "friendPoint"));
    if (!Wallet::SpendDiamonds(user, details.Int(detail, "price"), details.Int(detail, "isPaid") != 0, reason,
                               call.now))
        return false;
    blocks["Currency"] = user["Currency"];
    return true;
}

// The name the diamond history gives a draw.
std::string GachaName(const ApiCall& call, int gachaId) {
    const DevTable* gachas = call.data.Table("gacha");
    const DevTable::Row* gacha = gachas ? gachas->FindById(gachaId) : nullptr;
    return gacha ? gachas->Text(*gacha, "name") : std::string("ガチャ");
}

// The gacha's type text, empty for an unknown gacha, so a comparison with a named type simply
// fails.
std::string KindOf(const ApiCall& call, int gachaId) {
    const DevTable* gachas = call.data.Table("gacha");
    const DevTable::Row* gacha = gachas ? gachas->FindById(gachaId) : nullptr;
    return gacha ? gachas->Text(*gacha, "type") : std::string();
}

// The gacha is on offer to the player now: in its term, a beginner gacha up to seven days after the
// tutorial, the tutorial's gacha only during the tutorial.
bool OnOffer(const ApiCall& call, const Json& user, int gachaId) {
    const DevTable* gachas = call.data.Table("gacha");
    const DevTable::Row* gacha = gachas ? gachas->FindById(gachaId) : nullptr;
    if (!gacha) return false;
    const std::string type = gachas->Text(*gacha, "type");
    // Decided before any time is parsed: the tutorial gacha ignores its own term and closes as
    // soon as `tutorialAt` is filled.
    if (type == "Tutorial") return user.value("tutorialAt", std::string()).empty();
    const auto now = Wallet::ParseTime(call.now);
    if (!now) return false;
    if (type == "Beginner") {
        // Without a readable end of the tutorial the beginner gacha is not on offer. The seven
        // days run from that exact second, not from a 05:00 turn.
        const auto end = Wallet::ParseTime(user.value("tutorialAt", std::string()));
        return end && *now <= *end + BEGINNER_DAYS * 86400LL;
    }
    // A bound that cannot be parsed does not limit, and both ends are inclusive.
    const auto start = Wallet::ParseTime(gachas->Text(*gacha, "startAt"));
    const auto finish = Wallet::ParseTime(gachas->Text(*gacha, "endAt"));
    return (!start || *now >= *start) && (!finish || *now <= *finish);
}

// The last 05:00 at or before `now`, as seconds.
long long LastReset(long long now) {
    const long long day = 86400, reset = 5 * 3600;
    // The doubled remainder keeps the result in [0, day) even when `now - reset` is negative,
    // where C++ would give a negative remainder. For now = 97200 (day 1, 03:00) it takes 79200 -
    // 79200 + 18000 = 18000, which is 05:00 on day 0.
    return (now - reset) - ((now - reset) % day + day) % day + reset;
}

// The draw's direction: up to five of the drawn characters as figures, and a duel by the content's
// weights between two of them (kinds 4 and 5 show one character); the winner stands right when
// `isRight`.
Json Direction(ApiCall& call, const std::vector<int>& charas, int maxRarity) {
    // Each character enters once, in the order drawn, until five are listed. The duel below relies
    // on the entries being distinct.
    Json list = Json::array();
    for (const int chara : charas)
        if (list.size() < DIRECTION_CHARAS && std::find(list.begin(), list.end(), chara) == list.end())
            list.push_back(chara);
    const auto& weights = call.content.GachaDirectionWeights();
    double total = 0.0;
    for (const double weight : weights)
        total += weight;
    double roll = Uniform(call.random, total);
    int type = 0;
    // The direction type is the index of the weight on which the roll falls below 0, so the order
    // of the content's weights carries meaning. The last index stands if none does.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        type = static_cast<int>(i);
        roll -= weights[i];
        if (roll < 0) break;
    }
    int winner = 0, loser = 0, right = 0;
    // Without a character there is nobody to show, for example when a draw gave only items, so the
    // type goes back to 0.
    if (list.empty()) type = 0;
    if (type != 0) {
        winner = list[static_cast<std::size_t>(call.random() % list.size())].get<int>();
        if (type <= 3) {
            // Kinds 1 to 3 need two different characters. With one, the direction falls back to
            // kind 0 and the winner already picked is cleared.
            if (list.size() < 2) {
                type = 0;
                winner = 0;
            } else {
                // Draws again until the loser differs from the winner. This ends because the list
                // holds at least two distinct ids here.
                do {
                    loser = list[static_cast<std::size_t>(call.random() % list.size())].get<int>();
                } while (loser == winner);
                right = static_cast<int>(call.random() % 2);
            }
        }
    }
    return {{"charaIdList", list},  {"maxRarity", maxRarity}, {"directionType", type},
            {"winCharaId", winner}, {"loseCharaId", loser},   {"isRight", right}};
}

ApiAnswer Draw(ApiCall& call) {
    const int gachaId = call.post.value("gachaId", 0);
    const int detailId = call.post.value("gachaDetailId", 0);
    const int asset = call.post.value("consumeAssetId", 0);
    // All the tables and the option are looked up before the player is touched, so an unknown id
    // is refused without a change.
    const DevTable* details = DetailsOf(call.data, gachaId);
    const DevTable::Row* detail = details ? details->FindById(detailId) : nullptr;
    const int bundle = detail ? details->Int(*detail, "bundleId") : 0;
    const DevTable* rarities = call.data.Table("gacha/odds/rarity/" + std::to_string(bundle));
    const DevTable* rewards = call.data.Table("gacha/odds/reward/" + std::to_string(bundle));
    const DevTable* cards = call.data.Table("card");
    if (!detail || !rarities || !rewards || !cards)
        return Refuse(GameApiCode::UNKNOWN_ID, "そのガチャはありません");

    // A refusal leaves the player as it was (the registry restores it).
    Json& user = call.User();
    if (!OnOffer(call, user, gachaId))
        return Refuse(GameApiCode::UNKNOWN_ID, "このガチャは開催されていません");
    // Compares table pointers: the draw is a friend draw only when DetailsOf ended at the friend
    // folder, not when an earlier folder had the same id.
    const bool friendDraw = details == call.data.Table("gacha/friend/" + std::to_string(gachaId));
    // The tutorial's draw is free and names no asset.
    const bool tutorialDraw = KindOf(call, gachaId) == "Tutorial";
    // The client's asset is not taken on trust for the choice of payment: it must equal what
    // PaymentOf works out from the player's current holdings.
    if (!tutorialDraw && asset != PaymentOf(user, *details, *detail, friendDraw, call.now))
        return Refuse(GameApiCode::BAD_REQUEST, "このガチャはその支払いでは引けません");
    const int times = std::max(1, details->Int(*detail, "times"));
    Json& count = DrawCountOf(user, gachaId, detailId);
    const auto now = Wallet::ParseTime(call.now);
    // A daily option counts again from each day's 05:00.
    if (details->Int(*detail, "isDaily") == 1 && now) {
        const auto last = Wallet::ParseTime(count.value("drawnAt", std::string()));
        // A row last drawn at 04:50 and drawn again at 05:10 starts over, because 04:50 lies
        // before the last reset. A row without a readable `drawnAt` starts over too.
        if (!last || *last < LastReset(*now)) count["drawCount"] = 0;
    }
    const int limit = details->Int(*detail, "numberLimit");
    if (limit > 0 && count.value("drawCount", 0) >= limit)
        return Refuse(GameApiCode::NOT_ENOUGH, "このガチャはもう引けません");
    // Counts uses of the option, not cards: a ten-card draw adds 1. A `numberLimit` of 0 means no
    // limit.
    count["drawCount"] = count.value("drawCount", 0) + 1;
    count["drawnAt"] = call.now;
    // A copy for the answer, so that it carries only this option's row and no longer depends on
    // the reference into the user's list.
    const Json countRow = count;
    Json& held = user["Card"];
    if (!held.is_array()) held = Json::array();
    const int capacity = user.value("card", 0);
    // Each draw is reckoned as one card, whatever it turns out to give. With room for 100, 95 held
    // and ten draws, 105 exceeds 100 and the draw is refused. Friend draws skip this, and a
    // capacity of 0 does not limit.
    if (!friendDraw && capacity > 0 && static_cast<int>(held.size()) + times > capacity)
        return Refuse(GameApiCode::NOT_ENOUGH, "カードの所持枠が足りません");
    Json blocks = Json::object();
    if (!tutorialDraw && !PayDraw(call, *details, *detail, asset, blocks, GachaName(call, gachaId)))
        return Refuse(GameApiCode::NOT_ENOUGH, "ガチャを引くのに必要なものが足りません");

    // One above the highest id held, not the list's size, so a gap left by a removed card cannot
    // lead to an id still in use.
    int nextId = 1;
    for (const Json& card : call.User()["Card"])
        nextId = std::max(nextId, card.value("id", 0) + 1);
    Json added = Json::array();
    Json rewardList = Json::array();
    std::vector<int> charas;
    int maxRarity = 0;
    for (int draw = 0; draw < times; ++draw) {
        const DevTable::Row* reward = DrawOne(*rarities, *rewards, call.random);
        if (!reward) continue;
        const int rewardAsset = rewards->Int(*reward, "assetId");
        const int reference = rewards->Int(*reward, "referenceId");
        const int number = std::max(1, rewards->Int(*reward, "assetNumber"));
        // A drawn card is always listed as one, because the code below makes a single card per
        // draw whatever `assetNumber` says.
        rewardList.push_back({{"assetId", rewardAsset},
                              {"referenceId", reference},
                              {"assetNumber", rewardAsset == CARD_ASSET ? 1 : number},
                              {"reasonId", 0},
                              {"eventId", 0}});
        if (rewardAsset != CARD_ASSET) {
            // Points are profile members: the changed user carries them anyway.
            if (Wallet::Grant(call.User(), call.data, rewardAsset, reference, number, call.now))
                if (const char* block = Wallet::BlockOf(rewardAsset)) blocks[block] = call.User()[block];
            continue;
        }
        const DevTable::Row* card = cards->FindById(reference);
        // The card table feeds only the direction here: which characters appear and the highest
        // rarity among them.
        if (card) {
            charas.push_back(cards->Int(*card, "charaId"));
            maxRarity = std::max(maxRarity, cards->Int(*card, "rarity"));
        }
        added.push_back({{"id", nextId++},
                         {"masterId", reference},
                         {"experience", 0},
                         {"talent", 0},
                         {"flagProtection", 0},
                         {"flagPotential", 0},
                         {"createdAt", call.now},
                         {"deletedAt", ""}});
    }
    // The new cards are kept apart until now, so the answer's Card block can hold just them and
    // not the player's whole list.
    for (const Json& card : added)
        call.User()["Card"].push_back(card);
    blocks["Card"] = added;
    blocks["Gacha"] = {{"Count", Json::array({countRow})}};
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(std::move(blocks));
    answer.payload["Gacha"] = {{"Direction", Json::array({Direction(call, charas, maxRarity)})}};
    answer.payload["Reward"] = rewardList;
    // Counts the cards gained, not the draws made: ten draws that give seven cards and three items
    // advance it by 7.
    CountChallenge(call, answer, "Gacha", static_cast<int>(added.size()));
    return answer;
}

// A recovery item regains AP or BP by its effect per item used.
ApiAnswer ConsumeItem(ApiCall& call) {
    const int itemId = call.post.value("itemId", 0);
    const int number = call.post.value("number", 0);
    const DevTable* items = call.data.Table("item");
    const DevTable::Row* item = items ? items->FindById(itemId) : nullptr;
    const std::string type = item ? items->Text(*item, "type") : std::string();
    // A missing table or row leaves the type empty and is refused here as well, so `item` is not
    // null from this point on.
    if (type != "Action" && type != "Battle")
        return Refuse(GameApiCode::UNKNOWN_ID, "その回復アイテムはありません");
    // The number must be positive: a negative one would pass the stock comparison and then add
    // items instead of taking them.
    if (number <= 0 || Wallet::ItemCount(call.User(), itemId) < number)
        return Refuse(GameApiCode::NOT_ENOUGH, "回復アイテムが足りません");
    Json& user = call.User();
    Wallet::AddItems(user, call.data, itemId, -number);
    const auto kind = type == "Action" ? Wallet::Stamina::Action : Wallet::Stamina::Battle;
    // The effect counts per item: three items with effect 50 regain 150.
    Wallet::AddStamina(user, call.data, kind, items->Int(*item, "effect") * number, call.now);
    Json changed = Json::array();
    // Only the used item's rows outside an event (`eventId` 0) are sent back.
    for (const Json& row : user["Item"])
        if (row.value("masterId", 0) == itemId && row.value("eventId", 0) == 0) changed.push_back(row);
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Item", changed}});
    return answer;
}

// The assets 1..3 of a master row, each `times` over; false when one cannot be granted.
bool GrantRow(ApiCall& call, const DevTable& table, const DevTable::Row& row, int times, Json& rewards) {
    // A slot with asset 0 is empty and skipped, so gaps between slots do no harm. With
    // `assetNumber1` 5 and `times` 3, the first slot grants 15.
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        const int asset = table.Int(row, "assetId" + n);
        if (asset == 0) continue;
        const int reference = table.Int(row, "referenceId" + n);
        const int number = table.Int(row, "assetNumber" + n) * times;
        // Slots granted before the failing one stay granted, so the caller must refuse to have
        // them undone.
        if (!Wallet::Grant(call.User(), call.data, asset, reference, number, call.now)) return false;
        rewards.push_back({{"assetId", asset},
                           {"referenceId", reference},
                           {"assetNumber", number},
                           {"reasonId", 0},
                           {"eventId", 0}});
    }
    return true;
}

// The blocks a purchase or exchange may change.
Json BoughtBlocks(ApiCall& call) {
    Json blocks = Json::object();
    // Sends each member whole, since a grant may have touched any of them. The `contains` test
    // keeps `[]` from creating empty members in the player's state.
    for (const char* member : {"Currency", "Item", "Ticket", "Card"})
        if (call.User().contains(member)) blocks[member] = call.User()[member];
    return blocks;
}

// A row of the purchase-count list `rows` keyed by `key`; made at 0 when absent.
Json& CountRow(Json& rows, const Json& key) {
    for (Json& row : rows) {
        bool same = true;
        // Each member of the key must match; a row that lacks one yields null there and does not
        // count as the same.
        for (const auto& [name, value] : key.items())
            same = same && row.value(name, Json()) == value;
        if (same) return row;
    }
    Json row = key;
    row["id"] = static_cast<int>(rows.size()) + 1;
    row["quantity"] = 0;
    rows.push_back(std::move(row));
    return rows.back();
}

// Buys `number` of a shop row for diamonds, within its limit (per day for daily rows).
ApiAnswer Buy(ApiCall& call) {
    const int shopId = call.post.value("shopId", 0);
    const int itemId = call.post.value("referenceId", 0);
    const int number = call.post.value("number", 0);
    const DevTable* shops = call.data.Table("shop");
    const DevTable::Row* shop = shops ? shops->FindById(shopId) : nullptr;
    const std::string type = shop ? shops->Text(*shop, "type") : std::string();
    // The shop's type decides which table the posted `referenceId` is looked up in.
    const DevTable* items = call.data.Table(type == "Item"     ? "shop/item"
                                            : type == "Direct" ? "shop/direct"
                                                               : "");
    const DevTable::Row* item = items ? items->FindById(itemId) : nullptr;
    if (!item || number < 1 || !InTerm(items->Text(*item, "startAt"), items->Text(*item, "endAt"), call.now))
        return Refuse(GameApiCode::UNKNOWN_ID, "その商品はありません");
    // Counted first; the registry undoes it when a later rule refuses.
    Json& rows = call.User()["Shop"];
    if (!rows.is_array()) rows = Json::array();
    Json& row = CountRow(rows, {{"masterId", shopId}, {"referenceId", itemId}});
    // A purchase on an earlier game day no longer counts against the limit. A row without a
    // readable `updatedAt` is on day -1, so it restarts as well.
    if (items->Int(*item, "isDaily") != 0 && GameDayOf(row.value("updatedAt", "")) != GameDayOf(call.now))
        row["quantity"] = 0;
    const int limit = items->Int(*item, "upperLimit");
    // The whole order must fit: with a limit of 5 and 3 already bought, an order of 3 is refused
    // rather than cut to 2.
    if (limit > 0 && row.value("quantity", 0) + number > limit)
        return Refuse(GameApiCode::NOT_ENOUGH, "購入できる数を超えています");
    row["quantity"] = row.value("quantity", 0) + number;
    // The running total is not reset by the daily turn, unlike `quantity`.
    row["quantityTotal"] = row.value("quantityTotal", 0) + number;
    row["updatedAt"] = call.now;
    const Json shopRow = row;
    // The price is widened before the multiplication, so a large order cannot overflow an int.
    if (!Wallet::SpendDiamonds(call.User(), static_cast<long long>(items->Int(*item, "price")) * number,
                               items->Int(*item, "isPaid") != 0, items->Text(*item, "name"), call.now))
        return Refuse(GameApiCode::NOT_ENOUGH, "ダイヤが足りません");
    Json rewards = Json::array();
    if (!GrantRow(call, *items, *item, number, rewards))
        return Refuse(GameApiCode::NOT_ENOUGH, "これ以上持てません");
    // Taken after both payment and grant, so the blocks show the final holdings.
    Json blocks = BoughtBlocks(call);
    blocks["Shop"] = Json::array({shopRow});
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(std::move(blocks));
    return answer;
}

// Trades exchange tickets for the assets of a detail row, within its limit.
ApiAnswer Trade(ApiCall& call) {
    const int ticketId = call.post.value("ticketId", 0);
    const int detailId = call.post.value("detailId", 0);
    const int number = call.post.value("number", 0);
    // Each exchange ticket has its own detail table, so a detail id means something only together
    // with its ticket.
    const DevTable* details = call.data.Table("exchange/detail/" + std::to_string(ticketId));
    const DevTable::Row* detail = details ? details->FindById(detailId) : nullptr;
    if (!detail || number < 1) return Refuse(GameApiCode::UNKNOWN_ID, "その交換はありません");
    const DevTable* tickets = call.data.Table("exchange/ticket");
    const DevTable::Row* ticket = tickets ? tickets->FindById(ticketId) : nullptr;
    if (!ticket || !InTerm(tickets->Text(*ticket, "startAt"), tickets->Text(*ticket, "endAt"), call.now))
        return Refuse(GameApiCode::UNKNOWN_ID, "交換期間外です");
    Json& exchange = call.User()["Exchange"];
    // Both lists are made first, because CountRow iterates over and appends to an array.
    for (const char* list : {"Ticket", "Detail"})
        if (!exchange[list].is_array()) exchange[list] = Json::array();
    Json& held = CountRow(exchange["Ticket"], {{"masterId", ticketId}});
    const int cost = details->Int(*detail, "cost") * number;
    // A row just made by CountRow has no `number` and reads as 0. Four trades at a cost of 3 need
    // 12 tickets.
    if (held.value("number", 0) < cost) return Refuse(GameApiCode::NOT_ENOUGH, "メダルが足りません");
    held["number"] = held.value("number", 0) - cost;
    Json& traded = CountRow(exchange["Detail"], {{"ticketId", ticketId}, {"masterId", detailId}});
    const int limit = details->Int(*detail, "upperLimit");
    if (limit > 0 && traded.value("quantity", 0) + number > limit)
        return Refuse(GameApiCode::NOT_ENOUGH, "交換できる数を超えています");
    traded["quantity"] = traded.value("quantity", 0) + number;
    // Copies both rows once their counts are final, so the answer carries these two and not the
    // full lists.
    const Json changed = {{"Ticket", Json::array({held})}, {"Detail", Json::array({traded})}};
    const int asset = details->Int(*detail, "assetId");
    const int reference = details->Int(*detail, "referenceId");
    const int amount = details->Int(*detail, "assetNumber") * number;
    if (!Wallet::Grant(call.User(), call.data, asset, reference, amount, call.now))
        return Refuse(GameApiCode::NOT_ENOUGH, "これ以上持てません");
    Json blocks = BoughtBlocks(call);
    blocks["Exchange"] = changed;
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(std::move(blocks));
    return answer;
}

// The gacha notices in their term at the server time (an empty bound does not limit), for every
// device or the caller's, highest priority first.
ApiAnswer Information(ApiCall& call) {
    const int osType = IntOf(call.User(), "osType");
    std::vector<Json> shown;
    for (const Json& notice : call.content.GachaInformation()) {
        const std::string startAt = TextOf(notice, "startAt");
        const std::string endAt = TextOf(notice, "endAt");
        const int noticeOs = IntOf(notice, "osType");
        // A notice with `osType` 0 goes to every device; any other value must equal the player's.
        if ((startAt.empty() || startAt <= call.now) && (endAt.empty() || call.now <= endAt) &&
            (noticeOs == 0 || noticeOs == osType))
            shown.push_back(notice);
    }
    // The stable sort keeps notices of equal priority in the order the content lists them.
    std::stable_sort(shown.begin(), shown.end(), [](const Json& a, const Json& b) {
        return IntOf(a, "priority") > IntOf(b, "priority");
    });
    ApiAnswer answer;
    answer.payload["Information"] = shown;
    return answer;
}

}  // namespace

void RegisterShop(EndpointRegistry& registry) {
    // The tutorial's gacha step finds this handler by the path "gacha/draw", so the path must
    // change in both places.
    registry.Add("gacha/draw", ApiKind::Session, Draw);
    registry.Add("item/consume", ApiKind::Session, ConsumeItem);
    registry.Add("shop/buy", ApiKind::Session, Buy);
    registry.Add("exchange/trade", ApiKind::Session, Trade);
    registry.Add("gacha/information", ApiKind::Session, Information);
}

}  // namespace Tools::ApiHandlers
