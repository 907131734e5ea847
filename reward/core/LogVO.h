#pragma once
// One message of the reward layer's log list, as the log console keeps it.
#include <string>

// The log types of the console, by their numbers.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogVO {
    std::string message;
    // Kept for errors and exceptions; other types hold the console's fixed text.
    std::string stackTrace;
    LogType type = LogType::Log;
};
