/*
 * Keeps players, balances, counters, claims, withdrawals and grants in one SQLite database and
 * turns its rows into plain structs. A query goes through Prepare, which hands out a cached
 * statement; the method then binds values, steps through the rows and reads columns by number.
 * Money is held as whole micros, so sums do not pick up rounding errors. The writing methods open
 * no transaction themselves: a caller that needs several writes to stand or fall together puts
 * them between Begin and Commit. A cached statement is shared, so its rows are valid only until
 * the same SQL is prepared again.
 */
#include "tools/reward-server/PlayerStore.h"

#include <stdexcept>

#include <sqlite3.h>

namespace rewardserver {
namespace {

constexpr const char* kMemoryFile = ":memory:";
// Takes the place of a date in the counters table when the caller passes an empty day, so lifetime
// and daily counts share one table and one key.
constexpr const char* kLifetimeDay = "*";

// The keys carry rules the code relies on: one player per prdid and device, one reply per claim
// key, one withdrawal per idempotency key. The text runs each time the store is opened, and IF NOT
// EXISTS leaves existing tables alone, so a column added here does not reach a database that
// already has the table.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players(
  user_id INTEGER PRIMARY KEY AUTOINCREMENT, prdid TEXT NOT NULL, device_id TEXT NOT NULL,
  invite_code TEXT NOT NULL DEFAULT '', country_code TEXT NOT NULL, email TEXT NOT NULL DEFAULT '',
  ctime INTEGER NOT NULL, level INTEGER NOT NULL DEFAULT 0, inviter_id INTEGER NOT NULL DEFAULT 0,
  UNIQUE(prdid, device_id));
CREATE TABLE IF NOT EXISTS accounts(
  user_id INTEGER NOT NULL, name TEXT NOT NULL, micros INTEGER NOT NULL, added_micros INTEGER NOT NULL,
  PRIMARY KEY(user_id, name));
CREATE TABLE IF NOT EXISTS ledger(
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, account TEXT NOT NULL, micros INTEGER NOT NULL,
  note TEXT NOT NULL, ctime INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS counters(
  user_id INTEGER NOT NULL, day TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL,
  PRIMARY KEY(user_id, day, name));
CREATE TABLE IF NOT EXISTS claims(
  user_id INTEGER NOT NULL, kind TEXT NOT NULL, claim_key TEXT NOT NULL, reply TEXT NOT NULL, ctime INTEGER NOT NULL,
  PRIMARY KEY(user_id, kind, claim_key));
CREATE TABLE IF NOT EXISTS withdrawals(
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, type TEXT NOT NULL, amount_id INTEGER NOT NULL,
  micros INTEGER NOT NULL, channel TEXT NOT NULL, day TEXT NOT NULL, ctime INTEGER NOT NULL,
  transfer_status INTEGER NOT NULL, idem_key TEXT NOT NULL, reply TEXT NOT NULL DEFAULT '',
  UNIQUE(user_id, idem_key));
CREATE TABLE IF NOT EXISTS invitations(
  inviter_id INTEGER NOT NULL, friend_id INTEGER NOT NULL, ad_num INTEGER NOT NULL DEFAULT 0,
  coin_micros INTEGER NOT NULL DEFAULT 0, day TEXT NOT NULL, PRIMARY KEY(inviter_id, friend_id));
CREATE TABLE IF NOT EXISTS payees(
  user_id INTEGER NOT NULL, channel TEXT NOT NULL, account TEXT NOT NULL, name TEXT NOT NULL,
  PRIMARY KEY(user_id, channel, account));
CREATE TABLE IF NOT EXISTS grants(
  user_id INTEGER NOT NULL, game_code TEXT NOT NULL, account TEXT NOT NULL, micros INTEGER NOT NULL,
  doubled INTEGER NOT NULL, PRIMARY KEY(user_id, game_code));
CREATE TABLE IF NOT EXISTS plays(
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, game TEXT NOT NULL, day TEXT NOT NULL,
  result INTEGER NOT NULL, ctime INTEGER NOT NULL);
)sql";

// Player ids start high enough to read as real ids in the game.
constexpr const char* kSeedIds =
    "INSERT INTO sqlite_sequence(name, seq) SELECT 'players', 100000 "
    "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'players')";

// ReadPlayer reads by position, so the three player queries must keep the same columns in the same
// order.
constexpr const char* kFindPlayer =
    "SELECT user_id, prdid, device_id, invite_code, country_code, email, ctime, level, inviter_id FROM players "
    "WHERE prdid = ?1 AND device_id = ?2";
constexpr const char* kFindPlayerById =
    "SELECT user_id, prdid, device_id, invite_code, country_code, email, ctime, level, inviter_id FROM players "
    "WHERE user_id = ?1";
// A new row has an empty invite code until CreatePlayer sets it; the second condition keeps an
// empty code from matching such a row.
constexpr const char* kFindPlayerByCode =
    "SELECT user_id, prdid, device_id, invite_code, country_code, email, ctime, level, inviter_id FROM players "
    "WHERE invite_code = ?1 AND invite_code <> ''";
constexpr const char* kInsertPlayer =
    "INSERT INTO players(prdid, device_id, country_code, ctime, inviter_id) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kSetInviteCode = "UPDATE players SET invite_code = ?2 WHERE user_id = ?1";
constexpr const char* kSetCountry = "UPDATE players SET country_code = ?2 WHERE user_id = ?1";
constexpr const char* kSetEmail = "UPDATE players SET email = ?2 WHERE user_id = ?1";
constexpr const char* kSetLevel = "UPDATE players SET level = ?2 WHERE user_id = ?1";
constexpr const char* kBalance = "SELECT micros, added_micros FROM accounts WHERE user_id = ?1 AND name = ?2";
// The added total grows only with credits, because max turns a debit into 0. After +500 and then
// -200 the balance is 300 and the added total is 500.
constexpr const char* kUpsertAccount =
    "INSERT INTO accounts(user_id, name, micros, added_micros) VALUES(?1, ?2, ?3, max(?3, 0)) "
    "ON CONFLICT(user_id, name) DO UPDATE SET micros = micros + ?3, added_micros = added_micros + max(?3, 0)";
constexpr const char* kInsertLedger =
    "INSERT INTO ledger(user_id, account, micros, note, ctime) VALUES(?1, ?2, ?3, ?4, ?5)";
// The numbered parameters are not in the order they appear: ?3 is the offset and ?4 the limit.
constexpr const char* kLedger =
    "SELECT id, account, micros, note, ctime FROM ledger WHERE user_id = ?1 AND account = ?2 "
    "ORDER BY id DESC LIMIT ?4 OFFSET ?3";
constexpr const char* kCounter = "SELECT value FROM counters WHERE user_id = ?1 AND day = ?2 AND name = ?3";
// The first call for a counter creates its row with the delta, and later calls add to it, so no
// counter has to be set up beforehand.
constexpr const char* kAddCounter =
    "INSERT INTO counters(user_id, day, name, value) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(user_id, day, name) DO UPDATE SET value = value + ?4";
constexpr const char* kClaim = "SELECT reply FROM claims WHERE user_id = ?1 AND kind = ?2 AND claim_key = ?3";
// This is a plain INSERT on purpose of the key: a second claim with the same user, kind and key
// fails instead of replacing the first reply.
constexpr const char* kInsertClaim =
    "INSERT INTO claims(user_id, kind, claim_key, reply, ctime) VALUES(?1, ?2, ?3, ?4, ?5)";
// Shares its column order with kWithdrawals, because ReadWithdrawal serves both.
constexpr const char* kFindWithdrawal =
    "SELECT id, type, channel, day, reply, amount_id, micros, ctime, transfer_status FROM withdrawals "
    "WHERE user_id = ?1 AND idem_key = ?2";
constexpr const char* kInsertWithdrawal =
    "INSERT INTO withdrawals(user_id, type, amount_id, micros, channel, day, ctime, transfer_status, idem_key) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
constexpr const char* kSetWithdrawalReply = "UPDATE withdrawals SET reply = ?2 WHERE id = ?1";
constexpr const char* kWithdrawals =
    "SELECT id, type, channel, day, reply, amount_id, micros, ctime, transfer_status FROM withdrawals "
    "WHERE user_id = ?1 ORDER BY id DESC";
constexpr const char* kCountWithdrawalsOn = "SELECT count(*) FROM withdrawals WHERE user_id = ?1 AND day = ?2";
// A sum over no rows is NULL in SQL, and coalesce turns it into 0 for a player without
// withdrawals.
constexpr const char* kSumWithdrawals = "SELECT coalesce(sum(micros), 0) FROM withdrawals WHERE user_id = ?1";
// Inviting the same friend again is ignored, which keeps the first day and the advert totals
// collected so far.
constexpr const char* kInsertInvitation =
    "INSERT OR IGNORE INTO invitations(inviter_id, friend_id, day) VALUES(?1, ?2, ?3)";
constexpr const char* kFriends =
    "SELECT friend_id, ad_num, coin_micros, day FROM invitations WHERE inviter_id = ?1 ORDER BY friend_id";
// Only an existing invitation is updated. Without a row for the pair, the statement changes
// nothing and reports no error.
constexpr const char* kFriendAdvert =
    "UPDATE invitations SET ad_num = ad_num + 1, coin_micros = coin_micros + ?3 WHERE inviter_id = ?1 AND friend_id = "
    "?2";
constexpr const char* kCountPayees = "SELECT count(*) FROM payees WHERE user_id = ?1 AND channel = ?2";
constexpr const char* kHasPayee = "SELECT count(*) FROM payees WHERE user_id = ?1 AND channel = ?2 AND account = ?3";
constexpr const char* kInsertPayee =
    "INSERT OR REPLACE INTO payees(user_id, channel, account, name) VALUES(?1, ?2, ?3, ?4)";
constexpr const char* kPayees =
    "SELECT channel, account, name FROM payees WHERE user_id = ?1 ORDER BY channel, account";
constexpr const char* kFindGrant = "SELECT account, micros, doubled FROM grants WHERE user_id = ?1 AND game_code = ?2";
constexpr const char* kSetGrant =
    "INSERT OR REPLACE INTO grants(user_id, game_code, account, micros, doubled) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kInsertPlay = "INSERT INTO plays(user_id, game, day, result, ctime) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kPlays = "SELECT result FROM plays WHERE user_id = ?1 AND game = ?2 AND day = ?3 ORDER BY id";

// Exactly 32 characters, as InviteCodeOf takes remainders by 32. I, O, 0 and 1 are left out
// because they are easily mixed up.
constexpr const char* kInviteAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// A short code from the user id: readable, unique per id.
std::string InviteCodeOf(int64_t userId) {
    std::string code;
    // The first term is a remainder below 1000000007 and the second is the id times that number,
    // so dividing the sum by it gives the id back; two ids cannot share a code while the product
    // fits in 64 bits. Id 1 gives 654435747 + 1000000007 = 1654435754.
    uint64_t n =
        static_cast<uint64_t>(userId) * 2654435761u % 1000000007u + static_cast<uint64_t>(userId) * 1000000007u;
    // Writes the number in base 32, lowest digit first. For 1654435754 the first remainder is 10,
    // which is the letter L. An id of 0 would give an empty code, but ids start above 100000.
    while (n > 0) {
        code += kInviteAlphabet[n % 32];
        n /= 32;
    }
    return code;
}

}  // namespace

