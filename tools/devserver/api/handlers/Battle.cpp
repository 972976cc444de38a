#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "devserver/api/GameApi.h"
#include "devserver/api/JsonMembers.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Challenge.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

constexpr int TRAINING_POINT = 304;
constexpr int REHEARSAL_DECK = 2;
constexpr int REWARD_REHEARSAL_CLEAR = 13;
constexpr int REWARD_REHEARSAL_MISSION = 27;
// The event rehearsal stage types.
constexpr int SPECIAL_STAGE = 2;
// The cleared level a stage shows, and that its "Level" rewards count, stops here.
constexpr int MAX_CLEARED_LEVEL = 50;

// What became of a raid. Only raids under way are fought (and shown by the client).
enum RaidStatus { UNDER_WAY = 0, CLEARED = 1, GIVEN_UP = 2, ESCAPED = 3 };

// The master tables of one rehearsal stage: the main ones, or those of an event.
struct StageTables {
    bool event = false;
    int eventId = 0;
    int stageId = 0;
    const DevTable* stages = nullptr;
    const DevTable::Row* stage = nullptr;
    const DevTable* raids = nullptr;
    const DevTable* rewards = nullptr;

    StageTables(const GameData& data, bool isEvent, int event, int stage)
        : event(isEvent), eventId(isEvent ? event : 0), stageId(stage) {
        const std::string folder = isEvent ? "battle/event/" : "battle/main/";
        // The main raids and rewards are numbered by stage, an event's by event.
        const std::string number = std::to_string(isEvent ? eventId : stageId);
        stages = data.Table(isEvent ? folder + "stage/" + number : folder + "stage");
        this->stage = stages ? stages->FindById(stageId) : nullptr;
        raids = data.Table(folder + "raid/" + number);
        rewards = data.Table(folder + "reward/" + number);
    }

    [[nodiscard]] bool OfStage(const DevTable& table, const DevTable::Row& row) const {
        return !event || table.Int(row, "stageId") == stageId;
    }
    [[nodiscard]] bool Open(const std::string& now) const {
        return stage && stages->Text(*stage, "startAt") <= now && now <= stages->Text(*stage, "endAt");
    }
    // The rival of `level`; past the last level, the last one.
    [[nodiscard]] const DevTable::Row* Raid(int level) const {
        const DevTable::Row* top = nullptr;
        if (!raids) return nullptr;
        for (const auto& row : raids->Rows()) {
            if (!OfStage(*raids, row)) continue;
            if (raids->Int(row, "level") == level) return &row;
            if (!top || raids->Int(row, "level") > raids->Int(*top, "level")) top = &row;
        }
        return top;
    }
    [[nodiscard]] int TopLevel() const {
        const DevTable::Row* top = Raid(-1);
        return top ? std::max(1, raids->Int(*top, "level")) : 1;
    }
};

bool Matches(const Json& row, int eventId, int stageId) {
    return IntOf(row, "eventId") == eventId && IntOf(row, "masterId") == stageId;
}

int NextId(const Json& list) {
    int next = 1;
    for (const Json& row : list)
        next = std::max(next, IntOf(row, "id") + 1);
    return next;
}

// A card's stat of `attribute` (1..3) as the client's card view gives it without potential
// bonuses: the base value plus half its spread, scaled by the card's level within its rarity.
int CardStat(const GameData& data, const Json& card, int attribute) {
    const DevTable* cards = data.Table("card");
    const DevTable::Row* master = cards ? cards->FindById(IntOf(card, "masterId")) : nullptr;
    if (!master || attribute < 1 || attribute > 3) return 0;
    const std::string n = std::to_string(attribute);
    const int base = cards->Int(*master, "baseParam" + n);
    const int max = cards->Int(*master, "maxParam" + n);
    int level = 1;
    const int experience = IntOf(card, "experience");
    if (const DevTable* levels = data.Table("card/level"); levels && experience != 0) {
        level = 0;
        for (const auto& row : levels->Rows())
            if (levels->Int(row, "totalExperience") <= experience) level = levels->Int(row, "id");
    }
    const DevTable* rarities = data.Table("card/rarity");
    const DevTable::Row* rarity = rarities ? rarities->FindById(cards->Int(*master, "rarity")) : nullptr;
    const int levels = rarity ? rarities->Int(*rarity, "maxLevel") - 1 : 0;
    if (levels <= 0) return base;
    const float progress = static_cast<float>(level - 1) / static_cast<float>(levels);
    const float grown = static_cast<float>(max - base) * progress * 0.5f;
    return static_cast<int>(grown + static_cast<float>(base));
}

