#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Crypto/Crypto.h"
#include "Twitter/OAuthSigner.h"

namespace {

using Platform::Twitter::OAuthRequest;
using Platform::Twitter::OAuthSigner;

constexpr std::size_t PICTURE_BYTES = 3u << 20;

// A 3 MB picture's upload field: Base64 of pseudo-random bytes (a PNG does not compress further).
const std::string& MediaData() {
    static const std::string text = [] {
        std::vector<std::uint8_t> bytes(PICTURE_BYTES);
        std::mt19937 random(7);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        return Engine::Crypto::Base64Encode(bytes);
    }();
    return text;
}

OAuthRequest Upload() {
    OAuthRequest request;
    request.method = "POST";
    request.url = "http://127.0.0.1:8080/1.1/media/upload.json";
    request.consumerKey = "bench-consumer";
    request.consumerSecret = "bench-consumer-secret";
    request.token = "4242-benchtoken";
    request.tokenSecret = "bench-token-secret";
    request.nonce = "0123456789abcdef0123456789abcdef";
    request.timestamp = 1798500000;
    request.body = {{"media_data", MediaData()}};
    return request;
}

// The whole signature of the upload: both encodings of every parameter, the base string, HMAC.
void BM_SignMediaUpload(benchmark::State& state) {
    const OAuthRequest request = Upload();
    for (auto _ : state)
        benchmark::DoNotOptimize(OAuthSigner::Sign(request));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(MediaData().size()));
}
BENCHMARK(BM_SignMediaUpload)->Unit(benchmark::kMillisecond);

// The anchor: OpenSSL's HMAC-SHA1 of the same upload text, called directly.
void BM_OpenSslHmacOfTheSameText(benchmark::State& state) {
    const std::string& text = MediaData();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    for (auto _ : state) {
        HMAC(EVP_sha1(), "k", 1, reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest,
             &length);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_OpenSslHmacOfTheSameText)->Unit(benchmark::kMillisecond);

// What the signature must hash: the base string, whose upload field is percent-encoded twice.
void BM_OpenSslHmacOfTheBaseString(benchmark::State& state) {
    const std::string base = OAuthSigner::Sign(Upload()).baseString;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    for (auto _ : state) {
        HMAC(EVP_sha1(), "k", 1, reinterpret_cast<const unsigned char*>(base.data()), base.size(), digest,
             &length);
        benchmark::DoNotOptimize(digest);
    }
    state.counters["base_string_bytes"] = static_cast<double>(base.size());
}
BENCHMARK(BM_OpenSslHmacOfTheBaseString)->Unit(benchmark::kMillisecond);

}  // namespace
