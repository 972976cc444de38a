// A login-sized player (500 cards, 40 characters, 300 quest rows): reading it and taking it over,
// merging a practice play into it at the result's End,
// loading every card (board included) and saving the encrypted session cache, each beside the same
// core work done directly (the JSON parse alone, the board digests alone, the cipher alone).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "Core/Application.h"
#include "Json/JsonUtility.h"
#include "MasterDataFixture.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/GameTemporarySaveData.h"
#include "app/storage/StorageBuildConfig.h"
#include "masterdata/records/DTOCardLevel.h"
#include "masterdata/records/DTOCardPotentialCostAll.h"
#include "masterdata/records/DTOCardPotentialCostNormal.h"
#include "masterdata/records/DTOCardPotentialCostReward.h"
#include "masterdata/records/DTOCardRarity.h"
#include "model/AppliTemporarySaveDataObject.h"
#include "model/BitFlgMng.h"
#include "model/LocalData.h"
#include "pages/practice/InGameState.h"

namespace {

constexpr int CARDS = 500;
constexpr int CHARAS = 40;
constexpr int QUEST_ROWS = 300;
// Used both for the masterIds in the login text and for the rows of the card table, so each card
// finds its master. 500 cards over 50 masters means ten cards share each one.
constexpr int CARD_MASTERS = 50;

std::string LoginText() {
    std::string text = R"({"playerId":"p1","nickName":"bench","experience":12345,"Card":[)";
    for (int i = 1; i <= CARDS; ++i) {
        if (i > 1) text += ',';
        // flagPotential has its lowest i % 40 bits set: card 3 gets 7, card 39 gets 549755813887
        // and card 40 gets 0. The shift goes up to 39, so the 1 has to be 64 bits wide.
        text += R"({"id":)" + std::to_string(i) + R"(,"masterId":)" +
                std::to_string(1000 + i % CARD_MASTERS) + R"(,"experience":)" + std::to_string(i * 37) +
                R"(,"talent":)" + std::to_string(i % 5) + R"(,"flagProtection":)" + std::to_string(i % 8) +
                R"(,"flagPotential":)" + std::to_string((std::int64_t{1} << (i % 40)) - 1) +
                R"(,"deletedAt":"","createdAt":"2026-01-01 00:00:00"})";
    }
    text += R"(],"Chara":[)";
    for (int i = 1; i <= CHARAS; ++i)
        text += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"masterId":)" +
                std::to_string(i) + R"(,"experience":)" + std::to_string(i * 100) + "}";
    text += R"(],"Quest":{"Main":{"Stage":[)";
    for (int i = 1; i <= QUEST_ROWS; ++i)
        text += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"masterId":)" +
                std::to_string(i) + R"(,"clearCount":1,"missionCount1":2,"isAchievedMission1":1})";
    // The first bracket and brace close Stage and Main, which puts Progress beside Main inside
    // Quest.
    text += R"(]},"Progress":[]},"Currency":[{"paid":10,"free":20}]})";
    return text;
}

// The state the benchmarks share: the master tables, the login text and a temporary data
// directory. The tables must be in place before a card is loaded, so all of it is set up in the
// constructor.
struct World {
    TestSupport::MasterDataFixture master;
    std::string login = LoginText();
    std::filesystem::path root;

