#pragma once
// Per-player state of the local reward server in SQLite: players, money accounts (in millionths),
// day counters, claims, withdrawals, invitations, payee accounts, doubleable grants and game plays.
// Prepared statements only. Not thread-safe: the server calls it under one lock.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace rewardserver {

class PlayerStore {
public:
    // The id of a new store's first player (ids start high enough to read as real ids in the game).
    static constexpr int64_t kFirstUserId = 100001;
    struct Player {
        int64_t userId = 0;
        std::string prdid, deviceId, inviteCode, countryCode, email;
        int64_t ctimeMs = 0;
        int64_t level = 0;
        int64_t inviterId = 0;  // 0: not invited
    };
    struct LedgerEntry {
        int64_t id = 0;
        std::string account, note;
        int64_t micros = 0, ctimeMs = 0;
    };
    struct Withdrawal {
        int64_t id = 0;
        std::string type, channel, day, reply;
        int64_t amountId = 0, micros = 0, ctimeMs = 0, transferStatus = 0;
    };
    struct Friend {
        int64_t friendId = 0;
        int64_t adNum = 0, coinMicros = 0;
        std::string day;
    };
    struct Payee {
        std::string channel, account, name;
    };
    struct Grant {
        std::string account;
        int64_t micros = 0;
        bool doubled = false;
    };

    // Opens (creating when missing) the store; an empty file name keeps it in memory.
    // Throws std::runtime_error when the file cannot be opened or is not a store of this server.
    explicit PlayerStore(const std::string& file);
    ~PlayerStore();
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    void Begin();
    void Commit();
    void Rollback();

    std::optional<Player> FindPlayer(const std::string& prdid, const std::string& deviceId);
    std::optional<Player> FindPlayerById(int64_t userId);
    std::optional<Player> FindPlayerByInviteCode(const std::string& inviteCode);
    Player CreatePlayer(const std::string& prdid, const std::string& deviceId, const std::string& countryCode,
                        int64_t ctimeMs, int64_t inviterId);
    void SetCountry(int64_t userId, const std::string& countryCode);
    void SetEmail(int64_t userId, const std::string& email);
    void SetLevel(int64_t userId, int64_t level);

    int64_t Balance(int64_t userId, const std::string& account);
    int64_t TotalAdded(int64_t userId, const std::string& account);
    // Adds (or with a negative amount takes) micros and writes a ledger entry; returns its id.
    int64_t AddMoney(int64_t userId, const std::string& account, int64_t micros, const std::string& note,
                     int64_t ctimeMs);
    std::vector<LedgerEntry> Ledger(int64_t userId, const std::string& account, int64_t offset, int64_t limit);

    int64_t Counter(int64_t userId, const std::string& day, const std::string& name);
    void AddCounter(int64_t userId, const std::string& day, const std::string& name, int64_t delta);

    std::optional<std::string> ClaimReply(int64_t userId, const std::string& kind, const std::string& key);
    void RecordClaim(int64_t userId, const std::string& kind, const std::string& key, const std::string& reply,
                     int64_t ctimeMs);

    std::optional<Withdrawal> FindWithdrawal(int64_t userId, const std::string& idempotencyKey);
    int64_t InsertWithdrawal(int64_t userId, const Withdrawal& withdrawal, const std::string& idempotencyKey);
    void SetWithdrawalReply(int64_t withdrawalId, const std::string& reply);
    std::vector<Withdrawal> Withdrawals(int64_t userId);
    int64_t CountWithdrawalsOn(int64_t userId, const std::string& day);
    int64_t SumWithdrawals(int64_t userId);

    void AddInvitation(int64_t inviterId, int64_t friendId, const std::string& day);
    std::vector<Friend> Friends(int64_t inviterId);
    void AddFriendAdvert(int64_t inviterId, int64_t friendId, int64_t coinMicros);

    int64_t CountPayees(int64_t userId, const std::string& channel);
    bool HasPayee(int64_t userId, const std::string& channel, const std::string& account);
    void AddPayee(int64_t userId, const Payee& payee);
    std::vector<Payee> Payees(int64_t userId);

    std::optional<Grant> FindGrant(int64_t userId, const std::string& gameCode);
    void SetGrant(int64_t userId, const std::string& gameCode, const Grant& grant);

    void AddPlay(int64_t userId, const std::string& game, const std::string& day, int64_t result, int64_t ctimeMs);
    std::vector<int64_t> Plays(int64_t userId, const std::string& game, const std::string& day);

private:
    class Statement;
    Statement& Prepare(const char* sql);
    void Execute(const char* sql);
    Player ReadPlayer(Statement& statement);

    sqlite3* db_ = nullptr;
    std::map<const char*, std::unique_ptr<Statement>> statements_;
};

}  // namespace rewardserver
