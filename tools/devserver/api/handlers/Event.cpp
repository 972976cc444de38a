#include <algorithm>

#include "devserver/api/GameApi.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

constexpr int RANKING_PAGE = 20;

int EventPointsOf(const Json& user) {
    const auto event = user.find("Event");
    if (event == user.end() || !event->contains("Status") || !(*event)["Status"].is_array() ||
        (*event)["Status"].empty())
        return 0;
    return (*event)["Status"][0].value("point", 0);
}

// The first login of a server day counts a day of the event and pays that day's login bonus.
ApiAnswer Login(ApiCall& call) {
    const int eventId = call.post.value("eventId", 0);
    if (!EventRunning(call, eventId))
        return Refuse(GameApiCode::UNKNOWN_ID, "開催中のイベントではありません");
    DevGameState& state = call.states.Of(call.player->playerId);
    Json& user = state.user;
    const std::string today = call.now.substr(0, 10);
    Json rewards = Json::array();
    Json status = Wallet::AddEventPoints(user, 0, call.now);
    if (state.eventLogins[eventId] != today) {
        state.eventLogins[eventId] = today;
        const int day = status[0].value("day", 0) + 1;
        user["Event"]["Status"][0]["day"] = day;
        if (const DevTable* bonus = call.data.Table("event/login/bonus/" + std::to_string(eventId))) {
            for (const auto& row : bonus->Rows()) {
                if (bonus->Int(row, "day") != day) continue;
                for (int i = 1; i <= 3; ++i) {
                    const std::string n = std::to_string(i);
                    const int asset = bonus->Int(row, "assetId" + n);
                    if (asset == 0) continue;
                    const int reference = bonus->Int(row, "referenceId" + n);
                    const int number = bonus->Int(row, "assetNumber" + n);
                    if (!Wallet::Grant(user, call.data, asset, reference, number, call.now)) continue;
                    rewards.push_back({{"assetId", asset},
                                       {"referenceId", reference},
                                       {"assetNumber", number},
                                       {"reasonId", 0},
                                       {"eventId", eventId}});
                }
            }
        }
    }
    Json blocks = {{"Event", {{"Status", user["Event"]["Status"]}}}};
    // The episodes that come with the login, played at once: only those opened now.
    if (Json opened = OpenLoginEpisodes(call, eventId); !opened.empty())
        blocks["Event"]["Memory"] = {{"Story", std::move(opened)}};
    if (user.contains("Currency")) blocks["Currency"] = user["Currency"];
    if (user.contains("Item")) blocks["Item"] = user["Item"];
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(std::move(blocks));
    answer.payload["Reward"] = rewards;
    return answer;
}

// Everyone with points in the event, best first: dev players and the content's NPCs.
ApiAnswer Ranking(ApiCall& call) {
    const int eventId = call.post.value("eventId", 0);
    const DevTable* events = call.data.Table("event/master");
    if (!events || !events->FindById(eventId))
        return Refuse(GameApiCode::UNKNOWN_ID, "そのイベントはありません");
    struct Entry {
        int score;
        Json user;
    };
    std::vector<Entry> entries;
    for (const auto& [id, state] : call.states.All()) {
        const DevPlayer* player = call.players.Find(id);
        const int score = EventPointsOf(state.user);
        if (!player || score <= 0) continue;
        entries.push_back({score,
                           {{"playerId", id},
                            {"total", score},
                            {"nickName", player->nickName},
                            {"firstName", player->firstName},
                            {"lastName", player->lastName},
                            {"introduction", state.user.value("introduction", "")},
                            {"levelId", Wallet::Level(state.user, call.data)}}});
    }
    for (const Json& npc : call.content.Npcs()) {
        const int score = npc.value("eventPoint", 0);
        if (score <= 0) continue;
        entries.push_back({score,
                           {{"playerId", npc.value("playerId", "")},
                            {"total", score},
                            {"nickName", npc.value("nickName", "")},
                            {"introduction", npc.value("introduction", "")},
                            {"levelId", npc.value("levelId", 0)},
                            {"cardId", npc.value("cardId", 0)},
                            {"cardTalent", npc.value("cardTalent", 0)}}});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.score > b.score; });
    // Pages count from 1; "myRank" asks for the caller's page instead.
    int page = std::max(1, call.post.value("page", 1));
    if (call.post.value("myRank", false)) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].user.value("playerId", "") == call.player->playerId)
                page = static_cast<int>(i) / RANKING_PAGE + 1;
    }
    Json list = Json::array();
    for (std::size_t i = static_cast<std::size_t>(page - 1) * RANKING_PAGE;
         i < entries.size() && list.size() < RANKING_PAGE; ++i)
        list.push_back({{"id", static_cast<int>(i) + 1},
                        {"score", entries[i].score},
                        {"rank", static_cast<int>(i) + 1},
                        {"user", entries[i].user}});
    ApiAnswer answer;
    answer.payload["Ranking"] = {{"EventPoint", list}};
    return answer;
}

}  // namespace

void RegisterEvent(EndpointRegistry& registry) {
    registry.Add("eventstory/login", ApiKind::Session, Login);
    registry.Add("eventstory/ranking", ApiKind::Session, Ranking);
}

}  // namespace Tools::ApiHandlers
