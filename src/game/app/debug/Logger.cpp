#include "app/debug/Logger.h"

#include <cstdio>

#include "Base/Debug.h"
#include "Time/DateTime.h"

namespace Zelvin::Debug {

std::vector<Logger::Writer>& Logger::writers() {
    static std::vector<Writer> held;
    return held;
}

namespace {

template <class Call>
void Each(Call call) {
    // A copy: a writer may add writers while it is told.
    auto list = Logger::writers();
    for (const auto& writer : list)
        if (writer) call(*writer);
}

}  // namespace

void Logger::Log(const LogMessage& msg) {
    Each([&](ILogWriter& w) { w.OnLog(msg); });
}
void Logger::LogWarning(const LogMessage& msg) {
    Each([&](ILogWriter& w) { w.OnLogWarning(msg); });
}
void Logger::LogError(const LogMessage& msg) {
    Each([&](ILogWriter& w) { w.OnLogError(msg); });
}

void KilnConsoleWriter::OnLog(const LogMessage& msg) {
    Engine::Debug::Log("[Zelvin][LOG]" + msg.text);
}
void KilnConsoleWriter::OnLogWarning(const LogMessage& msg) {
    Engine::Debug::LogWarning("[Zelvin][WARN]" + msg.text);
}
void KilnConsoleWriter::OnLogError(const LogMessage& msg) {
    Engine::Debug::LogError("[Zelvin][ERR]" + msg.text);
}

void SampleLogWriter::Write(const char* mark, const LogMessage& msg) const {
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) return;
    const std::string line = Engine::DateTime::Now().ToString() + mark + msg.text + "\n";
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
}

}  // namespace Zelvin::Debug
