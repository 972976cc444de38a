#include <algorithm>
#include <climits>
#include <set>

#include "devserver/api/GameApi.h"
#include "devserver/api/JsonMembers.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Challenge.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

constexpr int REQUEST_SENT = 1;
constexpr int REQUEST_RECEIVED = 2;
constexpr int FRIENDS = 3;
// The relation of a row of the activity history.
constexpr int HISTORY = 5;
constexpr std::size_t SEARCH_LIMIT = 10;
// Rows of the constant table: the friend cap and the friend points per gift sent.
constexpr int FRIEND_MAX_ROW = 4;
constexpr int GIFT_POINT_ROW = 6;
constexpr long long DAY = 24 * 3600;
// The daily reset: gifts arrive, and may be sent again, at 05:00.
constexpr long long RESET_OFFSET = 5 * 3600;
constexpr long long HISTORY_DAYS = 7;
// The page lights its "received" button for 2.
constexpr int SENT_HISTORY = 1;
constexpr int RECEIVED_HISTORY = 2;

int Constant(const ApiCall& call, int id, int fallback) {
    const DevTable* constants = call.data.Table("constant");
    const DevTable::Row* row = constants ? constants->FindById(id) : nullptr;
    return row ? constants->Int(*row, "value") : fallback;
}

int FriendMax(const ApiCall& call) {
    return Constant(call, FRIEND_MAX_ROW, INT_MAX);
}

long long Seconds(const std::string& at) {
    return Wallet::ParseTime(at).value_or(0);
}

// The last 05:00 at or before `at`.
long long LastReset(long long at) {
    const long long reset = at - at % DAY + RESET_OFFSET;
    return reset <= at ? reset : reset - DAY;
}

// A gift arrives at the first 05:00 after it is sent.
long long Arrival(const std::string& sentAt) {
    return LastReset(Seconds(sentAt)) + DAY;
}

const Json& GiftsOf(ApiCall& call, const std::string& playerId) {
    return call.states.Of(playerId).gifts;
}

// Whether the caller sent `other` a gift since the last reset.
bool GiftedToday(ApiCall& call, const std::string& other) {
    const long long reset = LastReset(Seconds(call.now));
    for (const Json& gift : GiftsOf(call, call.player->playerId))
        if (gift.value("sent", false) && TextOf(gift, "playerId") == other &&
            Seconds(TextOf(gift, "at")) >= reset)
            return true;
    return false;
}

// The friendship level of the caller and `other`: the last friend level row whose experience
// the gifts between them reach, one gift being one point.
int FriendLevel(ApiCall& call, const std::string& other, int least) {
    int experience = 0;
    for (const Json& gift : GiftsOf(call, call.player->playerId))
        if (TextOf(gift, "playerId") == other) ++experience;
    int level = least;
    if (const DevTable* levels = call.data.Table("friend/level"))
        for (const auto& row : levels->Rows())
            if (levels->Int(row, "totalExperience") <= experience)
                level = std::max(level, levels->Int(row, "id"));
    return level;
}

int Relations(const DevGameState& state, std::optional<int> status) {
    return static_cast<int>(
        std::count_if(state.friends.begin(), state.friends.end(),
                      [&](const auto& relation) { return !status || relation.second == *status; }));
}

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

// The friend record of `playerId` (a dev player or an NPC) with `status`, as the caller sees it;
// none for an unknown id.
std::optional<Json> RecordOf(ApiCall& call, const std::string& playerId, int status) {
    Json record;
    int leastLevel = 1;
    if (const Json* npc = call.content.FindNpc(playerId)) {
        record = *npc;
        // Only the rankings read it.
        record.erase("eventPoint");
        // NPCs last logged in a fixed time before now, so every span of the rows shows.
        record.erase("loginAgo");
        record["loginAt"] = Wallet::FormatTime(Seconds(call.now) - npc->value("loginAgo", 0LL));
        record["isFake"] = true;
        leastLevel = std::max(1, npc->value("friendLevelId", 1));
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
                  {"loginAt", other->loginAt},
                  {"createdAt", call.states.Of(other->playerId).loginBonus.registeredAt},
                  {"cardId", card},
                  {"cardTalent", talent},
                  {"friendLevelId", 1},
                  {"levelId", Wallet::Level(user, call.data)},
                  {"isFake", false}};
    } else {
        return std::nullopt;
    }
    const auto& mine = call.states.Of(call.player->playerId).friends;
    const auto relation = mine.find(playerId);
    const bool friends = relation != mine.end() && relation->second == FRIENDS;
    record["friendLevelId"] = FriendLevel(call, playerId, leastLevel);
    record["status"] = status;
    record["canSendGift"] = friends && !GiftedToday(call, playerId);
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

