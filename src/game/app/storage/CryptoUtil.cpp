/*
 * Hashes, encrypts and decrypts bytes and text through OpenSSL's EVP interface. The public text
 * and byte overloads narrow down to a few internal helpers: one-shot digests run through
 * DigestInto, AES encryption through Encrypt, and AES decryption through the piecewise
 * DecryptInto. The seed forms derive key and IV first and then take the same path. Bad input to
 * decryption or RSA comes back as an Engine error, while an OpenSSL failure in SHA, MD5 or AES
 * encryption is asserted.
 */
#include "app/storage/CryptoUtil.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>

#include "Crypto/Crypto.h"
#include "app/storage/Base64.h"
#include "app/storage/File.h"
#include "app/storage/StorageError.h"
#include "app/storage/StringUtil.h"

namespace Zelvin::Util {
namespace {

// The OpenSSL types are opaque and have their own free functions, so each unique_ptr here needs a
// deleter that calls the matching one.
struct DigestCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct BignumFree {
    void operator()(BIGNUM* bn) const { BN_free(bn); }
};
struct ParamBldFree {
    void operator()(OSSL_PARAM_BLD* bld) const { OSSL_PARAM_BLD_free(bld); }
};
struct ParamFree {
    void operator()(OSSL_PARAM* params) const { OSSL_PARAM_free(params); }
};

// Wipes key material when it goes out of scope.
template <class T>
struct Cleanse {
    // Held by reference, so the object must be declared before its Cleanse: destruction runs in
    // reverse order, and the wipe then still finds it alive.
    T& value;
    // A compiler may drop a plain memset on an object that is about to die; OPENSSL_cleanse is
    // made not to be dropped.
    ~Cleanse() { OPENSSL_cleanse(value.data(), value.size()); }
};

// A view without a copy: it is valid only as long as the text's buffer.
ByteSpan AsBytes(std::string_view str) {
    return {reinterpret_cast<const std::uint8_t*>(str.data()), str.size()};
}

std::string Hex(ByteSpan bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out(bytes.size() * 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The high half goes first: 0xAF becomes 'a' then 'f', and a 32-byte digest gives 64
        // characters.
        out[2 * i] = DIGITS[bytes[i] >> 4];
        out[2 * i + 1] = DIGITS[bytes[i] & 0x0F];
    }
    return out;
}

// `out` is exactly the digest's size.
void DigestInto(const EVP_MD* md, ByteSpan data, std::span<std::uint8_t> out) {
    // EVP_Digest is not told how large `out` is and writes as many bytes as `md` yields, so the
    // caller must size it beforehand, for example 32 bytes for SHA-256.
    unsigned int length = 0;
    const int ok = EVP_Digest(data.data(), data.size(), out.data(), &length, md, nullptr);
    CLIENT_ASSERT(ok == 1 && length == out.size());
}

Bytes Digest(const EVP_MD* md, ByteSpan data) {
    // Sized from `md` itself, which meets DigestInto's rule for each algorithm used here: 16 bytes
    // for MD5, 32 for SHA-256, 64 for SHA-512.
    Bytes out(static_cast<size_t>(EVP_MD_get_size(md)));
    DigestInto(md, data, out);
    return out;
}

// The reason of the last OpenSSL failure; never holds key or data bytes.
Engine::Error CryptoError(std::string_view what) {
    // This takes one entry off the thread's error queue; 0 means the queue was empty, and the
    // message is then `what` alone.
    const unsigned long code = ERR_get_error();
    std::string message(what);
    if (code != 0) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof reason);
        message += ": ";
        message += reason;
    }
    // One failure can queue several entries. Clearing the rest keeps them from being reported as
    // the reason of a later, unrelated failure.
    ERR_clear_error();
    return Engine::Error::From(Storage::StorageError::CryptoError, std::move(message));
}

Engine::Error KeyError(std::string message) {
    return Engine::Error::From(Storage::StorageError::InvalidKey, std::move(message));
}

