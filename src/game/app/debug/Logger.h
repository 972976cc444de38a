#pragma once

#include <memory>
#include <vector>

#include "app/debug/ILogWriter.h"

namespace Zelvin::Debug {

// The framework's debug log: every message goes to each writer in list order.
class Logger {
public:
    using Writer = std::shared_ptr<ILogWriter>;

    template <class... W>
    static void AddWriter(W... added) {
        (writers().push_back(std::move(added)), ...);
    }
    template <class... W>
    static void SetWriter(W... replacing) {
        writers().clear();
        AddWriter(std::move(replacing)...);
    }
    static void Log(const LogMessage& msg);
    static void LogWarning(const LogMessage& msg);
    static void LogError(const LogMessage& msg);

    static std::vector<Writer>& writers();
    static void Reset() { writers().clear(); }
};

namespace Generic {

// The logger over one writer type, made on first use.
template <class T>
class Logger {
public:
    static void Log(const LogMessage& msg) { writer().OnLog(msg); }
    static void LogWarning(const LogMessage& msg) { writer().OnLogWarning(msg); }
    static void LogError(const LogMessage& msg) { writer().OnLogError(msg); }

    static T& writer() {
        static T held;
        return held;
    }
};

}  // namespace Generic

// The engine console, tagged by level.
class KilnConsoleWriter : public ILogWriter {
public:
    void OnLog(const LogMessage& msg) override;
    void OnLogWarning(const LogMessage& msg) override;
    void OnLogError(const LogMessage& msg) override;
};

// A file, opened for each line: the local date and time, then the message.
class SampleLogWriter : public ILogWriter {
public:
    static constexpr const char* DEFAULT_PATH = "./logtest.log";
    std::string path = DEFAULT_PATH;

    SampleLogWriter() = default;
    explicit SampleLogWriter(std::string file) : path(std::move(file)) {}

    void OnLog(const LogMessage& msg) override { Write("", msg); }
    void OnLogWarning(const LogMessage& msg) override { Write("WARN!! ", msg); }
    void OnLogError(const LogMessage& msg) override { Write("ERR!! ", msg); }

private:
    void Write(const char* mark, const LogMessage& msg) const;
};

}  // namespace Zelvin::Debug
