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
    // The client keeps the patrol block only with a stage: one idle stage stands for "none".
    if (treasure["Stage"].empty())
        treasure["Stage"].push_back({{"id", 1},
                                     {"typeId", 1},
                                     {"masterId", 0},
                                     {"rarityId", 0},
                                     {"treasureComicId", 0},
                                     {"treasureRewardId", 0},
                                     {"finishedAt", ""},
                                     {"receivedAt", ""}});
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

constexpr int COMIC_ASSET = 11;
constexpr int REPORT_FRAMES = 5;

// A weighted pick over `rows` by `weightOf`; the first row when every weight is 0, none for no rows.
template <class Rows, class Weight>
auto Pick(const Rows& rows, Weight weightOf, std::mt19937_64& random) -> const typename Rows::value_type* {
    if (rows.empty()) return nullptr;
    long long total = 0;
    for (const auto& row : rows)
        total += std::max(0, weightOf(row));
    if (total <= 0) return &rows.front();
    long long roll = static_cast<long long>(random() % static_cast<unsigned long long>(total));
    for (const auto& row : rows) {
        roll -= std::max(0, weightOf(row));
        if (roll < 0) return &row;
    }
    return &rows.back();
}

// The rarity a new patrol brings: weighted by the content's rules; 1 without rules.
int RollRarity(ApiCall& call) {
    const auto& weights = call.content.PatrolRarityWeights();
    std::vector<ApiCall::Json> rows(weights.begin(), weights.end());
    const auto* picked = Pick(
        rows, [](const ApiCall::Json& w) { return w.value("weight", 0); }, call.random);
    return picked ? picked->value("rarityId", 1) : 1;
}

// The comic row of stage `stageId` a new patrol brings (treasure/comic/<stage>, by "rate"); 0 when
// the stage has no comics.
int RollComic(ApiCall& call, int stageId) {
    const DevTable* comics = call.data.Table("treasure/comic/" + std::to_string(stageId));
    if (!comics) return 0;
    const auto* picked = Pick(
        comics->Rows(), [&](const auto& row) { return comics->Int(row, "rate"); }, call.random);
    return picked ? comics->Int(*picked, "id") : 0;
}

// The comic picture of a stage's comic row; 0 when there is none.
int ComicOf(ApiCall& call, const Json& stage) {
    const DevTable* comics = call.data.Table("treasure/comic/" + std::to_string(stage.value("masterId", 0)));
    const DevTable::Row* row = comics ? comics->FindById(stage.value("treasureComicId", 0)) : nullptr;
    return row ? comics->Int(*row, "comicId") : 0;
}

Json& FillingReportOf(Json& treasure) {
    Json& reports = treasure["Report"];
    for (Json& report : reports)
        if (report.value("reportNo", 0) == FILLING_REPORT) return report;
    int next = 1;
    for (const Json& report : reports)
        next = std::max(next, report.value("id", 0) + 1);
    Json report = {{"id", next}, {"reportNo", FILLING_REPORT}, {"frameId", 0}};
    for (int frame = 1; frame <= REPORT_FRAMES; ++frame)
        report["comicId" + std::to_string(frame)] = 0;
    report["reportedAt"] = "";
    reports.push_back(std::move(report));
    return reports.back();
}

// The comic goes into the first empty frame of the report being filled (a full report keeps its
// frames) and into the album.
void FileComic(ApiCall& call, int comicId) {
    Json& report = FillingReportOf(TreasureOf(call));
    for (int frame = 1; frame <= REPORT_FRAMES; ++frame) {
        Json& slot = report["comicId" + std::to_string(frame)];
        if (slot.is_number_integer() && slot.get<int>() != 0) continue;
        slot = comicId;
        break;
    }
    Json& album = call.User()["Memory"]["Comic"];
    if (!album.is_array()) album = Json::array();
    if (std::none_of(album.begin(), album.end(),
                     [&](const Json& row) { return row.value("masterId", 0) == comicId; })) {
        int next = 1;
        for (const Json& row : album)
            next = std::max(next, row.value("id", 0) + 1);
        album.push_back({{"id", next}, {"masterId", comicId}, {"viewedAt", ""}});
    }
}

