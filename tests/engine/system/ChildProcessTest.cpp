#include "engine/system/ChildProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

namespace {

using engine::ChildProcess;
using Status = ChildProcess::ReadStatus;

std::vector<std::string> AllLines(ChildProcess& child) {
    std::vector<std::string> lines;
    for (;;) {
        ChildProcess::ReadResult read = child.ReadLine(5000);
        if (read.status != Status::Line) {
            EXPECT_EQ(read.status, Status::Closed);
            return lines;
        }
        lines.push_back(std::move(read.line));
    }
}

TEST(ChildProcessTest, OutputComesLineByLineAndALongLineIsCut) {
    ChildProcess child;
    // Arguments go to the program as they are: no shell splits or expands them.
    ASSERT_EQ(child.Start("/usr/bin/printf", {"%s\\n%s\\n%5000s", "one $HOME", "two;three"}), "");
    const std::vector<std::string> lines = AllLines(child);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "one $HOME");
    EXPECT_EQ(lines[1], "two;three");
    EXPECT_EQ(lines[2], std::string(ChildProcess::kMaxLine, ' '));
    EXPECT_EQ(lines[3], std::string(5000 - ChildProcess::kMaxLine, ' '));
    const int status = child.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(child.Running());
}

TEST(ChildProcessTest, AChildEndingAfterItsOutputClosedIsNotSignalled) {
    ChildProcess child;
    ASSERT_EQ(child.Start("/bin/sh", {"-c", "echo last; exec >&-; sleep 0.2; exit 3"}), "");
    const std::vector<std::string> lines = AllLines(child);
    ASSERT_EQ(lines.size(), 1u);
    const int status = child.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "status " << status;
}

TEST(ChildProcessTest, TheChildGetsTheGamesEnvironmentWithTheGivenVariablesSetOverIt) {
    ::setenv("SLOT_CHILD_TEST_KEPT", "kept", 1);
    ::setenv("SLOT_CHILD_TEST_SET", "old", 1);
    ChildProcess child;
    ASSERT_EQ(child.Start("/usr/bin/env", {}, {{"SLOT_CHILD_TEST_SET", "new value"}, {"SLOT_CHILD_TEST_NEW", "x"}}),
              "");
    const std::vector<std::string> lines = AllLines(child);
    ::unsetenv("SLOT_CHILD_TEST_KEPT");
    ::unsetenv("SLOT_CHILD_TEST_SET");
    const auto count = [&lines](const std::string& prefix) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(count("SLOT_CHILD_TEST_KEPT=kept"), 1);
    EXPECT_EQ(count("SLOT_CHILD_TEST_SET="), 1);
    EXPECT_EQ(count("SLOT_CHILD_TEST_SET=new value"), 1);
    EXPECT_EQ(count("SLOT_CHILD_TEST_NEW=x"), 1);
}

TEST(ChildProcessTest, AProgramThatCannotRunIsAnErrorWithNothingLeftRunning) {
    ChildProcess child;
    EXPECT_EQ(child.Start("", {}), ChildProcess::kNoProgram);
    const std::string error = child.Start("/no/such/program", {});
    EXPECT_NE(error.find(ChildProcess::kExecFailed), std::string::npos) << error;
    EXPECT_NE(error.find("/no/such/program"), std::string::npos) << error;
    EXPECT_FALSE(child.Running());
    EXPECT_EQ(child.ReadLine(1000).status, Status::Closed);
    // Names are not looked up on PATH.
    EXPECT_NE(child.Start("true", {}), "");
}

TEST(ChildProcessTest, StopAsksFirstAndKillsAChildThatDoesNotListen) {
    ChildProcess polite;
    ASSERT_EQ(polite.Start("/bin/sleep", {"30"}), "");
    EXPECT_EQ(polite.ReadLine(20).status, Status::TimedOut);
    EXPECT_TRUE(polite.Running());
    int status = polite.Stop();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_EQ(polite.Stop(), status);  // a second stop changes nothing

    // Ignores SIGTERM, so only the kill after the grace time ends it.
    ChildProcess stubborn;
    ASSERT_EQ(stubborn.Start("/bin/sh", {"-c", "trap '' TERM; echo ready; exec sleep 30"}), "");
    ASSERT_EQ(stubborn.ReadLine(5000).line, "ready");
    status = stubborn.Stop(50);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_FALSE(stubborn.Running());
}

}  // namespace
