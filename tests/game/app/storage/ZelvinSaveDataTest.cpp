/*
 * Exercises the main save record through its static interface and checks the primary and backup
 * files by reading and decrypting them outside that interface. A typical test saves a player,
 * calls Reset() so that the next Data() has to load from disk, damages, removes or locks files,
 * and then reads the record. Event counters must be subscribed before that first Data(), because
 * the load runs inside it. The record lives in static state shared by the whole process, so a
 * change made through one Data() call is seen by the next until Reset(), Load() or Delete().
 */
#include "app/storage/ZelvinSaveData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "StorageTestRoot.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/File.h"
#include "app/storage/StorageBuildConfig.h"
#include "app/storage/ZelvinTemporarySaveData.h"

namespace {

using Zelvin::Game::ZelvinSaveData;
using Zelvin::Game::ZelvinTemporarySaveData;
using Zelvin::Game::SaveData::REGISTER_TYPE;
using Zelvin::Storage::File;
using Zelvin::Util::CryptoUtil;

// SHA-256 of "qVhD7MHAqWSS", "qVhD7MHAqWSS_backup" and "LmzLGT5d6G8p", from Python's hashlib.
constexpr std::string_view PRIMARY_HASH = "6b0f2b8227e0c307745e1fd57302d6fdfb52d32f62bfb50061c35ebe4b0209e2";
constexpr std::string_view BACKUP_HASH = "22bff257facef18942ee00da9a3bb79a8af5cd1d68fc0f649b0db57013891789";
constexpr std::string_view TEMPORARY_HASH =
    "1c2b004df9bb8bc62ee1f46f65d58ad770d8ac1e93239d51a9d1b0b6349cce91";

class ZelvinSaveDataTest : public StorageTest::StorageTestRoot {
protected:
    // Records are named by a hash rather than a readable name, and the backup has a name of its
    // own, not the primary's name with a suffix.
    std::string Primary() const { return DataFolder() + "/" + std::string(PRIMARY_HASH); }
    std::string Backup() const { return DataFolder() + "/" + std::string(BACKUP_HASH); }

    // Decrypts a stored record with the seeds of the file format, independently of the save layer.
    static std::string Decrypt(const std::string& path, std::string_view hash) {
        // The last five characters of the file name seed the IV and, appended to the pass phrase,
        // the key: "209e2" for the primary and "91789" for the backup. The same record therefore
        // encrypts differently in each file, so tests compare the decrypted text, not the bytes of
        // one file with the other.
        const std::string ivSeed(hash.substr(hash.size() - 5));
        auto plain = CryptoUtil::AESDecrypt(ReadRawBytes(path), ivSeed,
                                            std::string(Zelvin::Storage::SAVE_PASS_PHRASE) + ivSeed);
        // A failure becomes a marker text instead of ending the test. It matches no expected JSON
        // and contains no playerID, so both the equality checks and the substring searches fail on
        // an unreadable file.
        return plain.Ok() ? plain.Value() : "<unreadable>";
    }

    // Saves a registered player and starts over as after a restart.
    void SaveRegisteredPlayer() {
        // DeviceID() has to run before Save(), since the stored ID stays empty until it is first
        // asked for. ASSERT_TRUE needs a void function, so the ID is handed to the tests through
        // _deviceId instead of a return value.
        auto& data = ZelvinSaveData::Data();
        data.playerID = "player-1";
        data.commonKey = "common-key";
        data.registerType = REGISTER_TYPE::REGISTER;
        _deviceId = data.DeviceID();
        ASSERT_TRUE(ZelvinSaveData::Save().Ok());
        ZelvinSaveData::Reset();
    }

