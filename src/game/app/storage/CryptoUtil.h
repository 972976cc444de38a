#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Base/Result.h"
#include "app/storage/Bytes.h"

namespace Zelvin::Util {

using AesKey = std::array<std::uint8_t, 32>;
using AesIv = std::array<std::uint8_t, 16>;

// Hashes, signatures and ciphers with fixed encodings. Text goes in as its UTF-8 bytes; hashes
// as text are lower-case hex. AES is AES-256-CBC with PKCS#7 padding; the "seed" forms derive
// key = SHA-256(keySeed) and IV = the first 16 bytes of SHA-256(ivSeed).
class CryptoUtil {
public:
    // Files are hashed through a buffer of this many bytes.
    static constexpr std::size_t HASH_CHUNK_BYTES = 64 * 1024;

    // Incremental SHA-256: the digest of everything given to Update, in order.
    class Sha256Stream {
    public:
        Sha256Stream();
        ~Sha256Stream();
        Sha256Stream(Sha256Stream&& other) noexcept;
        Sha256Stream& operator=(Sha256Stream&& other) noexcept;
        Sha256Stream(const Sha256Stream&) = delete;
        Sha256Stream& operator=(const Sha256Stream&) = delete;

        void Update(ByteSpan data);
        void Update(std::string_view str);
        // The digest so far; the stream then starts again from nothing.
        Bytes FinalBytes();
        std::string FinalHex();

    private:
        struct Context;
        std::unique_ptr<Context> _context;
    };

    // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits. Not for security: the
    // potential board's layout is derived from it.
    static std::string Md5(std::string_view str);
    static std::string Sha256(std::string_view str);
    static std::string Sha256(ByteSpan data);
    static Bytes Sha256ToBytes(std::string_view str);
    static Bytes Sha256ToBytes(ByteSpan data);
    // SHA-256 of a file's bytes as text, read in chunks: the file is never held whole.
    static Engine::Result<std::string> Sha256File(const std::string& path);
    // SHA-256 of the UTF-8 bytes of `prefix` immediately followed by the file's bytes (a
    // downloaded bundle is accepted by the hash of its name and then its content).
    static Engine::Result<std::string> Sha256File(std::string_view prefix, const std::string& path);
    static std::string Sha512ToString(std::string_view str);
    static std::string Sha512ToString(ByteSpan data);
    static Bytes Sha512ToBytes(std::string_view str);
    static Bytes Sha512ToBytes(ByteSpan data);

    // The 20-byte HMAC-SHA1 of data under key.
    static Bytes HMACSHA1(ByteSpan key, ByteSpan data);

    // RSAES-PKCS1-v1_5 under a public key in the XML form <RSAKeyValue><Modulus>..</Modulus>
    // <Exponent>..</Exponent></RSAKeyValue>; as many bytes as the modulus.
    static Engine::Result<Bytes> RSAEncrypt(ByteSpan data, std::string_view publicKey);

    static AesKey AESKeyFromSeed(std::string_view keySeed);
    static AesIv AESIvFromSeed(std::string_view ivSeed);

    // Cipher text of the UTF-8 bytes of a text.
    static Bytes AESEncrypt(std::string_view data, const AesIv& iv, const AesKey& key);
    static Bytes AESEncrypt(std::string_view data, std::string_view ivSeed, std::string_view keySeed);
    // Byte-exact: the bytes are encrypted as they are (for UTF-8 input the same as the text form).
    static Bytes AESEncrypt(ByteSpan data, const AesIv& iv, const AesKey& key);
    static Bytes AESEncrypt(ByteSpan data, std::string_view ivSeed, std::string_view keySeed);

    // The plain text, UTF-8 decoded, a leading byte-order mark dropped. A wrong key or damaged
    // cipher text fails (usually as a padding error).
    static Engine::Result<std::string> AESDecrypt(ByteSpan data, const AesIv& iv, const AesKey& key);
    static Engine::Result<std::string> AESDecrypt(ByteSpan data, std::string_view ivSeed,
                                                  std::string_view keySeed);
    // Byte-exact plain text.
    static Engine::Result<Bytes> AESDecryptBytes(ByteSpan data, const AesIv& iv, const AesKey& key);
    static Engine::Result<Bytes> AESDecryptBytes(ByteSpan data, std::string_view ivSeed,
                                                 std::string_view keySeed);

    // The byte-exact plain text of a Base64 cipher text, as Base64::Decode then AESDecryptBytes
    // give it (the same texts are refused), made in one pass into `out`: each piece is decoded
    // and decrypted in place while in cache. `out`'s capacity is reused.
    static Engine::Status AESDecryptBase64(std::string_view text, std::string_view ivSeed,
                                           std::string_view keySeed, Bytes& out);

    // Cyclic XOR in place: a[i] ^= b[i % b.size()]. An empty b leaves a unchanged.
    static Bytes& Xor(Bytes& a, ByteSpan b);
    // Prefix scramble in place: the first min(size, xorLengthMax) bytes are XORed with the low byte
    // of key + size (or of key when that is 0). Applying it twice restores the bytes.
    static void Xor(Bytes& bytes, int key, int xorLengthMax);
};

}  // namespace Zelvin::Util