// The friend cap (constant row 4) counts a player's requests sent and received and friends when a
// request is sent, and the friends when one is accepted, on both sides.
std::optional<ApiAnswer> OverTheCap(ApiCall& call, const std::vector<std::string>& targets,
                                    std::optional<int> to) {
    if (!to || (*to != REQUEST_SENT && *to != FRIENDS)) return std::nullopt;
    const std::optional<int> counted = *to == FRIENDS ? std::optional<int>(FRIENDS) : std::nullopt;
    const int max = FriendMax(call);
    const int mine = Relations(call.states.Of(call.player->playerId), counted);
    if (static_cast<long long>(mine) + static_cast<long long>(targets.size()) > max)
        return Refuse(GameApiCode::NOT_ENOUGH, "フレンド数が上限に達しています");
    for (const std::string& id : targets)
        if (call.players.Find(id) && Relations(call.states.Of(id), counted) + 1 > max)
            return Refuse(GameApiCode::NOT_ENOUGH, "相手のフレンド数が上限に達しています");
    return std::nullopt;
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
        if (auto refused = OverTheCap(call, *targets, to)) return *refused;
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
        // The records of the players changed, with the relation they now have.
        ApiAnswer answer;
        Json changed = Json::array();
        for (const std::string& id : *targets) {
            const auto held = mine.find(id);
            if (auto record = RecordOf(call, id, held == mine.end() ? 0 : held->second))
                changed.push_back(std::move(*record));
        }
        answer.payload["Friend"] = std::move(changed);
        const auto friendsOf = [](const auto& relations) {
            return static_cast<int>(std::count_if(relations.begin(), relations.end(),
                                                  [](const auto& f) { return f.second == FRIENDS; }));
        };
        ReachChallenge(call, answer, "Friend", friendsOf(mine));
        // The other side of an acceptance made a friend as well; it reads its rows on its next call.
        if (to == FRIENDS)
            for (const std::string& id : *targets) {
                DevPlayer* other = call.content.FindNpc(id) ? nullptr : call.players.Find(id);
                if (!other) continue;
                ApiCall theirs{call.post,     call.guid,
                               call.deviceId, other,
                               call.players,  call.resourceVersion,
                               call.data,     call.states,
                               call.content,  call.newPlayerState,
                               call.headers,  call.now,
                               call.random};
                ApiAnswer unseen;
                ReachChallenge(theirs, unseen, "Friend", friendsOf(call.states.Of(id).friends));
            }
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

// What a profile shows of a player's User: the teams, the cards, the counts and the titles. An
// NPC shows its one card as its team.
Json ShownUser(ApiCall& call, const std::string& playerId) {
    Json shown = {{"playerId", playerId}};
    if (const Json* npc = call.content.FindNpc(playerId)) {
        shown["Deck"] = Json::array({{{"name", ""},
                                      {"deckNo", 1},
                                      {"id", 1},
                                      {"userCardId1", 1},
                                      {"userCardId2", 0},
                                      {"userCardId3", 0},
                                      {"userCardId4", 0},
                                      {"userCardId5", 0},
                                      {"masterId", 3},
                                      {"attribute", 0}}});
        shown["Card"] = Json::array({{{"id", 1},
                                      {"masterId", npc->value("cardId", 0)},
                                      {"experience", 0},
                                      {"talent", npc->value("cardTalent", 0)}}});
        shown["Count"] = npc->value("Count", Json::array());
        shown["Trophy"] = Json::array();
        return shown;
    }
    const DevPlayer* other = call.players.Find(playerId);
    if (!other) return shown;
    const Json user = call.states.WholeUser(*other);
    for (const char* member : {"Deck", "Card", "Count", "Trophy", "trophyId1", "trophyId2"})
        if (const auto found = user.find(member); found != user.end()) shown[member] = *found;
    // The login count is the identity's.
    Json counts = shown.value("Count", Json::array());
    if (std::none_of(counts.begin(), counts.end(),
                     [](const Json& row) { return IntOf(row, "masterId") == 1; }))
        counts.push_back({{"id", 1}, {"masterId", 1}, {"number", other->loginCount}});
    shown["Count"] = std::move(counts);
    return shown;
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
    answer.payload["User"] = ShownUser(call, id);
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

const DevTable::Row* GiftMessage(const ApiCall& call, int giftId) {
    const DevTable* messages = call.data.Table("friend/activity/gift");
    return messages ? messages->FindById(giftId) : nullptr;
}

// Gifts to friends, once a day each: the sender earns the friend points of constant row 6 per gift;
// a dev player receives them at the next 05:00. One friend may get a message of the friendship's
// level (0: none); several get 0 each.
ApiAnswer SendGifts(ApiCall& call) {
    auto targets = Targets(call.post);
    const auto list = call.post.find("giftIdList");
    if (!targets || list == call.post.end() || !list->is_array() || list->size() != targets->size())
        return Refuse(GameApiCode::UNKNOWN_ID, "ギフトの相手が選ばれていません");
    std::vector<int> giftIds;
    for (const Json& id : *list) {
        if (!id.is_number_integer()) return Refuse(GameApiCode::UNKNOWN_ID, "そのメッセージはありません");
        giftIds.push_back(id.get<int>());
    }
    const auto& mine = call.states.Of(call.player->playerId).friends;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < targets->size(); ++i) {
        const std::string& id = (*targets)[i];
        const auto relation = mine.find(id);
        if (relation == mine.end() || relation->second != FRIENDS || !seen.insert(id).second)
            return Refuse(GameApiCode::UNKNOWN_ID, "フレンドではない相手にはギフトを贈れません");
        if (GiftedToday(call, id)) return Refuse(GameApiCode::UNKNOWN_ID, "本日はすでにギフトを贈りました");
        if (giftIds[i] == 0) continue;
        const DevTable::Row* message = GiftMessage(call, giftIds[i]);
        const int least = call.content.FindNpc(id) ? call.content.FindNpc(id)->value("friendLevelId", 1) : 1;
        if (!message || call.data.Table("friend/activity/gift")->Int(*message, "level") !=
                            FriendLevel(call, id, std::max(1, least)))
            return Refuse(GameApiCode::UNKNOWN_ID, "そのメッセージは贈れません");
    }
    const int point = Constant(call, GIFT_POINT_ROW, 0);
    for (std::size_t i = 0; i < targets->size(); ++i) {
        const std::string& id = (*targets)[i];
        call.states.Of(call.player->playerId)
            .gifts.push_back({{"playerId", id},
                              {"sent", true},
                              {"at", call.now},
                              {"giftId", giftIds[i]},
                              {"point", point}});
        if (call.players.Find(id))
            call.states.Of(id).gifts.push_back({{"playerId", call.player->playerId},
                                                {"sent", false},
                                                {"at", call.now},
                                                {"giftId", giftIds[i]},
                                                {"point", point},
                                                {"arrived", false}});
    }
    Wallet::AddPoints(call.User(), "friend", point * static_cast<int>(targets->size()));
    Json sent = Json::array();
    for (const std::string& id : *targets)
        if (auto record = RecordOf(call, id, FRIENDS)) sent.push_back(std::move(*record));
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(Json::object());
    answer.payload["Friend"] = std::move(sent);
    return answer;
}

// The gifts of the last seven days, newest first: sent (1) or received (2, those that arrived),
// each as the other player's record with the time and the message.
ApiAnswer Activity(ApiCall& call) {
    const int kind = call.post.value("friendActivityId", 0);
    if (kind != RECEIVED_HISTORY && kind != SENT_HISTORY)
        return Refuse(GameApiCode::UNKNOWN_ID, "その履歴はありません");
    const bool sent = kind == SENT_HISTORY;
    const long long since = Seconds(call.now) - HISTORY_DAYS * DAY;
    std::vector<Json> gifts;
    for (const Json& gift : GiftsOf(call, call.player->playerId))
        if (gift.value("sent", false) == sent && (sent || gift.value("arrived", false)) &&
            Seconds(TextOf(gift, "at")) >= since)
            gifts.push_back(gift);
    std::stable_sort(gifts.begin(), gifts.end(),
                     [](const Json& a, const Json& b) { return TextOf(a, "at") > TextOf(b, "at"); });
    Json list = Json::array();
    for (const Json& gift : gifts) {
        auto record = RecordOf(call, TextOf(gift, "playerId"), HISTORY);
        if (!record) continue;
        const DevTable::Row* message = GiftMessage(call, IntOf(gift, "giftId"));
        (*record)["createdAt"] = TextOf(gift, "at");
        (*record)["message"] =
            message ? call.data.Table("friend/activity/gift")->Text(*message, "message") : std::string();
        list.push_back(std::move(*record));
    }
    ApiAnswer answer;
    answer.payload["Friend"] = std::move(list);
    return answer;
}

bool OwnsTrophy(const Json& user, int masterId) {
    const auto trophies = user.find("Trophy");
    if (trophies == user.end() || !trophies->is_array()) return false;
    return std::any_of(trophies->begin(), trophies->end(),
                       [&](const Json& row) { return IntOf(row, "masterId") == masterId; });
}

// Wears an owned title in the main (1) or sub (2) slot; 0 empties the slot. A title fills one slot.
ApiAnswer SetTrophy(ApiCall& call) {
    const int no = call.post.value("no", 0);
    const int masterId = call.post.value("masterId", 0);
    if (no != 1 && no != 2) return Refuse(GameApiCode::UNKNOWN_ID, "その枠はありません");
    Json& user = call.User();
    const char* slot = no == 1 ? "trophyId1" : "trophyId2";
    const char* other = no == 1 ? "trophyId2" : "trophyId1";
    if (masterId != 0) {
        const DevTable* trophies = call.data.Table("trophy");
        if (!trophies || !trophies->FindById(masterId) || !OwnsTrophy(user, masterId))
            return Refuse(GameApiCode::UNKNOWN_ID, "その称号は持っていません");
        if (IntOf(user, other) == masterId) return Refuse(GameApiCode::UNKNOWN_ID, "その称号は設定済みです");
    }
    user[slot] = masterId;
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(Json::object());
    return answer;
}

}  // namespace