    // The two load counters exclude each other. failedLoad rises when the primary could not be
    // used but the backup supplied the record; allFailedLoad rises when neither could. A normal
    // load and a first start raise neither.
    struct Counts {
        int failedLoad = 0;
        int allFailedLoad = 0;
        int failedSave = 0;
    };
    // The handlers keep a reference to counts, so it must be alive whenever one of these events is
    // raised.
    void Watch(Counts& counts) {
        (void)ZelvinSaveData::OnFailedLoad().Subscribe([&counts] { ++counts.failedLoad; });
        (void)ZelvinSaveData::OnAllFailedLoad().Subscribe([&counts] { ++counts.allFailedLoad; });
        (void)ZelvinSaveData::OnFailedSave().Subscribe([&counts] { ++counts.failedSave; });
    }

    std::string _deviceId;
};

// Finding neither file counts as a first start, not as a failed load, so IsLoaded() is true. This
// load writes the backup alone; the primary does not appear until a Save().
TEST_F(ZelvinSaveDataTest, FreshInstallGivesEmptyRecordAndWritesTheBackupAtOnce) {
    auto& data = ZelvinSaveData::Data();
    EXPECT_TRUE(data.playerID.empty());
    EXPECT_TRUE(data.commonKey.empty());
    EXPECT_EQ(data.registerType, REGISTER_TYPE::NONE);
    EXPECT_TRUE(ZelvinSaveData::IsLoaded());
    EXPECT_TRUE(std::filesystem::exists(Backup()));
    EXPECT_FALSE(std::filesystem::exists(Primary()));
    // Comparing the whole text fixes the field order and the numeric form of the enum as well:
    // NONE is stored as 0, REGISTER as 1. The device ID is empty because nothing has called
    // DeviceID() yet.
    EXPECT_EQ(Decrypt(Backup(), BACKUP_HASH),
              R"({"playerID":"","commonKey":"","registerType":0,"gameSaveDataInfos":[],"_deviceID":""})");
}

// Another user of the machine could decrypt the records with the built-in pass phrase, so the
// data root and every record in it are the player's only; what an older client left readable
// by others is tightened when the client starts.
TEST_F(ZelvinSaveDataTest, RecordsAndTheDataRootAreThePlayersOnlyAndWiderModesAreTightenedAtStart) {
    namespace fs = std::filesystem;
    // symlink_status judges the path itself instead of a link's target, and the mask keeps just
    // the nine read, write and execute bits.
    const auto mode = [](const std::string& path) {
        return fs::symlink_status(path).permissions() & fs::perms::all;
    };
    const fs::perms file = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms folder = fs::perms::owner_all;
    const std::string root = Engine::Application::DataRoot();
    const std::string older = DataFolder() + "/older-record";
    const std::string cached = CacheFolder() + "/cached";
    // This file lies beside the root, not in it, and is reachable from the root through the link
    // created below. A tightening pass that followed links would change its mode. Being outside,
    // it is removed by the test itself at the end.
    const std::string outside = root + "-outside";
    WriteRaw(older, "old");
    WriteRaw(cached, "cache");
    WriteRaw(outside, "not ours");
    fs::create_symlink(outside, root + "/link");
    // Mode 0644 on the files and 0755 on the folders stands for what an older client left behind.
    for (const std::string& path : {older, cached, outside})
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read);
    for (const std::string& path : {root, DataFolder()})
        fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);

    // Setting the same root again is what triggers the tightening, so the wide modes have to be in
    // place before this call.
    Engine::Application::SetDataRoot(root);  // the next start
    ZelvinSaveData::Reset();
    (void)ZelvinSaveData::Data();
    ASSERT_TRUE(ZelvinSaveData::IsLoaded());
    // Checked before the save below, so that the mode seen is that of the backup written by the
    // load and not by Save().
    EXPECT_EQ(mode(Backup()), file) << "the first start's backup";
    // Creates the primary, which the following loop needs, and shows that files written after the
    // start get the narrow mode too.
    SaveRegisteredPlayer();
    for (const std::string& path : {Primary(), Backup(), older, cached}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(mode(path), file);
    }
    for (const std::string& path : {root, DataFolder()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(mode(path), folder);
    }
    // Still 0644, exactly as set above, although the link to it lies inside the root.
    EXPECT_EQ(mode(outside), file | fs::perms::group_read | fs::perms::others_read)
        << "links are not followed";
    fs::remove(outside);
}

