/*
 * Checks that DurableFile::Write replaces a file as a whole or leaves it as it was. The tests rely
 * on its way of working: new content goes to a temporary sibling, which then takes the target's
 * place. Each test works in its own folder, and the failing cases block one of those two steps and
 * compare the error message with the step's name.
 */
#include "Base/DurableFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

class DurableFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep test processes that run at the same time apart. The folder
        // is emptied first in case an earlier run with the same id left something behind.
        folder =
            fs::temp_directory_path() / ("durable-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
};

TEST_F(DurableFileTest, ReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    const std::string path = (folder / "state.json").string();
    ASSERT_TRUE(DurableFile::Write(path, "a much longer first content"));
    // The content has a zero byte in the middle, so its length is given: 5 + 1 + 3 = 9. Being
    // shorter than the first content, it would also show any old tail left behind.
    ASSERT_TRUE(DurableFile::Write(path, std::string("short\0bin", 9)));
    EXPECT_EQ(Read(path), std::string("short\0bin", 9));
    EXPECT_FALSE(fs::exists(path + std::string(DurableFile::TEMPORARY_SUFFIX)));
}

// The file is the player's only, also where an older one (or a crash's temporary file) was not.
TEST_F(DurableFileTest, TheFileIsReadableByItsOwnerOnly) {
    const fs::perms wide =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    const fs::perms own = fs::perms::owner_read | fs::perms::owner_write;
    const std::string path = (folder / "save.dat").string();
    const std::string temporary = path + std::string(DurableFile::TEMPORARY_SUFFIX);
    // Both files exist beforehand with mode 0644. Opening an existing file keeps its mode, so a
    // reused temporary file would pass the wide mode on to the target.
    for (const std::string& left : {path, temporary}) {
        std::ofstream(left) << "old";
        fs::permissions(left, wide);
    }
    ASSERT_TRUE(DurableFile::Write(path, "new"));
    // perms::all also covers the set-id and sticky bits, so the mode must be exactly 0600.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, own);
    const std::string fresh = (folder / "fresh.dat").string();
    ASSERT_TRUE(DurableFile::Write(fresh, "new"));
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all, own);
}

TEST_F(DurableFileTest, AFailedWriteKeepsTheOldFileWhole) {
    struct Case {
        const char* name;
        const char* step;
        // Spoils one step of the next write.
        void (*spoil)(const fs::path& target);
    };
    const Case cases[] = {
        {"temporary sibling cannot be made", "create",
         [](const fs::path& target) { fs::create_directories(target.string() + ".tmp/blocker"); }},
        {"target cannot be replaced", "replace",
         [](const fs::path& target) {
             fs::remove(target);
             // A file cannot be renamed over a directory, so the write gets as far as its last
             // step and fails there.
             fs::create_directories(target / "blocker");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = folder / c.name;
        // In the "replace" case the target becomes a directory, so there is no old content to
        // write first or to compare afterwards.
        const bool targetIsFile = std::string(c.step) != "replace";
        if (targetIsFile) {
            ASSERT_TRUE(DurableFile::Write(target.string(), "old content"));
        }
        c.spoil(target);
        auto status = DurableFile::Write(target.string(), "new content");
        ASSERT_FALSE(status);
        EXPECT_EQ(status.GetError().message, c.step);
        EXPECT_NE(status.GetError().code, 0);
        if (targetIsFile) {
            EXPECT_EQ(Read(target), "old content");
        } else {
            EXPECT_TRUE(fs::is_directory(target / "blocker"));
            // The temporary file had been written by then, so a failed replacement has to clean it
            // up.
            EXPECT_FALSE(fs::exists(target.string() + ".tmp"));
        }
    }
}

// Write does not create missing parent folders. The temporary file belongs in the same folder, so
// the failure already comes at "create".
TEST_F(DurableFileTest, AMissingFolderIsAnErrorNotACrash) {
    auto status = DurableFile::Write((folder / "no" / "such" / "file").string(), "x");
    ASSERT_FALSE(status);
    EXPECT_EQ(status.GetError().message, "create");
}

}  // namespace
}  // namespace Engine
