/*
 * Sends log lines to stderr and to the subscribed listeners, all through Write. One LogState,
 * created on first use, holds the listeners, the echo level and the number of live captures. A
 * LogCapture is itself a listener that stores the lines, and while at least one lives, printing to
 * stderr is off.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
    std::vector<std::pair<std::size_t, Log::Listener>> listeners;
    std::size_t nextToken = 1;
    // A count rather than a flag, so captures can nest: destroying the inner one leaves echo off
    // until the outer one goes too.
    int captures = 0;
    LogLevel echoLevel = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    LogEntry entry{level, std::string(message)};
    // The comparison relies on LogLevel being declared in rising severity.
    if (state.captures == 0 && level >= state.echoLevel) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
    }
    // Snapshot: a listener may subscribe or unsubscribe while being told.
    auto snapshot = state.listeners;
    for (auto& [token, listener] : snapshot) {
        // Calling an empty std::function would throw, so empty listeners are skipped.
        if (listener) listener(entry);
    }
}

std::size_t Log::Subscribe(Listener listener) {
    auto& state = State();
    // Tokens count up from 1, so a token already unsubscribed does not match a later listener.
    std::size_t token = state.nextToken++;
    state.listeners.emplace_back(token, std::move(listener));
    return token;
}

void Log::Unsubscribe(std::size_t token) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [token](const auto& item) { return item.first == token; });
}

void Log::SetEchoLevel(LogLevel level) { State().echoLevel = level; }

LogCapture::LogCapture() {
    ++State().captures;
    token_ = Log::Subscribe([this](const LogEntry& entry) { entries_.push_back(entry); });
}

LogCapture::~LogCapture() {
    // The listener holds this, so it must leave the list before entries_ is destroyed.
    Log::Unsubscribe(token_);
    --State().captures;
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const auto& entry : entries_) {
        if (entry.level == level && entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& entry : entries_) {
        if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::size_t n = 0;
    for (const auto& entry : entries_) n += entry.level == level ? 1 : 0;
    return n;
}

}  // namespace engine
