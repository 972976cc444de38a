#include "app/storage/LocalSaveCSharp.h"

#include <openssl/crypto.h>

#include "app/storage/CryptoUtil.h"
#include "app/storage/LocalFile.h"
#include "app/storage/StringUtil.h"

namespace Zelvin::Storage {
namespace {

struct WipeOnExit {
    std::string& text;
    ~WipeOnExit() { OPENSSL_cleanse(text.data(), text.size()); }
};

Engine::Result<std::optional<Engine::Json>> ParseRecord(std::string_view text) {
    Engine::Json json = Engine::Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        // No parser text here: it would quote the file's content.
        return Engine::Error::From(StorageError::JsonError, "file is not valid JSON");
    }
    if (!json.is_object())
        return Engine::Error::From(StorageError::JsonError, "file does not hold a JSON object");
    return std::optional<Engine::Json>(std::move(json));
}

}  // namespace

bool LocalSaveCSharp::Exists(const std::string& path) {
    return LocalFile::IsExistsFile(path);
}

Engine::Status LocalSaveCSharp::Delete(const std::string& path) {
    return LocalFile::Delete(path);
}

std::string LocalSaveCSharp::IvSeedOf(std::string_view path) {
    size_t begin = path.size();
    int characters = 0;
    while (begin > 0 && characters < 5) {
        --begin;
        // Continuation bytes belong to the character that starts before them.
        if ((static_cast<unsigned char>(path[begin]) & 0xC0) != 0x80) ++characters;
    }
    return std::string(path.substr(begin));
}

std::string LocalSaveCSharp::JsonText(const Engine::Json& json) {
    return json.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

Engine::Status LocalSaveCSharp::SaveJson(const std::string& path, const Engine::Json& json) {
    return LocalFile::Save(path, std::string_view(JsonText(json)));
}

Engine::Status LocalSaveCSharp::SaveJsonEncrypt(const std::string& path, const Engine::Json& json,
                                                std::string_view password) {
    const std::string ivSeed = IvSeedOf(path);
    std::string keySeed = std::string(password) + ivSeed;
    WipeOnExit wipe{keySeed};
    const Bytes cipher = Util::CryptoUtil::AESEncrypt(std::string_view(JsonText(json)), ivSeed, keySeed);
    return LocalFile::Save(path, ByteSpan(cipher));
}

Engine::Result<std::optional<Engine::Json>> LocalSaveCSharp::LoadJson(const std::string& path) {
    if (!LocalFile::IsExistsFile(path)) return std::optional<Engine::Json>();
    auto bytes = LocalFile::LoadByte(path);
    if (!bytes) return bytes.GetError();
    return ParseRecord(Util::StringUtil::BytesToString(bytes.Value()));
}

Engine::Result<std::optional<Engine::Json>> LocalSaveCSharp::LoadJsonEncrypt(const std::string& path,
                                                                             std::string_view password) {
    if (!LocalFile::IsExistsFile(path)) return std::optional<Engine::Json>();
    auto bytes = LocalFile::LoadByte(path);
    if (!bytes) return bytes.GetError();
    const std::string ivSeed = IvSeedOf(path);
    std::string keySeed = std::string(password) + ivSeed;
    WipeOnExit wipe{keySeed};
    auto text = Util::CryptoUtil::AESDecrypt(bytes.Value(), ivSeed, keySeed);
    if (!text) return text.GetError();
    WipeOnExit wipeText{text.Value()};
    return ParseRecord(text.Value());
}

}  // namespace Zelvin::Storage
