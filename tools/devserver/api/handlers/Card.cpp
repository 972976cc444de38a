#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "devserver/api/GameApi.h"
#include "devserver/api/PotentialBoard.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

constexpr int DECK_SIZE = 5;
// The most cards one farewell takes, as the card list lets a player choose.
constexpr int SELL_MAX = 20;
// The player's own lock is bit 0 of flagProtection; the team and quest bits are the server's.
constexpr int SELF_LOCK_BIT = 1;
// Bit 1: the card sits in one of the player's teams.
constexpr int DECK_LOCK_BIT = 2;
// A team name's most UTF-16 units, as the rename popup cuts it.
constexpr int DECK_NAME_UNITS = 8;
// A card's level cap: its rarity's highest level, five more per talent, less 20 before any.
constexpr int TALENT_LEVELS = 5;
constexpr int CAP_WITHOUT_TALENT = 20;

Json& Cards(ApiCall& call) {
    Json& cards = call.User()["Card"];
    if (!cards.is_array()) cards = Json::array();
    return cards;
}

Json* FindCard(ApiCall& call, int userCardId) {
    for (Json& card : Cards(call))
        if (card.value("id", 0) == userCardId) return &card;
    return nullptr;
}

// Looked up without adding a member: adding one moves the User's other members.
bool InAnyDeck(ApiCall& call, int userCardId) {
    const auto decks = call.User().find("Deck");
    if (decks == call.User().end() || !decks->is_array()) return false;
    for (const Json& deck : *decks)
        for (int slot = 1; slot <= DECK_SIZE; ++slot)
            if (deck.value("userCardId" + std::to_string(slot), 0) == userCardId) return true;
    return false;
}

Json* FindDeck(ApiCall& call, int masterId, int deckNo) {
    Json& decks = call.User()["Deck"];
    if (!decks.is_array()) return nullptr;
    for (Json& deck : decks)
        if (deck.value("masterId", 0) == masterId && deck.value("deckNo", 0) == deckNo) return &deck;
    return nullptr;
}

// Takes the cards `ids` from the player; their rows with deletedAt, as an answer lists them.
Json PartWith(ApiCall& call, const std::set<int>& ids) {
    Json parted = Json::array();
    Json& cards = Cards(call);
    for (auto it = cards.begin(); it != cards.end();) {
        if (ids.count(it->value("id", 0)) == 0) {
            ++it;
            continue;
        }
        Json row = *it;
        row["deletedAt"] = call.now;
        parted.push_back(std::move(row));
        it = cards.erase(it);
    }
    return parted;
}

ApiAnswer Lock(ApiCall& call) {
    Json* card = FindCard(call, call.post.value("userCardId", 0));
    if (!card) return Refuse(GameApiCode::UNKNOWN_ID, "そのカードはありません");
    (*card)["flagProtection"] = card->value("flagProtection", 0) ^ SELF_LOCK_BIT;
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Card", Json::array({*card})}});
    return answer;
}

int CardMasterInt(const GameData& data, const Json& card, const char* column);

// The experience that reaches the card's level cap; none when the tables lack the level.
std::optional<int> CapExperience(const GameData& data, const Json& card) {
    const DevTable* rarities = data.Table("card/rarity");
    const DevTable* levels = data.Table("card/level");
    if (!rarities || !levels) return std::nullopt;
    const DevTable::Row* rarity = rarities->FindById(CardMasterInt(data, card, "rarity"));
    if (!rarity) return std::nullopt;
    const int cap =
        rarities->Int(*rarity, "maxLevel") + TALENT_LEVELS * card.value("talent", 0) - CAP_WITHOUT_TALENT;
    const DevTable::Row* level = levels->FindById(cap);
    if (!level) return std::nullopt;
    return levels->Int(*level, "totalExperience");
}

