/*
 * Checks that a log call reaches each registered writer, and what the console and file writers
 * make of it. RecordingWriter notes its name, the level and the message in the fixture's seen
 * vector, so one comparison covers order, routing and content. Logger's list of writers is static
 * and is emptied after each test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "app/debug/Logger.h"

namespace {

using Zelvin::Debug::ILogWriter;
using Zelvin::Debug::Logger;
using Zelvin::Debug::LogMessage;

struct Seen {
    std::string writer, level, text;
    // Tells a logged string from another value that was turned into text: "one" gives true, 42
    // gives false.
    bool isText;
    // The defaulted comparison lets a whole vector of entries be checked at once, order included.
    bool operator==(const Seen&) const = default;
};

class RecordingWriter : public ILogWriter {
public:
    // Keeps a pointer to the caller's vector, which must live as long as Logger can still call
    // this writer.
    RecordingWriter(std::string name, std::vector<Seen>& seen) : _name(std::move(name)), _seen(&seen) {}
    void OnLog(const LogMessage& msg) override { _seen->push_back({_name, "log", msg.text, msg.isText}); }
    void OnLogWarning(const LogMessage& msg) override {
        _seen->push_back({_name, "warn", msg.text, msg.isText});
    }
    void OnLogError(const LogMessage& msg) override {
        _seen->push_back({_name, "err", msg.text, msg.isText});
    }

private:
    std::string _name;
    std::vector<Seen>* _seen;
};

class LoggerTest : public TestSupport::HeadlessApp {
protected:
    void TearDown() override {
        // The writers point into seen, and Logger's list outlives the fixture, so the list has to
        // be emptied before seen is destroyed.
        Logger::Reset();
        HeadlessApp::TearDown();
    }
    std::vector<Seen> seen;
};

TEST_F(LoggerTest, EveryWriterIsToldInListOrderAndSetWriterReplacesTheList) {
    // With no writers, a log call is simply dropped.
    Logger::Log("nobody listens");
    EXPECT_TRUE(seen.empty());
    Logger::AddWriter(std::make_shared<RecordingWriter>("a", seen),
                      std::make_shared<RecordingWriter>("b", seen));
    Logger::AddWriter(std::make_shared<RecordingWriter>("c", seen));
    Logger::Log("one");
    Logger::LogWarning(std::string("two"));
    Logger::LogError(42);
    // Each message goes to a, b and c before the next one is handled. The number arrives already
    // formatted as "42".
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", "log", "one", true},
                                       {"b", "log", "one", true},
                                       {"c", "log", "one", true},
                                       {"a", "warn", "two", true},
                                       {"b", "warn", "two", true},
                                       {"c", "warn", "two", true},
                                       {"a", "err", "42", false},
                                       {"b", "err", "42", false},
                                       {"c", "err", "42", false}}));
    seen.clear();
    // If a, b or c were still listed, they would add entries of their own; seen holds just the one
    // from d.
    Logger::SetWriter(std::make_shared<RecordingWriter>("d", seen));
    Logger::Log(1.5);
    EXPECT_EQ(seen, (std::vector<Seen>{{"d", "log", "1.5", false}}));
}

TEST_F(LoggerTest, TheConsoleWriterTagsEachLevel) {
    Logger::SetWriter(std::make_shared<Zelvin::Debug::KilnConsoleWriter>());
    Logger::Log("hello");
    Logger::LogWarning("careful");
    Logger::LogError("broken");
    // The asserted count guards the indexed reads below. It also shows that each call makes
    // exactly one line.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].type, Engine::LogType::Log);
    EXPECT_EQ(log.Lines()[0].message, "[Zelvin][LOG]hello");
    EXPECT_EQ(log.Lines()[1].type, Engine::LogType::Warning);
    EXPECT_EQ(log.Lines()[1].message, "[Zelvin][WARN]careful");
    EXPECT_EQ(log.Lines()[2].type, Engine::LogType::Error);
    EXPECT_EQ(log.Lines()[2].message, "[Zelvin][ERR]broken");
}

TEST_F(LoggerTest, TheFileWriterAppendsOneLinePerMessageWithItsMark) {
    TestSupport::TempDir dir;
    const auto path = (dir.Path() / "logtest.log").string();
    // The typed logger keeps its own writer, reached through writer(). The path is set before the
    // first call, so all lines go into the temporary directory.
    Zelvin::Debug::Generic::Logger<Zelvin::Debug::SampleLogWriter>::writer().path = path;
    using Typed = Zelvin::Debug::Generic::Logger<Zelvin::Debug::SampleLogWriter>;
    Typed::Log("first");
    Typed::LogWarning("second");
    Typed::LogError("third");
    // A second writer on the same file adds to it.
    Zelvin::Debug::SampleLogWriter(path).OnLog("fourth");
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u);
    // A plain log line has no mark before its text; warnings and errors do.
    const std::vector<std::string> endings = {"first", "WARN!! second", "ERR!! third", "fourth"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // Strictly longer, because the date and time stand in front. This also keeps the
        // subtraction below from wrapping around, as sizes are unsigned.
        ASSERT_GT(lines[i].size(), endings[i].size());
        EXPECT_EQ(lines[i].substr(lines[i].size() - endings[i].size()), endings[i]);
        // The date and time come first.
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(lines[i][0])));
    }
    // A writer built without a path uses the default and not the path set on the typed logger
    // above.
    EXPECT_EQ(Zelvin::Debug::SampleLogWriter().path, "./logtest.log");
}

}  // namespace
