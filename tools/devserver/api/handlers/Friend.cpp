#include <algorithm>

#include "devserver/api/GameApi.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Challenge.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

constexpr int REQUEST_SENT = 1;
constexpr int REQUEST_RECEIVED = 2;
constexpr int FRIENDS = 3;
constexpr std::size_t SEARCH_LIMIT = 10;

// The leader of the player's first team, as {masterId, talent}.
std::pair<int, int> LeaderOf(const Json& user) {
    const auto decks = user.find("Deck");
    const auto cards = user.find("Card");
    if (decks == user.end() || cards == user.end() || !decks->is_array() || decks->empty()) return {0, 0};
    const int leader = (*decks)[0].value("userCardId1", 0);
    for (const Json& card : *cards)
        if (card.value("id", 0) == leader) return {card.value("masterId", 0), card.value("talent", 0)};
    return {0, 0};
}

// The friend record of `playerId` (a dev player or an NPC) with `status`; none for an unknown id.
std::optional<Json> RecordOf(ApiCall& call, const std::string& playerId, int status) {
    Json record;
    if (const Json* npc = call.content.FindNpc(playerId)) {
        record = *npc;
        // Only the rankings read it.
        record.erase("eventPoint");
        record["isFake"] = true;
    } else if (const DevPlayer* other = call.players.Find(playerId)) {
        const Json user = call.states.WholeUser(*other);
        const auto [card, talent] = LeaderOf(user);
        record = {{"nickName", other->nickName},
                  {"firstName", other->firstName},
                  {"lastName", other->lastName},
                  {"introduction", user.value("introduction", "")},
                  {"trophyId1", user.value("trophyId1", 0)},
                  {"trophyId2", user.value("trophyId2", 0)},
                  {"playerId", other->playerId},
                  {"cardId", card},
                  {"cardTalent", talent},
                  {"friendLevelId", 1},
                  {"levelId", Wallet::Level(user, call.data)},
                  {"isFake", false}};
    } else {
        return std::nullopt;
    }
    record["status"] = status;
    record["canSendGift"] = false;
    return record;
}

Json FriendList(ApiCall& call) {
    Json list = Json::array();
    for (const auto& [other, status] : call.states.Of(call.player->playerId).friends)
        if (auto record = RecordOf(call, other, status)) list.push_back(std::move(*record));
    return list;
}

ApiAnswer Answer(ApiCall& call) {
    ApiAnswer answer;
    answer.payload["Friend"] = FriendList(call);
    return answer;
}

std::optional<std::vector<std::string>> Targets(const Json& post) {
    const auto list = post.find("targetPlayerIdList");
    if (list == post.end() || !list->is_array() || list->empty()) return std::nullopt;
    std::vector<std::string> ids;
    for (const Json& id : *list) {
        if (!id.is_string()) return std::nullopt;
        ids.push_back(id.get<std::string>());
    }
    return ids;
}

// One step of the request cycle: every target must stand at `from` as the caller sees it (none for
// "no relation"); both sides then move to the caller's `to` and its mirror (none: the relation
// ends). An NPC takes a request at once.
ApiHandler Step(std::optional<int> from, std::optional<int> to) {
    return [from, to](ApiCall& call) {
        auto targets = Targets(call.post);
        if (!targets) return Refuse(GameApiCode::UNKNOWN_ID, "相手が選ばれていません");
        auto& mine = call.states.Of(call.player->playerId).friends;
        for (const std::string& id : *targets) {
            const bool known = call.content.FindNpc(id) || call.players.Find(id);
            auto held = mine.find(id);
            const std::optional<int> now =
                held == mine.end() ? std::nullopt : std::optional<int>(held->second);
            if (!known || id == call.player->playerId || now != from)
                return Refuse(GameApiCode::UNKNOWN_ID, "その相手には操作できません");
        }
        for (const std::string& id : *targets) {
            const bool npc = call.content.FindNpc(id) != nullptr;
            if (!to) {
                mine.erase(id);
                if (!npc) call.states.Of(id).friends.erase(call.player->playerId);
                continue;
            }
            if (npc) {
                mine[id] = *to == REQUEST_SENT ? FRIENDS : *to;
                continue;
            }
            mine[id] = *to;
            call.states.Of(id).friends[call.player->playerId] = *to == REQUEST_SENT ? REQUEST_RECEIVED : *to;
        }
        ApiAnswer answer = Answer(call);
        ReachChallenge(call, answer, "Friend",
                       static_cast<int>(std::count_if(mine.begin(), mine.end(),
                                                      [](const auto& f) { return f.second == FRIENDS; })));
        return answer;
    };
}

