#include <algorithm>
#include <random>

#include "devserver/api/GameApi.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Challenge.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

constexpr int REWARD_TABLE = 1;
constexpr int FILLING_REPORT = 99;

Json& TreasureOf(ApiCall& call) {
    Json& treasure = call.User()["Treasure"];
    if (!treasure.is_object()) treasure = Json::object();
    for (const char* list : {"Stage", "Report", "Frame", "PatrolReward", "ReportReward"})
        if (!treasure[list].is_array()) treasure[list] = Json::array();
    return treasure;
}

// The row of a weighted table picked by its "rate", as a reward; none for an empty table.
std::optional<Json> Roll(const DevTable* table, std::mt19937_64& random) {
    if (!table || table->Rows().empty()) return std::nullopt;
    int total = 0;
    for (const auto& row : table->Rows())
        total += std::max(0, table->Int(row, "rate"));
    long long roll = total > 0 ? static_cast<long long>(random() % static_cast<unsigned>(total)) : 0;
    for (const auto& row : table->Rows()) {
        roll -= std::max(0, table->Int(row, "rate"));
        if (roll < 0 || total == 0)
            return Json{{"assetId", table->Int(row, "assetId1")},
                        {"referenceId", table->Int(row, "referenceId1")},
                        {"assetNumber", table->Int(row, "assetNumber1")},
                        {"reasonId", 0},
                        {"eventId", 0}};
    }
    return std::nullopt;
}

// A patrol whose time is up pays its reward once and starts the report being filled.
Json PayFinished(ApiCall& call) {
    Json rewards = Json::array();
    Json& treasure = TreasureOf(call);
    for (Json& stage : treasure["Stage"]) {
        const std::string finishedAt = stage.value("finishedAt", "");
        if (finishedAt.empty() || finishedAt > call.now || !stage.value("receivedAt", "").empty()) continue;
        const std::string key =
            "treasure/reward/" + std::to_string(stage.value("treasureRewardId", REWARD_TABLE));
        if (auto reward = Roll(call.data.Table(key), call.random)) rewards.push_back(*reward);
        stage["receivedAt"] = call.now;
        Json& reports = treasure["Report"];
        if (std::none_of(reports.begin(), reports.end(),
                         [](const Json& r) { return r.value("reportNo", 0) == FILLING_REPORT; }))
            reports.push_back({{"id", static_cast<int>(reports.size()) + 1},
                               {"reportNo", FILLING_REPORT},
                               {"frameId", 0},
                               {"comicId1", stage.value("masterId", 0)},
                               {"comicId2", 0},
                               {"comicId3", 0},
                               {"comicId4", 0},
                               {"comicId5", 0},
                               {"reportedAt", ""}});
    }
    treasure["PatrolReward"] = rewards;
    // Granted last: a grant may add a member to the User, which moves the patrol block.
    for (const Json& reward : rewards)
        Wallet::Grant(call.User(), call.data, reward["assetId"], reward["referenceId"], reward["assetNumber"],
                      call.now);
    return rewards;
}

ApiAnswer Answer(ApiCall& call, Json rewards, Json blocks = Json::object()) {
    blocks["Treasure"] = TreasureOf(call);
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(std::move(blocks));
    answer.payload["Reward"] = std::move(rewards);
    return answer;
}

// The running patrol: a stage not yet paid out.
Json* Running(ApiCall& call) {
    for (Json& stage : TreasureOf(call)["Stage"])
        if (stage.value("receivedAt", "").empty()) return &stage;
    return nullptr;
}

ApiAnswer View(ApiCall& call) {
    Json rewards = PayFinished(call);
    return Answer(call, std::move(rewards));
}

ApiAnswer Start(ApiCall& call) {
    const DevTable* stages = call.data.Table("treasure/stage");
    const int stageId = call.post.value("stageId", 0);
    const DevTable::Row* row = stages ? stages->FindById(stageId) : nullptr;
    if (!row) return Refuse(GameApiCode::UNKNOWN_ID, "そのみまわりはありません");
    PayFinished(call);
    if (Running(call)) return Refuse(GameApiCode::NOT_ENOUGH, "みまわり中です");
    const long long now = Wallet::ParseTime(call.now).value_or(0);
    Json& treasure = TreasureOf(call);
    treasure["Stage"] = Json::array({{{"id", 1},
                                      {"typeId", stages->Int(*row, "typeId")},
                                      {"masterId", stageId},
                                      {"rarityId", 1},
                                      {"treasureComicId", 0},
                                      {"treasureRewardId", REWARD_TABLE},
                                      {"finishedAt", Wallet::FormatTime(now + stages->Int(*row, "time"))},
                                      {"receivedAt", ""}}});
    treasure["PatrolReward"] = Json::array();
    ApiAnswer answer = Answer(call, Json::array());
    CountChallenge(call, answer, "Treasure");
    return answer;
}

