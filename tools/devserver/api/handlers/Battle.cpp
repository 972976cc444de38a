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

// A rehearsal spends the BP put in, and the team deals the power of the stage's attribute times
// that BP to the raid under way (a new one at the stage's next level when none is). A raid brought
// to 0 is won: the rival pays training points (and event points) per BP, the lead character gains
// love, and the stage rewards newly reached are granted. A lost raid keeps its damage until it
// escapes; a loss pays nothing.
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
        if (!Wallet::SpendStamina(user, call.data, Wallet::Stamina::Battle, points, call.now))
            return Refuse(GameApiCode::NOT_ENOUGH, "BPが足りません");

        const int eventId = tables.eventId;
        const int stageId = tables.stageId;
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
        Json* raid = nullptr;
        for (Json& row : rows["Raid"])
            if (!raid && Matches(row, eventId, stageId) && IntOf(row, "status") == UNDER_WAY) raid = &row;
        // An escaped raid leaves the ones under way, or the client would keep showing it.
        if (raid) {
            const auto escapes = Wallet::ParseTime(TextOf(*raid, "escapedAt"));
            if (escapes && *escapes < Wallet::ParseTime(call.now).value_or(0)) {
                (*raid)["status"] = ESCAPED;
                changedRaids.push_back(*raid);
                raid = nullptr;
            }
        }
        if (!raid) {
            const int level = std::max(1, IntOf(*progress, "nextLevel"));
            const DevTable::Row* rival = tables.Raid(level);
            const int minutes = tables.stages->Int(*tables.stage, "appearanceTime");
            const long long at = Wallet::ParseTime(call.now).value_or(0);
            rows["Raid"].push_back(
                {{"id", NextId(rows["Raid"])},
                 {"masterId", stageId},
                 {"level", level},
                 {"status", UNDER_WAY},
                 {"currentHp", rival ? tables.raids->Int(*rival, "hp") : 0},
                 {"escapedAt", minutes > 0 ? Wallet::FormatTime(at + minutes * 60LL) : ""},
                 {"useSpecialEncountItem", event && call.post.value("useSpecialEncountItem", false)},
                 {"eventId", eventId}});
            raid = &rows["Raid"].back();
        }

        const int attribute = tables.stages->Int(*tables.stage, "attribute");
        // The boost bought with the BP multiplies the team's power; a price the boost list does not
        // offer multiplies by the BP itself.
        const int multiplier = call.content.BoostMultiplier(points).value_or(points);
        const int damage =
            static_cast<int>(static_cast<float>(multiplier) * TeamPower(call.data, user, deck, attribute));
        const int hp = std::max(0, IntOf(*raid, "currentHp") - damage);
        const bool won = hp == 0;
        (*raid)["currentHp"] = hp;
        (*progress)["battleCount"] = IntOf(*progress, "battleCount") + 1;
        const DevTable::Row* rival = tables.Raid(IntOf(*raid, "level"));
        if (won) {
            (*raid)["status"] = CLEARED;
            (*progress)["winCount"] = IntOf(*progress, "winCount") + 1;
            (*progress)["nextLevel"] = std::min(IntOf(*raid, "level") + 1, tables.TopLevel());
        }
        changedRaids.push_back(*raid);
        const Json changedStage = *progress;

        Json rewards = Json::array();
        Json newRewardRows = Json::array();
        Json blocks = Json::object();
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
                for (Json& held : charas)
                    if (!row && IntOf(held, "masterId") == chara) row = &held;
                if (!row) {
                    charas.push_back({{"id", NextId(charas)}, {"masterId", chara}, {"experience", 0}});
                    row = &charas.back();
                }
                (*row)["experience"] =
                    IntOf(*row, "experience") + tables.raids->Int(*rival, "charaExperience");
                blocks["Chara"] = Json::array({*row});
                loved = {chara, IntOf(*row, "experience")};
            }
            if (tables.rewards) {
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
        answer.payload["Battle"] = {
            {"Skill", Json::array({{{"list", FiredSkills(call.data, user, deck)}}})},
            {"Result", Json::array({{{"isWin", won}, {"addEventPoint", eventPoint}}})}};
        CountChallenge(call, answer, "Rehearsal");
        if (loved) CountCharaLove(call, answer, loved->first, loved->second);
        return answer;
    };
}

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
