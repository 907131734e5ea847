/*
 * Runs one child process at a time and reads its standard output through a pipe. Start forks and
 * waits until the exec has succeeded or failed; ReadLine cuts the buffered output into lines;
 * Running and Stop collect the exit status. After a child is reaped pid_ keeps its number, so
 * exited_ is what stops a later call from signalling or waiting on it again. An output_ of -1
 * means the pipe is closed.
 */
#include "engine/system/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {
namespace {

// The parent learns of a failed exec from the status pipe, not from this code.
constexpr int kExecFailedExit = 127;
constexpr auto kStopPoll = std::chrono::milliseconds(2);
// A child that has closed its output is usually ending: let it finish before it is signalled.
constexpr auto kEndingGrace = std::chrono::milliseconds(1000);

std::string ErrnoText(int error) { return std::strerror(error); }

// Whether "NAME=value" sets one of the given names.
bool Overridden(const char* entry, const ChildProcess::Environment& environment) {
    for (const auto& [name, value] : environment) {
        // The check for '=' makes whole names match: PATH does not match "PATHX=1". It is read
        // only after the prefix matched, so it stays inside the entry.
        if (std::strncmp(entry, name.c_str(), name.size()) == 0 && entry[name.size()] == '=') return true;
    }
    return false;
}

// Skips entries of -1, so it also fits a pair whose pipe was never made.
void ClosePair(int (&fds)[2]) {
    for (int& fd : fds) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

}  // namespace

std::string ChildProcess::Start(const std::string& program, const std::vector<std::string>& args,
                                const Environment& environment) {
    if (program.empty()) return std::string(kNoProgram);
    // Running also reaps a child that has ended, so a new Start works without a Stop in between.
    if (pid_ > 0 && Running()) return std::string(kRunning);
    CloseOutput();
    pid_ = -1;
    exited_ = false;
    waitStatus_ = -1;

    // Everything the child needs is built before the fork: after it only async-signal-safe calls.
    std::vector<std::string> argvText;
    argvText.push_back(program);
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers refer into argvText, which must not change from here until the exec.
    for (std::string& text : argvText) argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText;
    for (char** entry = environ; entry && *entry; ++entry) {
        // Leaving out the inherited entry keeps the child from seeing the same name twice.
        if (!Overridden(*entry, environment)) envText.emplace_back(*entry);
    }
    for (const auto& [name, value] : environment) envText.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& text : envText) envp.push_back(text.data());
    envp.push_back(nullptr);

    int output[2] = {-1, -1};
    int status[2] = {-1, -1};  // carries errno of a failed exec; closed by a good one
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(status, O_CLOEXEC) != 0) {
        // Saved first, because the close calls may change errno.
        const int error = errno;
        ClosePair(output);
        ClosePair(status);
        return std::string(kPipeFailed) + ErrnoText(error);
    }
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        ClosePair(output);
        ClosePair(status);
        return std::string(kForkFailed) + ErrnoText(error);
    }
    if (child == 0) {
        // The game may die without stopping it: the kernel stops it then.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no signal would come; a changed parent id
        // shows that case.
        if (getppid() != parent) _exit(kExecFailedExit);
        // The signal mask survives an exec. Clearing it keeps a SIGTERM blocked in the calling
        // thread from staying blocked in the child.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // The copy made by dup2 does not carry close-on-exec, so standard output stays open in the
        // new program.
        dup2(output[1], STDOUT_FILENO);
        // The game's other files (sockets, stores) stay out of the child.
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        execve(program.c_str(), argv.data(), envp.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(status[1], &error, sizeof error);
        _exit(kExecFailedExit);
    }
    // The parent must give up its write ends, or its reads would never see the end of either pipe.
    close(output[1]);
    close(status[1]);
    int execError = 0;
    ssize_t got = 0;
    do {
        // Blocks until the exec is decided: no bytes when it succeeded and closed the pipe, a
        // whole int when it failed.
        got = read(status[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(status[0]);
    pid_ = child;
    output_ = output[0];
    if (got == static_cast<ssize_t>(sizeof execError)) {
        // Reaps the failed child and closes its output; this needs pid_ and output_ to be set
        // already.
        Stop(0);
        return std::string(kExecFailed) + program + std::string(kExecMiddle) + ErrnoText(execError);
    }
    return {};
}

ChildProcess::ReadResult ChildProcess::ReadLine(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto end = buffer_.find('\n');
        // From "ab\ncd" this returns "ab" and keeps "cd" for later. Buffered text is looked at
        // before the deadline, so a ready line comes back even with a time-out of 0.
        if (end != std::string::npos || buffer_.size() >= kMaxLine) {
            const std::size_t take = end != std::string::npos ? end : kMaxLine;
            ReadResult result{ReadStatus::Line, buffer_.substr(0, take)};
            // A found line break is removed too; a cut line has none to remove.
            buffer_.erase(0, end != std::string::npos ? take + 1 : take);
            return result;
        }
        if (output_ < 0) {
            if (buffer_.empty()) return {ReadStatus::Closed, {}};
            // Last text without a line break still counts as a line; the call after it reports
            // Closed.
            ReadResult rest{ReadStatus::Line, std::move(buffer_)};
            buffer_.clear();
            return rest;
        }
        // Worked out anew each round, so interrupted calls and partial lines do not extend the
        // total wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return {ReadStatus::TimedOut, {}};
        pollfd wanted{output_, POLLIN, 0};
        const int ready = poll(&wanted, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return {ReadStatus::TimedOut, {}};
        char chunk[512];
        const ssize_t got = ready > 0 ? read(output_, chunk, sizeof chunk) : -1;
        if (got < 0 && errno == EINTR) continue;
        // End of output and read errors are handled alike: close, then loop once more to hand out
        // what is buffered.
        if (got <= 0) {
            CloseOutput();
            continue;
        }
        buffer_.append(chunk, static_cast<std::size_t>(got));
    }
}

bool ChildProcess::Running() {
    if (pid_ <= 0 || exited_) return false;
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    // ECHILD means there is no such child left to wait for, so its status is unknown and stays -1.
    if (done == pid_ || (done < 0 && errno == ECHILD)) {
        exited_ = true;
        waitStatus_ = done == pid_ ? status : -1;
        return false;
    }
    return true;
}

int ChildProcess::Stop(int graceMs) {
    if (pid_ <= 0) return -1;
    // This wait comes on top of graceMs and applies only once ReadLine has seen the output end.
    if (output_ < 0 && Running()) {
        const auto ending = std::chrono::steady_clock::now() + kEndingGrace;
        while (Running() && std::chrono::steady_clock::now() < ending) std::this_thread::sleep_for(kStopPoll);
    }
    if (Running()) {
        kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
        while (Running() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kStopPoll);
        if (Running()) {
            kill(pid_, SIGKILL);
            // SIGKILL cannot be caught or ignored, so a blocking wait is used here instead of
            // polling.
            int status = 0;
            pid_t done = 0;
            do {
                done = waitpid(pid_, &status, 0);
            } while (done < 0 && errno == EINTR);
            exited_ = true;
            waitStatus_ = done == pid_ ? status : -1;
        }
    }
    CloseOutput();
    // A second call finds exited_ set, sends nothing and returns the same status.
    return waitStatus_;
}

void ChildProcess::CloseOutput() {
    if (output_ >= 0) close(output_);
    // Resetting it keeps a later call from closing a descriptor number that has since been reused.
    output_ = -1;
}

}  // namespace engine
