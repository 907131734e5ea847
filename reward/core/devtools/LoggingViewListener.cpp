#include "reward/core/devtools/LoggingViewListener.h"

#include "engine/Log.h"

void LoggingViewListener::Write(std::string_view name, std::string_view step, std::string_view detail) {
    std::string line(name);
    line.append(step).append(detail);
    engine::Log::Info(line);
}

void LoggingViewListener::OnShow() { Write(name, kShowText); }
void LoggingViewListener::OnOpen() { Write(name, kOpenText); }
void LoggingViewListener::OnFail(const std::string& error) { Write(name, kFailText, error); }
void LoggingViewListener::OnHide() { Write(name, kHideText); }
void LoggingViewListener::OnDestroy() { Write(name, kDestroyText); }
