/*
 * Times the storage layer: SHA-256 over 64 MiB, AES-256-CBC over 1 MiB, and a save and load of the
 * main record. The hash and cipher groups each share one input, built on first use and kept until
 * the process ends, so the variants of a group work on the same bytes. Most groups hold an anchor,
 * the openssl command or bare EVP calls, that shows what the project's own wrappers add. The
 * record benchmark works in a temporary data root of its own.
 */
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Core/Application.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/LocalFile.h"
#include "app/storage/ZelvinSaveData.h"

namespace {

using Zelvin::Bytes;
using Zelvin::Util::CryptoUtil;

constexpr size_t HASH_SIZE = 64u << 20;
constexpr size_t BODY_SIZE = 1u << 20;

// The fixed seed gives the same bytes on every run. Each 64-bit draw fills 8 bytes, lowest byte
// first, so a size that is no multiple of 8 would leave its last bytes at zero; both sizes used
// here are multiples.
Bytes RandomBytes(size_t size) {
    Bytes bytes(size);
    std::mt19937_64 random(42);
    for (size_t i = 0; i + 8 <= size; i += 8) {
        const auto v = random();
        for (int k = 0; k < 8; ++k)
            bytes[i + static_cast<size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
    }
    return bytes;
}

std::string TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "storage-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place, so `pattern` holds the real
    // folder afterwards. The caller has to remove it.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

// The 64 MiB input, in memory and in a file for the command-line tool.
struct HashInput {
    Bytes bytes = RandomBytes(HASH_SIZE);
    std::string folder = TemporaryFolder();
    // Members are initialised in the order of their declaration, so `folder` has to stay above
    // `path`, and both are ready when the constructor body saves the file.
    std::string path = folder + "/input.bin";
    HashInput() {
        if (!Zelvin::Storage::LocalFile::Save(path, Zelvin::ByteSpan(bytes)).Ok()) std::abort();
    }
    ~HashInput() { std::filesystem::remove_all(folder); }
};

HashInput& Input() {
    // Built by the first benchmark that asks, before its timed loop. The library may call a
    // benchmark function several times to find its iteration count, and a static spares the later
    // calls this work.
    static HashInput input;
    return input;
}

void BM_Sha256_CryptoUtil_64MiB(benchmark::State& state) {
    const Bytes& bytes = Input().bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(CryptoUtil::Sha256(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(HASH_SIZE));
}
BENCHMARK(BM_Sha256_CryptoUtil_64MiB)->Unit(benchmark::kMillisecond);

// The same file, from the page cache, streamed through the hash: beside the command below.
void BM_Sha256_CryptoUtil_File_64MiB(benchmark::State& state) {
    const std::string& path = Input().path;
    for (auto _ : state) {
        auto hash = CryptoUtil::Sha256File(path);
        if (!hash.Ok()) {
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            state.SkipWithError("hash failed");
            break;
        }
        benchmark::DoNotOptimize(hash.Value().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(HASH_SIZE));
}
BENCHMARK(BM_Sha256_CryptoUtil_File_64MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole file into memory, as the bundle loader reads it.
void BM_LocalFile_LoadByte_64MiB(benchmark::State& state) {
    const std::string& path = Input().path;
    for (auto _ : state) {
        auto bytes = Zelvin::Storage::LocalFile::LoadByte(path);
        benchmark::DoNotOptimize(bytes.Value().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(HASH_SIZE));
}
BENCHMARK(BM_LocalFile_LoadByte_64MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sha256_OpensslCommand_64MiB(benchmark::State& state) {
    // The quotes keep a temporary path with spaces in one argument, and the digest is thrown away
    // so that no terminal output is timed.
    const std::string command = "openssl dgst -sha256 '" + Input().path + "' > /dev/null";
    for (auto _ : state) {
        // The hashing happens in a child process, whose CPU time the library doesn't see, so the
        // wall time is measured here and handed over. It includes starting the shell and the tool.
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("openssl dgst failed");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(HASH_SIZE));
}
BENCHMARK(BM_Sha256_OpensslCommand_64MiB)->UseManualTime()->Unit(benchmark::kMillisecond);

// 1 MiB of text as an API answer carries it, encrypted once.
struct CipherInput {
    Zelvin::Util::AesKey key = CryptoUtil::AESKeyFromSeed("crypt key seed");
    Zelvin::Util::AesIv iv = CryptoUtil::AESIvFromSeed("device id seed");
    std::string text;
    Bytes cipher;
    CipherInput() {
        // This becomes lowercase text: a byte of 27 gives 27 % 26 = 1, which is 'b'.
        const Bytes random = RandomBytes(BODY_SIZE);
        text.resize(BODY_SIZE);
        for (size_t i = 0; i < BODY_SIZE; ++i)
            text[i] = static_cast<char>('a' + random[i] % 26);
        // Needs `key` and `iv`, which their member initialisers have set before this body runs.
        cipher = CryptoUtil::AESEncrypt(text, iv, key);
    }
};

CipherInput& Cipher() {
    static CipherInput input;
    return input;
}

void SetBodyBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(BODY_SIZE));
}

// The anchor: OpenSSL's decryption alone, into a buffer made once.
void BM_Aes256Cbc_Decrypt_1MiB_RawEvp(benchmark::State& state) {
    auto& in = Cipher();
    // EVP_DecryptUpdate may write up to one block more than its input, hence the 16 spare bytes.
    std::vector<unsigned char> out(in.cipher.size() + 16);
    for (auto _ : state) {
        // The context is made and freed inside the loop, so the anchor pays for its set-up once
        // per message.
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        int written = 0;
        int final = 0;
        EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, in.key.data(), in.iv.data());
        EVP_DecryptUpdate(ctx, out.data(), &written, in.cipher.data(), static_cast<int>(in.cipher.size()));
        // The last block goes directly behind the `written` bytes of the update call.
        EVP_DecryptFinal_ex(ctx, out.data() + written, &final);
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    SetBodyBytes(state);
}
BENCHMARK(BM_Aes256Cbc_Decrypt_1MiB_RawEvp)->Unit(benchmark::kMicrosecond);

void BM_Aes256Cbc_Decrypt_1MiB_ToText(benchmark::State& state) {
    auto& in = Cipher();
    for (auto _ : state) {
        // Uses the same ciphertext, key and IV as the bare EVP loop, so the difference between the
        // two is the cost of the wrapper and its result.
        auto plain = CryptoUtil::AESDecrypt(in.cipher, in.iv, in.key);
        benchmark::DoNotOptimize(plain.Value().data());
    }
    SetBodyBytes(state);
}
BENCHMARK(BM_Aes256Cbc_Decrypt_1MiB_ToText)->Unit(benchmark::kMicrosecond);

void BM_Aes256Cbc_Decrypt_1MiB_ToBytes(benchmark::State& state) {
    auto& in = Cipher();
    for (auto _ : state) {
        auto plain = CryptoUtil::AESDecryptBytes(in.cipher, in.iv, in.key);
        benchmark::DoNotOptimize(plain.Value().data());
    }
    SetBodyBytes(state);
}
BENCHMARK(BM_Aes256Cbc_Decrypt_1MiB_ToBytes)->Unit(benchmark::kMicrosecond);

// Encryption is sequential in CBC, so it costs several times the decryption.
void BM_Aes256Cbc_Encrypt_1MiB(benchmark::State& state) {
    auto& in = Cipher();
    for (auto _ : state)
        benchmark::DoNotOptimize(CryptoUtil::AESEncrypt(in.text, in.iv, in.key).data());
    SetBodyBytes(state);
}
BENCHMARK(BM_Aes256Cbc_Encrypt_1MiB)->Unit(benchmark::kMicrosecond);

// Save (primary + backup, each synced and renamed) then a cold load from disk.
void BM_MainRecord_SaveLoadCycle(benchmark::State& state) {
    const std::string root = TemporaryFolder();
    // The data root has to be set before the record is first touched, so that it is loaded from
    // and saved to the temporary folder.
    Engine::Application::SetDataRoot(root);
    Zelvin::Game::ZelvinSaveData::Reset();
    auto& data = Zelvin::Game::ZelvinSaveData::Data();
    data.playerID = "1234567890";
    data.commonKey = std::string(44, 'k');
    data.registerType = Zelvin::Game::SaveData::REGISTER_TYPE::REGISTER;
    data.gameSaveDataInfos.push_back({"AppliTemporarySaveDataObject", std::string(64, 'f')});
    (void)data.DeviceID();
    for (auto _ : state) {
        if (!Zelvin::Game::ZelvinSaveData::Save().Ok()) {
            state.SkipWithError("save failed");
            // Leaves the loop, not the function, so that the clean-up below still removes the
            // folder.
            break;
        }
        // Dropping the record in memory makes the next Data() call load it again. The next pass
        // then saves what this one loaded, so `data` is only used before the loop.
        Zelvin::Game::ZelvinSaveData::Reset();
        benchmark::DoNotOptimize(Zelvin::Game::ZelvinSaveData::Data().playerID.size());
    }
    Zelvin::Game::ZelvinSaveData::Reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_MainRecord_SaveLoadCycle)->Unit(benchmark::kMicrosecond);

}  // namespace
