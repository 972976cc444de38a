#include <algorithm>
#include <random>

#include "devserver/api/GameApi.h"
#include "devserver/api/JsonMembers.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Challenge.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

constexpr int PRACTICE_DECK = 1;
constexpr int PRACTICE_MISSION_REASON = 26;
constexpr int PRESENT_KIND = 1;
constexpr long long PRESENT_SECONDS = 30LL * 24 * 60 * 60;
constexpr int MISSIONS = 3;
constexpr int RAID_UNDER_WAY = 0;

// The user card ids of practice team `deckNo` that the player holds, in slot order.
std::vector<int> PracticeTeam(const Json& user, int deckNo) {
    std::vector<int> team;
    auto decks = user.find("Deck");
    if (decks == user.end() || !decks->is_array()) return team;
    for (const Json& deck : *decks) {
        if (deck.value("masterId", 0) != PRACTICE_DECK || deck.value("deckNo", 0) != deckNo) continue;
        for (int slot = 1; slot <= 5; ++slot) {
            const int id = deck.value("userCardId" + std::to_string(slot), 0);
            if (id > 0) team.push_back(id);
        }
        break;
    }
    return team;
}

int MasterOfCard(const Json& user, int userCardId) {
    auto cards = user.find("Card");
    if (cards == user.end() || !cards->is_array()) return 0;
    for (const Json& card : *cards)
        if (card.value("id", 0) == userCardId) return card.value("masterId", 0);
    return 0;
}

int Roll(std::mt19937& roll, const ApiContent::Range& range) {
    return std::uniform_int_distribution<int>(range.min, range.max)(roll);
}

// Jewels of one kind under the content's roll rules (quest.json).
Json RollJewels(std::mt19937& roll, const ApiContent::JewelRoll& rules) {
    Json jewels = Json::array();
    const int count = Roll(roll, rules.entries);
    for (int i = 0; i < count; ++i) {
        const int rarity = Roll(roll, rules.rarity);
        jewels.push_back({{"rarity", rarity}, {"number", Roll(roll, rules.number)}});
    }
    return jewels;
}

// The game of a stage rolled for a team: its partners, and per turn the partner on stage and
// the jewels each card of the team would drop. The roll follows the stage and the team, so a
// test sees the same game every time.
Json BuildGame(const DevQuestStage& stage, const Json& user, const std::vector<int>& team,
               const ApiContent::JewelRoll& rules) {
    std::mt19937 roll(static_cast<std::uint32_t>(stage.id * 7919 + static_cast<int>(team.size())));
    Json partners = Json::array();
    for (const auto& p : stage.partners)
        partners.push_back({{"charaId", p[0]},
                            {"attributeId", p[1]},
                            {"textureId", p[2]},
                            {"synchronizePoint", 0},
                            {"synchronizeCount", 0}});
    Json turns = Json::array();
    for (int turn = 0; turn < stage.turnLimit; ++turn) {
        const int partner =
            stage.partners.empty()
                ? 0
                : std::uniform_int_distribution<int>(0, static_cast<int>(stage.partners.size()) - 1)(roll);
        Json cards = Json::array();
        for (int userCardId : team)
            cards.push_back({{"masterId", MasterOfCard(user, userCardId)},
                             {"userCardId", userCardId},
                             {"skillId", 0},
                             {"jewel",
                              {{"normalList", RollJewels(roll, rules)},
                               {"synchronizeList", RollJewels(roll, rules)},
                               {"skillList", RollJewels(roll, rules)}}}});
        turns.push_back(
            {{"partnerIndex", partner}, {"cardList", cards}, {"number", turn + 1}, {"eventPoint", 0}});
    }
    return {{"isResumed", false},
            {"isChanced", false},
            {"synchronizePoint", 0},
            {"synchronizeCount", 0},
            {"selectedUserCardIdList", Json::array()},
            {"partnerList", partners},
            {"turnList", turns}};
}

bool IsEvent(const std::string& kind) {
    return kind == "eventstory" || kind == "eventbirthday";
}