// Recommended players (NPCs, then dev players without a relation), or a search by nickname or id.
ApiAnswer Search(ApiCall& call) {
    const std::string type = call.post.value("type", "");
    const std::string value = call.post.value("value", "");
    if (type != "Recommend" && type != "NickName" && type != "PlayerId")
        return Refuse(GameApiCode::UNKNOWN_ID, "その検索はできません");
    const auto& mine = call.states.Of(call.player->playerId).friends;
    auto matches = [&](const std::string& id, const std::string& nickName) {
        if (id == call.player->playerId || mine.count(id)) return false;
        if (type == "PlayerId") return id == value;
        if (type == "NickName") return !value.empty() && nickName.find(value) != std::string::npos;
        return true;
    };
    std::vector<std::string> found;
    for (const Json& npc : call.content.Npcs())
        if (matches(npc.value("playerId", ""), npc.value("nickName", "")))
            found.push_back(npc.value("playerId", ""));
    for (const auto& [id, unused] : call.states.All())
        if (const DevPlayer* other = call.players.Find(id); other && matches(id, other->nickName))
            found.push_back(id);
    Json list = Json::array();
    for (const std::string& id : found) {
        if (list.size() == SEARCH_LIMIT) break;
        if (auto record = RecordOf(call, id, 0)) list.push_back(std::move(*record));
    }
    ApiAnswer answer;
    answer.payload["Friend"] = list;
    return answer;
}

// The profile of any player (the caller included) as a friend record with the caller's relation.
ApiAnswer ViewProfile(ApiCall& call) {
    const std::string id = call.post.value("playerId", "");
    const auto& mine = call.states.Of(call.player->playerId).friends;
    const auto held = mine.find(id);
    auto record = RecordOf(call, id, held == mine.end() ? 0 : held->second);
    if (!record) return Refuse(GameApiCode::UNKNOWN_ID, "そのプレイヤーはいません");
    ApiAnswer answer;
    answer.payload["Friend"] = Json::array({std::move(*record)});
    return answer;
}

// Each popup sends only its own members: "" leaves a member as it was.
ApiAnswer EditProfile(ApiCall& call) {
    DevPlayer& player = *call.player;
    Json& user = call.User();
    for (auto [member, kept] :
         {std::pair{"nickName", &player.nickName}, std::pair{"lastName", &player.lastName},
          std::pair{"firstName", &player.firstName}})
        if (const std::string value = call.post.value(member, ""); !value.empty()) *kept = value;
    if (const std::string value = call.post.value("introduction", ""); !value.empty())
        user["introduction"] = value;
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(Json::object());
    return answer;
}

}  // namespace

void RegisterFriend(EndpointRegistry& registry) {
    registry.Add("friend/find", ApiKind::Session, Answer);
    registry.Add("friend/search", ApiKind::Session, Search);
    registry.Add("friend/register", ApiKind::Session, Step(std::nullopt, REQUEST_SENT));
    registry.Add("friend/cancel", ApiKind::Session, Step(REQUEST_SENT, std::nullopt));
    registry.Add("friend/reject", ApiKind::Session, Step(REQUEST_RECEIVED, std::nullopt));
    registry.Add("friend/accept", ApiKind::Session, Step(REQUEST_RECEIVED, FRIENDS));
    registry.Add("friend/release", ApiKind::Session, Step(FRIENDS, std::nullopt));
    registry.Add("profile/view", ApiKind::Session, ViewProfile);
    registry.Add("profile/edit", ApiKind::Session, EditProfile);
    // FIXME: gifts, the activity history and trophies answer empty.
    RegisterStateless(registry, {"friend/gift", "friend/activity", "profile/trophy"});
}

}  // namespace Tools::ApiHandlers
