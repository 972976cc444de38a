/*
 * Times three ways of reading one synthetic login answer: a bare JSON parse, the decode through
 * the response envelope, and the decode of a body that must first be decrypted. A builder makes
 * the user data from fixed formulas, so each run and each case works on the same content. Two
 * functions wrap that data as a plain or an encrypted answer, and they are called ahead of the
 * timed loops, so the cost of building stays out of the figures. The decode cases then check that
 * the cards arrived, so a failed decode is reported as an error and not as a fast result.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/storage/Base64.h"
#include "net/api/APIManager.h"
#include "net/api/JsonAPISerializeWrapper.h"
#include "net/api/JsonSerializer.h"
#include "net/api/messages/SessionCreateRequest.h"

namespace {

using Zelvin::Networking::API::JsonResponseEnvelope;
using Zelvin::Networking::API::NullPost;
using Response = API::SessionCreateResponse;

// Used twice: as the id inside the user data and as the input to CreateCryptKey. Encryption and
// decryption both start from it, so they agree only while both use this one constant.
constexpr const char* PLAYER_ID = "1234567890";
// Goes into EncryptData and DecryptData alike; the two calls must be given the same value for the
// body to come back.
constexpr const char* DEVICE_ID = "bench-device";

// A well-stocked player's login answer: 500 cards and every list filled, about 1 MiB.
nlohmann::ordered_json StockedUser() {
    using Json = nlohmann::ordered_json;
    // An ordered_json keeps its keys in insertion order, so the text follows the order written
    // here. Keys are case-sensitive: "card" here is a plain number, while "Card" below is the list
    // of cards.
    Json user = {{"playerId", PLAYER_ID},
                 {"nickName", "ベンチ"},
                 {"lastName", "山田"},
                 {"firstName", "花子"},
                 {"experience", 123456},
                 {"card", 500},
                 {"tutorialAt", "2026-01-01 10:00:00"}};
    // Builds a list by calling `row` with 1 up to and including `count`, so generated ids start at
    // 1 and never repeat within a list. A count of 0 gives an empty array, not null.
    auto rows = [](int count, auto row) {
        Json list = Json::array();
        for (int i = 1; i <= count; ++i)
            list.push_back(row(i));
        return list;
    };
    // The decode benchmarks compare the decoded card count with 500, so a change to this number
    // must be made there too.
    user["Card"] = rows(500, [](int i) {
        // Values come from the index, which varies them and still gives the same text on every
        // run. The master id cycles through 1001 to 1060: card 59 gets 1060, card 60 gets 1001 and
        // card 61 gets 1002. The image name repeats the same formula, so card 61 is "card_1002".
        return Json{{"id", i},
                    {"masterId", 1001 + i % 60},
                    {"experience", i * 37},
                    {"limitBreakCnt", i % 5},
                    {"mentality", 400 + i},
                    {"beauty", 410 + i},
                    {"vitality", 420 + i},
                    {"maxFatigue", 100},
                    {"maxTension", 100},
                    {"talent", i % 4},
                    {"flagProtection", i % 2},
                    {"flagPotential", i * 1031},
                    {"isSelected", false},
                    {"isDeck", i <= 15},
                    {"isInit", i <= 3},
                    {"createdAt", "2026-01-02 05:00:00"},
                    {"deletedAt", ""},
                    {"tension", 50},
                    {"tapMode", 0},
                    {"potentialParam1", i % 30},
                    {"potentialParam2", i % 31},
                    {"potentialParam3", i % 32},
                    {"potentialOpenRate", 0.25},
                    {"cardLockList", Json::array({1, 2})},
                    {"imageName", "card_" + std::to_string(1001 + i % 60)}};
    });
    // Thirty decks fall into three groups of ten: row 11 gets deckNo 1 and masterId 2, row 30 gets
    // deckNo 10 and masterId 3. Each deck takes five consecutive cards, the last one cards 30 to
    // 34, so every card id used here exists in the card list.
    user["Deck"] = rows(30, [](int i) {
        return Json{{"name", "チーム" + std::to_string(i)},
                    {"deckNo", (i - 1) % 10 + 1},
                    {"id", i},
                    {"userCardId1", i},
                    {"userCardId2", i + 1},
                    {"userCardId3", i + 2},
                    {"userCardId4", i + 3},
                    {"userCardId5", i + 4},
                    {"masterId", (i - 1) / 10 + 1},
                    {"attribute", i % 4}};
    });
    user["Item"] = rows(420, [](int i) {
        return Json{{"id", i}, {"masterId", i}, {"number", i * 3}, {"eventId", 0}};
    });
    user["Chara"] = rows(60, [](int i) { return Json{{"id", i}, {"masterId", i}, {"experience", i * 100}}; });
    user["Present"] = rows(640, [](int i) {
        return Json{{"id", i},
                    {"kindId", 1},
                    {"reasonId", 2},
                    {"assetId", 3},
                    {"referenceId", i},
                    {"assetNumber", 10},
                    {"jsonMessage", "ログインボーナスです"},
                    {"receivedAt", ""},
                    {"expiredAt", "2026-12-31 23:59:59"},
                    {"createdAt", "2026-01-01 05:00:00"}};
    });
    auto stages = [&](int count) {
        return rows(count, [](int i) {
            return Json{{"id", i},
                        {"masterId", i},
                        {"eventId", 0},
                        {"clearCount", i % 7},
                        {"synchronizePoint", i * 10},
                        {"synchronizeCount", i % 3},
                        {"isAchievedMission1", 1},
                        {"isAchievedMission2", 0},
                        {"isAchievedMission3", 1}};
        });
    };
    // The remainders are shifted by one, so the character ids run from 1 to 12 and from 1 to 11,
    // never 0, and stay within the 60 characters listed above.
    auto talks = [&](int count) {
        return rows(count, [](int i) {
            return Json{{"id", i},
                        {"masterId", i},
                        {"eventId", 0},
                        {"charaId1", i % 12 + 1},
                        {"charaId2", i % 11 + 1},
                        {"normalViewedAt", "2026-01-05 12:00:00"},
                        {"synchronizeViewedAt", ""}};
        });
    };
    // A brace list becomes a JSON object when every element is a pair that starts with a string,
    // and an array otherwise. These nested pairs therefore become objects; adding an element of
    // another shape would turn the level it sits on into an array.
    user["Quest"] = {{"Main", {{"Stage", stages(850)}, {"Talk", talks(640)}}},
                     {"Daily", {{"Stage", stages(210)}, {"Talk", talks(110)}}},
                     {"Event", {{"Stage", stages(210)}, {"Talk", talks(110)}}},
                     {"Progress", Json::array()}};
    user["Shop"] = rows(210, [](int i) {
        return Json{{"id", i},       {"masterId", i},      {"referenceId", i},
                    {"quantity", 1}, {"quantityTotal", 3}, {"updatedAt", "2026-01-03 05:00:00"}};
    });
    user["Currency"] = Json::array({{{"id", 1}, {"masterId", 1}, {"paid", 3000}, {"free", 5000}}});
    auto viewed = [&](int count) {
        return rows(count, [](int i) {
            return Json{{"id", i}, {"masterId", i}, {"viewedAt", "2026-01-04 05:00:00"}};
        });
    };
    user["Memory"] = {{"Card", viewed(1050)},
                      {"Story", viewed(640)},
                      {"Voice", viewed(640)},
                      {"Movie", viewed(110)},
                      {"Comic", viewed(210)}};
    user["Challenge"] = {{"Achieve", rows(640,
                                          [](int i) {
                                              return Json{{"id", i},
                                                          {"masterId", i},
                                                          {"challengeContentId", i},
                                                          {"challengeSettingId", 1},
                                                          {"status", 2},
                                                          {"achievedAt", "2026-01-04 05:00:00"},
                                                          {"receivedAt", "2026-01-04 06:00:00"},
                                                          {"updatedAt", "2026-01-04 06:00:00"}};
                                          })},
                         {"Progress", rows(210, [](int i) {
                              return Json{{"id", i},
                                          {"masterId", i},
                                          {"challengeContentId", i},
                                          {"condition", "login"},
                                          {"progress", i},
                                          {"updatedAt", "2026-01-04 06:00:00"}};
                          })}};
    user["Trophy"] = rows(210, [](int i) { return Json{{"id", i}, {"masterId", i}}; });
    user["Setting"] = rows(10, [](int i) {
        return Json{{"id", i}, {"masterId", i}, {"value", 80}, {"alarmAt", ""}};
    });
    return user;
}

// Here "d" holds the user data directly as a nested object, whereas the encrypted answer puts a
// string under the same key.
std::string PlainAnswer() {
    nlohmann::ordered_json root = {{"r", 0}, {"t", "2026-03-10 12:00:00"}, {"ed", ""}};
    root["d"] = {{"User", StockedUser()}};
    return root.dump();
}

std::string EncryptedAnswer() {
    // Only the value that belongs under "d" is serialised and encrypted; the other root fields
    // stay readable in the envelope.
    const std::string payload = nlohmann::ordered_json{{"User", StockedUser()}}.dump();
    const Zelvin::Bytes plain(payload.begin(), payload.end());
    auto cipher = Zelvin::Game::APIManager::EncryptData(plain, DEVICE_ID,
                                                        Zelvin::Game::APIManager::CreateCryptKey(PLAYER_ID));
    nlohmann::ordered_json root = {{"r", 0}, {"t", "2026-03-10 12:00:00"}, {"ed", ""}};
    // Cipher bytes are arbitrary, and dump() throws on a string that is not valid UTF-8, so they
    // are turned into Base64 text first.
    root["d"] = Zelvin::Util::Base64::Encode(cipher.Value());
    return root.dump();
}

// A view without a copy: the string must outlive the span and stay unchanged while it is in use.
// The benchmarks pass a local that lives through the whole loop.
Zelvin::ByteSpan Span(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The anchor: the same bytes parsed as JSON and nothing else.
void BM_LoginAnswerParseOnly(benchmark::State& state) {
    const std::string answer = PlainAnswer();
    // The parsed tree is a temporary, so freeing it is timed along with the parse.
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(answer));
    // The size of one answer in bytes, set once after the loop; it is not a rate and does not grow
    // with the iterations.
    state.counters["bytes"] = static_cast<double>(answer.size());
}
BENCHMARK(BM_LoginAnswerParseOnly)->Unit(benchmark::kMillisecond);

// The client's path for a plain answer: the envelope, then the answer record with the whole User.
void BM_LoginAnswerDecode(benchmark::State& state) {
    const std::string answer = PlainAnswer();
    for (auto _ : state) {
        // A new envelope is parsed in every pass, so no pass profits from the work of the one
        // before.
        auto envelope = JsonResponseEnvelope<Response>::Parse(Span(answer));
        auto payload = envelope.Value()->Payload();
        // The order matters: the result is tested before its value is read, and User before its
        // cards are reached.
        if (!payload || !payload.Value().User || payload.Value().User->Card.size() != 500)
            state.SkipWithError("the answer did not decode");
        benchmark::DoNotOptimize(payload);
    }
    state.counters["bytes"] = static_cast<double>(answer.size());
}
BENCHMARK(BM_LoginAnswerDecode)->Unit(benchmark::kMillisecond);

// Encrypted: the envelope, Base64, the body cipher, then the answer record.
void BM_LoginAnswerDecryptAndDecode(benchmark::State& state) {
    const std::string answer = EncryptedAnswer();
    // Derived once before the loop, so the timing covers decryption but not the making of this key
    // seed.
    const std::string keySeed = Zelvin::Game::APIManager::CreateCryptKey(PLAYER_ID);
    Zelvin::Networking::API::JsonSerializer<NullPost, Response> body;
    for (auto _ : state) {
        auto envelope = JsonResponseEnvelope<Response>::Parse(Span(answer));
        // The string under "d", still in Base64; the following steps undo EncryptedAnswer in
        // reverse order.
        auto text = envelope.Value()->CipherText();
        auto cipher = Zelvin::Util::Base64::Decode(text.Value());
        auto plain = Zelvin::Game::APIManager::DecryptData(cipher.Value(), DEVICE_ID, keySeed);
        // The decrypted text is the bare object with "User" at its top, without an envelope around
        // it, so the serializer reads it straight into the answer record.
        auto payload = body.Deserialize(plain.Value());
        if (!payload || !payload.Value().User || payload.Value().User->Card.size() != 500)
            state.SkipWithError("the answer did not decode");
        benchmark::DoNotOptimize(payload);
    }
    // Counts the encoded text. Base64 writes four characters for every three bytes, so this figure
    // is higher than the plain answer's for the same user data.
    state.counters["bytes"] = static_cast<double>(answer.size());
}
BENCHMARK(BM_LoginAnswerDecryptAndDecode)->Unit(benchmark::kMillisecond);

}  // namespace