// The held, not parted card `userCardId`.
const Json* HeldCard(const Json& user, int userCardId) {
    auto cards = user.find("Card");
    if (userCardId <= 0 || cards == user.end() || !cards->is_array()) return nullptr;
    for (const Json& card : *cards)
        if (IntOf(card, "id") == userCardId && TextOf(card, "deletedAt").empty()) return &card;
    return nullptr;
}

// The rehearsal team `deckNo`; none when the player has no such team.
const Json* RehearsalDeck(const Json& user, int deckNo) {
    auto decks = user.find("Deck");
    if (decks == user.end() || !decks->is_array()) return nullptr;
    for (const Json& deck : *decks)
        if (IntOf(deck, "masterId") == REHEARSAL_DECK && IntOf(deck, "deckNo") == deckNo) return &deck;
    return nullptr;
}

float TeamPower(const GameData& data, const Json& user, const Json& deck, int attribute) {
    int power = 0;
    for (int slot = 1; slot <= 5; ++slot)
        if (const Json* card = HeldCard(user, IntOf(deck, ("userCardId" + std::to_string(slot)).c_str())))
            power += CardStat(data, *card, attribute);
    return static_cast<float>(power);
}

// A team plays only with a held card in each of its five slots.
bool FullTeam(const Json& user, const Json& deck) {
    for (int slot = 1; slot <= 5; ++slot)
        if (!HeldCard(user, IntOf(deck, ("userCardId" + std::to_string(slot)).c_str()))) return false;
    return true;
}

// The event's special-encounter item (the first "SpecialEncount" row of the event); 0 when none.
int SpecialEncountItem(const GameData& data, int eventId) {
    const DevTable* items = data.Table("event/item");
    if (!items) return 0;
    for (const auto& row : items->Rows())
        if (items->Int(row, "eventId") == eventId && items->Text(row, "type") == "SpecialEncount")
            return items->Int(row, "id");
    return 0;
}

// The character of the team's first card.
int LeadChara(const GameData& data, const Json& user, const Json& deck) {
    const Json* card = HeldCard(user, IntOf(deck, "userCardId1"));
    const DevTable* cards = data.Table("card");
    const DevTable::Row* master = card && cards ? cards->FindById(IntOf(*card, "masterId")) : nullptr;
    return master ? cards->Int(*master, "charaId") : 0;
}

