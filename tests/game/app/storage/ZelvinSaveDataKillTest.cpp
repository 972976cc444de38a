// A process that saves the main record over and over is killed at random moments; after every
// kill the record must load as the last one it finished or the one it was writing, never empty
// or damaged. SAVE_KILL_COUNT sets the number of kills (100 unless set).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "StorageTestRoot.h"
#include "app/storage/ZelvinSaveData.h"

namespace {

using Zelvin::Game::ZelvinSaveData;

constexpr std::string_view ID_PREFIX = "player-";

// The content of save number n: fields that change in value and in length.
std::string KeyOf(std::int64_t n) {
    return std::string(static_cast<std::size_t>(n * 37 % 300 + 1), static_cast<char>('a' + n % 26));
}

void Fill(std::int64_t n) {
    auto& data = ZelvinSaveData::Data();
    data.playerID = std::string(ID_PREFIX) + std::to_string(n);
    data.commonKey = KeyOf(n);
    data.registerType = n % 2 ? Zelvin::Game::SaveData::REGISTER_TYPE::REGISTER
                              : Zelvin::Game::SaveData::REGISTER_TYPE::INHERITANCE;
}

// The save number of the stored record, or -1 when it is empty or does not fit its number.
std::int64_t Stored() {
    const auto& data = ZelvinSaveData::Data();
    if (data.playerID.rfind(ID_PREFIX, 0) != 0) return -1;
    const std::int64_t n = std::stoll(data.playerID.substr(ID_PREFIX.size()));
    if (data.commonKey != KeyOf(n)) return -1;
    return n;
}

// The child: from the stored number on, saves the next one forever, telling the parent the
// number of each save that returned.
[[noreturn]] void SaveForever(int ackFd) {
    ZelvinSaveData::Reset();
    std::int64_t n = Stored();
    if (n < 0) _exit(3);
    while (true) {
        Fill(++n);
        if (!ZelvinSaveData::Save().Ok()) _exit(4);
        if (::write(ackFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(5);
    }
}

class ZelvinSaveDataKillTest : public StorageTest::StorageTestRoot {};

TEST_F(ZelvinSaveDataKillTest, EveryKillLeavesTheLastFinishedOrTheInterruptedRecord) {
    const char* countText = std::getenv("SAVE_KILL_COUNT");
    const int kills = countText ? std::atoi(countText) : 100;
    std::mt19937 random(std::random_device{}());

    Fill(1);
    ASSERT_TRUE(ZelvinSaveData::Save().Ok());
    std::int64_t last = 1;
    int interrupted = 0;
    int recovered = 0;
    int allFailed = 0;
    std::int64_t saves = 0;

    for (int kill = 0; kill < kills; ++kill) {
        int ack[2];
        ASSERT_EQ(::pipe(ack), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ack[0]);
            SaveForever(ack[1]);
        }
        ::close(ack[1]);

        // A random moment: after 0 to 3 finished saves, then up to 4 ms on.
        const int waitSaves = std::uniform_int_distribution<int>(0, 3)(random);
        std::int64_t n = 0;
        for (int i = 0; i < waitSaves && ::read(ack[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n); ++i)
            last = n;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself, status " << status;
        while (::read(ack[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n))
            last = n;
        ::close(ack[0]);

        ZelvinSaveData::Reset();
        int failedLoad = 0;
        int allFailedLoad = 0;
        (void)ZelvinSaveData::OnFailedLoad().Subscribe([&] { ++failedLoad; });
        (void)ZelvinSaveData::OnAllFailedLoad().Subscribe([&] { ++allFailedLoad; });
        const std::int64_t stored = Stored();
        ASSERT_TRUE(stored == last || stored == last + 1)
            << "kill " << kill << ": loaded " << stored << ", last finished save " << last;
        saves = stored;
        interrupted += stored == last + 1;
        recovered += failedLoad;
        allFailed += allFailedLoad;
        last = stored;
        ZelvinSaveData::Reset();
    }
    // Neither file is ever left damaged, so the load never needs the backup.
    EXPECT_EQ(recovered, 0);
    EXPECT_EQ(allFailed, 0);
    std::cout << "kills " << kills << ", saves " << saves << ", loaded the interrupted save " << interrupted
              << " times, the last finished one " << kills - interrupted
              << " times, restored from the backup " << recovered << " times\n";
}

}  // namespace
