/*
 * Settles promises when a time has passed or a condition holds, driven by repeated calls to
 * Update, and words the log lines for promise misuse and throwing callbacks. Waits sit in one
 * list; a settled or cancelled wait is only marked done, and the list is swept once no Update is
 * running, because callbacks may call back into the timer.
 */
#include "engine/Promise.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {
// Frame times are floats summed into doubles; without slack 60 frames of 1/60 s can fall short of 1 s.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

namespace detail {

void WarnAlreadySettled(PromiseStatus attempted, std::string_view error) {
    std::string message(PromiseTexts::kAlreadySettled);
    if (attempted == PromiseStatus::Rejected) {
        message += PromiseTexts::kRejectPrefix;
        message += error;
    } else {
        message += PromiseTexts::kResolveName;
    }
    Log::Warning(message);
}

void LogCallbackError(std::string_view what) {
    std::string message(PromiseTexts::kCallbackThrew);
    message += what;
    Log::Error(message);
}

// Call only from inside a catch block: the bare throw rethrows the exception being handled, and
// with none active the program terminates.
std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return std::string(PromiseTexts::kUnknownException);
    }
}

}  // namespace detail

// Nothing is settled here, so even a wait of 0 seconds stays pending until an Update.
Promise<void> PromiseTimer::WaitFor(double seconds) {
    auto wait = std::make_unique<Wait>();
    wait->seconds = seconds;
    return Add(std::move(wait));
}

Promise<void> PromiseTimer::WaitUntil(std::function<bool()> predicate) {
    auto wait = std::make_unique<Wait>();
    wait->predicate = std::move(predicate);
    wait->resolveWhen = true;
    return Add(std::move(wait));
}

Promise<void> PromiseTimer::WaitWhile(std::function<bool()> predicate) {
    auto wait = std::make_unique<Wait>();
    wait->predicate = std::move(predicate);
    wait->resolveWhen = false;
    return Add(std::move(wait));
}

Promise<void> PromiseTimer::Add(std::unique_ptr<Wait> wait) {
    Promise<void> promise = wait->promise;
    waits_.push_back(std::move(wait));
    return promise;
}

void PromiseTimer::Update(double deltaTime) {
    ++updateDepth_;
    // Waits added by callbacks below land past count and wait for the next Update.
    const std::size_t count = waits_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference stays good when a callback adds waits and the vector grows, because each
        // Wait is its own heap object.
        Wait& wait = *waits_[i];
        if (wait.done) continue;
        wait.elapsed += deltaTime;
        bool due = false;
        std::optional<std::string> error;
        if (wait.predicate) {
            try {
                due = wait.predicate() == wait.resolveWhen;
            } catch (...) {
                error = detail::CurrentExceptionText();
            }
        } else {
            // For a wait of 1 s, an elapsed 0.9999995 plus 0.000001 passes 1 and is due.
            due = wait.elapsed + kTimeEpsilon >= wait.seconds;
        }
        // The predicate may have cancelled this wait.
        if (wait.done || (!due && !error)) continue;
        // Marked before settling, so a callback that calls Cancel or Update again skips this wait.
        wait.done = true;
        const Promise<void> promise = wait.promise;
        if (error) {
            promise.Reject(std::move(*error));
        } else {
            promise.Resolve();
        }
    }
    --updateDepth_;
    SweepIfIdle();
}

bool PromiseTimer::Cancel(const Promise<void>& promise) {
    for (auto& wait : waits_) {
        if (wait->done || !(wait->promise == promise)) continue;
        wait->done = true;
        // The copy outlives the wait, which a nested Update started by a callback may sweep.
        // Returning right after matters too, as callbacks can change the list this loop walks.
        const Promise<void> cancelled = wait->promise;
        cancelled.Reject(std::string(kCancelled));
        SweepIfIdle();
        return true;
    }
    return false;
}

// Settled waits may still be in the list during an Update, so they are left out.
std::size_t PromiseTimer::Count() const {
    return static_cast<std::size_t>(
        std::count_if(waits_.begin(), waits_.end(), [](const auto& wait) { return !wait->done; }));
}

void PromiseTimer::SweepIfIdle() {
    if (updateDepth_ == 0) std::erase_if(waits_, [](const auto& wait) { return wait->done; });
}

}  // namespace engine