// The team skills a play fires (a rule of ours): every row of the leader's character whose
// members (charaId1 to 4, each taking one of cards 2 to 5) are all in the team, one per category,
// the lowest priority number first, in table order.
Json FiredSkills(const GameData& data, const Json& user, const Json& deck) {
    const DevTable* cards = data.Table("card");
    auto charaOf = [&](int slot) {
        const Json* card = HeldCard(user, IntOf(deck, ("userCardId" + std::to_string(slot)).c_str()));
        const DevTable::Row* master = card && cards ? cards->FindById(IntOf(*card, "masterId")) : nullptr;
        return master ? cards->Int(*master, "charaId") : 0;
    };
    const int leader = charaOf(1);
    Json fired = Json::array();
    const DevTable* skills = leader ? data.Table("battle/skill/main/" + std::to_string(leader)) : nullptr;
    if (!skills) return fired;
    std::vector<int> members;
    for (int slot = 2; slot <= 5; ++slot)
        if (const int chara = charaOf(slot)) members.push_back(chara);
    std::map<int, const DevTable::Row*> byCategory;
    for (const auto& row : skills->Rows()) {
        std::vector<int> left = members;
        bool all = true;
        for (int n = 1; n <= 4 && all; ++n) {
            const int chara = skills->Int(row, "charaId" + std::to_string(n));
            if (chara == 0) continue;
            auto found = std::find(left.begin(), left.end(), chara);
            if (found == left.end())
                all = false;
            else
                left.erase(found);
        }
        if (!all) continue;
        const int category = skills->Int(row, "category");
        auto held = byCategory.find(category);
        if (held == byCategory.end() || skills->Int(row, "priority") < skills->Int(*held->second, "priority"))
            byCategory[category] = &row;
    }
    for (const auto& row : skills->Rows())
        for (const auto& [category, chosen] : byCategory)
            if (chosen == &row)
                fired.push_back({{"splitKey", std::to_string(leader)},
                                 {"id", skills->Int(row, "id")},
                                 {"name", skills->Text(row, "name")},
                                 {"description", skills->Text(row, "description")},
                                 {"category", category},
                                 {"priority", skills->Int(row, "priority")},
                                 {"charaId1", skills->Int(row, "charaId1")},
                                 {"charaId2", skills->Int(row, "charaId2")},
                                 {"charaId3", skills->Int(row, "charaId3")},
                                 {"charaId4", skills->Int(row, "charaId4")}});
    return fired;
}

// The User's rehearsal rows (main and event ones, told apart by event id), with every list made.
Json HeldRows(const Json& user) {
    Json rows = Json::object();
    if (auto battle = user.find("Battle"); battle != user.end() && battle->is_object())
        if (auto main = battle->find("Main"); main != battle->end() && main->is_object()) rows = *main;
    for (const char* list : {"Stage", "Raid", "Reward"})
        if (!rows.contains(list) || !rows[list].is_array()) rows[list] = Json::array();
    return rows;
}

// Stores the rows back; the User's other members are settled by then (adding one moves this one).
void StoreRows(Json& user, Json rows) {
    Json& battle = user["Battle"];
    if (!battle.is_object()) battle = Json::object();
    battle["Main"] = std::move(rows);
}

// The answer's rehearsal block: main rows under "Main", an event's under "Event" (the client stamps
// and merges those into its main lists).
Json BattleBlock(bool event, Json stages, Json raids, Json rewards) {
    return {{event ? "Event" : "Main",
             {{"Stage", std::move(stages)}, {"Raid", std::move(raids)}, {"Reward", std::move(rewards)}}}};
}

// A stage reward the progress `progress` has reached.
bool Reached(const DevTable& table, const DevTable::Row& row, const Json& progress) {
    const int wins = IntOf(progress, "winCount");
    const std::string& type = table.Text(row, "type");
    if (type == "Level") return std::min(wins, MAX_CLEARED_LEVEL) >= table.Int(row, "condition");
    if (type == "Clear") return wins >= table.Int(row, "value");
    return false;
}

// The raid of the stage under way whose escape time has not passed at `now`, from `rows`; none
// when none is. One that has escaped is marked so and listed in `changedRaids`, or the client
// would keep showing it: a start whose `escapedAt` names it (a page opened before it escaped)
// meets none under way, as one whose `escapedAt` names no raid at all.
Json* OpenRaid(Json& rows, int eventId, int stageId, const std::string& now, Json& changedRaids) {
    for (Json& row : rows["Raid"]) {
        if (!Matches(row, eventId, stageId) || IntOf(row, "status") != UNDER_WAY) continue;
        const auto escapes = Wallet::ParseTime(TextOf(row, "escapedAt"));
        if (escapes && *escapes < Wallet::ParseTime(now).value_or(0)) {
            row["status"] = ESCAPED;
            changedRaids.push_back(row);
            continue;
        }
        return &row;
    }
    return nullptr;
}