// Training points become a card's experience, up to the card's level cap.
ApiAnswer Train(ApiCall& call) {
    const int userCardId = call.post.value("userCardId", 0);
    const int points = call.post.value("point", 0);
    const Json* trained = FindCard(call, userCardId);
    if (!trained || points < 1) return Refuse(GameApiCode::UNKNOWN_ID, "そのカードはありません");
    const auto cap = CapExperience(call.data, *trained);
    if (cap && trained->value("experience", 0) + points > *cap)
        return Refuse(GameApiCode::NOT_ENOUGH, "レベルは上限に達しています");
    if (!Wallet::AddPoints(call.User(), "training", -points))
        return Refuse(GameApiCode::NOT_ENOUGH, "トレーニングポイントが足りません");
    // Found again: the points may have been added to the User, which moves the card list.
    Json* card = FindCard(call, userCardId);
    (*card)["experience"] = card->value("experience", 0) + points;
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Card", Json::array({*card})}});
    return answer;
}

// The highest talent a card reaches: the constant row 2, 4 when the table lacks it.
int MaxTalent(const GameData& data) {
    const DevTable* constants = data.Table("constant");
    const DevTable::Row* row = constants ? constants->FindById(2) : nullptr;
    return row ? constants->Int(*row, "value") : 4;
}

// The first item of `type` ("Rose", "Jewel") of that attribute and rarity, in table order; 0 when none.
int ItemOf(const GameData& data, std::string_view type, int attribute, int rarity) {
    const DevTable* items = data.Table("item");
    if (!items) return 0;
    for (const auto& row : items->Rows())
        if (items->Text(row, "type") == type && items->Int(row, "attribute") == attribute &&
            items->Int(row, "rarity") == rarity)
            return items->Int(row, "id");
    return 0;
}

std::string ItemName(const GameData& data, int itemId) {
    const DevTable* items = data.Table("item");
    const DevTable::Row* row = items ? items->FindById(itemId) : nullptr;
    return row ? items->Text(*row, "name") : std::string();
}

// The held rows of these items, as an answer's Item block.
Json ItemRows(ApiCall& call, const std::set<int>& itemIds) {
    Json rows = Json::array();
    const auto items = call.User().find("Item");
    if (items != call.User().end() && items->is_array())
        for (const Json& row : *items)
            if (itemIds.count(row.value("masterId", 0)) && row.value("eventId", 0) == 0) rows.push_back(row);
    return rows;
}

int CardMasterInt(const GameData& data, const Json& card, const char* column) {
    const DevTable* cards = data.Table("card");
    const DevTable::Row* row = cards ? cards->FindById(card.value("masterId", 0)) : nullptr;
    return row ? cards->Int(*row, column) : 0;
}

// The talent item a parted card yields, and how many: its attribute and rarity's, as many as the
// farewell table gives for its rarity and talent.
std::pair<int, int> SellYield(const ApiCall& call, const Json& card) {
    const DevTable* sell = call.data.Table("card/sell");
    const int rarity = CardMasterInt(call.data, card, "rarity");
    const int rose = ItemOf(call.data, "Rose", CardMasterInt(call.data, card, "attribute"), rarity);
    if (!sell || rose == 0) return {0, 0};
    for (const auto& row : sell->Rows())
        if (sell->Int(row, "rarity") == rarity && sell->Int(row, "talent") == card.value("talent", 0))
            return {rose, sell->Int(row, "number")};
    return {rose, 0};
}

// Parts with cards for talent items; a locked card or one in a team is refused. What would pass an
// item's upper limit is not given (the farewell screen shows the limit as the count after).
ApiAnswer Sell(ApiCall& call) {
    const auto list = call.post.find("userCardIdList");
    if (list == call.post.end() || !list->is_array() || list->empty())
        return Refuse(GameApiCode::UNKNOWN_ID, "カードが選ばれていません");
    if (list->size() > SELL_MAX) return Refuse(GameApiCode::UNKNOWN_ID, "一度にお別れできるのは20枚までです");
    std::set<int> ids;
    std::map<int, int> yields;
    for (const Json& id : *list) {
        const int userCardId = id.is_number_integer() ? id.get<int>() : 0;
        const Json* card = FindCard(call, userCardId);
        if (!card || !ids.insert(userCardId).second)
            return Refuse(GameApiCode::UNKNOWN_ID, "そのカードはありません");
        const auto [rose, number] = SellYield(call, *card);
        if (card->value("flagProtection", 0) != 0 || InAnyDeck(call, userCardId))
            return Refuse(GameApiCode::UNKNOWN_ID, "保護中または編成中のカードです");
        if (rose != 0) yields[rose] += number;
    }
    Json parted = PartWith(call, ids);
    std::set<int> items;
    const DevTable* table = call.data.Table("item");
    for (const auto& [rose, number] : yields) {
        const DevTable::Row* row = table ? table->FindById(rose) : nullptr;
        const int limit = row ? table->Int(*row, "upperLimit") : 0;
        const int held = Wallet::ItemCount(call.User(), rose);
        const int given = limit > 0 ? std::min(number, std::max(0, limit - held)) : number;
        if (given > 0 && Wallet::AddItems(call.User(), call.data, rose, given)) items.insert(rose);
    }
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Card", parted}, {"Item", ItemRows(call, items)}});
    return answer;
}

