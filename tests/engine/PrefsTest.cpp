/*
 * Checks a typed key-value store kept in an SQLite file, with an in-memory form beside it. Each
 * test gets its own temporary folder and starts on an empty in-memory store; tests of the file
 * open it there, close it and open it again to see what was really written. QueryFile and the raw
 * byte helpers go around the store, to inspect the file or to damage it. The store is static
 * state, so connections are closed before the file is touched from outside. The longest test kills
 * a child process while it writes and checks every commit it had reported.
 */
#include "engine/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;

// The type held by value picks the setter and the getter, so one table covers all three types.
struct ValueCase {
    std::string key;
    Value value;
};

std::string ReadFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs one statement on the file directly, outside the store, and gives back its first text.
std::string QueryFile(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string result;
    // May create the file, which one damage case relies on to build a database from nothing.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // Copied here because SQLite's text pointer ends with the statement. A NULL column
            // gives a null pointer, which std::string can't take.
            result = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(statement);
    }
    // Runs after a failed open too, since SQLite usually hands out a handle even then.
    sqlite3_close(db);
    return result;
}

void Set(const ValueCase& c) {
    std::visit(
        [&c](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // The branch is chosen at compile time for each held type, so the setter called is the
            // one for exactly that type.
            if constexpr (std::is_same_v<T, int>) {
                EXPECT_TRUE(Prefs::SetInt(c.key, value));
            } else if constexpr (std::is_same_v<T, float>) {
                EXPECT_TRUE(Prefs::SetFloat(c.key, value));
            } else {
                EXPECT_TRUE(Prefs::SetString(c.key, value));
            }
        },
        c.value);
}

void ExpectStored(const ValueCase& c) {
    SCOPED_TRACE("key: \"" + c.key + "\"");
    EXPECT_TRUE(Prefs::HasKey(c.key));
    std::visit(
        [&c](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int>) {
                // 12345 isn't among the table's values, so a lost key or a wrong type can't pass
                // by returning the default.
                EXPECT_EQ(Prefs::GetInt(c.key, 12345), value);
            } else if constexpr (std::is_same_v<T, float>) {
                float got = Prefs::GetFloat(c.key, 12345.f);
                // NaN is unequal even to itself, so it can't go through EXPECT_EQ.
                if (std::isnan(value)) {
                    EXPECT_TRUE(std::isnan(got));
                } else {
                    EXPECT_EQ(got, value);  // bit-exact, not approximately
                    // -0.0f equals 0.0f in a comparison; the sign bit is what tells them apart.
                    EXPECT_EQ(std::signbit(got), std::signbit(value));
                }
            } else {
                EXPECT_EQ(Prefs::GetString(c.key, "default"), value);
            }
        },
        c.value);
}

const std::vector<ValueCase>& RoundTripCases() {
    // The values sit at the limits of their types, and the text holds quotes, SQL and non-ASCII
    // bytes. The string with a nul is given its length, 3, since building it from the pointer
    // alone would stop at "a". Keys must be unique, because the whole table is written before it
    // is read back.
    static const std::vector<ValueCase> cases = {
        {"int zero", 0},
        {"int negative", -1},
        {"int max", std::numeric_limits<int>::max()},
        {"int min", std::numeric_limits<int>::min()},
        {"float", 1.5f},
        {"float small", -3.25e-7f},
        {"float negative zero", -0.0f},
        {"float max", std::numeric_limits<float>::max()},
        {"float denormal", std::numeric_limits<float>::denorm_min()},
        {"float infinity", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"string empty", std::string()},
        {"string", std::string("hello")},
        {"string utf-8", std::string("h\xC3\xA9llo \xE2\x9C\x93")},
        {"string with nul", std::string("a\0b", 3)},
        {"string sql", std::string("'); DROP TABLE prefs; --")},
        {"string long", std::string(200000, 'x')},
        {"", std::string("empty key")},
        {"key with 'quotes' and ?1", 7},
        {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87", 8},
    };
    return cases;
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable string, and pattern then holds
        // the real folder name.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Anything that falls back to the default store stays in the temp folder.
        Files::SetDataFolderOverride(dir_.string());
        // The store is static, so this drops whatever an earlier test left in it.
        Prefs::UseInMemory();
    }
    void TearDown() override {
        // Closed first, while the folder still exists and the override is still set.
        Prefs::Close();
        Files::SetDataFolderOverride("");
        std::error_code ec;
        // The overload with an error code doesn't throw, so a failed cleanup can't fail the test.
        fs::remove_all(dir_, ec);
    }
    fs::path StorePath() const { return dir_ / std::string(Prefs::kFileName); }
    fs::path AsidePath(int n) const {
        fs::path aside = StorePath();
        // On a path, += appends without a separator, so the copy lies beside the store: file name,
        // suffix, then the number n.
        aside += std::string(Prefs::kDamagedSuffix) + std::to_string(n);
        return aside;
    }

    fs::path dir_;
};

