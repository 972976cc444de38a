/*
 * Gives storage tests a private directory and empty process-wide stores, plus helpers that read
 * and write files without the code under test. SetUp points the engine's data root at the new
 * directory before the stores are reset, so whatever a test loads comes from there.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Core/Application.h"
#include "app/storage/Bytes.h"
#include "app/storage/GameSaveData.h"
#include "app/storage/GameTemporarySaveData.h"
#include "app/storage/ZelvinSaveData.h"
#include "app/storage/ZelvinTemporarySaveData.h"

namespace StorageTest {

// `size` bytes of a fixed xorshift sequence: every byte position differs from its neighbours.
inline Zelvin::Bytes PatternBytes(size_t size, std::uint32_t seed = 2463534242u) {
    Zelvin::Bytes bytes(size);
    // The seed must not be zero: shifts and XOR keep a zero state at zero, and all the bytes would
    // be equal.
    std::uint32_t x = seed;
    for (auto& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x >> 3);
    }
    return bytes;
}

// A fresh data root per test, and fresh process-wide stores.
class StorageTestRoot : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, which
        // afterwards holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "storage-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _root = pattern;
        Engine::Application::SetDataRoot(_root.string());
        ResetStores();
    }
    void TearDown() override {
        ResetStores();
        // Taking the error code keeps a failed cleanup from throwing.
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    static void ResetStores() {
        Zelvin::Game::ZelvinSaveData::Reset();
        Zelvin::Game::ZelvinTemporarySaveData::Reset();
        Zelvin::Game::GameSaveData::Reset();
        Zelvin::Game::GameTemporarySaveData::Reset();
    }

    std::string DataFolder() const { return Engine::Application::PersistentDataPath() + "/Application/Data"; }
    std::string CacheFolder() const {
        return Engine::Application::PersistentDataPath() + "/Application/Cache";
    }

    static void WriteRaw(const std::string& path, std::string_view content) {
        // Creates missing folders, so a test can place a file before any controller has saved.
        // Existing content is replaced.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string ReadRaw(const std::string& path) {
        // A missing file reads as empty text, with no error.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static Zelvin::Bytes ReadRawBytes(const std::string& path) {
        std::string text = ReadRaw(path);
        return Zelvin::Bytes(text.begin(), text.end());
    }

    std::filesystem::path _root;
};

}  // namespace StorageTest
