#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The server's half of the API cryptography, written against OpenSSL on its own so that it checks
// the client rather than sharing its code. Byte strings are std::string.
namespace Tools::ApiCrypto {

std::string Base64Encode(std::string_view bytes);
// Standard alphabet with padding; none for anything else.
std::optional<std::string> Base64Decode(std::string_view text);
std::string HmacSha1Base64(std::string_view key, std::string_view text);
std::string HmacSha256Base64(std::string_view key, std::string_view text);
// AES-256-CBC, PKCS#7; key = SHA-256(keySeed), IV = the first 16 bytes of SHA-256(ivSeed).
std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view ivSeed,
                                      std::string_view keySeed);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view ivSeed,
                                      std::string_view keySeed);
// data[i] ^= key[i % key.size()].
std::string XorCyclic(std::string data, std::string_view key);
// The body key seed of a player: the second half of the id, then the first half.
std::string CryptKeySeed(std::string_view playerId);
// Random characters of `alphabet`.
std::string RandomText(std::size_t length, std::string_view alphabet);
// Compares in time independent of where the texts differ.
bool SameSecret(std::string_view a, std::string_view b);

// An RSA private key that opens PKCS#1 v1.5 cipher texts.
class RsaPrivateKey {
public:
    static std::optional<RsaPrivateKey> Load(const std::string& pemFile);
    std::optional<std::string> Decrypt(std::string_view cipher) const;
    // <RSAKeyValue><Modulus>..</Modulus><Exponent>..</Exponent></RSAKeyValue>
    std::string PublicKeyXml() const;

private:
    struct Key;
    std::shared_ptr<Key> _key;
};

}  // namespace Tools::ApiCrypto