Json NewRaid(const StageTables& tables, int id, int level, const std::string& now, bool specialItem) {
    const DevTable::Row* rival = tables.Raid(level);
    const int minutes = tables.stages->Int(*tables.stage, "appearanceTime");
    const long long at = Wallet::ParseTime(now).value_or(0);
    return {{"id", id},
            {"masterId", tables.stageId},
            {"level", level},
            {"status", UNDER_WAY},
            {"currentHp", rival ? tables.raids->Int(*rival, "hp") : 0},
            {"escapedAt", minutes > 0 ? Wallet::FormatTime(at + minutes * 60LL) : ""},
            {"useSpecialEncountItem", specialItem},
            {"eventId", tables.eventId}};
}

// A win on an event's normal stage may bring up its special rehearsals (rules of ours, in
// content/api/battle.json): each draw takes the next special stage of the event, in table order,
// that is open and has no raid under way, and comes up with the won stage's `specialRate` percent
// chance; a win with the special-encounter item in effect draws more often. The new raids, at
// their stage's next level and full hp, join `rows` and `changedRaids`.
void BringUpSpecials(ApiCall& call, const StageTables& won, bool specialItem, Json& rows,
                     Json& changedRaids) {
    if (!won.event || won.stages->Int(*won.stage, "typeId") == SPECIAL_STAGE) return;
    const ApiContent::SpecialRehearsals rules = call.content.SpecialRehearsalRules();
    const int rate = won.stages->Int(*won.stage, "specialRate");
    int draws = specialItem ? rules.drawsWithItem : rules.draws;
    for (const auto& row : won.stages->Rows()) {
        if (draws <= 0) break;
        if (won.stages->Int(row, "typeId") != SPECIAL_STAGE) continue;
        const StageTables special(call.data, true, won.eventId, won.stages->Int(row, "id"));
        if (!special.Open(call.now) ||
            OpenRaid(rows, special.eventId, special.stageId, call.now, changedRaids))
            continue;
        --draws;
        if (static_cast<int>(call.random() % 100) >= rate) continue;
        int level = 1;
        for (const Json& progress : rows["Stage"])
            if (Matches(progress, special.eventId, special.stageId))
                level = std::max(1, IntOf(progress, "nextLevel"));
        rows["Raid"].push_back(NewRaid(special, NextId(rows["Raid"]), level, call.now, false));
        changedRaids.push_back(rows["Raid"].back());
    }
}