TEST_F(ZelvinSaveDataTest, SaveWritesBothEncryptedFilesAndTheyLoadAfterARestart) {
    SaveRegisteredPlayer();
    const std::string expected = R"({"playerID":"player-1","commonKey":"common-key","registerType":1,)"
                                 R"("gameSaveDataInfos":[],"_deviceID":")" +
                                 _deviceId + R"("})";
    EXPECT_EQ(Decrypt(Primary(), PRIMARY_HASH), expected);
    EXPECT_EQ(Decrypt(Backup(), BACKUP_HASH), expected);

    Counts counts;
    Watch(counts);
    auto& data = ZelvinSaveData::Data();
    EXPECT_EQ(data.playerID, "player-1");
    EXPECT_EQ(data.commonKey, "common-key");
    EXPECT_EQ(data.registerType, REGISTER_TYPE::REGISTER);
    EXPECT_EQ(data.DeviceID(), _deviceId);
    // Zero shows that the values came from the primary. A fallback to the backup would give the
    // same values but count 1.
    EXPECT_EQ(counts.failedLoad, 0);
}

TEST_F(ZelvinSaveDataTest, BackupRestoresAnUnreadableOrMissingPrimary) {
    struct Case {
        std::string_view name;
        bool deletePrimary;
    };
    const Case cases[] = {{"damaged primary", false}, {"deleted primary", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        // Each case starts with no record in memory and neither file on disk, so the second one
        // cannot pass on files left by the first.
        ZelvinSaveData::Reset();
        ASSERT_TRUE(ZelvinSaveData::Delete().Ok());
        SaveRegisteredPlayer();
        if (c.deletePrimary) {
            std::filesystem::remove(Primary());
        } else {
            WriteRaw(Primary(), "damaged bytes, not a whole block");
        }

        Counts counts;
        Watch(counts);
        EXPECT_EQ(ZelvinSaveData::Data().playerID, "player-1");
        EXPECT_EQ(ZelvinSaveData::Data().commonKey, "common-key");
        EXPECT_EQ(ZelvinSaveData::Data().DeviceID(), _deviceId);
        EXPECT_TRUE(ZelvinSaveData::IsLoaded());
        // Several Data() calls have run by now, yet the count is 1: the first one loaded and the
        // others returned the record in memory.
        EXPECT_EQ(counts.failedLoad, 1);
        EXPECT_EQ(counts.allFailedLoad, 0);
        // The primary was rewritten from the backup at once.
        EXPECT_NE(Decrypt(Primary(), PRIMARY_HASH).find(R"("playerID":"player-1")"), std::string::npos);

        // The next save keeps the account in both files.
        ASSERT_TRUE(ZelvinSaveData::Save().Ok());
        EXPECT_NE(Decrypt(Backup(), BACKUP_HASH).find(R"("playerID":"player-1")"), std::string::npos);
    }
}

enum class FileState { Ok, Locked, Damaged, Missing };
// What a file holds after the load: its bytes as before, the saved account, an empty record, or
// no file at all.
enum class After { Same, Account, Empty, Absent };

// Runs each pairing of primary and backup states listed in the table through one load. What
// decides whether a file may be written is why it could not be used: a damaged or missing primary
// is rebuilt from a good backup, a locked one is left as it is, and with no readable source
// nothing is written unless both files are missing.
TEST_F(ZelvinSaveDataTest, LoadRecoversOnlyFromAReadableBackupAndNeverWipesAnUnreadPrimary) {
    struct Case {
        FileState primary;
        FileState backup;
        int failedLoad;
        int allFailedLoad;
        bool account;
        After primaryAfter;
        After backupAfter;
    };
    using F = FileState;
    using A = After;
    // The columns are primary, backup, failedLoad, allFailedLoad, account found, primary after,
    // backup after. Locked with Ok gives the account and failedLoad 1, but the primary keeps its
    // bytes; Damaged with Ok gives the same result and rewrites the primary. Damaged with Missing
    // must not create an empty backup, unlike Missing with Missing, which is a first start.
    const Case cases[] = {
        {F::Ok, F::Ok, 0, 0, true, A::Same, A::Same},
        {F::Ok, F::Damaged, 0, 0, true, A::Same, A::Same},
        {F::Ok, F::Missing, 0, 0, true, A::Same, A::Account},
        {F::Locked, F::Ok, 1, 0, true, A::Same, A::Same},
        {F::Locked, F::Damaged, 0, 1, false, A::Same, A::Same},
        {F::Locked, F::Missing, 0, 1, false, A::Same, A::Absent},
        {F::Damaged, F::Ok, 1, 0, true, A::Account, A::Same},
        {F::Damaged, F::Damaged, 0, 1, false, A::Same, A::Same},
        {F::Damaged, F::Missing, 0, 1, false, A::Same, A::Absent},
        {F::Missing, F::Ok, 1, 0, true, A::Account, A::Same},
        {F::Missing, F::Damaged, 0, 1, false, A::Absent, A::Same},
        {F::Missing, F::Missing, 0, 0, false, A::Absent, A::Empty},
    };
    // Ok and Locked leave the saved file as it is; the lock is taken further down because it has
    // to be held during the load.
    const auto prepare = [](const std::string& path, FileState state) {
        if (state == F::Damaged) WriteRaw(path, "damaged bytes, not a whole block");
        if (state == F::Missing) std::filesystem::remove(path);
    };
    for (const auto& c : cases) {
        // States show as their enum values, from Ok 0 to Missing 3: "primary 1, backup 2" is a
        // locked primary with a damaged backup.
        SCOPED_TRACE("primary " + std::to_string(static_cast<int>(c.primary)) + ", backup " +
                     std::to_string(static_cast<int>(c.backup)));
        ZelvinSaveData::Reset();
        ASSERT_TRUE(ZelvinSaveData::Delete().Ok());
        SaveRegisteredPlayer();
        prepare(Primary(), c.primary);
        prepare(Backup(), c.backup);
        // Read after prepare(), so for a damaged file Same means that the damaged bytes are still
        // there, not that the saved record came back.
        const std::string primaryBefore = ReadRaw(Primary());
        const std::string backupBefore = ReadRaw(Backup());
        // Declared outside the if so that the open handle, and with it the lock, lasts through the
        // load. Destroying it at the end of the if would turn the Locked rows into Ok rows.
        std::optional<File> lock;
        if (c.primary == F::Locked) {
            auto held = File::Open(Primary(), File::FileMode::Open);
            ASSERT_TRUE(held.Ok());
            lock = std::move(held).Value();
        }

        Counts counts;
        Watch(counts);
        EXPECT_EQ(ZelvinSaveData::Data().playerID, c.account ? "player-1" : "");
        EXPECT_EQ(counts.failedLoad, c.failedLoad);
        EXPECT_EQ(counts.allFailedLoad, c.allFailedLoad);
        lock.reset();

        const auto check = [](const std::string& path, std::string_view hash, const std::string& before,
                              After after) {
            switch (after) {
                case A::Same:
                    EXPECT_EQ(ReadRaw(path), before);
                    break;
                case A::Account:
                    // A file that cannot be decrypted gives Decrypt's marker, which lacks this
                    // text, so the check proves that the file is readable as well as that it holds
                    // the account.
                    EXPECT_NE(Decrypt(path, hash).find(R"("playerID":"player-1")"), std::string::npos);
                    break;
                case A::Empty:
                    EXPECT_NE(Decrypt(path, hash).find(R"("playerID":"")"), std::string::npos);
                    break;
                case A::Absent:
                    EXPECT_FALSE(std::filesystem::exists(path));
                    break;
            }
        };
        {
            SCOPED_TRACE("primary file");
            check(Primary(), PRIMARY_HASH, primaryBefore, c.primaryAfter);
        }
        {
            SCOPED_TRACE("backup file");
            check(Backup(), BACKUP_HASH, backupBefore, c.backupAfter);
        }
    }
}

TEST_F(ZelvinSaveDataTest, ALockedPrimaryIsNeverReplacedAndReadsOnceItIsFree) {
    SaveRegisteredPlayer();
    std::filesystem::remove(Backup());
    const std::string before = ReadRaw(Primary());
    auto held = File::Open(Primary(), File::FileMode::Open);
    ASSERT_TRUE(held.Ok());

    Counts counts;
    Watch(counts);
    // This read meets the lock with no backup to fall back on, so the record is empty although the
    // account still exists on disk.
    EXPECT_TRUE(ZelvinSaveData::Data().playerID.empty());
    // A new registration while the account is locked away cannot be written over it.
    ZelvinSaveData::Data().playerID = "player-2";
    auto saved = ZelvinSaveData::Save();
    ASSERT_FALSE(saved.Ok());
    EXPECT_EQ(saved.GetError().Code<Zelvin::Storage::StorageError>(),
              Zelvin::Storage::StorageError::SharingViolation);
    EXPECT_EQ(counts.failedSave, 1);
    EXPECT_EQ(ReadRaw(Primary()), before);
    // The refused save must not leave player-2 in the backup either; a later load could then take
    // it for the account.
    EXPECT_FALSE(std::filesystem::exists(Backup()));

    held.Value().Close();
    // Closing the handle is not enough, since Data() would go on returning player-2 from memory.
    // Load() reads the disk again and replaces it with player-1.
    EXPECT_TRUE(ZelvinSaveData::Load());
    EXPECT_EQ(ZelvinSaveData::Data().playerID, "player-1");
}

// A damaged primary, unlike a locked one, may be replaced, but its bytes are first kept in a file
// with the suffix ".unreadable".
TEST_F(ZelvinSaveDataTest, SavingAfterBothFilesFailedKeepsTheUnreadBytesAside) {
    SaveRegisteredPlayer();
    WriteRaw(Primary(), "damaged primary");
    std::filesystem::remove(Backup());
    EXPECT_TRUE(ZelvinSaveData::Data().playerID.empty());
    ZelvinSaveData::Data().playerID = "player-2";
    ASSERT_TRUE(ZelvinSaveData::Save().Ok());
    EXPECT_EQ(ReadRaw(Primary() + ".unreadable"), "damaged primary");
    EXPECT_NE(Decrypt(Primary(), PRIMARY_HASH).find(R"("playerID":"player-2")"), std::string::npos);
    // Kept once: later saves leave the kept copy alone.
    ZelvinSaveData::Data().playerID = "player-3";
    ASSERT_TRUE(ZelvinSaveData::Save().Ok());
    EXPECT_EQ(ReadRaw(Primary() + ".unreadable"), "damaged primary");
}

TEST_F(ZelvinSaveDataTest, SaveBeforeAnyReadRecoversInsteadOfOverwritingTheBackup) {
    SaveRegisteredPlayer();
    WriteRaw(Primary(), "damaged");
    // Nothing has called Data() since the reset, so Save() has to load first. Writing the empty
    // record in memory would wipe player-1 from the backup, the one good copy left.
    ASSERT_TRUE(ZelvinSaveData::Save().Ok());
    EXPECT_NE(Decrypt(Backup(), BACKUP_HASH).find(R"("playerID":"player-1")"), std::string::npos);
    EXPECT_NE(Decrypt(Primary(), PRIMARY_HASH).find(R"("playerID":"player-1")"), std::string::npos);
}

TEST_F(ZelvinSaveDataTest, BothFilesUnreadableGiveAnEmptyRecordThatKeepsNewWrites) {
    SaveRegisteredPlayer();
    WriteRaw(Primary(), "damaged");
    WriteRaw(Backup(), "damaged too");

    Counts counts;
    Watch(counts);
    ZelvinSaveData::Data().playerID = "player-2";
    // Reading again must not reload and drop what was just written.
    ZelvinSaveData::Data().commonKey = "key-2";
    // IsLoaded() stays false while the empty record is in use, so it cannot serve as the test for
    // whether Data() should load. A reload on each false would drop player-2 before the save.
    EXPECT_FALSE(ZelvinSaveData::IsLoaded());
    EXPECT_EQ(counts.allFailedLoad, 1);
    EXPECT_EQ(counts.failedLoad, 0);
    EXPECT_EQ(ZelvinSaveData::Data().playerID, "player-2");

    ASSERT_TRUE(ZelvinSaveData::Save().Ok());
    ZelvinSaveData::Reset();
    EXPECT_EQ(ZelvinSaveData::Data().playerID, "player-2");
    EXPECT_EQ(ZelvinSaveData::Data().commonKey, "key-2");
}

// A leftover ".tmp" file must neither be taken for the record nor block the next save, which
// leaves none behind.
TEST_F(ZelvinSaveDataTest, StrayTemporaryFileOfAnInterruptedSaveIsIgnored) {
    SaveRegisteredPlayer();
    WriteRaw(Primary() + ".tmp", "half written");
    EXPECT_EQ(ZelvinSaveData::Data().playerID, "player-1");
    ASSERT_TRUE(ZelvinSaveData::Save().Ok());
    EXPECT_FALSE(std::filesystem::exists(Primary() + ".tmp"));
}

TEST_F(ZelvinSaveDataTest, DeviceIdIsStableUntilTheRecordIsDeleted) {
    const std::string first = ZelvinSaveData::Data().DeviceID();
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(ZelvinSaveData::Data().DeviceID(), first);
    // There is no Reset() here: Delete() also drops the record in memory, or the next DeviceID()
    // would return the first ID again.
    ASSERT_TRUE(ZelvinSaveData::Delete().Ok());
    EXPECT_FALSE(std::filesystem::exists(Primary()));
    EXPECT_FALSE(std::filesystem::exists(Backup()));
    const std::string second = ZelvinSaveData::Data().DeviceID();
    EXPECT_EQ(second.size(), 64u);
    EXPECT_NE(second, first);
}

TEST_F(ZelvinSaveDataTest, FailedSaveRaisesTheEventAndReturnsTheErrorWithoutSecrets) {
    ZelvinSaveData::Data().playerID = "player-1";
    // The record is loaded and changed before the folder goes, so the failure comes from writing.
    // With a plain file in the folder's place, no path below it can be opened or created.
    std::filesystem::remove_all(DataFolder());
    WriteRaw(DataFolder(), "a file where the folder was");
    Counts counts;
    Watch(counts);
    auto status = ZelvinSaveData::Save();
    ASSERT_FALSE(status.Ok());
    EXPECT_EQ(counts.failedSave, 1);
    EXPECT_EQ(status.GetError().message.find(Zelvin::Storage::SAVE_PASS_PHRASE), std::string::npos);
    // A failed save leaves the record in memory, so the caller can try again without losing the
    // change.
    EXPECT_EQ(ZelvinSaveData::Data().playerID, "player-1");
}

// The temporary record follows the same naming and seed rules as the main one, but lies in the
// cache folder and has no fields.
TEST_F(ZelvinSaveDataTest, TemporaryRecordIsAnEncryptedEmptyObjectInTheCache) {
    ASSERT_TRUE(ZelvinTemporarySaveData::Save().Ok());
    const std::string path = CacheFolder() + "/" + std::string(TEMPORARY_HASH);
    EXPECT_EQ(Decrypt(path, TEMPORARY_HASH), "{}");
    ASSERT_TRUE(ZelvinTemporarySaveData::Delete().Ok());
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
