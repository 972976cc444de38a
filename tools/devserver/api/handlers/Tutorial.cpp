/*
 * Adds to a tutorial step's answer whatever that step needs beyond a flag: the practice quest,
 * mission rewards, a scripted rehearsal win, opened love stories, the nominated card or the
 * tutorial draw. TutorialStep switches on the step number and fills `answer.payload`, with the
 * local helpers reading the master tables and changing `call.User()`. The caller's `first` keeps a
 * repeated step from paying its rewards again. The rehearsal and the gacha build a complete answer
 * of their own, which is then merged into the step's answer or, on a refusal, replaces it.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Challenge.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

constexpr int CARD_ASSET = 2;
constexpr int LOVE_STORY_TYPE = 2;

// Tutorial step numbers the server answers more than a flag for.
constexpr int QUEST_START = 3;
constexpr int QUEST_RESULT = 4;
constexpr int REHEARSAL_END = 6;
constexpr int LOVE_STORY = 8;
constexpr int NOMINATE_END = 10;
constexpr int GACHA_END = 11;

// The tutorial quest: the first stage of its table.
std::optional<DevQuestStage> TutorialStage(const GameData& data) {
    const DevTable* table = data.Table("quest/tutorial");
    // Without a stage the result is empty, and the quest start then answers with no Game block.
    if (!table || table->Rows().empty()) return std::nullopt;
    const DevTable::Row& row = table->Rows().front();
    DevQuestStage stage{table->Int(row, "id"), table->Int(row, "cost"), table->Int(row, "turnLimit"), {}};
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        // A partner slot with character 0 is empty and left out, so the stage may have fewer than
        // three partners.
        if (const int chara = table->Int(row, "charaId" + n); chara != 0)
            stage.partners.push_back(
                {chara, table->Int(row, "charaAttribute" + n), table->Int(row, "charaTextureId" + n)});
    }
    return stage;
}

// The card the tutorial gives for a chosen character: its row of the nomination table.
int NominatedCard(const GameData& data, int charaId) {
    const DevTable* nominate = data.Table("tutorial/nominate");
    const DevTable* cards = data.Table("card");
    if (!nominate || !cards) return 0;
    for (const auto& row : nominate->Rows()) {
        const DevTable::Row* card = cards->FindById(nominate->Int(row, "cardId"));
        // The table is keyed by card, so the character is reached through the card's own row. The
        // first match wins, and 0 means that no card is nominated.
        if (card && cards->Int(*card, "charaId") == charaId) return nominate->Int(row, "cardId");
    }
    return 0;
}

// The love stories of the first rank of every character the player holds, opened (not yet read)
// where the player has no record of them: the tutorial's memory page reads the first one. The
// opened rows.
Json OpenFirstLoveStories(ApiCall& call) {
    Json opened = Json::array();
    Json& user = call.User();
    Json& rows = user["Memory"]["Story"];
    if (!rows.is_array()) rows = Json::array();
    int next = 1;
    // New ids continue above the highest one present, so they cannot collide with existing rows.
    for (const Json& row : rows)
        next = std::max(next, row.value("id", 0) + 1);
    for (const Json& chara : user.value("Chara", Json::array())) {
        const DevTable* love = call.data.Table("chara/love/" + std::to_string(chara.value("masterId", 0)));
        if (!love) continue;
        for (const auto& story : love->Rows()) {
            // Only stories up to level 1 are opened here; higher ones stay closed.
            if (love->Int(story, "level") > 1) continue;
            const int storyId = love->Int(story, "storyId");
            // The search covers rows added earlier in this loop, so a story shared by two
            // characters is opened once. Running the step again opens nothing new.
            const bool held = std::any_of(rows.begin(), rows.end(), [&](const Json& row) {
                return row.value("masterId", 0) == storyId;
            });
            if (held) continue;
            rows.push_back(
                {{"id", next++}, {"masterId", storyId}, {"viewedAt", ""}, {"storyTypeId", LOVE_STORY_TYPE}});
            opened.push_back(rows.back());
        }
    }
    return opened;
}

// The draw of the tutorial gacha (the first "Tutorial" gacha, its first option), as "gacha/draw"
// answers it.
ApiAnswer TutorialDraw(ApiCall& call) {
    const DevTable* gachas = call.data.Table("gacha");
    const DevTable::Row* gacha = nullptr;
    if (gachas)
        for (const auto& row : gachas->Rows())
            if (!gacha && gachas->Text(row, "type") == "Tutorial") gacha = &row;
    const int gachaId = gacha ? gachas->Int(*gacha, "id") : 0;
    const DevTable* options = call.data.Table("gacha/common/" + std::to_string(gachaId));
    const ApiEndpoint* draw = EndpointRegistry::Game().Find("gacha/draw");
    if (!options || options->Rows().empty() || !draw)
        return Refuse(GameApiCode::UNKNOWN_ID, "チュートリアルガチャがありません");
    // Asset 0 is accepted because the draw handler skips payment for a gacha of type "Tutorial".
    // That handler offers it only while `tutorialAt` is empty, so this must run before the
    // tutorial is marked as finished.
    const Json post = {{"gachaId", gachaId},
                       {"gachaDetailId", options->Int(options->Rows().front(), "id")},
                       {"consumeAssetId", 0}};
    ApiCall drawCall{
        post,       call.guid,   call.deviceId, call.player,         call.players, call.resourceVersion,
        call.data,  call.states, call.content,  call.newPlayerState, call.headers, call.now,
        call.random};
    return draw->handler(drawCall);
}

}  // namespace

void TutorialStep(ApiCall& call, ApiAnswer& answer, int step, int charaId, bool first) {
    // An answer already refused is left as it is, and no reward is granted for it.
    if (answer.refusal) return;
    switch (step) {
        case QUEST_START:
            if (const auto stage = TutorialStage(call.data))
                answer.payload["Game"] = Json::array({QuestGame(*stage)});
            break;
        case QUEST_RESULT: {
            // The tutorial practice's missions are all achieved, once: their rewards go to the
            // present box, and the result shows them.
            const DevTable* table = call.data.Table("quest/tutorial");
            if (!first || !table || table->Rows().empty()) break;
            const DevTable::Row& stage = table->Rows().front();
            std::size_t missions = 0;
            // Counts the mission slots in use: ids 11, 12 and 0 give 2.
            for (const char* id : {"missionId1", "missionId2", "missionId3"})
                missions += table->Int(stage, id) != 0;
            answer.payload["Reward"] = SendMissionRewards(call, *table, stage, missions, 0);
            break;
        }
        case REHEARSAL_END: {
            // The detail sends no start in the tutorial: the step plays its scripted win, once.
            if (!first) {
                // A repeated step gets a win of the same shape with no points and no rewards, and
                // the player is not changed.
                answer.payload["Battle"] = {
                    {"Skill", Json::array()},
                    {"Result", Json::array({{{"isWin", true}, {"addEventPoint", 0}}})}};
                answer.payload["Reward"] = Json::array();
                break;
            }
            ApiAnswer won = ScriptedRehearsalWin(call);
            if (won.refusal) {
                answer = std::move(won);
                return;
            }
            // Merged member by member, so what the step already put into User stays unless the win
            // carries the same member.
            Json& user = answer.payload["User"];
            for (auto& [name, value] : won.payload["User"].items())
                user[name] = std::move(value);
            for (const char* member : {"Reward", "Battle", "Challenge"})
                if (won.payload.contains(member)) answer.payload[member] = std::move(won.payload[member]);
            break;
        }
        case LOVE_STORY:
            // Without newly opened stories no Memory block is sent.
            if (Json opened = OpenFirstLoveStories(call); !opened.empty())
                answer.payload["User"]["Memory"] = {{"Story", std::move(opened)}};
            break;
        case NOMINATE_END: {
            if (charaId == 0 || !first) break;
            const int card = NominatedCard(call.data, charaId);
            // The order matters: a card of 0 stops before Grant is called, and a failed grant
            // leaves the answer without card or reward.
            if (card == 0 || !Wallet::Grant(call.User(), call.data, CARD_ASSET, card, 1, call.now)) break;
            // Takes the last card of the list as the new one, which relies on Grant appending it
            // at the end.
            answer.payload["User"]["Card"] = Json::array({call.User()["Card"].back()});
            answer.payload["Reward"] = Json::array({{{"assetId", CARD_ASSET},
                                                     {"referenceId", card},
                                                     {"assetNumber", 1},
                                                     {"reasonId", 0},
                                                     {"eventId", 0}}});
            break;
        }
        case GACHA_END: {
            if (!first) {
                // On a repeat the client still gets a Gacha block, but with an empty direction,
                // and nothing is drawn.
                answer.payload["Gacha"] = {{"Direction", Json::array()}};
                break;
            }
            ApiAnswer drawn = TutorialDraw(call);
            if (drawn.refusal) {
                // The refusal replaces the whole answer, so nothing of the step's own payload is
                // sent with it.
                answer = std::move(drawn);
                return;
            }
            Json& user = answer.payload["User"];
            for (auto& [name, value] : drawn.payload["User"].items())
                user[name] = std::move(value);
            answer.payload["Gacha"] = std::move(drawn.payload["Gacha"]);
            answer.payload["Reward"] = std::move(drawn.payload["Reward"]);
            break;
        }
        // All other steps need nothing added, and the answer goes back unchanged.
        default:
            break;
    }
}

}  // namespace Tools::ApiHandlers
