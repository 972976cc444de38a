#include "devserver/api/GameApi.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Challenge.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

constexpr int TRAINING_POINT = 304;

// A rehearsal spends the BP the player puts in and pays the first rival of the stage's raid
// table for each point: training points, and event points in an event.
ApiHandler Play(bool event) {
    return [event](ApiCall& call) {
        const int stageId = call.post.value("masterId", 0);
        const int eventId = event ? call.post.value("eventId", 0) : 0;
        const std::string folder = event ? "battle/event/" : "battle/main/";
        const DevTable* stages =
            call.data.Table(event ? folder + "stage/" + std::to_string(eventId) : folder + "stage");
        const DevTable::Row* stage = stages ? stages->FindById(stageId) : nullptr;
        if (!stage || stages->Text(*stage, "startAt") > call.now || call.now > stages->Text(*stage, "endAt"))
            return Refuse(GameApiCode::UNKNOWN_ID, "そのリハーサルはありません");
        const int points = call.post.value("battlePoint", 0);
        if (points < 1) return Refuse(GameApiCode::UNKNOWN_ID, "BPを選んでください");
        Json& user = call.User();
        if (!Wallet::SpendStamina(user, call.data, Wallet::Stamina::Battle, points, call.now))
            return Refuse(GameApiCode::NOT_ENOUGH, "BPが足りません");
        const DevTable* raids = call.data.Table(folder + "raid/" + std::to_string(event ? eventId : stageId));
        const DevTable::Row* rival = nullptr;
        if (raids)
            for (const auto& row : raids->Rows())
                if (!rival && (!event || raids->Int(row, "stageId") == stageId)) rival = &row;
        const int training = rival ? raids->Int(*rival, "trainingPoint") * points : 0;
        const int eventPoint = rival && event ? raids->Int(*rival, "eventPoint") * points : 0;
        Json rewards = Json::array();
        Json blocks = Json::object();
        if (training > 0) {
            Wallet::AddPoints(user, "training", training);
            rewards.push_back({{"assetId", 3},
                               {"referenceId", TRAINING_POINT},
                               {"assetNumber", training},
                               {"reasonId", 0},
                               {"eventId", eventId}});
        }
        if (eventPoint > 0) {
            blocks["Event"] = {{"Status", Wallet::AddEventPoints(user, eventPoint, call.now)}};
        }
        ApiAnswer answer;
        answer.payload["User"] = call.ChangedUser(std::move(blocks));
        answer.payload["Reward"] = rewards;
        answer.payload["Battle"] = {
            {"Skill", Json::array()},
            {"Result", Json::array({{{"isWin", true}, {"addEventPoint", eventPoint}}})}};
        CountChallenge(call, answer, "Rehearsal");
        return answer;
    };
}

ApiAnswer Empty(ApiCall&) {
    return ApiAnswer{};
}

}  // namespace

void RegisterBattle(EndpointRegistry& registry) {
    registry.Add("battle/main/play", ApiKind::Session, Play(false));
    registry.Add("battle/main/progress", ApiKind::Session, Empty);
    registry.Add("battle/eventstory/play", ApiKind::Session, Play(true));
    registry.Add("battle/eventstory/progress", ApiKind::Session, Empty);
    registry.Add("battle/eventstory/cancel", ApiKind::Session, Empty);
}

}  // namespace Tools::ApiHandlers