// The text of the first element <name> (namespace prefixes allowed), or none.
std::optional<std::string_view> ElementText(std::string_view xml, std::string_view name) {
    // A plain scan for tags rather than an XML parser. The returned view points into `xml`, so it
    // must not outlive that text.
    size_t pos = 0;
    while ((pos = xml.find('<', pos)) != std::string_view::npos) {
        size_t close = xml.find('>', pos);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view tag = xml.substr(pos + 1, close - pos - 1);
        // "ds:Modulus" is cut to "Modulus" before the comparison. The rest must match whole, so a
        // tag that carries attributes is not found.
        if (size_t colon = tag.find(':'); colon != std::string_view::npos) tag.remove_prefix(colon + 1);
        if (tag == name) {
            const size_t begin = close + 1;
            // The text ends at the next '<' of any kind: <Exponent>AQAB</Exponent> gives "AQAB". A
            // text with no tag after it counts as not found.
            const size_t end = xml.find('<', begin);
            if (end == std::string_view::npos) return std::nullopt;
            return xml.substr(begin, end - begin);
        }
        pos = close;
    }
    return std::nullopt;
}

// Reads one Base64 element as an unsigned number. A missing, empty or undecodable element is a key
// error; blanks inside it are fine because Base64::Decode ignores them.
Engine::Result<std::unique_ptr<BIGNUM, BignumFree>> KeyNumber(std::string_view xml, std::string_view name) {
    auto text = ElementText(xml, name);
    if (!text) return KeyError("public key has no " + std::string(name));
    auto bytes = Base64::Decode(*text);
    if (!bytes || bytes.Value().empty())
        return KeyError("public key " + std::string(name) + " is not Base64");
    // BN_bin2bn reads the bytes with the highest first: "AQAB" decodes to 01 00 01, which is
    // 65537.
    std::unique_ptr<BIGNUM, BignumFree> number(
        BN_bin2bn(bytes.Value().data(), static_cast<int>(bytes.Value().size()), nullptr));
    if (!number) return CryptoError("reading the public key");
    return number;
}

Engine::Result<std::unique_ptr<EVP_PKEY, PkeyFree>> PublicKeyFromXml(std::string_view xml) {
    // Only a quick look for the word anywhere in the text; the two KeyNumber calls do the real
    // checking.
    if (xml.find("RSAKeyValue") == std::string_view::npos)
        return KeyError("public key is not an RSAKeyValue");
    auto modulus = KeyNumber(xml, "Modulus");
    if (!modulus) return modulus.GetError();
    auto exponent = KeyNumber(xml, "Exponent");
    if (!exponent) return exponent.GetError();

    // The builder keeps pointers to the pushed numbers until OSSL_PARAM_BLD_to_param runs, so
    // `modulus` and `exponent` have to stay alive up to that call.
    std::unique_ptr<OSSL_PARAM_BLD, ParamBldFree> builder(OSSL_PARAM_BLD_new());
    if (!builder ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.Value().get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.Value().get()) != 1) {
        return CryptoError("building the public key");
    }
    std::unique_ptr<OSSL_PARAM, ParamFree> params(OSSL_PARAM_BLD_to_param(builder.get()));
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    // The null checks come first because the calls after them use both objects; the || chain stops
    // at the first failure.
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
        return CryptoError("building the public key");
    }
    // The raw key belongs to the caller of EVP_PKEY_fromdata, so it goes straight into an owning
    // pointer.
    return std::unique_ptr<EVP_PKEY, PkeyFree>(key);
}

Bytes Encrypt(ByteSpan plain, const AesIv& iv, const AesKey& key) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    CLIENT_ASSERT(ctx != nullptr);
    // Padding adds 1 to 16 bytes, so one extra block is enough. 20 bytes of plain text become 32,
    // and 16 bytes also become 32, since a full block is padded with another.
    Bytes out(plain.size() + 16);
    int written = 0;
    int final = 0;
    const bool ok = EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), out.data(), &written, plain.data(),
                                      static_cast<int>(plain.size())) == 1 &&
                    EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &final) == 1;
    CLIENT_ASSERT(ok);
    // Update writes the whole blocks and Final the padded last one. For 20 bytes that is 16 + 16,
    // so the 36-byte buffer shrinks to 32.
    out.resize(static_cast<size_t>(written + final));
    return out;
}