bool CarriesGifts(const ApiEndpoint& endpoint) {
    // Answers that are no ResponseBase: the client never reads their Gift list.
    static const std::set<std::string, std::less<>> WITHOUT = {"item/consume", "resource/version",
                                                               "log/behavior", "chara"};
    return (endpoint.kind == ApiKind::Session || endpoint.kind == ApiKind::Login) &&
           !WITHOUT.count(endpoint.name);
}

std::optional<Json> TakeArrivedGifts(ApiCall& call) {
    const long long now = Seconds(call.now);
    std::set<std::string> senders;
    int points = 0;
    for (Json& gift : call.states.Of(call.player->playerId).gifts) {
        if (gift.value("sent", true) || gift.value("arrived", true) || Arrival(TextOf(gift, "at")) > now)
            continue;
        gift["arrived"] = true;
        senders.insert(TextOf(gift, "playerId"));
        points += IntOf(gift, "point");
    }
    if (senders.empty()) return std::nullopt;
    Wallet::AddPoints(call.User(), "friend", points);
    return Json::array({{{"count", static_cast<int>(senders.size())}, {"point", points}}});
}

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
    registry.Add("friend/gift", ApiKind::Session, SendGifts);
    registry.Add("friend/activity", ApiKind::Session, Activity);
    registry.Add("profile/trophy", ApiKind::Session, SetTrophy);
}

}  // namespace Tools::ApiHandlers
