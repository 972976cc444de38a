// Every file the client saves, stopped dead at each point of a save: the next start must read the
// previous content or the new one, never an empty or damaged record, and the next save must work.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Core/Application.h"
#include "CrashPoint.h"
#include "HeadlessApp.h"
#include "Notifications/LocalNotifications.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/GameTemporarySaveData.h"
#include "app/storage/PersistentSaveDataController.h"
#include "app/storage/StorageBuildConfig.h"
#include "app/storage/ZelvinSaveData.h"
#include "model/AppliTemporarySaveDataObject.h"
#include "net/api/APISaveData.h"
#include "net/assets/DownloadAssetSaveWriter.h"
#include "net/assets/DownloadAssetVersionManager.h"

namespace {

namespace fs = std::filesystem;
using Engine::DurableFile;
using Zelvin::Game::ZelvinSaveData;

// A read that gives no number: the file was empty, damaged or of no save.
constexpr int BROKEN = -1;

int NumberIn(const std::string& text, const std::string& prefix) {
    if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size()) return BROKEN;
    try {
        return std::stoi(text.substr(prefix.size()));
    } catch (const std::exception&) {
        return BROKEN;
    }
}

// One saved file: how a run stores save number n, and what the next start reads back.
struct SavedFile {
    const char* name;
    std::function<void(int n)> save;
    std::function<int()> read;
};

std::string NotificationFile() {
    return Engine::Application::PersistentDataPath() + "/notifications.json";
}

std::string VersionsFile() {
    return Engine::Application::PersistentDataPath() + "/crash-versions.json";
}

std::vector<SavedFile> SavedFiles() {
    using Zelvin::Networking::API::APISaveData;
    auto apiStore = [] {
        return Zelvin::Storage::PersistentSaveDataController<APISaveData>(
            APISaveData::FILE_NAME, true, std::string(Zelvin::Storage::SAVE_PASS_PHRASE));
    };
    return {
        {"main record and backup",
         [](int n) {
             ZelvinSaveData::Reset();
             ZelvinSaveData::Data().playerID = "player-" + std::to_string(n);
             ZelvinSaveData::Data().commonKey = std::string(static_cast<std::size_t>(n * 53 % 200 + 1), 'k');
             (void)ZelvinSaveData::Save();
         },
         [] {
             ZelvinSaveData::Reset();
             const auto& data = ZelvinSaveData::Data();
             const int n = NumberIn(data.playerID, "player-");
             if (n != BROKEN && data.commonKey.size() != static_cast<std::size_t>(n * 53 % 200 + 1))
                 return BROKEN;
             return n;
         }},
        {"backup alone",
         [](int n) {
             ZelvinSaveData::Reset();
             ZelvinSaveData::Data().playerID = "player-" + std::to_string(n);
             (void)ZelvinSaveData::Save();
         },
         [] {
             // The primary lost after the stop: the backup must hold one of the two saves.
             fs::remove(Engine::Application::PersistentDataPath() + "/Application/Data/" +
                        Zelvin::Util::CryptoUtil::Sha256(ZelvinSaveData::FILE_NAME));
             ZelvinSaveData::Reset();
             return NumberIn(ZelvinSaveData::Data().playerID, "player-");
         }},
        {"API store",
         [apiStore](int n) {
             auto store = apiStore();
             store.Data().commonKey = "key-" + std::to_string(n);
             (void)store.Save();
         },
         [apiStore] {
             auto store = apiStore();
             if (!store.Exists() || !store.Load()) return BROKEN;
             return NumberIn(store.Data().commonKey, "key-");
         }},
        {"session cache",
         [](int n) {
             AppliTemporarySaveData::Reset();
             Zelvin::Game::GameTemporarySaveData::Reset();
             AppliTemporarySaveData::Data().policyVer = n;
             (void)AppliTemporarySaveData::Save();
         },
         [] {
             AppliTemporarySaveData::Reset();
             Zelvin::Game::GameTemporarySaveData::Reset();
             const int n = AppliTemporarySaveData::Data().policyVer;
             return n > 0 ? n : BROKEN;
         }},
        // Version saves are written by the save writer's thread. A forked child has only the
        // thread that forked, so the child makes a writer of its own and hands it finished bytes,
        // as the version controller does.
        {"version save data",
         [](int n) {
             std::filesystem::create_directories(std::filesystem::path(VersionsFile()).parent_path());
             Zelvin::Networking::DownloadAsset::DownloadAssetSaveWriter writer;
             const std::string bytes =
                 "v" + std::to_string(n) + "\n" + std::string(static_cast<std::size_t>(n * 31 % 90 + 1), 'c');
             (void)writer.Write(VersionsFile(), bytes);
             (void)writer.Flush();
         },
         [] {
             std::ifstream in(VersionsFile());
             std::string line;
             if (!in || !std::getline(in, line)) return BROKEN;
             return NumberIn(line, "v");
         }},
        {"notification schedule",
         [](int n) {
             Platform::Notifications::FileLocalNotifications notifications(NotificationFile());
             Platform::Notifications::ScheduledNotification reminder;
             reminder.id = n;
             reminder.title = "t" + std::to_string(n);
             notifications.ScheduleAfter(reminder, 60);
         },
         [] {
             // The newest reminder, every one whole.
             Platform::Notifications::FileLocalNotifications notifications(NotificationFile());
             int newest = BROKEN;
             for (const auto& reminder : notifications.Pending()) {
                 if (NumberIn(reminder.title, "t") != reminder.id) return BROKEN;
                 newest = std::max(newest, reminder.id);
             }
             return newest;
         }},
    };
}

class SaveCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetDataRoot(_root.String());
        ResetStores();
    }
    void TearDown() override { ResetStores(); }
    static void ResetStores() {
        ZelvinSaveData::Reset();
        AppliTemporarySaveData::Reset();
        Zelvin::Game::GameTemporarySaveData::Reset();
    }
    // Everything the earlier round left, gone.
    void Clear() const {
        ResetStores();
        for (const auto& entry : fs::directory_iterator(_root.Path()))
            fs::remove_all(entry.path());
    }

    TestSupport::TempDir _root;
};

TEST_F(SaveCrashTest, AStopAtAnyPointOfASaveLeavesTheOldOrTheNewContent) {
    constexpr int OLD = 1;
    constexpr int NEW = 2;
    constexpr int NEXT = 3;
    for (const auto& file : SavedFiles()) {
        SCOPED_TRACE(file.name);
        Clear();
        file.save(OLD);
        ASSERT_EQ(file.read(), OLD);
        const auto whole = TestSupport::RunUntilCrash(0, DurableFile::Step::Created, [&] { file.save(NEW); });
        ASSERT_FALSE(whole.stopped);
        ASSERT_GE(whole.writes, 1) << "the save wrote no file";
        ASSERT_EQ(file.read(), NEW);

        int stops = 0;
        for (int write = 1; write <= whole.writes; ++write) {
            for (int s = 0; s < DurableFile::STEP_COUNT; ++s) {
                const auto step = static_cast<DurableFile::Step>(s);
                SCOPED_TRACE(std::string("write ") + std::to_string(write) + " " +
                             TestSupport::StepName(step));
                Clear();
                file.save(OLD);
                ResetStores();
                const auto run = TestSupport::RunUntilCrash(write, step, [&] { file.save(NEW); });
                ASSERT_TRUE(run.stopped);
                ++stops;
                const int read = file.read();
                EXPECT_TRUE(read == OLD || read == NEW) << "read " << read;
                // The first file is not replaced before its rename, and is after it.
                if (write == 1 && step != DurableFile::Step::Replaced) {
                    EXPECT_EQ(read, OLD);
                }
                if (write == whole.writes && step == DurableFile::Step::Replaced) {
                    EXPECT_EQ(read, NEW);
                }
                // What the stop left behind does not keep the next save from landing.
                file.save(NEXT);
                EXPECT_EQ(file.read(), NEXT);
            }
        }
        std::cout << file.name << ": " << whole.writes << " file writes per save, stopped at " << stops
                  << " points, none lost\n";
    }
}

}  // namespace