constexpr size_t AES_BLOCK = 16;
// Decryption goes in pieces this large, so that what looks at the plain text finds it in cache.
constexpr size_t DECRYPT_PIECE = 32 * 1024;

// Decrypts into `out`, which has room for exactly cipher.size() bytes, and gives the length of the
// plain text; `onPiece(decrypted)` follows each piece. The padding is checked here rather than by
// OpenSSL, so that the plain text needs no room beyond the cipher text; the rule is the same
// (PKCS#7: 1 to 16 bytes, each the count).
template <class OnPiece, class BeforePiece>
Engine::Result<size_t> DecryptInto(ByteSpan cipher, const AesIv& iv, const AesKey& key, std::uint8_t* out,
                                   OnPiece&& onPiece, BeforePiece&& beforePiece, size_t pieceSize) {
    // CBC output is whole blocks and padding makes it at least one, so an empty or uneven cipher
    // text cannot be valid. The check also guarantees that out[size - 1] exists further down.
    if (cipher.empty() || cipher.size() % AES_BLOCK != 0) {
        return Engine::Error::From(Storage::StorageError::CryptoError,
                                   "cipher text length is not a whole number of AES blocks");
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return CryptoError("creating the cipher");
    // With OpenSSL's padding off, no block is held back and each update returns exactly as many
    // bytes as it was given. The length check in the loop relies on this.
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) {
        return CryptoError("decrypting");
    }
    const size_t size = cipher.size();
    // The context carries the last cipher block over to the next piece, so the pieces must run in
    // order. `pieceSize` must be a multiple of 16, or an update would return fewer bytes than
    // `piece`. `cipher` and `out` may be the same buffer, since both are used at the same offset.
    for (size_t done = 0; done < size;) {
        const size_t piece = std::min(pieceSize, size - done);
        // `beforePiece` may still fill in cipher.data() + done at this point, which is how
        // AESDecryptBase64 decodes just in time. Its error ends the decryption.
        if (auto ready = beforePiece(done, piece); !ready) return ready.GetError();
        int written = 0;
        if (EVP_DecryptUpdate(ctx.get(), out + done, &written, cipher.data() + done,
                              static_cast<int>(piece)) != 1 ||
            static_cast<size_t>(written) != piece) {
            return CryptoError("decrypting");
        }
        done += piece;
        // The padding has not been checked yet, so on the last piece the callback also sees the
        // padding bytes.
        onPiece(done);
    }
    int final = 0;
    if (EVP_DecryptFinal_ex(ctx.get(), out + size, &final) != 1 || final != 0)
        return CryptoError("decrypting");
    // The last byte tells how many bytes to drop: with 32 bytes ending in twelve bytes of value
    // 12, the plain text is 20 long. A value of 0 or above 16 is refused before the loop, which
    // therefore stays inside the last block.
    const size_t padding = out[size - 1];
    bool padded = padding >= 1 && padding <= AES_BLOCK;
    for (size_t i = 1; padded && i <= padding; ++i)
        padded = out[size - i] == padding;
    if (!padded) {
        // What was decrypted is meaningless here, so it is not left in the caller's buffer.
        OPENSSL_cleanse(out, size);
        return Engine::Error::From(Storage::StorageError::CryptoError,
                                   "padding is invalid (wrong key or damaged data)");
    }
    return size - padding;
}

template <class OnPiece>
Engine::Result<size_t> DecryptInto(ByteSpan cipher, const AesIv& iv, const AesKey& key, std::uint8_t* out,
                                   OnPiece&& onPiece) {
    // For cipher text that is already complete in memory: nothing has to be prepared before a
    // piece.
    return DecryptInto(
        cipher, iv, key, out, std::forward<OnPiece>(onPiece),
        [](size_t, size_t) { return Engine::Success(); }, DECRYPT_PIECE);
}

