#pragma once
// Engine log: info, warning and error lines with a subscribable stream (in-game console)
// and a capture sink for tests.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Listeners see every line, in subscription order. Returns a token for Unsubscribe.
    static std::size_t Subscribe(Listener listener);
    static void Unsubscribe(std::size_t token);

    // Lines below this level are not printed to stderr (listeners still get them). Default Info.
    static void SetEchoLevel(LogLevel level);
};

// Collects every line written while it lives and keeps them off stderr. Tests use it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // True when some captured line of the level contains the text.
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    std::size_t token_ = 0;
};

}  // namespace engine
