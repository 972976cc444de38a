/*
 * Turns the JSON files of an API content folder into checked starting data: player states, NPC
 * players, shop notices and the rules for events, patrols, battles and quests. Load() reads
 * account.json first, because FromAccount() builds the new player and the named states that
 * AddFriends() and AddEvent() look up through HasState(). Each Add method takes one parsed file,
 * compares the ids it refers to with the master tables in GameData, and reports a bad value as an
 * error that starts with the file name. Queries such as StartingUser(), StartingRelations() and
 * BoostMultiplier() answer from what was stored.
 */
#include "devserver/api/ApiContent.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

namespace Tools {
namespace {

using Json = ApiContent::Json;

// Replaces whole top-level members and does not merge inside them: a state with its own "Card"
// list loses every card of the base, while members it leaves out keep the base's value. The base
// is taken by value, so the caller's object stays as it was.
Json Merged(Json base, const Json& changes) {
    for (const auto& [name, value] : changes.items())
        base[name] = value;
    return base;
}

// Gives 0 for a missing member, for a value that is not a whole number (3.0 included) and for a
// row that is not an object. Callers therefore treat 0 as "not set".
int IntMember(const Json& row, const char* name) {
    auto found = row.find(name);
    return found != row.end() && found->is_number_integer() ? found->get<int>() : 0;
}

// False both when the table itself is absent and when it has no row with this id.
bool HasRow(const GameData& data, std::string_view table, int id) {
    const DevTable* rows = data.Table(table);
    return rows && rows->FindById(id);
}

// The master ids of one User, and its teams' cards against its own cards.
Engine::Status CheckUser(const Json& user, const GameData& data, const std::string& where) {
    if (!user.is_object()) return Engine::Error{1, where + ": not a JSON object"};
    // Pairs the name of a list in the User with the master table its masterId values belong to. A
    // User may leave out a list, but one that is present must be an array; the loops over Card and
    // Deck further down rely on that check.
    static const std::pair<const char*, const char*> LISTS[] = {
        {"Card", "card"}, {"Chara", "chara"}, {"Item", "item"}, {"Deck", "deck"}};
    for (const auto& [list, table] : LISTS) {
        auto rows = user.find(list);
        if (rows == user.end()) continue;
        if (!rows->is_array()) return Engine::Error{1, where + ": " + list + " is not a list"};
        for (const auto& row : *rows) {
            const int masterId = IntMember(row, "masterId");
            // An item of an event is a row of the event items.
            if (std::string_view(list) == "Item" && IntMember(row, "eventId") != 0) {
                if (!HasRow(data, "event/item", masterId))
                    return Engine::Error{1, where + ": Item masterId " + std::to_string(masterId) +
                                                " is not in the master table event/item"};
                continue;
            }
            if (!data.Has(table, masterId))
                return Engine::Error{1, where + ": " + list + " masterId " + std::to_string(masterId) +
                                            " is not in the master table " + table};
        }
    }
    if (auto rows = user.find("Trophy"); rows != user.end()) {
        if (!rows->is_array()) return Engine::Error{1, where + ": Trophy is not a list"};
        for (const auto& row : *rows)
            if (!HasRow(data, "trophy", IntMember(row, "masterId")))
                return Engine::Error{1, where + ": Trophy masterId " +
                                            std::to_string(IntMember(row, "masterId")) +
                                            " is not in the master table trophy"};
    }
    // Holds the player's own card ids ("id"), not master ids, since the deck slots refer to owned
    // cards. Without a Card list the set is empty, and any filled slot is then an error.
    std::set<int> cards;
    if (auto rows = user.find("Card"); rows != user.end())
        for (const auto& row : *rows)
            cards.insert(IntMember(row, "id"));
    if (auto decks = user.find("Deck"); decks != user.end()) {
        for (const auto& deck : *decks) {
            for (int slot = 1; slot <= 5; ++slot) {
                const int card = IntMember(deck, ("userCardId" + std::to_string(slot)).c_str());
                // Slots userCardId1 to userCardId5 are looked at, and 0 or a missing member is an
                // empty slot. With owned cards 1 and 2, a deck of 1, 2, 0, 0, 0 passes and one of
                // 1, 3, 0, 0, 0 fails on card 3.
                if (card != 0 && !cards.count(card))
                    return Engine::Error{1, where + ": Deck " + std::to_string(IntMember(deck, "id")) +
                                                " holds card " + std::to_string(card) +
                                                " the player does not have"};
            }
        }
    }
    return Engine::Success();
}

}  // namespace

Engine::Result<ApiContent> ApiContent::FromAccount(const Json& account, const GameData& data,
                                                   const std::string& file) {
    if (!account.is_object() || !account.contains("newPlayer"))
        return Engine::Error{1, file + ": needs an object with newPlayer"};
    ApiContent content;
    content._newPlayer = account["newPlayer"];
    // The new player is checked before the states because each state is laid over it; a mistake
    // here would otherwise show up under the name of a state.
    if (auto checked = CheckUser(content._newPlayer, data, file + ": newPlayer"); !checked)
        return checked.GetError();
    if (auto states = account.find("states"); states != account.end()) {
        if (!states->is_object()) return Engine::Error{1, file + ": states is not an object"};
        for (const auto& [name, changes] : states->items()) {
            if (!changes.is_object())
                return Engine::Error{1, file + ": states." + name + " is not an object"};
            // The name is reserved: StartingUser() answers it from _newPlayer before it looks at
            // _states, so a state stored under it could never be reached.
            if (name == NEW_PLAYER) return Engine::Error{1, file + ": states." + name + " is the new player"};
            Json user = Merged(content._newPlayer, changes);
            // The check runs on the merged user, not on the changes alone. A state that gives only
            // a new Deck is thus compared with the cards it takes over from the new player.
            if (auto checked = CheckUser(user, data, file + ": states." + name); !checked)
                return checked.GetError();
            content._states.emplace(name, std::move(user));
        }
    }
    return content;
}

Engine::Status ApiContent::AddFriends(const Json& friends, const GameData& data, const std::string& file) {
    // A file that is not an object yields end(), so the next line refuses it with the same error
    // as a missing list.
    auto npcs = friends.is_object() ? friends.find("npcs") : friends.end();
    if (npcs == friends.end() || !npcs->is_array()) return Engine::Error{1, file + ": needs a list npcs"};
    // Entries gather here first, so one bad NPC leaves _npcs without any from this list.
    std::vector<Json> checked;
    for (const auto& npc : *npcs) {
        const std::string id = npc.is_object() ? npc.value("playerId", "") : std::string();
        if (id.empty()) return Engine::Error{1, file + ": an NPC without a playerId"};
        const int card = IntMember(npc, "cardId");
        if (!data.Has("card", card))
            return Engine::Error{1, file + ": NPC " + id + " cardId " + std::to_string(card) +
                                        " is not in the master table card"};
        checked.push_back(npc);
    }
    _npcs.insert(_npcs.end(), checked.begin(), checked.end());
    // Generated NPCs follow the listed ones, and this index marks the first of them.
    // StartingRelations() counts from it, so nothing may be put in front of the crowd afterwards.
    _crowdStart = _npcs.size();
    if (auto crowd = friends.find("crowd"); crowd != friends.end()) {
        const Json cards = crowd->value("cards", Json::array());
        const int count = crowd->value("count", 0);
        if (cards.empty() || count < 0) return Engine::Error{1, file + ": the crowd needs cards and a count"};
        for (const auto& card : cards)
            if (!card.is_number_integer() || !data.Has("card", card.get<int>()))
                return Engine::Error{
                    1, file + ": crowd card " + card.dump() + " is not in the master table card"};
        const Json titles = crowd->value("titles", Json::array());
        for (const auto& title : titles)
            if (!title.is_number_integer() || !HasRow(data, "trophy", title.get<int>()))
                return Engine::Error{
                    1, file + ": crowd title " + title.dump() + " is not in the master table trophy"};
        const Json points = crowd->value("eventPoints", Json::object());
        const int top = points.value("top", 0);
        const int bottom = points.value("bottom", 0);
        // Both default to 0, which gives the whole crowd 0 points. The order top >= bottom keeps
        // the points from rising down the crowd.
        if (top < bottom || bottom < 0)
            return Engine::Error{1, file + ": the crowd's eventPoints need top >= bottom >= 0"};
        const std::string prefix = crowd->value("prefix", "npc-crowd-");
        const std::string name = crowd->value("nickName", "フレンド");
        // Points fall from top to bottom down the crowd; every tenth ties with the one before, so
        // equal points share the ranking.
        auto pointsOf = [&](int i) -> int {
            if (top == 0 || count < 2) return top;
            const int place = (i % 10 == 9) ? i - 1 : i;
            return top - static_cast<int>(static_cast<long long>(top - bottom) * place / (count - 1));
        };
        // Returns 0 for no title. Slot 1 stays empty when i % 3 is 2, and slot 2 is filled only
        // when i % 4 is 0. Adding the slot to the index gives an NPC with both slots two
        // neighbouring entries: with three titles, NPC 4 wears titles[5 % 3] and titles[6 % 3],
        // the third and the first.
        auto titleOf = [&](int i, int slot) -> int {
            if (titles.empty()) return 0;
            // About two in three wear a first title, one in four a second as well.
            if (slot == 1 ? i % 3 == 2 : i % 4 != 0) return 0;
            return titles[static_cast<std::size_t>(i + slot) % titles.size()].get<int>();
        };
        for (int i = 0; i < count; ++i) {
            // Three digits at least: "001" … "999", then "1000" on.
            std::string number = std::to_string(i + 1);
            if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
            // Logins spread from seconds to weeks ago; ranks and levels vary so sorting shows.
            const long long ago = (i % 5 == 0) ? 30LL * (i + 1) : 3600LL * (i % 40) + 60LL * i;
            // Everything derives from i, so the same file gives the same crowd on each load. The
            // level steps by 7 modulo 60; as 7 and 60 share no factor, 60 NPCs in a row have 60
            // different levels (1, 8, 15 and so on).
            _npcs.push_back({{"playerId", prefix + number},
                             {"nickName", name + number},
                             {"lastName", ""},
                             {"firstName", ""},
                             {"introduction", "よろしくお願いします"},
                             {"trophyId1", titleOf(i, 1)},
                             {"trophyId2", titleOf(i, 2)},
                             {"cardId", cards[static_cast<std::size_t>(i) % cards.size()]},
                             {"cardTalent", i % 3},
                             {"levelId", 1 + (i * 7) % 60},
                             {"friendLevelId", 1 + i % 3},
                             {"eventPoint", pointsOf(i)},
                             {"loginAgo", ago},
                             {"createdAt", "2026-01-01 05:00:00"}});
        }
    }
    // Comes after the crowd is built, because the counts are measured against its size, and needs
    // the states of FromAccount() for HasState().
    if (auto relations = friends.find("relations"); relations != friends.end()) {
        if (!relations->is_object()) return Engine::Error{1, file + ": relations is not an object"};
        const std::size_t crowd = _npcs.size() - _crowdStart;
        for (const auto& [state, counts] : relations->items()) {
            if (!HasState(state))
                return Engine::Error{1, file + ": relations name the unknown state " + state};
            // Friends and received requests are taken from the same crowd without overlap, so
            // their sum has to fit: 8 friends and 4 received need at least 12 crowd NPCs.
            const int want = counts.value("friends", 0) + counts.value("received", 0);
            if (want < 0 || static_cast<std::size_t>(want) > crowd)
                return Engine::Error{1, file + ": relations of " + state + " need more crowd NPCs"};
        }
        _relations = *relations;
    }
    return Engine::Success();
}

// Maps playerId to a relation number: the first crowd NPCs become friends (3), the ones right
// after them received requests (2). With 2 friends and 1 received, crowd NPCs 0 and 1 get 3 and
// NPC 2 gets 2. A state without relations gives an empty map. The index stays inside _npcs because
// AddFriends() compared the sum with the crowd.
std::map<std::string, int, std::less<>> ApiContent::StartingRelations(std::string_view state) const {
    std::map<std::string, int, std::less<>> relations;
    const auto found = _relations.find(std::string(state));
    if (found == _relations.end()) return relations;
    const int friends = found->value("friends", 0);
    const int received = found->value("received", 0);
    for (int i = 0; i < friends + received; ++i)
        relations[_npcs[_crowdStart + static_cast<std::size_t>(i)].value("playerId", "")] =
            i < friends ? 3 : 2;
    return relations;
}

Engine::Status ApiContent::AddShop(const Json& shop, const GameData& data, const std::string& file) {
    auto notices = shop.is_object() ? shop.find("gachaInformation") : shop.end();
    if (notices == shop.end() || !notices->is_array())
        return Engine::Error{1, file + ": needs a list gachaInformation"};
    const DevTable* gachas = data.Table("gacha");
    const DevTable* types = data.Table("information/type");
    // As with the NPCs, the notices are stored only once all of them have passed. An empty list is
    // accepted.
    std::vector<Json> checked;
    for (const auto& notice : *notices) {
        if (!notice.is_object() || IntMember(notice, "id") <= 0)
            return Engine::Error{1, file + ": a gacha notice without an id"};
        const std::string where = file + ": gacha notice " + std::to_string(IntMember(notice, "id"));
        const int gacha = IntMember(notice, "referenceId");
        if (!gachas || !gachas->FindById(gacha))
            return Engine::Error{
                1, where + " referenceId " + std::to_string(gacha) + " is not in the master table gacha"};
        const int type = IntMember(notice, "typeId");
        if (!types || !types->FindById(type))
            return Engine::Error{1, where + " typeId " + std::to_string(type) +
                                        " is not in the master table information/type"};
        checked.push_back(notice);
    }
    _gachaInformation.insert(_gachaInformation.end(), checked.begin(), checked.end());
    if (auto direction = shop.find("gachaDirection"); direction != shop.end()) {
        const Json weights = direction->is_object() ? direction->value("weights", Json()) : Json();
        std::vector<double> read;
        double sum = 0.0;
        // Stops at the first entry that is not a number or is below 0, which leaves read shorter
        // than weights.
        for (const auto& weight : weights.is_array() ? weights : Json::array()) {
            if (!weight.is_number() || weight.get<double>() < 0.0) break;
            read.push_back(weight.get<double>());
            sum += read.back();
        }
        // Both sizes matter: seven entries with a bad seventh leave six in read, and only the size
        // of weights shows the extra one. The weights need not add up to 1; a single one above 0
        // is enough. Without gachaDirection the member keeps the value it had.
        if (read.size() != 6 || weights.size() != 6 || sum <= 0.0)
            return Engine::Error{1, file + ": gachaDirection needs six weights of 0 or more, not all 0"};
        _gachaDirectionWeights = std::move(read);
    }
    return Engine::Success();
}

// Searches in order, so the first NPC wins if two share a playerId. The pointer leads into _npcs
// and is valid only until that vector changes, as it does in AddFriends().
const Json* ApiContent::FindNpc(std::string_view playerId) const {
    for (const auto& npc : _npcs)
        if (npc.value("playerId", "") == playerId) return &npc;
    return nullptr;
}

// Stops at the first error and returns it instead of partly filled content. Only account.json must
// exist; another file may be missing, but once present it has to parse and pass its checks.
Engine::Result<ApiContent> ApiContent::Load(const std::string& apiRoot, const GameData& data) {
    auto read = [](const std::filesystem::path& file) -> Engine::Result<Json> {
        std::ifstream in(file);
        if (!in) return Engine::Error{1, "cannot read " + file.string()};
        // With exceptions turned off, a syntax error comes back as a discarded value, which the
        // next line turns into an error with the file name.
        Json json = Json::parse(in, nullptr, false);
        if (json.is_discarded()) return Engine::Error{1, file.string() + ": not JSON"};
        return json;
    };
    const auto accountFile = std::filesystem::path(apiRoot) / "account.json";
    auto account = read(accountFile);
    if (!account) return account.GetError();
    auto content = FromAccount(account.Value(), data, accountFile.string());
    if (!content) return content;
    ApiContent loaded = std::move(content).Value();
    // The NPC players and the gacha notices are optional content.
    const auto friendFile = std::filesystem::path(apiRoot) / "friend.json";
    if (std::filesystem::exists(friendFile)) {
        auto friends = read(friendFile);
        if (!friends) return friends.GetError();
        if (auto added = loaded.AddFriends(friends.Value(), data, friendFile.string()); !added)
            return added.GetError();
    }
    const auto shopFile = std::filesystem::path(apiRoot) / "shop.json";
    if (std::filesystem::exists(shopFile)) {
        auto shop = read(shopFile);
        if (!shop) return shop.GetError();
        if (auto added = loaded.AddShop(shop.Value(), data, shopFile.string()); !added)
            return added.GetError();
    }
    const auto eventFile = std::filesystem::path(apiRoot) / "event.json";
    if (std::filesystem::exists(eventFile)) {
        auto event = read(eventFile);
        if (!event) return event.GetError();
        if (auto added = loaded.AddEvent(event.Value(), data, eventFile.string()); !added)
            return added.GetError();
    }
    const auto patrolFile = std::filesystem::path(apiRoot) / "patrol.json";
    if (std::filesystem::exists(patrolFile)) {
        auto patrol = read(patrolFile);
        if (!patrol) return patrol.GetError();
        if (auto added = loaded.AddPatrol(patrol.Value(), data, patrolFile.string()); !added)
            return added.GetError();
    }
    const auto battleFile = std::filesystem::path(apiRoot) / "battle.json";
    if (std::filesystem::exists(battleFile)) {
        auto battle = read(battleFile);
        if (!battle) return battle.GetError();
        if (auto added = loaded.AddBattle(battle.Value(), battleFile.string()); !added)
            return added.GetError();
    }
    const auto questFile = std::filesystem::path(apiRoot) / "quest.json";
    if (std::filesystem::exists(questFile)) {
        auto quest = read(questFile);
        if (!quest) return quest.GetError();
        if (auto added = loaded.AddQuest(quest.Value(), data, questFile.string()); !added)
            return added.GetError();
    }
    return loaded;
}

Engine::Status ApiContent::AddQuest(const Json& quest, const GameData& data, const std::string& file) {
    // A bound on the content: a card drops a handful of charms of a kind, not a flood.
    constexpr int MAX_ENTRIES = 8;
    auto rules = quest.is_object() ? quest.find("jewelRoll") : quest.end();
    if (rules == quest.end() || !rules->is_object())
        return Engine::Error{1, file + ": needs an object jewelRoll"};
    // Reads one {min, max} pair into out and refuses it unless lowest <= min <= max. The
    // whole-number test comes first because IntMember() would turn a wrong type into 0 without a
    // word.
    auto range = [&](const char* name, int lowest, Range& out) -> Engine::Status {
        auto found = rules->find(name);
        if (found == rules->end() || !found->is_object() || !found->contains("min") ||
            !found->contains("max") || !(*found)["min"].is_number_integer() ||
            !(*found)["max"].is_number_integer())
            return Engine::Error{1, file + ": jewelRoll needs " + name + " {min, max} as whole numbers"};
        out = {IntMember(*found, "min"), IntMember(*found, "max")};
        if (out.min < lowest || out.max < out.min)
            return Engine::Error{
                1, file + ": jewelRoll " + name + " needs " + std::to_string(lowest) + " <= min <= max"};
        return Engine::Success();
    };
    JewelRoll read;
    // Entries may start at 0, so a roll can give nothing, while rarity and number start at 1. The
    // pointers lead into the local read, so _jewelRoll keeps its old value if a range fails.
    for (auto [name, lowest, out] :
         {std::tuple{"entries", 0, &read.entries}, std::tuple{"rarity", 1, &read.rarity},
          std::tuple{"number", 1, &read.number}})
        if (auto checked = range(name, lowest, *out); !checked) return checked;
    if (read.entries.max > MAX_ENTRIES)
        return Engine::Error{1, file + ": jewelRoll entries max is above " + std::to_string(MAX_ENTRIES)};
    // Every rolled rarity must name jewels the client can show.
    const DevTable* items = data.Table("item");
    // Rarities 1 to 3 need a Jewel row for each of 1, 2 and 3; a gap in the middle is an error as
    // well. Without an item table the row list is empty, so the first rarity already fails.
    for (int rarity = read.rarity.min; rarity <= read.rarity.max; ++rarity) {
        bool found = false;
        for (const auto& row : items ? items->Rows() : std::vector<DevTable::Row>{})
            found = found || (items->Text(row, "type") == "Jewel" && items->Int(row, "rarity") == rarity);
        if (!found)
            return Engine::Error{1, file + ": jewelRoll rarity " + std::to_string(rarity) +
                                        " has no jewel in the master table item"};
    }
    _jewelRoll = read;
    return Engine::Success();
}

Engine::Status ApiContent::AddBattle(const Json& battle, const std::string& file) {
    auto boosts = battle.is_object() ? battle.find("boosts") : battle.end();
    if (boosts == battle.end() || !boosts->is_array())
        return Engine::Error{1, file + ": needs a list boosts"};
    std::map<int, int> read;
    for (const auto& entry : *boosts) {
        const int bp = entry.is_object() ? IntMember(entry, "battlePoint") : 0;
        const int multiplier = entry.is_object() ? IntMember(entry, "multiplier") : 0;
        if (bp <= 0 || multiplier <= 0)
            return Engine::Error{1, file + ": a boost needs a battlePoint and a multiplier above 0"};
        // emplace() does not replace an existing key, so a false result means this battlePoint
        // came up before.
        if (!read.emplace(bp, multiplier).second)
            return Engine::Error{1, file + ": battlePoint " + std::to_string(bp) + " is offered twice"};
    }
    // Starts from the defaults of the type, which stay in force for a limit the file leaves out,
    // or for both when there is no specials object.
    SpecialRehearsals specials;
    if (auto rules = battle.find("specials"); rules != battle.end()) {
        if (!rules->is_object()) return Engine::Error{1, file + ": specials must be an object"};
        specials.draws = rules->contains("draws") ? IntMember(*rules, "draws") : specials.draws;
        specials.drawsWithItem =
            rules->contains("drawsWithItem") ? IntMember(*rules, "drawsWithItem") : specials.drawsWithItem;
        if (specials.draws < 0 || specials.drawsWithItem < 0)
            return Engine::Error{1, file + ": special draws cannot be negative"};
    }
    // Both parts are stored together at the end, so an error in specials leaves the earlier boosts
    // in place too.
    _boosts = std::move(read);
    _specials = specials;
    return Engine::Success();
}

// Matches the exact amount and never rounds to a neighbour: with boosts for 1 and 3, asking for 2
// gives nullopt, which tells an amount that is not offered from a multiplier.
std::optional<int> ApiContent::BoostMultiplier(int battlePoint) const {
    auto it = _boosts.find(battlePoint);
    if (it == _boosts.end()) return std::nullopt;
    return it->second;
}

Engine::Status ApiContent::AddPatrol(const Json& patrol, const GameData& data, const std::string& file) {
    auto weights = patrol.is_object() ? patrol.find("rarityWeights") : patrol.end();
    if (weights == patrol.end() || !weights->is_array())
        return Engine::Error{1, file + ": needs a list rarityWeights"};
    const DevTable* rarities = data.Table("treasure/rarity");
    // Wider than the int weights, so that adding them up does not overflow.
    long long total = 0;
    for (const auto& entry : *weights) {
        const int rarity = entry.is_object() ? IntMember(entry, "rarityId") : 0;
        if (!rarities || !rarities->FindById(rarity))
            return Engine::Error{1, file + ": rarityId " + std::to_string(rarity) +
                                        " is not in the master table treasure/rarity"};
        const int weight = IntMember(entry, "weight");
        // A weight of 0 is allowed, and a missing one reads as 0; only the sum of all has to be
        // above 0, so that there is something to draw from.
        if (weight < 0)
            return Engine::Error{1, file + ": rarity " + std::to_string(rarity) + " weighs below 0"};
        total += weight;
    }
    if (total <= 0) return Engine::Error{1, file + ": the rarity weights add up to 0"};
    _patrolRarityWeights = *weights;
    return Engine::Success();
}

Engine::Status ApiContent::AddEvent(const Json& event, const GameData& data, const std::string& file) {
    const Json rules = event.value("loginBonus", Json::object());
    if (!rules.is_object()) return Engine::Error{1, file + ": loginBonus is not an object"};
    const int beginner = rules.value("beginnerMasterId", 0);
    const DevTable* bonuses = data.Table("login/bonus");
    // 0 means that no beginner bonus is named and skips the lookup.
    if (beginner != 0 && (!bonuses || !bonuses->FindById(beginner)))
        return Engine::Error{1,
                             file + ": login bonus " + std::to_string(beginner) + " is not in login/bonus"};
    for (const auto& state : rules.value("states", Json::array()))
        if (!state.is_string() || !HasState(state.get<std::string>()))
            return Engine::Error{1, file + ": loginBonus names the unknown state " + state.dump()};
    _loginBonusRules = rules;
    const Json story = event.value("story", Json::object());
    if (!story.is_object()) return Engine::Error{1, file + ": story is not an object"};
    if (story.contains("dayTurn")) {
        int h = 0, m = 0, sec = 0;
        const auto& turn = story["dayTurn"];
        // All three parts must be read and in range: "05:00:00" gives 5, 0 and 0, while "05:00"
        // yields only two values and "24:00:00" has an hour above 23.
        if (!turn.is_string() ||
            std::sscanf(turn.get<std::string>().c_str(), "%d:%d:%d", &h, &m, &sec) != 3 || h < 0 || h > 23 ||
            m < 0 || m > 59 || sec < 0 || sec > 59)
            return Engine::Error{1, file + ": story dayTurn is not a time HH:mm:ss"};
    }
    if (story.contains("rankingPageSize") &&
        (!story["rankingPageSize"].is_number_integer() || story["rankingPageSize"].get<int>() <= 0))
        return Engine::Error{1, file + ": story rankingPageSize is not a number above 0"};
    if (story.contains("rankingPageStarts")) {
        const auto& starts = story["rankingPageStarts"];
        // Starting from 0 makes the first comparison refuse 0 and negative ranks. 1, 11, 51
        // passes; 1, 11, 11 fails on the repeat; 5, 10 rises but is refused after the loop because
        // it does not begin at 1.
        int last = 0;
        if (!starts.is_array() || starts.empty())
            return Engine::Error{1, file + ": story rankingPageStarts is not a list of ranks"};
        for (const auto& start : starts) {
            if (!start.is_number_integer() || start.get<int>() <= last)
                return Engine::Error{1, file + ": story rankingPageStarts does not rise from 1"};
            last = start.get<int>();
        }
        if (starts.front().get<int>() != 1)
            return Engine::Error{1, file + ": story rankingPageStarts does not rise from 1"};
    }
    // Kept as JSON, with only the three members above checked when present. A file without a story
    // stores an empty object.
    _storyEventRules = story;
    return Engine::Success();
}

// Hands out a copy, so what a caller does to the user does not alter the stored state. An unknown
// name gives nullopt.
std::optional<Json> ApiContent::StartingUser(std::string_view state) const {
    if (state == NEW_PLAYER) return _newPlayer;
    auto found = _states.find(state);
    if (found == _states.end()) return std::nullopt;
    return found->second;
}

// Knows the named states only after FromAccount() has filled them, which is why the methods that
// check state names run later.
bool ApiContent::HasState(std::string_view state) const {
    return state == NEW_PLAYER || _states.count(state) != 0;
}

}  // namespace Tools