// Pieces of whole Base64 groups and whole AES blocks: 48 bytes are 64 characters and 3 blocks.
constexpr size_t BASE64_DECRYPT_PIECE = 48 * 683;

Engine::Result<Bytes> Decrypt(ByteSpan cipher, const AesIv& iv, const AesKey& key) {
    // The plain text is at least one byte shorter than the cipher text, so this size is enough and
    // the buffer is only trimmed afterwards.
    Bytes out(cipher.size());
    auto length = DecryptInto(cipher, iv, key, out.data(), [](size_t) {});
    if (!length) return length.GetError();
    out.resize(length.Value());
    return out;
}

// The plain text decrypted straight into the text's own buffer and checked as UTF-8 piece by
// piece while in cache; only text that is not valid UTF-8 is copied again (with its broken
// sequences replaced).
Engine::Result<std::string> DecryptText(ByteSpan cipher, const AesIv& iv, const AesKey& key) {
    std::string out(cipher.size(), '\0');
    auto* bytes = reinterpret_cast<std::uint8_t*>(out.data());
    // `start` is where the text begins after a byte-order mark, and `checked` is how many leading
    // bytes are known to be valid UTF-8, the mark included.
    size_t start = 0;
    size_t checked = 0;
    bool valid = true;
    auto check = [&](size_t decrypted) {
        // DecryptInto refuses an empty cipher text, so the first call has at least 16 bytes to
        // look at.
        if (checked == 0 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = checked = 3;
        // Once a broken sequence is found the scan stops, but decryption runs on, because the
        // whole text is needed for the replacing copy.
        if (!valid) return;
        // A UTF-8 character has at most 4 bytes, so one cut by the end leaves 1 to 3 unchecked. If
        // a 3-byte character begins at offset 32767, the first 32768-byte piece holds one byte of
        // it; `checked` stays at 32767 and the next call starts there.
        checked += StringUtil::ValidUtf8Length(ByteSpan(bytes + checked, decrypted - checked));
        // A sequence cut by the piece's end is finished by the next piece; one that stops
        // earlier is broken.
        valid = decrypted - checked < 4;
    };
    auto length = DecryptInto(cipher, iv, key, bytes, check);
    if (!length) return length.GetError();
    const size_t size = length.Value();
    // Padding bytes are never continuation bytes, so a check that went past the end saw only
    // whole characters before it.
    if (valid && checked < size)
        valid = StringUtil::ValidUtf8Length(ByteSpan(bytes + checked, size - checked)) == size - checked;
    start = std::min(start, size);
    // The byte-order mark is left out here as well, so both ways out give the same kind of text.
    if (!valid) return StringUtil::BytesToString(ByteSpan(bytes + start, size - start));
    out.resize(size);
    // The size is cut before the front is erased, because `size` counts from the start of the
    // buffer with the mark included.
    out.erase(0, start);
    return out;
}

// call(iv, key) with the key and IV derived from their seeds; the key is wiped afterwards.
template <class Call>
auto WithSeeds(std::string_view ivSeed, std::string_view keySeed, Call call) {
    AesKey key = CryptoUtil::AESKeyFromSeed(keySeed);
    // The wipe runs after the result of `call` has been made, on each way out of this function.
    // `call` must not keep a reference to the key or the IV, as both end with it.
    Cleanse<AesKey> wipe{key};
    return call(CryptoUtil::AESIvFromSeed(ivSeed), key);
}

}  // namespace

struct CryptoUtil::Sha256Stream::Context {
    std::unique_ptr<EVP_MD_CTX, DigestCtxFree> ctx{EVP_MD_CTX_new()};

    Context() { Restart(); }
    // Sets the context to an empty SHA-256. It serves both for the first use and for reuse after a
    // digest, without allocating again.
    void Restart() {
        const bool ok = ctx && EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) == 1;
        CLIENT_ASSERT(ok);
    }
};