    World() {
        // The stores the destructor resets are made before this object, so they are destroyed
        // after it at exit (the other way round the destructor reset a store already gone).
        LocalData::Reset();
        AppliTemporarySaveData::Reset();
        Zelvin::Game::GameTemporarySaveData::Reset();
        std::vector<DTO::DTOCard> cards;
        // Ids run from 1000 to 1049, the range LoginText refers to. Rarity stays within 1 to 3,
        // matching the rarity rows below, and charaId within 1 to 40: i = 40 wraps back to
        // character 1.
        for (int i = 0; i < CARD_MASTERS; ++i)
            cards.push_back({.id = 1000 + i,
                             .rarity = 1 + i % 3,
                             .charaId = 1 + i % CHARAS,
                             .baseParam1 = 100,
                             .baseParam2 = 200,
                             .baseParam3 = 300,
                             .maxParam1 = 1000,
                             .maxParam2 = 2000,
                             .maxParam3 = 3000});
        master.Put<DTO::DTOCard>("card", cards);
        master.Put<DTO::DTOCardRarity>(
            "card/rarity", {{.id = 1, .maxLevel = 40}, {.id = 2, .maxLevel = 60}, {.id = 3, .maxLevel = 80}});
        std::vector<DTO::DTOCardLevel> levels;
        // Level 1 needs 0 experience, level 2 needs 250 and level 80 needs 19750. The richest
        // login card has 500 * 37 = 18500, exactly the total of level 75, so no card runs past the
        // end of the table. Level 80 is also the highest maxLevel of the rarities.
        for (int level = 1; level <= 80; ++level)
            levels.push_back({.id = level, .totalExperience = (level - 1) * 250});
        master.Put<DTO::DTOCardLevel>("card/level", levels);
        std::vector<DTO::DTOCardPotentialCostNormal> normal;
        std::vector<DTO::DTOCardPotentialCostAll> all;
        std::vector<DTO::DTOCardPotentialCostReward> reward;
        // Each of the three cost tables gets 24 rows, one per rarity and depth. The id stays
        // unique because depth is below 10: rarity 2 at depth 5 is id 25.
        for (int rarity = 1; rarity <= 3; ++rarity)
            for (int depth = 1; depth <= 8; ++depth) {
                normal.push_back({.id = rarity * 10 + depth, .rarity = rarity, .depth = depth, .price = 10});
                all.push_back({.id = rarity * 10 + depth, .rarity = rarity, .depth = depth, .price = 20});
                reward.push_back({.id = rarity * 10 + depth, .rarity = rarity, .depth = depth, .price = 30});
            }
        master.Put<DTO::DTOCardPotentialCostNormal>("card/potential/cost/normal", normal);
        master.Put<DTO::DTOCardPotentialCostAll>("card/potential/cost/all", all);
        master.Put<DTO::DTOCardPotentialCostReward>("card/potential/cost/reward", reward);
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
        // `pattern` holds the real directory name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "model-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) root = pattern;
        Engine::Application::SetDataRoot(root.string());
    }
    ~World() {
        // The stores are released in the destructor's body, while the master fixture, a member,
        // still exists.
        LocalData::Reset();
        AppliTemporarySaveData::Reset();
        Zelvin::Game::GameTemporarySaveData::Reset();
        // With an error code, remove_all reports a failure instead of throwing, which would end
        // the program from inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

World& TheWorld() {
    // Built by the first benchmark that asks, before its timed loop, and torn down at exit.
    static World world;
    return world;
}

void BM_LoginUser_ReadAndReset(benchmark::State& state) {
    auto& world = TheWorld();
    for (auto _ : state) {
        // Both users are created and destroyed within the iteration, so the time covers reading
        // the text, taking the result over into an empty user, and freeing both.
        auto held = std::make_shared<User>();
        auto incoming = User::FromJson(world.login);
        held->Reset(incoming.Value());
        benchmark::DoNotOptimize(held->Card.size());
    }
}
BENCHMARK(BM_LoginUser_ReadAndReset)->Unit(benchmark::kMillisecond);

void BM_Anchor_JsonParseOnly(benchmark::State& state) {
    auto& world = TheWorld();
    for (auto _ : state) {
        // The same text as BM_LoginUser_ReadAndReset, stopped at the JSON tree; the rest of that
        // benchmark's time goes into building and taking over the user.
        auto json = Engine::JsonUtility::Parse(world.login);
        benchmark::DoNotOptimize(json.Value().size());
    }
}
BENCHMARK(BM_Anchor_JsonParseOnly)->Unit(benchmark::kMillisecond);

void BM_LoginUser_LoadAllCards(benchmark::State& state) {
    auto& world = TheWorld();
    auto user = User::FromJson(world.login).Value();
    // One untimed pass, so that work done only on first use of a table does not fall into the
    // first iteration.
    for (auto& card : user->Card)
        card->Load(true);  // warm the tables
    for (auto _ : state) {
        // One iteration loads all 500 cards, so a time of 1 ms means 2 microseconds a card.
        for (auto& card : user->Card)
            card->Load(true);
        benchmark::DoNotOptimize(user->Card.back()->potentialOpenRate);
    }
}
BENCHMARK(BM_LoginUser_LoadAllCards)->Unit(benchmark::kMillisecond);

void BM_Anchor_BoardDigestsOnly(benchmark::State& state) {
    auto& world = TheWorld();
    auto user = User::FromJson(world.login).Value();
    for (auto _ : state) {
        // 500 cards with 8 blocks each make 4000 digests per iteration. The text is the masterId
        // followed by the block, so master 1001 and block 3 give "10013". Building these strings
        // is timed as well.
        for (auto& card : user->Card)
            for (int block = 1; block <= 8; ++block)
                benchmark::DoNotOptimize(
                    BitFlgMng::CalcMd5(std::to_string(card->masterId) + std::to_string(block), {0, 1, 2, 3}));
    }
}
BENCHMARK(BM_Anchor_BoardDigestsOnly)->Unit(benchmark::kMillisecond);

void BM_LoginUser_LocalDataSaveEncrypted(benchmark::State& state) {
    auto& world = TheWorld();
    // Load comes first and the login player then replaces whatever it found, so each save writes
    // the login-sized player.
    LocalData::Load();
    LocalData::User->Reset(User::FromJson(world.login).Value());
    for (auto _ : state) {
        auto status = LocalData::Save();
        // SkipWithError marks the run as failed but does not leave the loop, hence the break.
        if (!status.Ok()) {
            state.SkipWithError("the session cache was not saved");
            break;
        }
    }
}
BENCHMARK(BM_LoginUser_LocalDataSaveEncrypted)->Unit(benchmark::kMillisecond);

void BM_Anchor_WriteAndEncryptTextOnly(benchmark::State& state) {
    auto& world = TheWorld();
    auto user = User::FromJson(world.login).Value();
    for (auto _ : state) {
        // The text is written anew in each iteration because turning the user into JSON is part of
        // a save's cost; no file is written here.
        const std::string text = user->ToJson();
        auto bytes = Zelvin::Util::CryptoUtil::AESEncrypt(text, "ivseed",
                                                          std::string(Zelvin::Storage::SAVE_PASS_PHRASE));
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_Anchor_WriteAndEncryptTextOnly)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// One reply of a practice turn: the player's counters, the team's five cards, three characters
// and the stage's row, as the play replies carry them.
std::shared_ptr<User> TurnReply(int turn) {
    // The counters grow with the turn, so successive replies differ: turn 3 carries player
    // experience 12375 and 74 + 84 = 158 for card 2. The ids and masterIds repeat those of
    // LoginText, so a reply refers to rows the player already has, and it carries only some of
    // their columns.
    std::string text =
        R"({"playerId":"p1","experience":)" + std::to_string(12345 + turn * 10) + R"(,"Card":[)";
    for (int i = 1; i <= 5; ++i)
        text += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"masterId":)" +
                std::to_string(1000 + i % CARD_MASTERS) + R"(,"experience":)" +
                std::to_string(i * 37 + turn * 28) + R"(,"deletedAt":""})";
    text += R"(],"Chara":[)";
    for (int i = 1; i <= 3; ++i)
        text += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"masterId":)" +
                std::to_string(i) + R"(,"experience":)" + std::to_string(i * 100 + turn * 7) + "}";
    text += R"(],"Quest":{"Main":{"Stage":[{"id":1,"masterId":1,"clearCount":)" + std::to_string(turn) +
            R"(}]},"Progress":[]}})";
    return User::FromJson(text).Value();
}

// The result's End: a 10-turn play's replies merged into the saved login-sized player, and the
// save (InGameState::UpdateUserValue); compare with BM_LoginUser_LocalDataSaveEncrypted, the save
// alone, and the 16.7 ms of a frame.
void BM_PracticeEnd_MergeTenRepliesAndSave(benchmark::State& state) {
    auto& world = TheWorld();
    LocalData::Load();
    // Set once, before the loop: from the second iteration on, the same replies meet a player that
    // has already taken them.
    LocalData::User->Reset(User::FromJson(world.login).Value());
    Logic::Stage stage;
    // The stage matches the row with masterId 1 under Quest.Main that the replies carry.
    stage.stageId = 1;
    stage.questType = Zelvin::Game::EnumList::QuestType::MAIN;
    auto& play = InGameState::instance();
    play.SetData(stage, 1);
    std::vector<std::shared_ptr<User>> replies;
    // The replies are parsed ahead of the loop, so reading JSON is not part of the measured time.
    for (int turn = 1; turn <= 10; ++turn)
        replies.push_back(TurnReply(turn));
    for (auto _ : state) {
        // Handing the ten replies to the play happens during the turns, not at the End, so it is
        // kept off the clock. All of them must be in before UpdateUserValue, the only call that is
        // timed.
        state.PauseTiming();
        for (const auto& reply : replies)
            play.MergeReply(reply);
        state.ResumeTiming();
        play.UpdateUserValue();
    }
    // The library may call this function several times with different iteration counts; dropping
    // the play here lets the next call set up its own.
    InGameState::Dispose();
}
BENCHMARK(BM_PracticeEnd_MergeTenRepliesAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