// Diamonds to finish a patrol with `rest` seconds to go: the shortening row whose range holds it.
std::optional<int> ShortcutPrice(const GameData& data, long long rest) {
    const DevTable* prices = data.Table("treasure/time/shortening");
    if (!prices) return std::nullopt;
    std::optional<int> price;
    for (const auto& row : prices->Rows()) {
        price = prices->Int(row, "price");
        if (rest >= prices->Int(row, "minTime") && rest <= prices->Int(row, "maxTime")) return price;
    }
    return price;
}

ApiAnswer Shortcut(ApiCall& call) {
    Json* stage = Running(call);
    const long long now = Wallet::ParseTime(call.now).value_or(0);
    const long long finish = stage ? Wallet::ParseTime(stage->value("finishedAt", "")).value_or(now) : now;
    if (!stage || finish <= now) return Refuse(GameApiCode::NOTHING_TO_PLAY, "みまわり中ではありません");
    const auto price = ShortcutPrice(call.data, finish - now);
    if (!price || call.post.value("consumeNumber", -1) != *price)
        return Refuse(GameApiCode::UNKNOWN_ID, "ダイヤの数が違います");
    if (!Wallet::SpendDiamonds(call.User(), *price))
        return Refuse(GameApiCode::NOT_ENOUGH, "ダイヤが足りません");
    // Found again: spending may have added the currency row to the User, which moves the patrol.
    (*Running(call))["finishedAt"] = call.now;
    Json rewards = PayFinished(call);
    return Answer(call, std::move(rewards), {{"Currency", call.User()["Currency"]}});
}

Json* FillingReport(ApiCall& call) {
    for (Json& report : TreasureOf(call)["Report"])
        if (report.value("reportNo", 0) == FILLING_REPORT) return &report;
    return nullptr;
}

ApiAnswer Submit(ApiCall& call) {
    Json* report = FillingReport(call);
    if (!report) return Refuse(GameApiCode::NOTHING_TO_PLAY, "報告書はありません");
    const DevTable* frames = call.data.Table("treasure/frame");
    const int frame = call.post.value("frameId", 0);
    if (!frames || !frames->FindById(frame))
        return Refuse(GameApiCode::UNKNOWN_ID, "そのフレームはありません");
    int reportNo = 1;
    for (const Json& held : TreasureOf(call)["Report"])
        if (held.value("reportNo", 0) != FILLING_REPORT)
            reportNo = std::max(reportNo, held.value("reportNo", 0) + 1);
    (*report)["frameId"] = frame;
    (*report)["reportNo"] = reportNo;
    (*report)["reportedAt"] = call.now;
    Json rewards = Json::array();
    if (auto reward = Roll(call.data.Table("treasure/report/reward"), call.random)) {
        Wallet::Grant(call.User(), call.data, (*reward)["assetId"], (*reward)["referenceId"],
                      (*reward)["assetNumber"], call.now);
        rewards.push_back(*reward);
    }
    TreasureOf(call)["ReportReward"] = rewards;
    return Answer(call, std::move(rewards), {{"Currency", call.User()["Currency"]}});
}

ApiAnswer Destroy(ApiCall& call) {
    if (!FillingReport(call)) return Refuse(GameApiCode::NOTHING_TO_PLAY, "報告書はありません");
    Json& reports = TreasureOf(call)["Report"];
    reports.erase(std::remove_if(reports.begin(), reports.end(),
                                 [](const Json& r) { return r.value("reportNo", 0) == FILLING_REPORT; }),
                  reports.end());
    return Answer(call, Json::array());
}

}  // namespace

void RegisterPatrol(EndpointRegistry& registry) {
    registry.Add("treasure/view", ApiKind::Session, View);
    registry.Add("treasure/play", ApiKind::Session, Start);
    registry.Add("treasure/shortcut", ApiKind::Session, Shortcut);
    registry.Add("treasure/report", ApiKind::Session, Submit);
    registry.Add("treasure/destroy", ApiKind::Session, Destroy);
}

}  // namespace Tools::ApiHandlers