// These members are defined here because unique_ptr can only destroy a Context where its full type
// is known.
CryptoUtil::Sha256Stream::Sha256Stream() : _context(std::make_unique<Context>()) {}
CryptoUtil::Sha256Stream::~Sha256Stream() = default;
// The stream moved from has no context left. Update and FinalBytes assert on it until another
// stream is moved in.
CryptoUtil::Sha256Stream::Sha256Stream(Sha256Stream&& other) noexcept = default;
CryptoUtil::Sha256Stream& CryptoUtil::Sha256Stream::operator=(Sha256Stream&& other) noexcept = default;

void CryptoUtil::Sha256Stream::Update(ByteSpan data) {
    CLIENT_ASSERT(_context != nullptr);
    // An empty span may hold a null pointer; it adds nothing to the digest, so OpenSSL is not
    // called.
    if (data.empty()) return;
    const bool ok = EVP_DigestUpdate(_context->ctx.get(), data.data(), data.size()) == 1;
    CLIENT_ASSERT(ok);
}

void CryptoUtil::Sha256Stream::Update(std::string_view str) {
    Update(AsBytes(str));
}

Bytes CryptoUtil::Sha256Stream::FinalBytes() {
    CLIENT_ASSERT(_context != nullptr);
    Bytes out(32);
    unsigned int length = 0;
    const bool ok = EVP_DigestFinal_ex(_context->ctx.get(), out.data(), &length) == 1 && length == out.size();
    CLIENT_ASSERT(ok);
    // After EVP_DigestFinal_ex a context takes no more data until it is initialised again, so the
    // next Update depends on this.
    _context->Restart();
    return out;
}

std::string CryptoUtil::Sha256Stream::FinalHex() {
    return Hex(FinalBytes());
}

Engine::Result<std::string> CryptoUtil::Sha256File(const std::string& path) {
    return Sha256File(std::string_view(), path);
}

Engine::Result<std::string> CryptoUtil::Sha256File(std::string_view prefix, const std::string& path) {
    // OpenReadOnly also takes the exclusive lock, so a file that another File object still holds
    // open fails here with SharingViolation.
    auto file = Storage::File::OpenReadOnly(path);
    if (!file) return file.GetError();
    Sha256Stream stream;
    stream.Update(prefix);
    std::uint8_t chunk[HASH_CHUNK_BYTES];
    for (std::uint64_t offset = 0;;) {
        auto n = file.Value().ReadAt(offset, chunk);
        if (!n) return n.GetError();
        // ReadAt returns 0 only at the end of the file. 150000 bytes arrive as 65536, 65536 and
        // 18928, and then 0.
        if (n.Value() == 0) break;
        stream.Update(ByteSpan(chunk, n.Value()));
        offset += n.Value();
    }
    return stream.FinalHex();
}

std::string CryptoUtil::Md5(std::string_view str) {
    return Hex(Digest(EVP_md5(), AsBytes(str)));
}

std::string CryptoUtil::Sha256(std::string_view str) {
    return Sha256(AsBytes(str));
}

std::string CryptoUtil::Sha256(ByteSpan data) {
    return Hex(Digest(EVP_sha256(), data));
}

Bytes CryptoUtil::Sha256ToBytes(std::string_view str) {
    return Sha256ToBytes(AsBytes(str));
}

Bytes CryptoUtil::Sha256ToBytes(ByteSpan data) {
    return Digest(EVP_sha256(), data);
}

std::string CryptoUtil::Sha512ToString(std::string_view str) {
    return Sha512ToString(AsBytes(str));
}

std::string CryptoUtil::Sha512ToString(ByteSpan data) {
    return Hex(Digest(EVP_sha512(), data));
}

Bytes CryptoUtil::Sha512ToBytes(std::string_view str) {
    return Sha512ToBytes(AsBytes(str));
}

Bytes CryptoUtil::Sha512ToBytes(ByteSpan data) {
    return Digest(EVP_sha512(), data);
}