// The player's unfinished game as the client reads it: event kinds share the event type, the
// event master tells the two apart.
Json ProgressRow(const std::string& kind, int stageId, int deckNo, int eventId) {
    const int typeId = IsEvent(kind) ? 4 : kind == "daily" ? 2 : 1;
    return {{"id", 1},          {"questTypeId", typeId}, {"masterId", stageId},
            {"deckNo", deckNo}, {"turnNumber", 0},       {"eventId", eventId}};
}

// The block name of a quest kind in the User's "Quest".
std::string BlockOf(const std::string& kind) {
    if (IsEvent(kind)) return "Event";
    return kind == "daily" ? "Daily" : "Main";
}

// The master table of a kind's stages: one per event for the event quests.
std::string TableOf(const std::string& kind, int eventId) {
    return IsEvent(kind) ? "quest/event/stage/" + std::to_string(eventId) : "quest/" + kind;
}

// Whether the event is running at `now`.
bool EventOpen(const GameData& data, int eventId, const std::string& now) {
    const DevTable* events = data.Table("event/master");
    const DevTable::Row* event = events ? events->FindById(eventId) : nullptr;
    return event && events->Text(*event, "startAt") <= now && now <= events->Text(*event, "endAt");
}

// A stage of `kind`: the main and daily ones as loaded, an event's from its table while it runs.
std::optional<DevQuestStage> FindStage(const ApiCall& call, const std::string& kind, int eventId, int id) {
    if (!IsEvent(kind)) {
        const DevQuestStage* stage = call.data.FindStage(kind, id);
        return stage ? std::optional<DevQuestStage>(*stage) : std::nullopt;
    }
    const DevTable* table = call.data.Table(TableOf(kind, eventId));
    const DevTable::Row* row = table ? table->FindById(id) : nullptr;
    if (!row || !EventOpen(call.data, eventId, call.now)) return std::nullopt;
    DevQuestStage stage{id, table->Int(*row, "cost"), table->Int(*row, "turnLimit"), {}};
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        if (const int chara = table->Int(*row, "charaId" + n); chara != 0)
            stage.partners.push_back(
                {chara, table->Int(*row, "charaAttribute" + n), table->Int(*row, "charaTextureId" + n)});
    }
    return stage;
}

// The master row of a stage of `kind`, or null.
const DevTable::Row* StageMaster(const ApiCall& call, const std::string& kind, int eventId, int stageId,
                                 const DevTable*& table) {
    table = call.data.Table(TableOf(kind, eventId));
    return table ? table->FindById(stageId) : nullptr;
}

// What a rolled game holds beyond its cards: each event turn's points (the stage's reward split
// over the turns, the first ones taking the remainder, so they add up to what the clear pays), the
// turn that runs into the event's raid (the stage's battleRate in percent per turn, or the test
// control), and the gauge's start under the near-full control.
void RollGameExtras(ApiCall& call, const std::string& kind, int eventId, const DevQuestStage& stage,
                    DevGameState& state, Json& game) {
    state.playingHitTurn = 0;
    const DevTable* table = nullptr;
    const DevTable::Row* master = StageMaster(call, kind, eventId, stage.id, table);
    if (!master) return;
    if (state.nearFullGauge)
        game["synchronizePoint"] = std::max(0, table->Int(*master, "maxSynchronize") - 1);
    if (!IsEvent(kind)) return;
    Json& turns = game["turnList"];
    const int count = static_cast<int>(turns.size());
    const int total = std::max(0, table->Int(*master, "rewardEventPoint"));
    for (int i = 0; i < count; ++i)
        turns[static_cast<std::size_t>(i)]["eventPoint"] = total / count + (i < total % count ? 1 : 0);
    if (state.raidHitTurn) {
        state.playingHitTurn = *state.raidHitTurn;
        return;
    }
    const int rate = table->Int(*master, "battleRate");
    for (int turn = 1; turn <= count && rate > 0; ++turn)
        if (std::uniform_int_distribution<int>(0, 99)(call.random) < rate) {
            state.playingHitTurn = turn;
            return;
        }
}

