#include "app/storage/Base64.h"

#include <openssl/evp.h>

#include "app/storage/StorageError.h"

namespace Zelvin::Util {
namespace {

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

Engine::Error Invalid() {
    return Engine::Error::From(Storage::StorageError::CryptoError, "text is not valid Base64");
}

}  // namespace

std::string Base64::Encode(ByteSpan bytes) {
    if (bytes.empty()) return {};
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(written));
    return out;
}

Engine::Result<Bytes> Base64::Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        clean += c;
    }
    if (clean.empty()) return Bytes{};
    if (clean.size() % 4 != 0) return Invalid();
    size_t padding = 0;
    while (padding < 2 && clean[clean.size() - 1 - padding] == '=')
        ++padding;
    for (size_t i = 0; i < clean.size() - padding; ++i) {
        if (!IsBase64Char(clean[i])) return Invalid();
    }
    Bytes out(clean.size() / 4 * 3);
    const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                        static_cast<int>(clean.size()));
    if (written < 0 || static_cast<size_t>(written) < padding) return Invalid();
    // The block decoder counts the padding as zero bytes.
    out.resize(static_cast<size_t>(written) - padding);
    return out;
}

}  // namespace Zelvin::Util