// Saves a team: five slots, the leader first and held; a card and a card master at most once; the
// main team (number 1) full. The cards coming in and going out get the team bit set or cleared and
// are answered with the team.
ApiAnswer EditDeck(ApiCall& call) {
    const int masterId = call.post.value("masterId", 0), deckNo = call.post.value("deckNo", 0);
    const Json* saved = FindDeck(call, masterId, deckNo);
    if (!saved) return Refuse(GameApiCode::UNKNOWN_ID, "そのチームはありません");
    std::set<int> touched;
    for (int slot = 1; slot <= DECK_SIZE; ++slot)
        if (const int id = saved->value("userCardId" + std::to_string(slot), 0); id > 0) touched.insert(id);
    const auto list = call.post.find("userCardIdList");
    if (list == call.post.end() || !list->is_array() || list->size() != DECK_SIZE)
        return Refuse(GameApiCode::UNKNOWN_ID, "チームは5枠です");
    std::set<int> used, masters;
    for (std::size_t slot = 0; slot < DECK_SIZE; ++slot) {
        const int id = (*list)[slot].is_number_integer() ? (*list)[slot].get<int>() : -1;
        if (id == 0 && slot > 0) {
            if (deckNo == 1) return Refuse(GameApiCode::UNKNOWN_ID, "メインチームは５枚設定してください！");
            continue;
        }
        const Json* card = FindCard(call, id);
        if (!card || !used.insert(id).second)
            return Refuse(GameApiCode::UNKNOWN_ID, "そのカードは編成できません");
        if (!masters.insert(card->value("masterId", 0)).second)
            return Refuse(GameApiCode::UNKNOWN_ID, "同じカードは編成できません");
    }
    // Found again: looking cards up may have added the card list to the User, which moves its members.
    Json* deck = FindDeck(call, masterId, deckNo);
    for (std::size_t slot = 0; slot < DECK_SIZE; ++slot)
        (*deck)["userCardId" + std::to_string(slot + 1)] = (*list)[slot];
    if (const std::string name = call.post.value("name", ""); !name.empty()) (*deck)["name"] = name;
    const Json answered = *deck;
    touched.insert(used.begin(), used.end());
    Json cards = Json::array();
    for (int id : touched) {
        const bool inTeam = InAnyDeck(call, id);
        if (Json* card = FindCard(call, id)) {
            const int flag = card->value("flagProtection", 0);
            (*card)["flagProtection"] = inTeam ? (flag | DECK_LOCK_BIT) : (flag & ~DECK_LOCK_BIT);
            cards.push_back(*card);
        }
    }
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Deck", Json::array({answered})}, {"Card", cards}});
    return answer;
}