// A hit opens a raid of the event's open rehearsal stage at the player's next level, unless one is
// under way already; answers the opened raid's row (none when nothing opened).
Json OpenEventRaid(ApiCall& call, int eventId) {
    const std::string number = std::to_string(eventId);
    const DevTable* stages = call.data.Table("battle/event/stage/" + number);
    const DevTable* raids = call.data.Table("battle/event/raid/" + number);
    if (!stages || !raids) return Json::array();
    const DevTable::Row* stage = nullptr;
    for (const auto& row : stages->Rows())
        if (!stage && stages->Text(row, "startAt") <= call.now && call.now <= stages->Text(row, "endAt"))
            stage = &row;
    if (!stage) return Json::array();
    const int stageId = stages->Int(*stage, "id");
    Json& user = call.User();
    if (!user["Battle"].is_object()) user["Battle"] = Json::object();
    if (!user["Battle"]["Main"].is_object()) user["Battle"]["Main"] = Json::object();
    Json& held = user["Battle"]["Main"];
    for (const char* list : {"Stage", "Raid", "Reward"})
        if (!held[list].is_array()) held[list] = Json::array();
    int level = 1;
    int nextId = 1;
    for (const Json& row : held["Stage"])
        if (IntOf(row, "eventId") == eventId && IntOf(row, "masterId") == stageId)
            level = std::max(1, IntOf(row, "nextLevel"));
    for (const Json& row : held["Raid"]) {
        nextId = std::max(nextId, IntOf(row, "id") + 1);
        if (IntOf(row, "eventId") == eventId && IntOf(row, "status") == RAID_UNDER_WAY) return Json::array();
    }
    const DevTable::Row* rival = nullptr;
    for (const auto& row : raids->Rows())
        if (raids->Int(row, "stageId") == stageId && (!rival || raids->Int(row, "level") == level))
            rival = &row;
    const int minutes = stages->Int(*stage, "appearanceTime");
    const long long at = Wallet::ParseTime(call.now).value_or(0);
    held["Raid"].push_back({{"id", nextId},
                            {"masterId", stageId},
                            {"level", rival ? raids->Int(*rival, "level") : level},
                            {"status", RAID_UNDER_WAY},
                            {"currentHp", rival ? raids->Int(*rival, "hp") : 0},
                            {"escapedAt", minutes > 0 ? Wallet::FormatTime(at + minutes * 60LL) : ""},
                            {"useSpecialEncountItem", false},
                            {"eventId", eventId}});
    return Json::array({held["Raid"].back()});
}

// Pays the stage's card experience to each card of the rolled team and its love experience to
// each character of it, once per character; the changed rows go into `blocks`.
void PayTeam(ApiCall& call, const DevTable& table, const DevTable::Row& master, const Json& teamCards,
             Json& blocks) {
    Json& user = call.User();
    const DevTable* cardTable = call.data.Table("card");
    const int cardExp = table.Int(master, "experienceCard");
    const int loveExp = table.Int(master, "experienceChara");
    // Both members exist before a reference is taken: adding one moves the other.
    for (const char* list : {"Card", "Chara"})
        if (!user[list].is_array()) user[list] = Json::array();
    Json& cards = user["Card"];
    Json& charas = user["Chara"];
    Json changedCards = Json::array();
    Json changedCharas = Json::array();
    std::vector<int> paid;
    for (const Json& entry : teamCards) {
        const int userCardId = entry.value("userCardId", 0);
        for (Json& card : cards) {
            if (card.value("id", 0) != userCardId) continue;
            card["experience"] = card.value("experience", 0) + cardExp;
            changedCards.push_back(card);
            const DevTable::Row* row = cardTable ? cardTable->FindById(card.value("masterId", 0)) : nullptr;
            const int chara = row ? cardTable->Int(*row, "charaId") : 0;
            if (chara == 0 || std::find(paid.begin(), paid.end(), chara) != paid.end()) break;
            paid.push_back(chara);
            Json* held = nullptr;
            int nextId = 1;
            for (Json& c : charas) {
                nextId = std::max(nextId, c.value("id", 0) + 1);
                if (!held && c.value("masterId", 0) == chara) held = &c;
            }
            if (!held) {
                charas.push_back({{"id", nextId}, {"masterId", chara}, {"experience", 0}});
                held = &charas.back();
            }
            (*held)["experience"] = held->value("experience", 0) + loveExp;
            changedCharas.push_back(*held);
            break;
        }
    }
    if (!changedCards.empty()) blocks["Card"] = changedCards;
    if (!changedCharas.empty()) blocks["Chara"] = changedCharas;
}