TEST_F(PrefsTest, TypedValuesRoundTripInMemoryOnFileAndAfterReopen) {
    // The file store comes second on purpose: it is still open after the loop, and the reopening
    // below reads what this pass wrote.
    for (bool onFile : {false, true}) {
        SCOPED_TRACE(onFile ? "file store" : "in-memory store");
        if (onFile) {
            ASSERT_TRUE(Prefs::Open(StorePath()));
        } else {
            Prefs::UseInMemory();
        }
        // Writes everything before checking anything, so a key that overwrites another is noticed.
        for (const ValueCase& c : RoundTripCases()) Set(c);
        for (const ValueCase& c : RoundTripCases()) ExpectStored(c);
    }
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(StorePath()));
    SCOPED_TRACE("reopened");
    for (const ValueCase& c : RoundTripCases()) ExpectStored(c);
}

TEST_F(PrefsTest, MissingKeysGiveTheDefault) {
    EXPECT_FALSE(Prefs::HasKey("missing"));
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetInt("missing", -7), -7);
    EXPECT_EQ(Prefs::GetFloat("missing"), 0.f);
    EXPECT_EQ(Prefs::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_EQ(Prefs::GetString("missing", "fallback"), "fallback");
}

TEST_F(PrefsTest, ReadingAnotherTypeGivesTheDefault) {
    ASSERT_TRUE(Prefs::SetInt("int", 5));
    ASSERT_TRUE(Prefs::SetFloat("float", 5.f));
    ASSERT_TRUE(Prefs::SetString("string", "5"));
    // No conversion takes place: an int 5 read as a float gives the default -1, not 5.0, and the
    // text "5" isn't parsed as a number.
    EXPECT_EQ(Prefs::GetFloat("int", -1.f), -1.f);
    EXPECT_EQ(Prefs::GetString("int", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("float", -1), -1);
    EXPECT_EQ(Prefs::GetString("float", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("string", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("string", -1.f), -1.f);

    // Setting another type replaces the value and its type.
    ASSERT_TRUE(Prefs::SetString("int", "now text"));
    // The old 5 isn't kept beside the text; a key has one value and one type.
    EXPECT_EQ(Prefs::GetInt("int", -1), -1);
    EXPECT_EQ(Prefs::GetString("int"), "now text");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    ASSERT_TRUE(Prefs::Open(StorePath()));
    ASSERT_TRUE(Prefs::SetInt("a", 1));
    ASSERT_TRUE(Prefs::SetFloat("b", 2.f));
    ASSERT_TRUE(Prefs::SetString("c", "3"));

    EXPECT_TRUE(Prefs::DeleteKey("a"));
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    // Success means that the key is absent afterwards, not that something was deleted.
    EXPECT_TRUE(Prefs::DeleteKey("a"));  // already gone
    EXPECT_TRUE(Prefs::HasKey("b"));

    EXPECT_TRUE(Prefs::DeleteAll());
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    Prefs::Save();
    Prefs::Close();
    // The reopening shows that the deletion reached the file and not just the open store.
    ASSERT_TRUE(Prefs::Open(StorePath()));
    EXPECT_FALSE(Prefs::HasKey("b"));
    // The emptied store must still take new values.
    EXPECT_TRUE(Prefs::SetInt("d", 4));
    EXPECT_EQ(Prefs::GetInt("d"), 4);
}

TEST_F(PrefsTest, FirstUseOpensTheDefaultStoreInTheDataFolder) {
    // Leaves the in-memory store from SetUp, so that the next call has no store and must open one
    // itself.
    Prefs::Close();
    ASSERT_TRUE(Prefs::SetInt("kept", 42));
    EXPECT_TRUE(fs::exists(StorePath()));
    Prefs::Close();
    // Here a read is the first use, and it opens the same file as the write did.
    EXPECT_EQ(Prefs::GetInt("kept"), 42);
}

TEST_F(PrefsTest, UseInMemoryStartsEmpty) {
    ASSERT_TRUE(Prefs::SetInt("a", 1));
    // The store is already in memory; asking again still gives a new, empty one.
    Prefs::UseInMemory();
    EXPECT_FALSE(Prefs::HasKey("a"));
}

// Reads one int from the pipe; false at end of data.
bool ReadReport(int fd, int& value) {
    char* out = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    while (got < sizeof value) {
        ssize_t n = ::read(fd, out + got, sizeof value - got);
        // A signal can interrupt the read before any data arrives; that isn't the end of the pipe.
        if (n < 0 && errno == EINTR) continue;
        // Zero means that every write end is closed. An int cut off at that point is dropped.
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

std::string IntKey(int i) { return "count/" + std::to_string(i); }
std::string TextKey(int i) { return "text/" + std::to_string(i); }
// The number differs from the index, e.g. Text(2) is "value 15838", so a value stored under the
// wrong key is noticed.
std::string Text(int i) { return "value " + std::to_string(i * 7919); }

TEST_F(PrefsTest, EveryReportedCommitSurvivesAKilledProcess) {
    constexpr int kCommitsBeforeKill = 200;
    constexpr int kChildLimit = 10000000;
    Prefs::Close();  // no open connection may cross the fork
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        // The child leaves through _exit, so it doesn't run the test framework's exit work a
        // second time. The codes 2, 3 and 4 tell a failed open, write or report apart in the
        // status.
        if (!Prefs::Open(StorePath())) ::_exit(2);
        for (int i = 0; i < kChildLimit; ++i) {
            if (!Prefs::SetInt(IntKey(i), i) || !Prefs::SetString(TextKey(i), Text(i))) ::_exit(3);
            // Reported after both setters have returned true, so a number in the pipe stands for
            // two finished commits.
            if (::write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // -1 stands for no report yet. The parent closes its own write end first: while that stayed
    // open, the read loop after the kill would wait forever instead of seeing the end.
    int lastReported = -1;
    int report = 0;
    while (lastReported < kCommitsBeforeKill - 1 && ReadReport(fds[0], report)) lastReported = report;
    ::kill(child, SIGKILL);
    // Reports already in the pipe when the kill landed count as committed too.
    while (ReadReport(fds[0], report)) lastReported = report;
    ::close(fds[0]);
    int status = 0;
    // Waits until the child is really gone, so that it holds no lock on the file when the checks
    // open it.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // False if the child left by itself, for instance through _exit(3); then the kill tested
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended early with status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    ASSERT_GE(lastReported, kCommitsBeforeKill - 1);

    // Looks at the file before Prefs::Open does, so no repair by the store can hide damage.
    EXPECT_EQ(QueryFile(StorePath(), "PRAGMA integrity_check"), "ok");
    // At most one more iteration (an int and a string) than reported may have committed.
    int rows = std::stoi(QueryFile(StorePath(), "SELECT count(*) FROM prefs"));
    // Each iteration writes two rows. If 199 was the last report, 0 to 199 give at least 400 rows,
    // and iteration 200 may have added one or two before its report, so at most 402.
    EXPECT_GE(rows, 2 * (lastReported + 1));
    EXPECT_LE(rows, 2 * (lastReported + 2));

    LogCapture log;
    ASSERT_TRUE(Prefs::Open(StorePath()));
    // A store left by a killed process must open as a normal one, not as a damaged one.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    for (int i = 0; i <= lastReported; ++i) {
        // ASSERT stops at the first lost commit instead of printing a failure for each one after
        // it.
        ASSERT_EQ(Prefs::GetInt(IntKey(i), -1), i) << "commit " << i;
        ASSERT_EQ(Prefs::GetString(TextKey(i)), Text(i)) << "commit " << i;
    }
}

// damage gets a path in an empty folder and must leave a closed file there that Prefs::Open takes
// for damaged.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

TEST_F(PrefsTest, DamagedStoreIsMovedAsideAndReplaced) {
    const std::vector<DamageCase> cases = {
        {"garbage instead of a database",
         [](const fs::path& path) {
             std::string garbage;
             // A fixed pattern, the same on each run: 7, 138, 18 and so on. The first byte already
             // differs from the "S" an SQLite file starts with.
             for (int i = 0; i < 10000; ++i) garbage += static_cast<char>((i * 131 + 7) % 251);
             WriteFileBytes(path, garbage);
         }},
        {"database with a damaged page",
         [](const fs::path& path) {
             ASSERT_TRUE(Prefs::Open(path));
             // 400 values of 300 bytes make about 120000 bytes, well above the 16384 required
             // below, so the block to be overwritten lies inside the file.
             for (int i = 0; i < 400; ++i) ASSERT_TRUE(Prefs::SetString(IntKey(i), std::string(300, 'v')));
             Prefs::Close();
             std::string bytes = ReadFileBytes(path);
             ASSERT_GT(bytes.size(), 4u * 4096u);
             // Overwrites bytes 8192 to 12287 and leaves the header alone, so the file still looks
             // like a database and the damage lies deeper.
             for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
             WriteFileBytes(path, bytes);
         }},
        {"foreign database with another prefs table",
         [](const fs::path& path) { QueryFile(path, "CREATE TABLE prefs (name TEXT, data BLOB)"); }},
        // Sound pages, but an index that no longer matches its rows: a quick check passes it, and
        // such a store can refuse every later write.
        {"index out of step with its table",
         [](const fs::path& path) {
             ASSERT_TRUE(Prefs::Open(path));
             for (int i = 0; i < 20; ++i) ASSERT_TRUE(Prefs::SetInt(IntKey(i), i));
             Prefs::Close();
             // Built for real on kind first. The edit below changes the stored definition to value
             // without rebuilding, so the entries no longer fit what the index claims to hold.
             QueryFile(path, "CREATE INDEX prefs_kind ON prefs(kind)");
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(db,
                                    "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = 'CREATE INDEX "
                                    "prefs_kind ON prefs(value)' WHERE name = 'prefs_kind'",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
             // Makes sure that this case stays the hard one. If a quick check found the fault, the
             // case would no longer show that a deeper check is needed.
             ASSERT_EQ(QueryFile(path, "PRAGMA quick_check"), "ok");
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::Close();
        // An empty folder for each case, so the copy set aside always gets number 1.
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        c.damage(StorePath());
        // Read before Open, which moves the file away from this path.
        const std::string damagedBytes = ReadFileBytes(StorePath());

        LogCapture log;
        EXPECT_TRUE(Prefs::Open(StorePath()));
        EXPECT_TRUE(log.Contains("damaged", LogLevel::Error));
        EXPECT_TRUE(log.Contains(AsidePath(1).string(), LogLevel::Error));
        ASSERT_TRUE(fs::exists(AsidePath(1)));
        EXPECT_EQ(ReadFileBytes(AsidePath(1)), damagedBytes) << "the damaged store is kept as it was";

        // Two of the cases had stored this key, so its absence shows that the new store starts
        // empty.
        EXPECT_FALSE(Prefs::HasKey(IntKey(0)));
        EXPECT_TRUE(Prefs::SetInt("fresh", 1));
        Prefs::Close();
        // Shows that the replacement is a real file store; a fallback to memory would lose the
        // value here.
        ASSERT_TRUE(Prefs::Open(StorePath()));
        EXPECT_EQ(Prefs::GetInt("fresh"), 1);
    }
}

TEST_F(PrefsTest, AnEarlierDamagedCopyIsNeverOverwritten) {
    WriteFileBytes(StorePath(), std::string(5000, 'a'));
    ASSERT_TRUE(Prefs::Open(StorePath()));
    Prefs::Close();
    // The replacement store from the first Open lies at this path now; it is overwritten to force
    // a second move while copy 1 exists.
    WriteFileBytes(StorePath(), std::string(5000, 'b'));
    LogCapture log;
    ASSERT_TRUE(Prefs::Open(StorePath()));
    EXPECT_EQ(ReadFileBytes(AsidePath(1)), std::string(5000, 'a'));
    EXPECT_EQ(ReadFileBytes(AsidePath(2)), std::string(5000, 'b'));
}

// Tells a store that can't be reached from one that is damaged: Open returns false, nothing is
// moved, and the values go to memory.
TEST_F(PrefsTest, StoreThatCannotBeOpenedIsLeftInPlaceAndMemoryIsUsed) {
    const std::vector<std::pair<const char*, fs::path>> cases = {
        {"missing folder", dir_ / "missing" / "prefs.sqlite3"},
        {"a folder in the way", dir_ / "folder"},
    };
    fs::create_directory(dir_ / "folder");
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(Prefs::Open(path));
        EXPECT_TRUE(log.Contains("in-memory", LogLevel::Error));
        // The two failures must be told apart in the log, since "damaged" goes with a file being
        // set aside.
        EXPECT_FALSE(log.Contains("damaged"));
        // Setting and reading still work after the failed Open, so callers can go on without a
        // file.
        EXPECT_TRUE(Prefs::SetInt("a", 3));
        EXPECT_EQ(Prefs::GetInt("a"), 3);
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
    // The missing parent folder isn't created as a side effect either.
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    EXPECT_FALSE(fs::exists(dir_ / ("folder" + std::string(Prefs::kDamagedSuffix) + "1")));
}

}  // namespace
}  // namespace engine
