// The reminder schedule a previous run (or another version) left on disk. Whatever it holds, the
// start-up reads it without throwing, and what it kept writes and reads back to the same reminders.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Notifications/LocalNotifications.h"

namespace {

// In memory where the system has it: every input is a synced write.
const std::string& FilePath() {
    static const std::string path = [] {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::is_directory("/dev/shm", ec)
                                                 ? "/dev/shm"
                                                 : std::filesystem::temp_directory_path();
        return (folder / ("schedule-fuzz-" + std::to_string(getpid()) + ".json")).string();
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Platform::Notifications::FileLocalNotifications;
    std::ofstream(FilePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    FileLocalNotifications read(FilePath());
    const auto pending = read.Pending();
    // Storing again (a badge change writes the whole schedule) loses and changes nothing.
    read.SetBadgeNumber(read.BadgeNumber());
    FileLocalNotifications again(FilePath());
    const auto back = again.Pending();
    if (back.size() != pending.size() || again.BadgeNumber() != read.BadgeNumber()) std::abort();
    for (std::size_t i = 0; i < back.size(); ++i) {
        if (back[i].id != pending[i].id || back[i].fireAt != pending[i].fireAt ||
            back[i].repeatSeconds != pending[i].repeatSeconds ||
            back[i].buttons.size() != pending[i].buttons.size())
            std::abort();
    }
    return 0;
}