// A patrol whose time is up pays its reward once: its items, and its comic photo as a reward of
// the comic kind, filed into the report being filled.
Json PayFinished(ApiCall& call) {
    Json rewards = Json::array();
    std::vector<int> comics;
    Json& treasure = TreasureOf(call);
    // A result answered by an earlier call has been collected: the stage is idle again.
    for (Json& stage : treasure["Stage"])
        if (!stage.value("receivedAt", "").empty()) stage["finishedAt"] = stage["receivedAt"] = "";
    for (Json& stage : treasure["Stage"]) {
        const std::string finishedAt = stage.value("finishedAt", "");
        if (finishedAt.empty() || finishedAt > call.now || !stage.value("receivedAt", "").empty()) continue;
        const std::string key =
            "treasure/reward/" + std::to_string(stage.value("treasureRewardId", REWARD_TABLE));
        if (auto reward = Roll(call.data.Table(key), call.random)) rewards.push_back(*reward);
        if (const int comic = ComicOf(call, stage); comic != 0) {
            rewards.push_back({{"assetId", COMIC_ASSET},
                               {"referenceId", comic},
                               {"assetNumber", 1},
                               {"reasonId", 0},
                               {"eventId", 0}});
            comics.push_back(comic);
        }
        stage["receivedAt"] = call.now;
        FillingReportOf(treasure);
    }
    treasure["PatrolReward"] = rewards;
    // Granted last: a grant may add a member to the User, which moves the patrol block.
    for (const int comic : comics)
        FileComic(call, comic);
    for (const Json& reward : rewards)
        if (reward["assetId"] != COMIC_ASSET)
            Wallet::Grant(call.User(), call.data, reward["assetId"], reward["referenceId"],
                          reward["assetNumber"], call.now);
    return rewards;
}

ApiAnswer Answer(ApiCall& call, Json rewards, Json blocks = Json::object()) {
    blocks["Treasure"] = TreasureOf(call);
    ApiAnswer answer;
    answer.payload["User"] = call.ChangedUser(std::move(blocks));
    answer.payload["Reward"] = std::move(rewards);
    return answer;
}

// The running patrol: a stage sent out and not yet paid out.
Json* Running(ApiCall& call) {
    for (Json& stage : TreasureOf(call)["Stage"])
        if (!stage.value("finishedAt", "").empty() && stage.value("receivedAt", "").empty()) return &stage;
    return nullptr;
}

// The album block, when a patrol filed a comic into it.
Json WithAlbum(ApiCall& call, Json blocks = Json::object()) {
    const Json& user = call.User();
    if (auto memory = user.find("Memory"); memory != user.end() && memory->is_object())
        blocks["Memory"] = *memory;
    return blocks;
}

ApiAnswer View(ApiCall& call) {
    Json rewards = PayFinished(call);
    return Answer(call, std::move(rewards), WithAlbum(call));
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
                                      {"rarityId", RollRarity(call)},
                                      {"treasureComicId", RollComic(call, stageId)},
                                      {"treasureRewardId", REWARD_TABLE},
                                      {"finishedAt", Wallet::FormatTime(now + stages->Int(*row, "time"))},
                                      {"receivedAt", ""}}});
    treasure["PatrolReward"] = Json::array();
    ApiAnswer answer = Answer(call, Json::array());
    // Only the stage is news to the client; the rest of the patrol block stays as it was.
    CountChallenge(call, answer, "Treasure");
    return answer;
}

// Diamonds to finish a patrol with `rest` whole seconds to go (the client rounds up too): the
// first shortening row whose range holds it; none when no row does.
std::optional<int> ShortcutPrice(const GameData& data, long long rest) {
    const DevTable* prices = data.Table("treasure/time/shortening");
    if (!prices) return std::nullopt;
    for (const auto& row : prices->Rows())
        if (rest >= prices->Int(row, "minTime") && rest <= prices->Int(row, "maxTime"))
            return prices->Int(row, "price");
    return std::nullopt;
}

ApiAnswer Shortcut(ApiCall& call) {
    Json* stage = Running(call);
    const long long now = Wallet::ParseTime(call.now).value_or(0);
    const long long finish = stage ? Wallet::ParseTime(stage->value("finishedAt", "")).value_or(now) : now;
    if (!stage || finish <= now) return Refuse(GameApiCode::NOTHING_TO_PLAY, "みまわり中ではありません");
    const auto price = ShortcutPrice(call.data, finish - now);
    if (!price || call.post.value("consumeNumber", -1) != *price)
        return Refuse(GameApiCode::UNKNOWN_ID, "ダイヤの数が違います");
    if (!Wallet::SpendDiamonds(call.User(), *price, false, "みまわり短縮", call.now))
        return Refuse(GameApiCode::NOT_ENOUGH, "ダイヤが足りません");
    // Found again: spending may have added the currency row to the User, which moves the patrol.
    // Paid by the next "treasure/view", like a patrol whose time ran out.
    (*Running(call))["finishedAt"] = call.now;
    return Answer(call, Json::array(), {{"Currency", call.User()["Currency"]}});
}

Json* FillingReport(ApiCall& call) {
    for (Json& report : TreasureOf(call)["Report"])
        if (report.value("reportNo", 0) == FILLING_REPORT) return &report;
    return nullptr;
}

ApiAnswer Submit(ApiCall& call) {
    Json* report = FillingReport(call);
    if (!report) return Refuse(GameApiCode::NOTHING_TO_PLAY, "報告書はありません");
    // Only a full report is submitted; a short one changes nothing.
    for (int slot = 1; slot <= 5; ++slot)
        if (report->value("comicId" + std::to_string(slot), 0) == 0)
            return Refuse(GameApiCode::NOTHING_TO_PLAY, "報告書がまだ完成していません");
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