// Counts the clear and its missions (their rewards into `rewards`), pays the stage's experience, training and
// event points and the team's card and love experience, and answers the changed blocks.
Json ClearStage(ApiCall& call, const std::string& kind, int eventId, const DevQuestStage& stage,
                const Json& teamCards, int& eventPoint, Json& rewards) {
    Json& user = call.User();
    Json blocks = Json::object();
    // The payments first: a member added to the User moves the ones after it (no reference into
    // it is held across them).
    if (const DevTable* table = call.data.Table(TableOf(kind, eventId))) {
        if (const DevTable::Row* master = table->FindById(stage.id)) {
            Wallet::AddExperience(user, call.data, table->Int(*master, "experienceUser"), call.now);
            Wallet::AddPoints(user, "training", table->Int(*master, "rewardTrainingPoint"));
            eventPoint = IsEvent(kind) ? table->Int(*master, "rewardEventPoint") : 0;
            PayTeam(call, *table, *master, teamCards, blocks);
        }
    }
    if (eventPoint > 0) blocks["Event"] = {{"Status", Wallet::AddEventPoints(user, eventPoint, call.now)}};
    Json& stages = user["Quest"][BlockOf(kind)]["Stage"];
    if (!stages.is_array()) stages = Json::array();
    Json* row = nullptr;
    for (Json& held : stages)
        if (held.value("id", 0) == stage.id && held.value("eventId", 0) == eventId) row = &held;
    if (!row) {
        stages.push_back({{"id", stage.id}, {"masterId", stage.id}, {"eventId", eventId}, {"clearCount", 0}});
        row = &stages.back();
    }
    (*row)["clearCount"] = row->value("clearCount", 0) + 1;
    // The dev server judges no mission condition: every clear counts for each of the stage's
    // missions, and the first one achieves it.
    std::vector<int> achieved;
    const DevTable* table = call.data.Table(TableOf(kind, eventId));
    const DevTable::Row* master = table ? table->FindById(stage.id) : nullptr;
    for (int n = 1; master && n <= MISSIONS; ++n) {
        const std::string index = std::to_string(n);
        if (table->Int(*master, "missionId" + index) == 0) continue;
        (*row)["missionCount" + index] = row->value("missionCount" + index, 0) + 1;
        if (row->value("isAchievedMission" + index, 0) == 1) continue;
        (*row)["isAchievedMission" + index] = 1;
        achieved.push_back(n);
    }
    Json block = {{"Stage", Json::array({*row})}, {"Talk", Json::array()}};
    if (master && !IsEvent(kind))
        rewards = SendMissionRewards(call, *table, *master, achieved.size(), eventId);
    blocks["Quest"] = {{BlockOf(kind), block}, {"Progress", Json::array()}};
    return blocks;
}