// One rehearsal of `deck` for `points` BP (already spent) against the stage's raid under way, or
// a new one at the stage's next level: the team deals the power of the stage's attribute times
// the boost the BP buy. A raid brought to 0 is won: the rival pays training points (and event
// points) per BP, the lead character gains love, the stage rewards newly reached are granted and
// an event win may bring up special rehearsals. A lost raid keeps its damage until it escapes; a
// loss pays nothing. `forced` decides the outcome instead of the damage (a test control).
ApiAnswer Rehearse(ApiCall& call, const StageTables& tables, const Json& deck, int points,
                   std::optional<bool> forced, bool useSpecialItem, bool stageRewards = true) {
    const bool event = tables.event;
    const int eventId = tables.eventId;
    const int stageId = tables.stageId;
    Json& user = call.User();
    Json rows = HeldRows(user);
    Json changedRaids = Json::array();
    Json* progress = nullptr;
    for (Json& row : rows["Stage"])
        if (!progress && Matches(row, eventId, stageId)) progress = &row;
    if (!progress) {
        rows["Stage"].push_back({{"id", NextId(rows["Stage"])},
                                 {"masterId", stageId},
                                 {"nextLevel", 1},
                                 {"battleCount", 0},
                                 {"winCount", 0},
                                 {"eventId", eventId}});
        progress = &rows["Stage"].back();
    }
    Json* raid = OpenRaid(rows, eventId, stageId, call.now, changedRaids);
    if (!raid) {
        rows["Raid"].push_back(NewRaid(tables, NextId(rows["Raid"]),
                                       std::max(1, IntOf(*progress, "nextLevel")), call.now, false));
        raid = &rows["Raid"].back();
    }
    if (useSpecialItem) (*raid)["useSpecialEncountItem"] = true;

    const int attribute = tables.stages->Int(*tables.stage, "attribute");
    // The boost bought with the BP multiplies the team's power; a price the boost list does not
    // offer multiplies by the BP itself.
    const int multiplier = call.content.BoostMultiplier(points).value_or(points);
    const int damage =
        static_cast<int>(static_cast<float>(multiplier) * TeamPower(call.data, user, deck, attribute));
    const int held = IntOf(*raid, "currentHp");
    int hp = std::max(0, held - damage);
    if (forced) hp = *forced ? 0 : std::max(hp, std::min(held, 1));
    const bool won = hp == 0;
    (*raid)["currentHp"] = hp;
    (*progress)["battleCount"] = IntOf(*progress, "battleCount") + 1;
    const DevTable::Row* rival = tables.Raid(IntOf(*raid, "level"));
    const bool itemInEffect = (*raid).value("useSpecialEncountItem", false);
    if (won) {
        (*raid)["status"] = CLEARED;
        (*progress)["winCount"] = IntOf(*progress, "winCount") + 1;
        (*progress)["nextLevel"] = std::min(IntOf(*raid, "level") + 1, tables.TopLevel());
    }
    changedRaids.push_back(*raid);
    const Json changedStage = *progress;
    if (won) BringUpSpecials(call, tables, itemInEffect, rows, changedRaids);

    Json rewards = Json::array();
    Json newRewardRows = Json::array();
    Json blocks = Json::object();
    if (useSpecialItem && user.contains("Item")) blocks["Item"] = user["Item"];
    int eventPoint = 0;
    // The lead character whose love rose, and its experience now.
    std::optional<std::pair<int, int>> loved;
    if (won) {
        const int training = rival ? tables.raids->Int(*rival, "trainingPoint") * points : 0;
        eventPoint = rival && event ? tables.raids->Int(*rival, "eventPoint") * points : 0;
        if (training > 0) {
            Wallet::AddPoints(user, "training", training);
            rewards.push_back({{"assetId", 3},
                               {"referenceId", TRAINING_POINT},
                               {"assetNumber", training},
                               {"reasonId", REWARD_REHEARSAL_CLEAR},
                               {"eventId", eventId}});
        }
        if (eventPoint > 0)
            blocks["Event"] = {{"Status", Wallet::AddEventPoints(user, eventPoint, call.now)}};
        if (const int chara = LeadChara(call.data, user, deck); chara != 0 && rival) {
            Json& charas = user["Chara"];
            if (!charas.is_array()) charas = Json::array();
            Json* row = nullptr;
            for (Json& kept : charas)
                if (!row && IntOf(kept, "masterId") == chara) row = &kept;
            if (!row) {
                charas.push_back({{"id", NextId(charas)}, {"masterId", chara}, {"experience", 0}});
                row = &charas.back();
            }
            (*row)["experience"] = IntOf(*row, "experience") + tables.raids->Int(*rival, "charaExperience");
            blocks["Chara"] = Json::array({*row});
            loved = {chara, IntOf(*row, "experience")};
        }
        if (tables.rewards && stageRewards) {
            bool granted = false;
            for (const auto& reward : tables.rewards->Rows()) {
                if (!tables.OfStage(*tables.rewards, reward) ||
                    !Reached(*tables.rewards, reward, changedStage))
                    continue;
                const int rewardId = tables.rewards->Int(reward, "id");
                const bool received =
                    std::any_of(rows["Reward"].begin(), rows["Reward"].end(), [&](const Json& r) {
                        return IntOf(r, "eventId") == eventId && IntOf(r, "stageId") == stageId &&
                               IntOf(r, "masterId") == rewardId && !TextOf(r, "receivedAt").empty();
                    });
                if (received) continue;
                for (int i = 1; i <= 3; ++i) {
                    const std::string n = std::to_string(i);
                    const int asset = tables.rewards->Int(reward, "assetId" + n);
                    if (asset == 0) continue;
                    const int reference = tables.rewards->Int(reward, "referenceId" + n);
                    const int number = tables.rewards->Int(reward, "assetNumber" + n);
                    if (!Wallet::Grant(user, call.data, asset, reference, number, call.now)) continue;
                    granted = true;
                    rewards.push_back({{"assetId", asset},
                                       {"referenceId", reference},
                                       {"assetNumber", number},
                                       {"reasonId", REWARD_REHEARSAL_MISSION},
                                       {"eventId", eventId}});
                }
                Json row = {{"id", NextId(rows["Reward"])},
                            {"stageId", stageId},
                            {"masterId", rewardId},
                            {"receivedAt", call.now},
                            {"eventId", eventId}};
                rows["Reward"].push_back(row);
                newRewardRows.push_back(std::move(row));
            }
            if (granted)
                for (const char* member : {"Currency", "Item", "Ticket", "Card"})
                    if (user.contains(member)) blocks[member] = user[member];
        }
    }
    blocks["Battle"] = BattleBlock(event, Json::array({changedStage}), changedRaids, newRewardRows);
    StoreRows(user, std::move(rows));

    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(std::move(blocks));
    answer.payload["Reward"] = rewards;
    answer.payload["Battle"] = {{"Skill", Json::array({{{"list", FiredSkills(call.data, user, deck)}}})},
                                {"Result", Json::array({{{"isWin", won}, {"addEventPoint", eventPoint}}})}};
    CountChallenge(call, answer, "Rehearsal");
    if (loved) CountCharaLove(call, answer, loved->first, loved->second);
    return answer;
}