// Owns one compiled statement and turns SQLite's error codes into exceptions. Reset and Bind
// return the object so calls can be chained. Copying is forbidden because two owners would
// finalize the same handle.
class PlayerStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("reward store: cannot prepare statement: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Reset() {
        sqlite3_reset(statement_);
        // A reset alone keeps the old values bound. Clearing them makes a forgotten parameter NULL
        // instead of a value left over from the previous call.
        sqlite3_clear_bindings(statement_);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        Check(sqlite3_bind_int64(statement_, index, value));
        return *this;
    }
    Statement& Bind(int index, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text. Counter needs this: its day
        // text can be a temporary that is gone before Step runs.
        Check(sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // True while a row is available.
    bool Step() {
        const int rc = sqlite3_step(statement_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // Broken constraints also end here, so a duplicate claim or a repeated idempotency key
        // reaches the caller as an exception.
        throw std::runtime_error(std::string("reward store: ") + sqlite3_errmsg(db_));
    }
    // For statements whose rows do not matter. It steps until SQLite reports the end, so a write
    // is complete when it returns.
    void Run() {
        while (Step()) {
        }
    }
    int64_t Integer(int column) { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) {
        // The text is fetched before its byte count, so the count belongs to the converted text.
        // Using the count keeps zero bytes inside a value, and NULL becomes an empty string.
        const auto* text = sqlite3_column_text(statement_, column);
        return text == nullptr ? std::string()
                               : std::string(reinterpret_cast<const char*>(text),
                                             static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) throw std::runtime_error(std::string("reward store: cannot bind: ") + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

PlayerStore::PlayerStore(const std::string& file) {
    // Without a file name the data lives in memory only and is gone when the store is closed.
    const std::string name = file.empty() ? kMemoryFile : file;
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails. The message belongs to that
        // connection, so it is copied before the close.
        const std::string error = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("reward store: cannot open " + name + ": " + error);
    }
    // The destructor does not run when a constructor throws, so a failure during the set-up has to
    // close the connection here.
    try {
        Execute("PRAGMA journal_mode=WAL");
        // With FULL, a commit waits until its log has reached the disk, so a booked credit is
        // meant to survive a power cut.
        Execute("PRAGMA synchronous=FULL");
        Execute(kSchema);
        // Must follow the schema, since SQLite creates sqlite_sequence along with the first
        // AUTOINCREMENT table. In a new database the first player gets id 100001; later starts
        // find the row and leave the sequence alone.
        Execute(kSeedIds);
    } catch (...) {
        statements_.clear();
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

PlayerStore::~PlayerStore() {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // statements.
    statements_.clear();
    sqlite3_close(db_);
}

void PlayerStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocated the message, so it is copied into a string before being freed and
        // thrown.
        const std::string text = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("reward store: " + text);
    }
}

// Compiles a statement on first use and returns the same object afterwards, reset and without
// bindings. Do not prepare the same SQL again while looping over its rows, because the loop's
// statement would be reset too.
PlayerStore::Statement& PlayerStore::Prepare(const char* sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) found = statements_.emplace(sql, std::make_unique<Statement>(db_, sql)).first;
    return found->second->Reset();
}

// IMMEDIATE takes the write lock at the start, so a balance read inside the transaction cannot be
// changed by another connection before the write. Transactions do not nest: a second Begin before
// Commit throws.
void PlayerStore::Begin() { Execute("BEGIN IMMEDIATE"); }
void PlayerStore::Commit() { Execute("COMMIT"); }
void PlayerStore::Rollback() {
    // SQLite may already have rolled back by itself after an error. Autocommit is then on again,
    // and a further ROLLBACK would throw and hide the first error.
    if (sqlite3_get_autocommit(db_) == 0) Execute("ROLLBACK");
}

PlayerStore::Player PlayerStore::ReadPlayer(Statement& s) {
    Player p;
    p.userId = s.Integer(0);
    p.prdid = s.Text(1);
    p.deviceId = s.Text(2);
    p.inviteCode = s.Text(3);
    p.countryCode = s.Text(4);
    p.email = s.Text(5);
    p.ctimeMs = s.Integer(6);
    p.level = s.Integer(7);
    p.inviterId = s.Integer(8);
    return p;
}

std::optional<PlayerStore::Player> PlayerStore::FindPlayer(const std::string& prdid, const std::string& deviceId) {
    auto& s = Prepare(kFindPlayer).Bind(1, prdid).Bind(2, deviceId);
    if (!s.Step()) return std::nullopt;
    return ReadPlayer(s);
}

std::optional<PlayerStore::Player> PlayerStore::FindPlayerById(int64_t userId) {
    auto& s = Prepare(kFindPlayerById).Bind(1, userId);
    if (!s.Step()) return std::nullopt;
    return ReadPlayer(s);
}

std::optional<PlayerStore::Player> PlayerStore::FindPlayerByInviteCode(const std::string& inviteCode) {
    auto& s = Prepare(kFindPlayerByCode).Bind(1, inviteCode);
    if (!s.Step()) return std::nullopt;
    return ReadPlayer(s);
}

// Works in two steps because the invite code is derived from the id that the insert hands out. An
// existing pair of prdid and device breaks the unique rule and throws, so look the player up
// first.
PlayerStore::Player PlayerStore::CreatePlayer(const std::string& prdid, const std::string& deviceId,
                                              const std::string& countryCode, int64_t ctimeMs, int64_t inviterId) {
    Prepare(kInsertPlayer)
        .Bind(1, prdid)
        .Bind(2, deviceId)
        .Bind(3, countryCode)
        .Bind(4, ctimeMs)
        .Bind(5, inviterId)
        .Run();
    // Has to be read before any other insert on this connection, which would overwrite it.
    const int64_t userId = sqlite3_last_insert_rowid(db_);
    Prepare(kSetInviteCode).Bind(1, userId).Bind(2, InviteCodeOf(userId)).Run();
    // Reading the row back fills in the column defaults, such as level 0 and an empty email. The
    // row was just written, so the result is dereferenced without a check.
    return *FindPlayerById(userId);
}

void PlayerStore::SetCountry(int64_t userId, const std::string& countryCode) {
    // An unknown user id matches no row, so this setter and the two below then change nothing and
    // raise no error.
    Prepare(kSetCountry).Bind(1, userId).Bind(2, countryCode).Run();
}
void PlayerStore::SetEmail(int64_t userId, const std::string& email) {
    Prepare(kSetEmail).Bind(1, userId).Bind(2, email).Run();
}
void PlayerStore::SetLevel(int64_t userId, int64_t level) { Prepare(kSetLevel).Bind(1, userId).Bind(2, level).Run(); }

int64_t PlayerStore::Balance(int64_t userId, const std::string& account) {
    auto& s = Prepare(kBalance).Bind(1, userId).Bind(2, account);
    // An account gets its row with the first booking; until then its balance is 0.
    return s.Step() ? s.Integer(0) : 0;
}

// Sums the credits alone, so spending or withdrawing does not lower it, unlike Balance.
int64_t PlayerStore::TotalAdded(int64_t userId, const std::string& account) {
    auto& s = Prepare(kBalance).Bind(1, userId).Bind(2, account);
    return s.Step() ? s.Integer(1) : 0;
}

// Changes the balance and writes the matching ledger row; a negative amount is a debit. The
// balance is not checked here, so a caller that debits must do that first. Run it inside a
// transaction, or a failure between the two writes leaves a balance the ledger does not explain.
int64_t PlayerStore::AddMoney(int64_t userId, const std::string& account, int64_t micros, const std::string& note,
                              int64_t ctimeMs) {
    Prepare(kUpsertAccount).Bind(1, userId).Bind(2, account).Bind(3, micros).Run();
    Prepare(kInsertLedger).Bind(1, userId).Bind(2, account).Bind(3, micros).Bind(4, note).Bind(5, ctimeMs).Run();
    // The ledger insert runs last, so this is the id of the ledger row.
    return sqlite3_last_insert_rowid(db_);
}

std::vector<PlayerStore::LedgerEntry> PlayerStore::Ledger(int64_t userId, const std::string& account, int64_t offset,
                                                          int64_t limit) {
    std::vector<LedgerEntry> entries;
    // Entries come newest first. The values below follow the field order of LedgerEntry and not
    // the column order, so the note in column 3 is read before the micros in column 2.
    auto& s = Prepare(kLedger).Bind(1, userId).Bind(2, account).Bind(3, offset).Bind(4, limit);
    while (s.Step()) entries.push_back({s.Integer(0), s.Text(1), s.Text(3), s.Integer(2), s.Integer(4)});
    return entries;
}

int64_t PlayerStore::Counter(int64_t userId, const std::string& day, const std::string& name) {
    // Must choose the lifetime key exactly as AddCounter does, or lifetime counts would be written
    // under one key and read under another.
    auto& s = Prepare(kCounter).Bind(1, userId).Bind(2, day.empty() ? kLifetimeDay : day).Bind(3, name);
    return s.Step() ? s.Integer(0) : 0;
}

void PlayerStore::AddCounter(int64_t userId, const std::string& day, const std::string& name, int64_t delta) {
    Prepare(kAddCounter).Bind(1, userId).Bind(2, day.empty() ? kLifetimeDay : day).Bind(3, name).Bind(4, delta).Run();
}

// An empty optional means the claim was never made. A stored reply that is empty text still counts
// as claimed.
std::optional<std::string> PlayerStore::ClaimReply(int64_t userId, const std::string& kind, const std::string& key) {
    auto& s = Prepare(kClaim).Bind(1, userId).Bind(2, kind).Bind(3, key);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

// Throws when the claim already exists, so a repeated claim cannot pass unnoticed even if the
// caller skipped ClaimReply.
void PlayerStore::RecordClaim(int64_t userId, const std::string& kind, const std::string& key, const std::string& reply,
                              int64_t ctimeMs) {
    Prepare(kInsertClaim).Bind(1, userId).Bind(2, kind).Bind(3, key).Bind(4, reply).Bind(5, ctimeMs).Run();
}

namespace {
// The statement's type is left to the template, so this free function need not name
// PlayerStore::Statement. Columns 1 to 4 are texts and 5 to 8 numbers, in the order both
// withdrawal queries select them.
PlayerStore::Withdrawal ReadWithdrawal(auto& s) {
    PlayerStore::Withdrawal w;
    w.id = s.Integer(0);
    w.type = s.Text(1);
    w.channel = s.Text(2);
    w.day = s.Text(3);
    w.reply = s.Text(4);
    w.amountId = s.Integer(5);
    w.micros = s.Integer(6);
    w.ctimeMs = s.Integer(7);
    w.transferStatus = s.Integer(8);
    return w;
}
}  // namespace

std::optional<PlayerStore::Withdrawal> PlayerStore::FindWithdrawal(int64_t userId, const std::string& idempotencyKey) {
    auto& s = Prepare(kFindWithdrawal).Bind(1, userId).Bind(2, idempotencyKey);
    if (!s.Step()) return std::nullopt;
    return ReadWithdrawal(s);
}

// The reply column stays empty at this point and is filled through SetWithdrawalReply with the id
// returned here. A key the player has already used throws, so FindWithdrawal should be asked
// first.
int64_t PlayerStore::InsertWithdrawal(int64_t userId, const Withdrawal& w, const std::string& idempotencyKey) {
    Prepare(kInsertWithdrawal)
        .Bind(1, userId)
        .Bind(2, w.type)
        .Bind(3, w.amountId)
        .Bind(4, w.micros)
        .Bind(5, w.channel)
        .Bind(6, w.day)
        .Bind(7, w.ctimeMs)
        .Bind(8, w.transferStatus)
        .Bind(9, idempotencyKey)
        .Run();
    return sqlite3_last_insert_rowid(db_);
}

void PlayerStore::SetWithdrawalReply(int64_t withdrawalId, const std::string& reply) {
    Prepare(kSetWithdrawalReply).Bind(1, withdrawalId).Bind(2, reply).Run();
}

std::vector<PlayerStore::Withdrawal> PlayerStore::Withdrawals(int64_t userId) {
    std::vector<Withdrawal> list;
    auto& s = Prepare(kWithdrawals).Bind(1, userId);
    while (s.Step()) list.push_back(ReadWithdrawal(s));
    return list;
}

// Compares the day as text, so it must be written in the same form as the day stored with the
// withdrawal.
int64_t PlayerStore::CountWithdrawalsOn(int64_t userId, const std::string& day) {
    auto& s = Prepare(kCountWithdrawalsOn).Bind(1, userId).Bind(2, day);
    return s.Step() ? s.Integer(0) : 0;
}

// Adds up every withdrawal of the player, whatever its transfer status.
int64_t PlayerStore::SumWithdrawals(int64_t userId) {
    auto& s = Prepare(kSumWithdrawals).Bind(1, userId);
    return s.Step() ? s.Integer(0) : 0;
}

void PlayerStore::AddInvitation(int64_t inviterId, int64_t friendId, const std::string& day) {
    Prepare(kInsertInvitation).Bind(1, inviterId).Bind(2, friendId).Bind(3, day).Run();
}

std::vector<PlayerStore::Friend> PlayerStore::Friends(int64_t inviterId) {
    std::vector<Friend> list;
    auto& s = Prepare(kFriends).Bind(1, inviterId);
    while (s.Step()) list.push_back({s.Integer(0), s.Integer(1), s.Integer(2), s.Text(3)});
    return list;
}

// Raises the advert count by one and the friend's coins by the given amount. It does not pay the
// inviter; BookRebate does that with a separate AddMoney.
void PlayerStore::AddFriendAdvert(int64_t inviterId, int64_t friendId, int64_t coinMicros) {
    Prepare(kFriendAdvert).Bind(1, inviterId).Bind(2, friendId).Bind(3, coinMicros).Run();
}

int64_t PlayerStore::CountPayees(int64_t userId, const std::string& channel) {
    auto& s = Prepare(kCountPayees).Bind(1, userId).Bind(2, channel);
    return s.Step() ? s.Integer(0) : 0;
}

bool PlayerStore::HasPayee(int64_t userId, const std::string& channel, const std::string& account) {
    auto& s = Prepare(kHasPayee).Bind(1, userId).Bind(2, channel).Bind(3, account);
    return s.Step() && s.Integer(0) > 0;
}

// Adding the same account on the same channel again replaces the stored name, so CountPayees does
// not grow.
void PlayerStore::AddPayee(int64_t userId, const Payee& payee) {
    Prepare(kInsertPayee).Bind(1, userId).Bind(2, payee.channel).Bind(3, payee.account).Bind(4, payee.name).Run();
}

std::vector<PlayerStore::Payee> PlayerStore::Payees(int64_t userId) {
    std::vector<Payee> list;
    auto& s = Prepare(kPayees).Bind(1, userId);
    while (s.Step()) list.push_back({s.Text(0), s.Text(1), s.Text(2)});
    return list;
}

std::optional<PlayerStore::Grant> PlayerStore::FindGrant(int64_t userId, const std::string& gameCode) {
    auto& s = Prepare(kFindGrant).Bind(1, userId).Bind(2, gameCode);
    if (!s.Step()) return std::nullopt;
    // The flag is stored as a number, and any value other than 0 reads as doubled.
    return Grant{s.Text(0), s.Integer(1), s.Integer(2) != 0};
}

// Replaces the whole row, so changing one field means passing the others back too, as DoubleReward
// does with the grant it found.
void PlayerStore::SetGrant(int64_t userId, const std::string& gameCode, const Grant& grant) {
    Prepare(kSetGrant)
        .Bind(1, userId)
        .Bind(2, gameCode)
        .Bind(3, grant.account)
        .Bind(4, grant.micros)
        .Bind(5, int64_t{grant.doubled ? 1 : 0})
        .Run();
}

void PlayerStore::AddPlay(int64_t userId, const std::string& game, const std::string& day, int64_t result,
                          int64_t ctimeMs) {
    Prepare(kInsertPlay).Bind(1, userId).Bind(2, game).Bind(3, day).Bind(4, result).Bind(5, ctimeMs).Run();
}

// Returns the drawn numbers in the order they were played, or an empty list for a day without
// plays.
std::vector<int64_t> PlayerStore::Plays(int64_t userId, const std::string& game, const std::string& day) {
    std::vector<int64_t> list;
    auto& s = Prepare(kPlays).Bind(1, userId).Bind(2, game).Bind(3, day);
    while (s.Step()) list.push_back(s.Integer(0));
    return list;
}

}  // namespace rewardserver