// The length of a UTF-8 text in UTF-16 units: a character past the basic plane takes two.
int Utf16Units(const std::string& text) {
    int units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

ApiAnswer NameDeck(ApiCall& call) {
    Json* deck = FindDeck(call, call.post.value("masterId", 0), call.post.value("deckNo", 0));
    if (!deck) return Refuse(GameApiCode::UNKNOWN_ID, "そのチームはありません");
    const std::string name = call.post.value("name", "");
    if (name.find_first_not_of(" \t\r\n") == std::string::npos)
        return Refuse(GameApiCode::UNKNOWN_ID, "チーム名を入力してください");
    if (Utf16Units(name) > DECK_NAME_UNITS) return Refuse(GameApiCode::UNKNOWN_ID, "チーム名が長すぎます");
    (*deck)["name"] = name;
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Deck", Json::array({*deck})}});
    return answer;
}

// Raises a card's talent with duplicates of it: each gives its own talent + 1 steps, up to the
// highest talent. The duplicates leave the player; locked ones and team members are refused.
ApiAnswer TalentByCard(ApiCall& call) {
    const int userCardId = call.post.value("userCardId", 0);
    const Json* card = FindCard(call, userCardId);
    if (!card) return Refuse(GameApiCode::UNKNOWN_ID, "そのカードはありません");
    const int masterId = card->value("masterId", 0);
    const int talent = card->value("talent", 0);
    const int maxTalent = MaxTalent(call.data);
    if (talent >= maxTalent) return Refuse(GameApiCode::NOT_ENOUGH, "これ以上、王子開花できません");
    const auto list = call.post.find("spendUserCardIdList");
    if (list == call.post.end() || !list->is_array() || list->empty())
        return Refuse(GameApiCode::UNKNOWN_ID, "素材のカードが選ばれていません");
    std::set<int> spent;
    int steps = 0;
    for (const Json& id : *list) {
        const int spendId = id.is_number_integer() ? id.get<int>() : 0;
        const Json* material = FindCard(call, spendId);
        if (!material || spendId == userCardId || material->value("masterId", 0) != masterId ||
            !spent.insert(spendId).second)
            return Refuse(GameApiCode::UNKNOWN_ID, "そのカードは素材にできません");
        steps += material->value("talent", 0) + 1;
        if (material->value("flagProtection", 0) != 0 || InAnyDeck(call, spendId))
            return Refuse(GameApiCode::UNKNOWN_ID, "保護中または編成中のカードです");
    }
    Json parted = PartWith(call, spent);
    // Found again: erasing moved the cards.
    Json* raised = FindCard(call, userCardId);
    (*raised)["talent"] = std::min(maxTalent, talent + steps);
    // The raised card first: the talent screen reads it from there.
    Json changed = Json::array({*raised});
    for (Json& row : parted)
        changed.push_back(std::move(row));
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Card", std::move(changed)}});
    return answer;
}

// Raises a card's talent by `count` steps with the talent item of its attribute and rarity; a step
// costs the talent table's row at the card's talent at that step.
ApiAnswer TalentByItem(ApiCall& call) {
    const int userCardId = call.post.value("userCardId", 0);
    const int count = call.post.value("count", 0);
    const Json* card = FindCard(call, userCardId);
    if (!card || count < 1) return Refuse(GameApiCode::UNKNOWN_ID, "そのカードはありません");
    const int talent = card->value("talent", 0);
    if (talent + count > MaxTalent(call.data))
        return Refuse(GameApiCode::NOT_ENOUGH, "これ以上、王子開花できません");
    const DevTable* costs = call.data.Table("card/talent");
    if (!costs || static_cast<int>(costs->Rows().size()) < talent + count)
        return Refuse(GameApiCode::UNKNOWN_ID, "王子開花の費用がありません");
    int cost = 0;
    for (int step = talent; step < talent + count; ++step)
        cost += costs->Int(costs->Rows()[static_cast<std::size_t>(step)], "cost");
    const int rose = ItemOf(call.data, "Rose", CardMasterInt(call.data, *card, "attribute"),
                            CardMasterInt(call.data, *card, "rarity"));
    if (rose == 0) return Refuse(GameApiCode::UNKNOWN_ID, "王子開花のアイテムがありません");
    if (Wallet::ItemCount(call.User(), rose) < cost || !Wallet::AddItems(call.User(), call.data, rose, -cost))
        return Refuse(GameApiCode::NOT_ENOUGH, ItemName(call.data, rose) + "が足りません");
    // Found again: spending may have added the item list to the User.
    Json* raised = FindCard(call, userCardId);
    (*raised)["talent"] = talent + count;
    ApiAnswer answer;
    answer.payload["User"] =
        call.ChangedUser({{"Card", Json::array({*raised})}, {"Item", ItemRows(call, {rose})}});
    return answer;
}

// The memory list a board reward unlocks: movies, voices and card stories; none for the others.
const char* MemoryListOf(int assetId) {
    switch (assetId) {
        case 8:
            return "Movie";
        case 9:
            return "Voice";
        case 103:
            return "Story";
        default:
            return nullptr;
    }
}

// Unlocks a memory (not yet viewed: an empty viewedAt); one already held stays as it is. The row.
Json GrantMemory(Json& user, const char* list, int masterId, const std::string& now) {
    Json& rows = user["Memory"][list];
    if (!rows.is_array()) rows = Json::array();
    int next = 1;
    for (const Json& row : rows) {
        if (row.value("masterId", 0) == masterId) return row;
        next = std::max(next, row.value("id", 0) + 1);
    }
    Json row = {{"id", next}, {"masterId", masterId}, {"viewedAt", ""}, {"createdAt", now}};
    if (std::string_view(list) == "Story") row["storyTypeId"] = 3;
    rows.push_back(row);
    return row;
}

std::int64_t PotentialFlags(const Json& card) {
    auto flags = card.find("flagPotential");
    return flags != card.end() && flags->is_number_integer() ? flags->get<std::int64_t>() : 0;
}

// Opens one cell of a card's potential board, paid with the cell's jewels or its diamond price; a
// reward cell also grants its block's reward. Only a closed cell whose predecessor is open and
// whose block the card's talent has unlocked opens.
ApiAnswer OpenPotential(ApiCall& call) {
    const int userCardId = call.post.value("userCardId", 0);
    const int depth = call.post.value("depth", 0);
    const int position = call.post.value("position", 0);
    const auto useDiamond = call.post.find("useDiamond");
    const bool diamonds =
        useDiamond != call.post.end() && useDiamond->is_boolean() && useDiamond->get<bool>();
    const Json* card = FindCard(call, userCardId);
    const auto facts = card ? PotentialBoard::FactsOf(call.data, card->value("masterId", 0)) : std::nullopt;
    if (!facts || depth < 1 || depth > PotentialBoard::Blocks(facts->rarity) || position < 1 || position > 5)
        return Refuse(GameApiCode::UNKNOWN_ID, "そのマスはありません");
    const PotentialBoard::Cell cell =
        PotentialBoard::Block(call.data, *facts, depth)[static_cast<std::size_t>(position - 1)];
    const std::int64_t flags = PotentialFlags(*card);
    if (PotentialBoard::IsOpen(cell.id, flags)) return Refuse(GameApiCode::UNKNOWN_ID, "特訓済みです");
    if (PotentialBoard::IsLocked(*facts, card->value("talent", 0), depth) ||
        !PotentialBoard::IsReachable(cell.id, depth, position, flags))
        return Refuse(GameApiCode::UNKNOWN_ID, "まだ特訓できません");
    const bool reward = cell.type == "reward";
    if (!cell.priced || (reward && cell.rewardAssetId == 0))
        return Refuse(GameApiCode::UNKNOWN_ID, "そのマスはありません");

    // A refusal from here on leaves the player as it was (the registry restores it).
    Json& user = call.User();
    Json blocks = Json::object();
    std::set<int> items;
    if (diamonds) {
        if (cell.price <= 0) return Refuse(GameApiCode::UNKNOWN_ID, "ダイヤでは特訓できません");
        if (!Wallet::SpendDiamonds(user, cell.price, false, "ポテンシャル解放", call.now))
            return Refuse(GameApiCode::NOT_ENOUGH, "ダイヤが足りません");
    } else {
        const int attribute = cell.type == "normal" ? cell.attributeId : facts->attribute;
        for (const auto& [rarity, number] : cell.jewels) {
            if (rarity == 0 || number <= 0) continue;
            const int jewel = ItemOf(call.data, "Jewel", attribute, rarity);
            if (jewel == 0) return Refuse(GameApiCode::UNKNOWN_ID, "特訓のジュエルがありません");
            if (!Wallet::AddItems(user, call.data, jewel, -number))
                return Refuse(GameApiCode::NOT_ENOUGH, "ジュエルが足りません");
            items.insert(jewel);
        }
    }
    const char* memory = MemoryListOf(cell.rewardAssetId);
    if (reward && memory) {
        blocks["Memory"] = {
            {memory, Json::array({GrantMemory(user, memory, cell.rewardReferenceId, call.now)})}};
    } else if (reward) {
        if (!Wallet::Grant(user, call.data, cell.rewardAssetId, cell.rewardReferenceId, cell.rewardNumber,
                           call.now))
            return Refuse(GameApiCode::NOT_ENOUGH, "これ以上持てません");
        if (cell.rewardAssetId == 4) items.insert(cell.rewardReferenceId);
        if (cell.rewardAssetId == 5) blocks["Ticket"] = user["Ticket"];
    }
    // Found again: spending and granting may have added members to the User.
    Json* opened = FindCard(call, userCardId);
    (*opened)["flagPotential"] = flags | PotentialBoard::Bit(cell.id);
    // The opened card first: the board reads its open bits from there; a granted card follows.
    Json changed = Json::array({*opened});
    if (reward && cell.rewardAssetId == 2) changed.push_back(Cards(call).back());
    blocks["Card"] = std::move(changed);
    if (diamonds || (reward && cell.rewardAssetId == 1)) blocks["Currency"] = call.User()["Currency"];
    if (!items.empty()) blocks["Item"] = ItemRows(call, items);
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(std::move(blocks));
    return answer;
}

// The potential boards of some held cards as the server keeps them.
ApiAnswer PotentialBoards(ApiCall& call) {
    const auto list = call.post.find("userCardIdList");
    if (list == call.post.end() || !list->is_array() || list->empty())
        return Refuse(GameApiCode::UNKNOWN_ID, "カードが選ばれていません");
    Json boards = Json::array();
    for (const Json& id : *list) {
        const Json* card = FindCard(call, id.is_number_integer() ? id.get<int>() : 0);
        if (!card) return Refuse(GameApiCode::UNKNOWN_ID, "そのカードはありません");
        Json pieces = Json::array();
        if (const auto facts = PotentialBoard::FactsOf(call.data, card->value("masterId", 0))) {
            const int talent = card->value("talent", 0);
            const std::int64_t flags = PotentialFlags(*card);
            for (int depth = 1; depth <= PotentialBoard::Blocks(facts->rarity); ++depth)
                for (const auto& cell : PotentialBoard::Block(call.data, *facts, depth))
                    pieces.push_back(PotentialBoard::ToJson(cell, *facts, talent, flags));
        }
        boards.push_back({{"userCardId", card->value("id", 0)}, {"pieceList", std::move(pieces)}});
    }
    ApiAnswer answer;
    answer.payload["Potential"] = {{"Card", std::move(boards)}};
    return answer;
}

// Labels a team with an attribute (0 takes the label off).
ApiAnswer LabelDeck(ApiCall& call) {
    Json* deck = FindDeck(call, call.post.value("masterId", 0), call.post.value("deckNo", 0));
    if (!deck) return Refuse(GameApiCode::UNKNOWN_ID, "そのチームはありません");
    const int attribute = call.post.value("attribute", -1);
    const DevTable* attributes = call.data.Table("attribute");
    if (attribute != 0 && (!attributes || attribute < 0 || !attributes->FindById(attribute)))
        return Refuse(GameApiCode::UNKNOWN_ID, "その属性はありません");
    (*deck)["attribute"] = attribute;
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Deck", Json::array({*deck})}});
    return answer;
}

}  // namespace

void RegisterCard(EndpointRegistry& registry) {
    registry.Add("card/sell", ApiKind::Session, Sell);
    registry.Add("card/lock", ApiKind::Session, Lock);
    registry.Add("card/train", ApiKind::Session, Train);
    registry.Add("deck/edit", ApiKind::Session, EditDeck);
    registry.Add("deck/name", ApiKind::Session, NameDeck);
    registry.Add("card/talentByCard", ApiKind::Session, TalentByCard);
    registry.Add("card/talentByItem", ApiKind::Session, TalentByItem);
    registry.Add("card/potential", ApiKind::Session, OpenPotential);
    registry.Add("card/piece", ApiKind::Session, PotentialBoards);
    registry.Add("deck/attribute", ApiKind::Session, LabelDeck);
}

}  // namespace Tools::ApiHandlers
