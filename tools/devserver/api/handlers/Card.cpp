#include <algorithm>
#include <set>

#include "devserver/api/GameApi.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

constexpr int DECK_SIZE = 5;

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

bool InAnyDeck(ApiCall& call, int userCardId) {
    const Json& decks = call.User()["Deck"];
    if (!decks.is_array()) return false;
    for (const Json& deck : decks)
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

ApiAnswer Lock(ApiCall& call) {
    Json* card = FindCard(call, call.post.value("userCardId", 0));
    if (!card) return Refuse(GameApiCode::UNKNOWN_ID, "そのカードはありません");
    (*card)["flagProtection"] = card->value("flagProtection", 0) == 0 ? 1 : 0;
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Card", Json::array({*card})}});
    return answer;
}

// Training points become a card's experience.
ApiAnswer Train(ApiCall& call) {
    const int userCardId = call.post.value("userCardId", 0);
    const int points = call.post.value("point", 0);
    if (!FindCard(call, userCardId) || points < 1)
        return Refuse(GameApiCode::UNKNOWN_ID, "そのカードはありません");
    if (!Wallet::AddPoints(call.User(), "training", -points))
        return Refuse(GameApiCode::NOT_ENOUGH, "トレーニングポイントが足りません");
    // Found again: the points may have been added to the User, which moves the card list.
    Json* card = FindCard(call, userCardId);
    (*card)["experience"] = card->value("experience", 0) + points;
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Card", Json::array({*card})}});
    return answer;
}

// Training points a parted card gives, by its rarity and talent.
int SellPoints(const ApiCall& call, const Json& card) {
    const DevTable* cards = call.data.Table("card");
    const DevTable* sell = call.data.Table("card/sell");
    const DevTable::Row* master = cards ? cards->FindById(card.value("masterId", 0)) : nullptr;
    if (!master || !sell) return 0;
    const int rarity = cards->Int(*master, "rarity");
    for (const auto& row : sell->Rows())
        if (sell->Int(row, "rarity") == rarity && sell->Int(row, "talent") == card.value("talent", 0))
            return sell->Int(row, "number");
    return 0;
}

// Parts with cards for training points; a locked card or one in a team is refused.
ApiAnswer Sell(ApiCall& call) {
    const auto list = call.post.find("userCardIdList");
    if (list == call.post.end() || !list->is_array() || list->empty())
        return Refuse(GameApiCode::UNKNOWN_ID, "カードが選ばれていません");
    std::set<int> ids;
    int points = 0;
    for (const Json& id : *list) {
        const int userCardId = id.is_number_integer() ? id.get<int>() : 0;
        const Json* card = FindCard(call, userCardId);
        if (!card || !ids.insert(userCardId).second)
            return Refuse(GameApiCode::UNKNOWN_ID, "そのカードはありません");
        if (card->value("flagProtection", 0) != 0 || InAnyDeck(call, userCardId))
            return Refuse(GameApiCode::UNKNOWN_ID, "保護中または編成中のカードです");
        points += SellPoints(call, *card);
    }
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
    Wallet::AddPoints(call.User(), "training", points);
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Card", parted}});
    return answer;
}

// Saves a team: five slots, the leader first and held; a card at most once.
ApiAnswer EditDeck(ApiCall& call) {
    if (!FindDeck(call, call.post.value("masterId", 0), call.post.value("deckNo", 0)))
        return Refuse(GameApiCode::UNKNOWN_ID, "そのチームはありません");
    const auto list = call.post.find("userCardIdList");
    if (list == call.post.end() || !list->is_array() || list->size() != DECK_SIZE)
        return Refuse(GameApiCode::UNKNOWN_ID, "チームは5枠です");
    std::set<int> used;
    for (std::size_t slot = 0; slot < DECK_SIZE; ++slot) {
        const int id = (*list)[slot].is_number_integer() ? (*list)[slot].get<int>() : -1;
        if (id == 0 && slot > 0) continue;
        if (!FindCard(call, id) || !used.insert(id).second)
            return Refuse(GameApiCode::UNKNOWN_ID, "そのカードは編成できません");
    }
    // Found again: looking cards up may have added the card list to the User, which moves its members.
    Json* deck = FindDeck(call, call.post.value("masterId", 0), call.post.value("deckNo", 0));
    for (std::size_t slot = 0; slot < DECK_SIZE; ++slot)
        (*deck)["userCardId" + std::to_string(slot + 1)] = (*list)[slot];
    if (const std::string name = call.post.value("name", ""); !name.empty()) (*deck)["name"] = name;
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser({{"Deck", Json::array({*deck})}});
    return answer;
}

ApiAnswer NameDeck(ApiCall& call) {
    Json* deck = FindDeck(call, call.post.value("masterId", 0), call.post.value("deckNo", 0));
    if (!deck) return Refuse(GameApiCode::UNKNOWN_ID, "そのチームはありません");
    (*deck)["name"] = call.post.value("name", "");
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
    // FIXME: talents, potentials, pieces and team labels need their master rules.
    RegisterStateless(registry, {"card/talentByCard", "card/talentByItem", "card/potential", "card/piece",
                                 "deck/attribute"});
}

}  // namespace Tools::ApiHandlers