ApiHandler Prepare(std::string kind) {
    return [kind](ApiCall& call) {
        const int eventId = IsEvent(kind) ? call.post.value("eventId", 0) : 0;
        const auto stage = FindStage(call, kind, eventId, call.post.value("masterId", 0));
        if (!stage) return Refuse(GameApiCode::UNKNOWN_ID, "そのステージはありません");
        DevGameState& state = call.states.Of(call.player->playerId);
        // The unfinished game of this stage is taken up again with the cards already played; a game
        // not played yet is rolled and paid anew.
        if (state.playingStage == stage->id && state.playingKind == kind && state.playingEventId == eventId &&
            state.playingGame && !state.playedCards.empty()) {
            Json game = *state.playingGame;
            game["isResumed"] = true;
            game["selectedUserCardIdList"] = state.playedCards;
            ApiAnswer answer;
            answer.payload["User"] = call.ChangedUser(Json::object());
            answer.payload["Game"] = Json::array({game});
            return answer;
        }
        const auto team = PracticeTeam(state.user, call.post.value("deckNo", 0));
        if (!Wallet::SpendStamina(state.user, call.data, Wallet::Stamina::Action, stage->cost, call.now))
            return Refuse(GameApiCode::NOT_ENOUGH, "APが足りません");
        state.playingStage = stage->id;
        state.playingKind = kind;
        state.playingEventId = eventId;
        state.playedTurns = 0;
        state.playedCards.clear();
        state.playingGame = BuildGame(*stage, state.user, team, call.content.JewelRollRules());
        RollGameExtras(call, kind, eventId, *stage, state, *state.playingGame);
        const Json progress =
            Json::array({ProgressRow(kind, stage->id, call.post.value("deckNo", 0), eventId)});
        state.user["Quest"]["Progress"] = progress;
        ApiAnswer answer;
        // The client takes the unfinished game only beside a block of its kind.
        const Json block = {{"Stage", Json::array()}, {"Talk", Json::array()}};
        answer.payload["User"] =
            call.ChangedUser({{"Quest", {{BlockOf(kind), block}, {"Progress", progress}}}});
        answer.payload["Game"] = Json::array({*state.playingGame});
        return answer;
    };
}

ApiHandler Play(std::string kind) {
    return [kind](ApiCall& call) {
        DevGameState& state = call.states.Of(call.player->playerId);
        const int eventId = state.playingEventId;
        const auto stage = state.playingStage && state.playingKind == kind
                               ? FindStage(call, kind, eventId, *state.playingStage)
                               : std::nullopt;
        if (!stage) return Refuse(GameApiCode::NOTHING_TO_PLAY, "練習中のステージはありません");
        if (call.post.value("turnNumber", 0) != state.playedTurns + 1)
            return Refuse(GameApiCode::UNKNOWN_ID, "そのターンはありません");
        const int userCardId = call.post.value("userCardId", 0);
        // The game was rolled for the team: a card outside it, or the previous turn's card, cannot
        // be played. A post without a card (0) is taken as before, for the scripted callers that
        // only count turns; a game rolled without a team takes any card.
        const Json first =
            state.playingGame ? state.playingGame->value("turnList", Json::array()) : Json::array();
        const Json cards = first.empty() ? Json::array() : first.front().value("cardList", Json::array());
        bool inTeam = cards.empty() || userCardId == 0;
        for (const Json& card : cards)
            if (card.value("userCardId", 0) == userCardId) inTeam = true;
        if (!inTeam) return Refuse(GameApiCode::UNKNOWN_ID, "そのカードはチームにありません");
        if (userCardId != 0 && !state.playedCards.empty() && state.playedCards.back() == userCardId)
            return Refuse(GameApiCode::UNKNOWN_ID, "前のターンと同じカードです");
        ++state.playedTurns;
        state.playedCards.push_back(userCardId);
        Json blocks = Json::object();
        Json rewards = Json::array();
        const bool hit = IsEvent(kind) && state.playingHitTurn == state.playedTurns;
        if (hit) {
            Json raids = OpenEventRaid(call, eventId);
            if (!raids.empty())
                blocks["Battle"] = {
                    {"Event",
                     {{"Stage", Json::array()}, {"Raid", std::move(raids)}, {"Reward", Json::array()}}}};
        }
        int eventPoint = 0;
        if (state.playedTurns >= stage->turnLimit) {
            state.clearedStages.insert(stage->id);
            state.playingStage.reset();
            state.playingGame.reset();
            state.playedCards.clear();
            state.user["Quest"]["Progress"] = Json::array();
            Json cleared = ClearStage(call, kind, eventId, *stage, cards, eventPoint, rewards);
            for (auto& [name, block] : cleared.items())
                blocks[name] = std::move(block);
        }
        ApiAnswer answer;
        answer.payload["User"] = call.ChangedUser(std::move(blocks));
        answer.payload["Reward"] = std::move(rewards);
        answer.payload["Game"] = {
            {"Event", {{"Result", Json::array({{{"hitEventBattle", hit}, {"eventPoint", eventPoint}}})}}}};
        if (!state.playingStage) CountChallenge(call, answer, QuestTask(kind));
        return answer;
    };
}

