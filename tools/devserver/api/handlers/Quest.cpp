#include "devserver/api/GameApi.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

ApiAnswer Refuse(GameApiCode code, std::string ed) {
    return ApiAnswer::Refuse(static_cast<int>(code), std::move(ed));
}

// The game of a stage: its partners, and its turns each led by one of them.
Json BuildGame(const DevQuestStage& stage) {
    Json partners = Json::array();
    for (const auto& p : stage.partners)
        partners.push_back({{"charaId", p[0]},
                            {"attributeId", p[1]},
                            {"textureId", p[2]},
                            {"synchronizePoint", 0},
                            {"synchronizeCount", 0}});
    Json turns = Json::array();
    for (int turn = 0; turn < stage.turnLimit; ++turn) {
        const int partner = stage.partners.empty() ? 0 : turn % static_cast<int>(stage.partners.size());
        turns.push_back({{"partnerIndex", partner},
                         {"cardList", Json::array()},
                         {"number", turn + 1},
                         {"eventPoint", 0}});
    }
    return {{"isResumed", false},
            {"isChanced", false},
            {"synchronizePoint", 0},
            {"synchronizeCount", 0},
            {"selectedUserCardIdList", Json::array()},
            {"partnerList", partners},
            {"turnList", turns}};
}

// The block name of a quest kind in the User's "Quest".
std::string BlockOf(const std::string& kind) {
    return kind == "daily" ? "Daily" : "Main";
}

// Counts the clear, pays the stage's experience and training points, and answers the changed
// quest block.
Json ClearStage(ApiCall& call, const std::string& kind, const DevQuestStage& stage) {
    Json& user = call.User();
    Json& stages = user["Quest"][BlockOf(kind)]["Stage"];
    if (!stages.is_array()) stages = Json::array();
    Json* row = nullptr;
    for (Json& held : stages)
        if (held.value("id", 0) == stage.id) row = &held;
    if (!row) {
        stages.push_back({{"id", stage.id}, {"masterId", stage.id}, {"eventId", 0}, {"clearCount", 0}});
        row = &stages.back();
    }
    (*row)["clearCount"] = row->value("clearCount", 0) + 1;
    if (const DevTable* table = call.data.Table("quest/" + kind)) {
        if (const DevTable::Row* master = table->FindById(stage.id)) {
            user["experience"] = user.value("experience", 0) + table->Int(*master, "experienceUser");
            Wallet::AddPoints(user, "training", table->Int(*master, "rewardTrainingPoint"));
        }
    }
    Json block = {{"Stage", Json::array({*row})}, {"Talk", Json::array()}};
    return {{BlockOf(kind), block}, {"Progress", Json::array()}};
}

ApiHandler Prepare(std::string kind) {
    return [kind](ApiCall& call) {
        const DevQuestStage* stage = call.data.FindStage(kind, call.post.value("masterId", 0));
        if (!stage) return Refuse(GameApiCode::UNKNOWN_ID, "そのステージはありません");
        DevGameState& state = call.states.Of(call.player->playerId);
        if (!Wallet::SpendStamina(state.user, call.data, Wallet::Stamina::Action, stage->cost, call.now))
            return Refuse(GameApiCode::NOT_ENOUGH, "APが足りません");
        state.playingStage = stage->id;
        state.playingKind = kind;
        state.playedTurns = 0;
        ApiAnswer answer;
        answer.payload["User"] = call.ChangedUser(Json::object());
        answer.payload["Game"] = Json::array({BuildGame(*stage)});
        return answer;
    };
}

ApiHandler Play(std::string kind) {
    return [kind](ApiCall& call) {
        DevGameState& state = call.states.Of(call.player->playerId);
        const DevQuestStage* stage = state.playingStage && state.playingKind == kind
                                         ? call.data.FindStage(kind, *state.playingStage)
                                         : nullptr;
        if (!stage) return Refuse(GameApiCode::NOTHING_TO_PLAY, "練習中のステージはありません");
        if (call.post.value("turnNumber", 0) != state.playedTurns + 1)
            return Refuse(GameApiCode::UNKNOWN_ID, "そのターンはありません");
        ++state.playedTurns;
        Json blocks = Json::object();
        if (state.playedTurns >= stage->turnLimit) {
            state.clearedStages.insert(stage->id);
            state.playingStage.reset();
            blocks["Quest"] = ClearStage(call, kind, *stage);
        }
        ApiAnswer answer;
        answer.payload["User"] = call.ChangedUser(std::move(blocks));
        answer.payload["Reward"] = Json::array();
        answer.payload["Game"] = {
            {"Event", {{"Result", Json::array({{{"hitEventBattle", false}, {"eventPoint", 0}}})}}}};
        return answer;
    };
}

ApiAnswer Cancel(ApiCall& call) {
    DevGameState& state = call.states.Of(call.player->playerId);
    state.playingStage.reset();
    state.playedTurns = 0;
    return ApiAnswer{};
}

ApiAnswer Progress(ApiCall&) {
    return ApiAnswer{};
}

}  // namespace

void RegisterQuest(EndpointRegistry& registry) {
    for (const char* kind : {"main", "daily"}) {
        const std::string base = std::string("quest/") + kind + "/";
        registry.Add(base + "prepare", ApiKind::Session, Prepare(kind));
        registry.Add(base + "play", ApiKind::Session, Play(kind));
        registry.Add(base + "progress", ApiKind::Session, Progress);
        registry.Add(base + "cancel", ApiKind::Session, Cancel);
    }
    // FIXME: the event quests need the event master tables.
    RegisterStateless(registry,
                      {"quest/eventstory/prepare", "quest/eventstory/play", "quest/eventstory/progress",
                       "quest/eventstory/cancel", "quest/eventbirthday/prepare", "quest/eventbirthday/play",
                       "quest/eventbirthday/progress", "quest/eventbirthday/cancel"});
}

}  // namespace Tools::ApiHandlers
