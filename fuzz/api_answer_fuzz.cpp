// The API answer path on any body: the envelope (r, t, ed), the payload record, and for an
// encrypted answer the Base64 text in d, its decryption and the envelope inside. The first byte
// picks the form: 0 the body as received; 1 the rest is the plain text of an encrypted answer,
// so the fuzzer reaches the inner envelope past a valid cipher text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Json/Json.h"
#include "Json/JsonUtility.h"
#include "app/storage/Base64.h"
#include "app/storage/CryptoUtil.h"
#include "net/api/JsonAPISerializeWrapper.h"

namespace FuzzApi {

struct Card {
    int id = 0;
    int level = 0;
    std::string name;
};
ENGINE_JSON_RECORD(Card, id, level, name)

struct Answer {
    std::int64_t userId = 0;
    std::vector<Card> cards;
    std::optional<Card> leader;
    double rate = 0;
};
ENGINE_JSON_RECORD(Answer, userId, cards, leader, rate)

constexpr const char* IV_SEED = "fuzz-iv-seed";
constexpr const char* KEY_SEED = "fuzz-key-seed";

using Envelope = Zelvin::Networking::API::JsonResponseEnvelope<Answer>;

void ReadAnswer(Zelvin::ByteSpan body, int depth) {
    auto envelope = Envelope::Parse(body);
    if (!envelope) return;
    (void)envelope.Value()->root();
    (void)envelope.Value()->Payload();
    auto cipher = envelope.Value()->CipherText();
    if (!cipher || cipher.Value().empty() || depth > 0) return;
    auto bytes = Zelvin::Util::Base64::Decode(cipher.Value());
    if (!bytes) return;
    auto plain = Zelvin::Util::CryptoUtil::AESDecrypt(bytes.Value(), IV_SEED, KEY_SEED);
    if (!plain) return;
    const auto* data = reinterpret_cast<const std::uint8_t*>(plain.Value().data());
    ReadAnswer(Zelvin::ByteSpan(data, plain.Value().size()), depth + 1);
}

}  // namespace FuzzApi

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Zelvin::ByteSpan rest(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        FuzzApi::ReadAnswer(rest, 0);
        return 0;
    }
    const auto cipher = Zelvin::Util::CryptoUtil::AESEncrypt(rest, FuzzApi::IV_SEED, FuzzApi::KEY_SEED);
    Engine::Json outer = {
        {"r", 0}, {"t", "2024-04-01 15:07:09"}, {"d", Zelvin::Util::Base64::Encode(cipher)}};
    const std::string text = outer.dump();
    FuzzApi::ReadAnswer(Zelvin::ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 0);
    return 0;
}
