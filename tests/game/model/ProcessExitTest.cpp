#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A singleton kept across scenes is freed during exit, after tests that ran the engine without an
// application; that must not touch engine state already gone (seen under the sanitizers only when
// both kinds of test share one process, which ctest never does on its own).
TEST(ProcessExit, TestsWithAndWithoutAnApplicationExitCleanlyInOneProcess) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "'" + self + "' --gtest_filter='UserLevelHeadless.*:SettingsRecord.*' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