// A start spends the BP put in and plays the team against the stage's raid. Refused, with nothing
// changed: a closed stage, no BP chosen, an unknown team or one with an empty slot, too few BP, a
// special stage without its raid under way, or the special-encounter item asked for and not held.
ApiHandler Play(bool event) {
    return [event](ApiCall& call) {
        const StageTables tables(call.data, event, call.post.value("eventId", 0),
                                 call.post.value("masterId", 0));
        if (!tables.Open(call.now)) return Refuse(GameApiCode::UNKNOWN_ID, "そのリハーサルはありません");
        const int points = call.post.value("battlePoint", 0);
        if (points < 1) return Refuse(GameApiCode::UNKNOWN_ID, "BPを選んでください");
        Json& user = call.User();
        const Json* deckRow = RehearsalDeck(user, call.post.value("deckNo", 0));
        if (!deckRow) return Refuse(GameApiCode::UNKNOWN_ID, "そのチームはありません");
        const Json deck = *deckRow;
        if (!FullTeam(user, deck))
            return Refuse(GameApiCode::UNKNOWN_ID, "カードが5枚設定されたチームを選択してください");
        if (!Wallet::SpendStamina(user, call.data, Wallet::Stamina::Battle, points, call.now))
            return Refuse(GameApiCode::NOT_ENOUGH, "BPが足りません");

        Json rows = HeldRows(user);
        Json escaped = Json::array();
        const Json* raid = OpenRaid(rows, tables.eventId, tables.stageId, call.now, escaped);
        const bool special = event && tables.stages->Int(*tables.stage, "typeId") == SPECIAL_STAGE;
        if (special && !raid) return Refuse(GameApiCode::UNKNOWN_ID, "緊急リハーサルは終了しました");
        // The item works on the raid it is used on; one already in effect, and a special's, take none.
        const bool useItem = event && !special && call.post.value("useSpecialEncountItem", false) &&
                             !(raid && raid->value("useSpecialEncountItem", false));
        if (useItem && !Wallet::AddEventItems(user, call.data, SpecialEncountItem(call.data, tables.eventId),
                                              tables.eventId, -1))
            return Refuse(GameApiCode::NOT_ENOUGH, "サイリウムが足りません");

        std::optional<bool> forced;
        auto& own = call.states.Of(call.player->playerId).rehearsalOutcomes;
        auto& outcomes = own.empty() ? call.states.rehearsalOutcomes : own;
        if (!outcomes.empty()) {
            forced = outcomes.front();
            outcomes.erase(outcomes.begin());
        }
        return Rehearse(call, tables, deck, points, forced, useItem);
    };
}

