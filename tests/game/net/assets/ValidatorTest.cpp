#include "net/assets/DownloadAssetValidator.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "Net/WebRequestManager.h"
#include "content/ContentHashes.h"
#include "net/assets/BundleDownloadRequest.h"

namespace {

namespace fs = std::filesystem;
using Zelvin::Networking::DownloadAsset::DownloadAssetValidator;
using Zelvin::Networking::DownloadAsset::DTOAssetBundle;
using Zelvin::Networking::DownloadAsset::StreamedBundle;

class DownloadAssetValidatorTest : public ::testing::Test {
protected:
    void TearDown() override {
        DownloadAssetValidator::Instance().Hold(false);
        DownloadAssetValidator::Instance().WaitForFiles();
        Engine::WebRequestManager::Instance().Pump();
        Engine::WebRequestManager::Reset();
    }

    // A staged file and its row; `matching` false stores other bytes than the row's hash names.
    DTOAssetBundle Stage(const std::string& name, std::size_t size, bool matching = true) {
        std::string content(size, static_cast<char>('a' + name.size() % 26));
        DTOAssetBundle row;
        row.name = name;
        row.hash = Tools::AcceptanceHash(name, std::vector<std::uint8_t>(content.begin(), content.end()));
        if (!matching) content[size / 2] ^= 1;
        std::ofstream(Staged(row), std::ios::binary) << content;
        return row;
    }
    std::string Staged(const DTOAssetBundle& row) const {
        return (folder.Path() / (row.hash + ".1.download")).string();
    }
    std::string Target(const DTOAssetBundle& row) const { return (folder.Path() / row.hash).string(); }
    // Pumps until nothing is handed over any more.
    static bool PumpUntilDelivered() {
        auto& web = Engine::WebRequestManager::Instance();
        for (int i = 0; i < 3000 && DownloadAssetValidator::Instance().Waiting() > 0; ++i) {
            web.Pump();
            web.Wait(2);
        }
        return DownloadAssetValidator::Instance().Waiting() == 0;
    }

    TestSupport::TempDir folder;
    std::vector<std::string> events;
};

// Verdicts come back in the order the files were handed over, and a step queued after them waits
// its turn even though it has nothing to wait for itself; a passed file gets its name, a failed one
// is gone.
TEST_F(DownloadAssetValidatorTest, VerdictsAndStepsComeBackInTheOrderHandedOver) {
    auto& validator = DownloadAssetValidator::Instance();
    const auto large = Stage("initial/large", 8u << 20);
    const auto broken = Stage("initial/broken", 1000, false);
    const auto small = Stage("initial/small", 10);
    validator.Hold(true);
    auto note = [&](std::string name) {
        return [&, name](bool ok) { events.push_back(name + (ok ? " ok" : " no")); };
    };
    validator.Validate(large, Staged(large), Target(large), note("large"));
    validator.Validate(broken, Staged(broken), Target(broken), note("broken"));
    validator.After([&] { events.push_back("step"); });
    validator.Validate(small, Staged(small), Target(small), note("small"));
    EXPECT_EQ(validator.Waiting(), 4u);
    EXPECT_EQ(Engine::WebRequestManager::Instance().ActiveCount(), 3u);
    Engine::WebRequestManager::Instance().Pump();
    EXPECT_TRUE(events.empty());
    validator.Hold(false);
    ASSERT_TRUE(PumpUntilDelivered());
    EXPECT_EQ(events, (std::vector<std::string>{"large ok", "broken no", "step", "small ok"}));
    for (const auto* row : {&large, &small}) {
        EXPECT_TRUE(fs::exists(Target(*row))) << row->name;
        EXPECT_FALSE(fs::exists(Staged(*row))) << row->name;
    }
    EXPECT_FALSE(fs::exists(Target(broken)));
    EXPECT_FALSE(fs::exists(Staged(broken)));
    // Nothing waiting: a step runs at once.
    validator.After([&] { events.push_back("now"); });
    EXPECT_EQ(events.back(), "now");
}

// A body taken in as it arrived is judged by what arrived, never by reading the staged file
// back: bytes flipped on the way are refused (and the staged file removed) even though the file
// on disk would pass, and a good stream passes whatever the disk holds.
TEST_F(DownloadAssetValidatorTest, AStreamedBodyIsJudgedByWhatArrived) {
    struct Case {
        const char* name;
        bool flippedInTransit;
    };
    for (const Case& c : {Case{"initial/as-sent", false}, Case{"initial/flipped", true}}) {
        SCOPED_TRACE(c.name);
        constexpr std::size_t SIZE = 4096;
        // The disk holds the other form: good bytes when the stream was flipped, and the reverse.
        const auto row = Stage(c.name, SIZE, c.flippedInTransit);
        std::vector<std::uint8_t> arrived(SIZE,
                                          static_cast<std::uint8_t>('a' + std::string(c.name).size() % 26));
        if (c.flippedInTransit) arrived[SIZE / 2] ^= 1;
        StreamedBundle streamed(row, true);
        streamed.Add(arrived.data(), arrived.size() / 2);
        streamed.Add(arrived.data() + arrived.size() / 2, arrived.size() - arrived.size() / 2);
        events.clear();
        DownloadAssetValidator::Instance().Validate(row, Staged(row), Target(row), streamed,
                                                    [&](bool ok) { events.push_back(ok ? "ok" : "no"); });
        ASSERT_TRUE(PumpUntilDelivered());
        EXPECT_EQ(events, (std::vector<std::string>{c.flippedInTransit ? "no" : "ok"}));
        EXPECT_EQ(fs::exists(Target(row)), !c.flippedInTransit);
        EXPECT_FALSE(fs::exists(Staged(row)));
    }
}

// A forked child (the crash tests) has none of the parent's threads: its validator must start a
// worker of its own instead of waiting for one that does not exist. Forked right after the
// parent's worker went idle, several times: a worker still freeing or posting then (its heap
// lock copied held) hung the child now and then.
TEST_F(DownloadAssetValidatorTest, AForkedChildTestsFilesWithAWorkerOfItsOwn) {
#if defined(__SANITIZE_ADDRESS__)
    // This compiler's address sanitizer takes no lock of its allocator around a fork: a child
    // forked while the network thread allocates hangs in its first allocation (seen under load).
    GTEST_SKIP() << "the sanitizer's allocator is not fork-safe";
#endif
    auto& validator = DownloadAssetValidator::Instance();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const auto before = Stage("initial/before" + std::to_string(round), 100);
        events.clear();
        validator.Validate(before, Staged(before), Target(before),
                           [&](bool ok) { events.push_back(ok ? "ok" : "no"); });
        validator.WaitForFiles();
        ASSERT_TRUE(PumpUntilDelivered());
        ASSERT_EQ(events, (std::vector<std::string>{"ok"}));

        const auto inChild = Stage("initial/child" + std::to_string(round), 100);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(20);  // a worker that never comes ends the child instead of the run
            validator.Validate(inChild, Staged(inChild), Target(inChild), nullptr);
            validator.WaitForFiles();
            ::_exit(fs::exists(Target(inChild)) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the child hung or crashed";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(fs::exists(Target(inChild)));
    }
}

}  // namespace