Bytes CryptoUtil::HMACSHA1(ByteSpan key, ByteSpan data) {
    return Engine::Crypto::HmacSha1(key, data);
}

// PKCS#1 v1.5 needs 11 bytes of the modulus for itself, so a 2048-bit key takes at most 245 bytes
// of data; more comes back as an error. The padding is random, so equal data gives different
// cipher texts.
Engine::Result<Bytes> CryptoUtil::RSAEncrypt(ByteSpan data, std::string_view publicKey) {
    auto key = PublicKeyFromXml(publicKey);
    if (!key) return key.GetError();
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(
        EVP_PKEY_CTX_new_from_pkey(nullptr, key.Value().get(), nullptr));
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1) {
        return CryptoError("preparing RSA encryption");
    }
    size_t length = 0;
    // With a null output the call only reports the room needed; the second call encrypts and sets
    // `length` to the bytes really written.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &length, data.data(), data.size()) != 1)
        return CryptoError("RSA encryption");
    Bytes out(length);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &length, data.data(), data.size()) != 1)
        return CryptoError("RSA encryption");
    out.resize(length);
    return out;
}

AesKey CryptoUtil::AESKeyFromSeed(std::string_view keySeed) {
    AesKey key{};
    // A SHA-256 digest is exactly as long as an AES-256 key, so it is used whole.
    DigestInto(EVP_sha256(), AsBytes(keySeed), key);
    return key;
}

AesIv CryptoUtil::AESIvFromSeed(std::string_view ivSeed) {
    std::array<std::uint8_t, 32> digest{};
    Cleanse<std::array<std::uint8_t, 32>> wipe{digest};
    // DigestInto needs room for all 32 bytes although the IV takes only the first 16, hence the
    // temporary array.
    DigestInto(EVP_sha256(), AsBytes(ivSeed), digest);
    AesIv iv{};
    std::copy_n(digest.begin(), iv.size(), iv.begin());
    return iv;
}

Bytes CryptoUtil::AESEncrypt(std::string_view data, const AesIv& iv, const AesKey& key) {
    return Encrypt(AsBytes(data), iv, key);
}

Bytes CryptoUtil::AESEncrypt(std::string_view data, std::string_view ivSeed, std::string_view keySeed) {
    return AESEncrypt(AsBytes(data), ivSeed, keySeed);
}

Bytes CryptoUtil::AESEncrypt(ByteSpan data, const AesIv& iv, const AesKey& key) {
    return Encrypt(data, iv, key);
}

Bytes CryptoUtil::AESEncrypt(ByteSpan data, std::string_view ivSeed, std::string_view keySeed) {
    return WithSeeds(ivSeed, keySeed,
                     [&](const AesIv& iv, const AesKey& key) { return Encrypt(data, iv, key); });
}

// Bytes that are not valid UTF-8 come back replaced, so data that must return unchanged belongs in
// AESDecryptBytes.
Engine::Result<std::string> CryptoUtil::AESDecrypt(ByteSpan data, const AesIv& iv, const AesKey& key) {
    return DecryptText(data, iv, key);
}

Engine::Result<std::string> CryptoUtil::AESDecrypt(ByteSpan data, std::string_view ivSeed,
                                                   std::string_view keySeed) {
    return WithSeeds(ivSeed, keySeed,
                     [&](const AesIv& iv, const AesKey& key) { return AESDecrypt(data, iv, key); });
}

Engine::Result<Bytes> CryptoUtil::AESDecryptBytes(ByteSpan data, const AesIv& iv, const AesKey& key) {
    return Decrypt(data, iv, key);
}

Engine::Result<Bytes> CryptoUtil::AESDecryptBytes(ByteSpan data, std::string_view ivSeed,
                                                  std::string_view keySeed) {
    return WithSeeds(ivSeed, keySeed,
                     [&](const AesIv& iv, const AesKey& key) { return Decrypt(data, iv, key); });
}