// The rehearsal team the detail opens on for a stage: the one labelled with its attribute, else
// team 1.
const Json* TeamForStage(const Json& user, int attribute) {
    auto decks = user.find("Deck");
    if (decks != user.end() && decks->is_array())
        for (const Json& deck : *decks)
            if (IntOf(deck, "masterId") == REHEARSAL_DECK && IntOf(deck, "attribute") == attribute)
                return &deck;
    return RehearsalDeck(user, 1);
}

}  // namespace

ApiAnswer ScriptedRehearsalWin(ApiCall& call) {
    // The tutorial must go on: without the stage it is a bare win, without a team one with no lead.
    const StageTables tables(call.data, false, 0, 1);
    if (!tables.stage) {
        ApiAnswer bare;
        bare.payload["User"] = call.ChangedUser(Json::object());
        bare.payload["Reward"] = Json::array();
        bare.payload["Battle"] = {{"Skill", Json::array()},
                                  {"Result", Json::array({{{"isWin", true}, {"addEventPoint", 0}}})}};
        return bare;
    }
    const Json* deck = TeamForStage(call.User(), tables.stages->Int(*tables.stage, "attribute"));
    const Json team = deck ? *deck : Json::object();
    // Its stage goals wait for the player's own rehearsals.
    return Rehearse(call, tables, team, 1, true, false, false);
}

namespace {

// The rehearsal rows of one event (0: the main rehearsal).
Json RowsOf(const Json& user, int eventId) {
    Json rows = HeldRows(user);
    Json picked = Json::object();
    for (const char* list : {"Stage", "Raid", "Reward"}) {
        picked[list] = Json::array();
        for (const Json& row : rows[list])
            if (IntOf(row, "eventId") == eventId) picked[list].push_back(row);
    }
    return picked;
}

ApiHandler Progress(bool event) {
    return [event](ApiCall& call) {
        const int eventId = event ? call.post.value("eventId", 0) : 0;
        Json rows = RowsOf(call.User(), eventId);
        ApiAnswer answer;
        answer.payload["User"] =
            call.ChangedUser({{"Battle", BattleBlock(event, rows["Stage"], rows["Raid"], rows["Reward"])}});
        return answer;
    };
}

// Gives up the event's raids under way.
ApiAnswer Cancel(ApiCall& call) {
    const int eventId = call.post.value("eventId", 0);
    Json& user = call.User();
    Json rows = HeldRows(user);
    Json changed = Json::array();
    for (Json& raid : rows["Raid"])
        if (IntOf(raid, "eventId") == eventId && IntOf(raid, "status") == UNDER_WAY) {
            raid["status"] = GIVEN_UP;
            changed.push_back(raid);
        }
    if (!changed.empty()) StoreRows(user, std::move(rows));
    ApiAnswer answer;
    answer.payload["User"] =
        call.ChangedUser({{"Battle", BattleBlock(true, Json::array(), changed, Json::array())}});
    return answer;
}

}  // namespace

void RegisterBattle(EndpointRegistry& registry) {
    registry.Add("battle/main/play", ApiKind::Session, Play(false));
    registry.Add("battle/main/progress", ApiKind::Session, Progress(false));
    registry.Add("battle/eventstory/play", ApiKind::Session, Play(true));
    registry.Add("battle/eventstory/progress", ApiKind::Session, Progress(true));
    registry.Add("battle/eventstory/cancel", ApiKind::Session, Cancel);
}

}  // namespace Tools::ApiHandlers
