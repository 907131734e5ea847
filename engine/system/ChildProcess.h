#pragma once
// A program the game starts and owns: started with an argument vector (never through a shell) and
// extra environment variables, its standard output readable line by line with a time-out. It is
// stopped when its owner goes, and dies with the game: the kernel sends it SIGTERM when the thread
// that started it ends.
#include <sys/types.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ChildProcess {
public:
    static constexpr std::string_view kNoProgram = "no program given";
    static constexpr std::string_view kRunning = "already running";
    static constexpr std::string_view kPipeFailed = "no pipe: ";
    static constexpr std::string_view kForkFailed = "no new process: ";
    static constexpr std::string_view kExecFailed = "cannot run ";
    static constexpr std::string_view kExecMiddle = ": ";
    // A longer line is cut there (the rest comes as the next line).
    static constexpr std::size_t kMaxLine = 4096;
    static constexpr int kDefaultStopGraceMs = 3000;

    using Environment = std::vector<std::pair<std::string, std::string>>;

    enum class ReadStatus { Line, TimedOut, Closed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Closed;
        std::string line;  // without its line break
    };

    ChildProcess() = default;
    ~ChildProcess() { Stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Runs program (a path; not looked up on PATH) with args, the game's environment and the given
    // variables set over it. The child's standard output comes to ReadLine; its standard error
    // stays the game's. An empty text on success, else why it did not start (nothing is left
    // running then).
    std::string Start(const std::string& program, const std::vector<std::string>& args,
                      const Environment& environment = {});
    // The next line of the child's output, waiting at most timeoutMs (milliseconds) for it.
    // Closed: the child closed its output (it usually has exited) and nothing is left to read.
    ReadResult ReadLine(int timeoutMs);
    // Whether the child is still running (an exited child is reaped here).
    bool Running();
    // Asks the child to stop (SIGTERM), waits up to graceMs (milliseconds), then kills it. Returns
    // its wait status (as waitpid gives it), or -1 when nothing was started. Safe to call twice.
    int Stop(int graceMs = kDefaultStopGraceMs);

    pid_t pid() const { return pid_; }

private:
    void CloseOutput();

    pid_t pid_ = -1;
    bool exited_ = false;
    int waitStatus_ = -1;
    int output_ = -1;
    std::string buffer_;
};

}  // namespace engine