Engine::Status CryptoUtil::AESDecryptBase64(std::string_view text, std::string_view ivSeed,
                                            std::string_view keySeed, Bytes& out) {
    // Both attempts decode and decrypt inside this one buffer. The size is an upper bound and is
    // trimmed to the plain text at the end.
    out.resize(Base64::DecodedCapacity(text.size()));
    const auto invalid = [] {
        return Engine::Error::From(Storage::StorageError::CryptoError, "text is not valid Base64");
    };
    // With `groups`, every four characters are three bytes (no blanks), so each piece of the
    // cipher text is decoded just before it is decrypted; otherwise the text is decoded whole
    // first.
    auto attempt = [&](bool groups) -> Engine::Result<size_t> {
        size_t cipherSize = 0;
        if (groups) {
            const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
            // 24 characters ending in "==" stand for 24 / 4 * 3 - 2 = 16 bytes, one AES block. The
            // size is only computed from the length here; decodePiece then proves it piece by
            // piece.
            cipherSize = text.size() / 4 * 3 - std::min(padding, text.size() / 4 * 3);
        } else {
            auto decoded = Base64::DecodeInto(text, out.data());
            if (!decoded) return decoded.GetError();
            cipherSize = decoded.Value();
        }
        auto decodePiece = [&](size_t done, size_t piece) -> Engine::Status {
            if (!groups) return Engine::Success();
            const bool last = done + piece == cipherSize;
            // Three bytes come from four characters, so byte 32784 starts at character 43712. The
            // last piece takes all the remaining characters, with their padding.
            const std::string_view chars =
                last ? text.substr(done / 3 * 4) : text.substr(done / 3 * 4, piece / 3 * 4);
            auto decoded = Base64::DecodeInto(chars, out.data() + done);
            // A piece before the last one holds no padding: it decodes to its whole length.
            if (!decoded || decoded.Value() != piece) return invalid();
            return Engine::Success();
        };
        return WithSeeds(ivSeed, keySeed, [&](const AesIv& iv, const AesKey& key) {
            return DecryptInto(
                ByteSpan(out.data(), cipherSize), iv, key, out.data(), [](size_t) {}, decodePiece,
                BASE64_DECRYPT_PIECE);
        });
    };
    // Answers come without blanks; only a text that fails so is looked at for them.
    auto length = text.size() % 4 == 0 ? attempt(true) : Engine::Result<size_t>(invalid());
    // A blank in the text makes some piece decode short, or the length uneven, so the first
    // attempt fails. The second starts again from `text`, which is untouched, and overwrites
    // whatever the first left in `out`. Without blanks the first error stands.
    if (!length && std::any_of(text.begin(), text.end(),
                               [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }))
        length = attempt(false);
    if (!length) {
        // On failure the caller gets an empty buffer rather than partly decoded bytes.
        out.clear();
        return length.GetError();
    }
    out.resize(length.Value());
    return Engine::Success();
}

Bytes& CryptoUtil::Xor(Bytes& a, ByteSpan b) {
    // Without this, the index below would be taken modulo zero.
    if (b.empty()) return a;
    for (size_t i = 0; i < a.size(); ++i)
        a[i] ^= b[i % b.size()];
    return a;
}

void CryptoUtil::Xor(Bytes& bytes, int key, int xorLengthMax) {
    const auto length = static_cast<long long>(bytes.size());
    // A negative xorLengthMax gives a negative `n`, which returns just below like an empty buffer.
    const long long n = std::min<long long>(length, xorLengthMax);
    if (n <= 0) return;
    // The sum is made in long long so that a large key cannot overflow. With key 250 and 6 bytes
    // it is 256, whose low byte is 0, so the mask falls back to 250. The length does not change,
    // so a second run finds the same mask and undoes the first.
    auto mask = static_cast<std::uint8_t>((static_cast<long long>(key) + length) & 0xFF);
    if (mask == 0) mask = static_cast<std::uint8_t>(key & 0xFF);
    for (long long i = 0; i < n; ++i)
        bytes[static_cast<size_t>(i)] ^= mask;
}

}  // namespace Zelvin::Util