ApiAnswer Cancel(ApiCall& call) {
    DevGameState& state = call.states.Of(call.player->playerId);
    state.playingStage.reset();
    state.playedTurns = 0;
    state.playingGame.reset();
    state.playedCards.clear();
    state.playingHitTurn = 0;
    Json& quest = call.User()["Quest"];
    if (quest.is_object()) quest["Progress"] = Json::array();
    return ApiAnswer{};
}

// The player's stage and talk rows of a quest kind (an event's own rows for the event kinds),
// with the unfinished game.
ApiHandler Progress(std::string kind) {
    return [kind](ApiCall& call) {
        const int eventId = IsEvent(kind) ? call.post.value("eventId", 0) : 0;
        const Json& quest = call.User()["Quest"];
        Json block = {{"Stage", Json::array()}, {"Talk", Json::array()}};
        if (quest.is_object() && quest.contains(BlockOf(kind))) {
            const Json& held = quest[BlockOf(kind)];
            for (const char* list : {"Stage", "Talk"}) {
                if (!held.contains(list) || !held[list].is_array()) continue;
                for (const Json& row : held[list])
                    if (!IsEvent(kind) || row.value("eventId", 0) == eventId) block[list].push_back(row);
            }
        }
        Json progress = quest.is_object() && quest.contains("Progress") ? quest["Progress"] : Json::array();
        ApiAnswer answer;
        answer.payload["User"] = call.ChangedUser(
            {{"Quest", {{BlockOf(kind), std::move(block)}, {"Progress", std::move(progress)}}}});
        return answer;
    };
}

}  // namespace

ApiCall::Json SendMissionRewards(ApiCall& call, const DevTable& stages, const DevTable::Row& master,
                                 std::size_t achieved, int eventId) {
    Json rewards = Json::array();
    const DevTable* table = call.data.Table("quest/main/reward/mission");
    const DevTable::Row* reward = table ? table->FindById(stages.Int(master, "rewardMissionId")) : nullptr;
    if (!reward) return rewards;
    const int asset = table->Int(*reward, "assetId");
    const int reference = table->Int(*reward, "referenceId");
    const int number = table->Int(*reward, "assetNumber");
    const auto expires = Wallet::FormatTime(Wallet::ParseTime(call.now).value_or(0) + PRESENT_SECONDS);
    for (std::size_t n = 0; n < achieved; ++n) {
        call.states.Of(call.player->playerId)
            .home.AddPresent({{"kindId", PRESENT_KIND},
                              {"reasonId", PRACTICE_MISSION_REASON},
                              {"assetId", asset},
                              {"referenceId", reference},
                              {"assetNumber", number},
                              {"jsonMessage", "{}"},
                              {"expiredAt", expires},
                              {"createdAt", call.now}});
        rewards.push_back({{"assetId", asset},
                           {"referenceId", reference},
                           {"assetNumber", number},
                           {"reasonId", PRACTICE_MISSION_REASON},
                           {"eventId", eventId}});
    }
    return rewards;
}

ApiCall::Json QuestGame(const DevQuestStage& stage) {
    // No team, so nothing is dropped.
    return BuildGame(stage, Json::object(), {}, ApiContent::JewelRoll{});
}

void RegisterQuest(EndpointRegistry& registry) {
    for (const char* kind : {"main", "daily", "eventstory", "eventbirthday"}) {
        const std::string base = std::string("quest/") + kind + "/";
        registry.Add(base + "prepare", ApiKind::Session, Prepare(kind));
        registry.Add(base + "play", ApiKind::Session, Play(kind));
        registry.Add(base + "progress", ApiKind::Session, Progress(kind));
        registry.Add(base + "cancel", ApiKind::Session, Cancel);
    }
}

}  // namespace Tools::ApiHandlers
