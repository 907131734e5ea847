// Player state: idempotent withdrawals and claims, limits, invitations, and a restart on the same file.
#include "RewardServerHarness.h"

#include <fstream>
#include <iterator>

namespace rewardserver::test {
namespace {

// Drives a running server through its HTTP interface as a logged-in player and checks balances,
// status codes and repeated requests. SetUp logs in dev-1, and the requests then go out under the
// harness's header_, so switching player means swapping that header. Withdraw and PointsMallMoney
// wrap the two calls the tests share most. Time moves only where a test advances now_, and the
// restart tests rely on the harness using one data file per test.
class RewardServerStateTest : public RewardServerHarness {
protected:
    void SetUp() override {
        RewardServerHarness::SetUp();
        Login("dev-1");
    }
    // The type and id together name one withdrawal: sending the same pair again after a success is
    // a retry and returns the first answer. A test that wants a second payout needs a new id.
    Answer Withdraw(double amount, const std::string& type, int id, const std::string& channel = "pix") {
        return Post(std::string(kServer) + "withdraw",
                    nlohmann::json{{"amount", amount}, {"type", type}, {"id", id}, {"withdrawType", channel}});
    }
    double PointsMallMoney() { return Get(std::string(kServer) + "mall/points").data().at("amount").get<double>(); }
};

TEST_F(RewardServerStateTest, ARepeatedWithdrawalAnswersTheFirstAndMovesMoneyOnce) {
    // The new player starts with 150 points = 1.5 at the points mall's rate of 100.
    ASSERT_DOUBLE_EQ(PointsMallMoney(), 1.5);
    const Answer first = Withdraw(0.5, "ad_rebate", 1);
    ASSERT_EQ(first.status(), 0) << first.body;
    // Same type and id as before, as a client would send after losing the first answer.
    const Answer retry = Withdraw(0.5, "ad_rebate", 1);
    EXPECT_EQ(retry.status(), 0);
    EXPECT_EQ(retry.data(), first.data());
    // 0.5 costs 50 points at the rate of 100, so 150 points become 100, worth 1.0. A second
    // deduction would leave 0.5.
    EXPECT_DOUBLE_EQ(PointsMallMoney(), 1.0);

    const Answer records =
        Post(std::string(kPay) + "withdraw/record", nlohmann::json{{"data", {{"recordType", "ad_rebate,bonus_pool"}}}});
    ASSERT_EQ(records.status(), 0);
    // Two requests were sent but one record exists, so the retry is absent from the history as
    // well as from the balance.
    ASSERT_EQ(records.data().at("beanList").size(), 1u);
    // Records carry the amount as text with two decimals, while the mall pages give numbers.
    EXPECT_EQ(records.data().at("beanList")[0].at("amount"), "0.50");
    EXPECT_EQ(records.data().at("currency"), "BRL");
}

TEST_F(RewardServerStateTest, WithdrawalRefusalsCarryTheirStatus) {
    struct Case {
        const char* name;
        double amount;
        const char* type;
        int id;
        int status;
    };
    // Each row breaks one rule against a new player's balances. The invitation balance covers 1
    // but not 5, and coin_wall is still empty, so even 0.2 is refused there.
    const Case cases[] = {
        {"unknown type", 1, "no_such_type", 1, 102},      {"amount not above zero", 0, "invitation", 1, 102},
        {"id not offered", 1, "invitation", 99, 106},     {"more than the balance", 5, "invitation", 2, 103},
        {"nothing earned yet", 0.2, "coin_wall", 1, 103},
    };
    for (const Case& c : cases) EXPECT_EQ(Withdraw(c.amount, c.type, c.id).status(), c.status) << c.name;
    // Id 1 of this type was refused above for its zero amount and still works here: a refusal does
    // not use up the id.
    EXPECT_EQ(Withdraw(1, "invitation", 1).status(), 0);
}

TEST_F(RewardServerStateTest, TheCurrencyMallOffersOnlyTheLedgersCoinsWhateverTheClientClaims) {
    const std::string page = std::string(kServer) + "mall/currency";
    // Returns the mall page for a client that claims to hold this many coins.
    auto offered = [&](double claimed) {
        return Post(page, nlohmann::json{{"coin", claimed}, {"level", 3}}).data();
    };
    // No custom coins on the ledger yet: a claim of a million is worth nothing, nor can it be cashed.
    EXPECT_DOUBLE_EQ(offered(1e6).at("amount").get<double>(), 0);
    // The page and the cash-out are checked separately, since a client could skip the page and
    // withdraw directly.
    EXPECT_EQ(Withdraw(1, "custom_withdraw", 1).status(), 103);
    // Two grants of 500 game coins: 0.1 of coin value at 10000 game coins per unit.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(Post(std::string(kServer) + "coin/add", nlohmann::json()).status(), 0);
    struct Case {
        double claimed;
        double coin;
    };
    // The offer is the claim, capped by the ledger and never below zero. The ledger holds 1000
    // game coins, or 0.1: a claim of 1e6 gives 0.1, 0.05 stays 0.05 and -3 gives 0. The money is
    // that times 0.001, so 0.1 is worth 0.0001.
    for (const Case& c : {Case{1e6, 0.1}, Case{0.05, 0.05}, Case{-3, 0}}) {
        const nlohmann::json data = offered(c.claimed);
        EXPECT_DOUBLE_EQ(data.at("coin").get<double>(), c.coin) << c.claimed;
        EXPECT_DOUBLE_EQ(data.at("amount").get<double>(), c.coin * 0.001) << c.claimed;
    }
    EXPECT_EQ(Withdraw(1, "custom_withdraw", 1).status(), 103);  // 1 money needs 1000 of coin value
}

TEST_F(RewardServerStateTest, ACurrencyMallCashOutTakesItsGameCoinsFromTheLedger) {
    // Fixtures whose one grant of custom coins is worth 1 in money: 1e7 game coins, 1000 of coin
    // value at 10000 a unit, 1.0 at the exchange of 0.001.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("reward-server-fixtures-" + std::to_string(::getpid()));
    // A plain copy fails on files that already exist, so leftovers have to go first.
    std::filesystem::remove_all(dir);
    // The test edits a copy, because the other tests read the shared fixtures.
    std::filesystem::copy(REWARD_SERVER_FIXTURE_DIR, dir, std::filesystem::copy_options::recursive);
    nlohmann::json rewards = nlohmann::json::parse(std::ifstream(dir / "rewards.json"));
    rewards["customCoin"]["grant"] = 1e7;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // new server reads it.
    std::ofstream(dir / "rewards.json") << rewards.dump();
    // The running server was started with the old fixtures, so it is stopped and a new one started
    // with the edited folder.
    server_->Stop();
    ServerSettings settings = Settings();
    settings.fixtureDir = dir.string();
    StartServer(std::move(settings));
    Login("dev-1");

    ASSERT_EQ(Post(std::string(kServer) + "coin/add", nlohmann::json()).status(), 0);
    const std::string page = std::string(kServer) + "mall/currency";
    EXPECT_DOUBLE_EQ(Post(page, nlohmann::json{{"coin", 1000}, {"level", 1}}).data().at("amount").get<double>(), 1.0);
    ASSERT_EQ(Withdraw(1, "custom_withdraw", 1).status(), 0);
    // The payout of 1 took all 1e7 game coins from the ledger.
    EXPECT_DOUBLE_EQ(Post(std::string(kServer) + "coin/total", nlohmann::json()).data().at("coin").get<double>(), 0);
    // The client repeats its claim of 1000, but with an empty ledger the offer is 0, so the same
    // coins cannot be paid out twice.
    EXPECT_DOUBLE_EQ(Post(page, nlohmann::json{{"coin", 1000}, {"level", 1}}).data().at("amount").get<double>(), 0);
    std::filesystem::remove_all(dir);
}

TEST_F(RewardServerStateTest, DailyAndTotalLimits) {
    // The offer wall pays 0.7 into its balance; the fixtures allow 10 withdrawals a day and 1000 in total.
    ASSERT_EQ(Post(std::string(kServer) + "offerwall/claim/cash",
                   nlohmann::json{{"data", {{"prdid", "20011"}, {"taskId", 102}}}})
                  .status(),
              0);
    // Ten payouts of 0.01 take 0.1 of the 0.7, so the refusal that follows comes from the day's
    // count and not from the balance.
    for (int id = 1; id <= 10; ++id) ASSERT_EQ(Withdraw(0.01, "coin_wall", id).status(), 0) << id;
    EXPECT_EQ(Withdraw(0.01, "coin_wall", 11).status(), 105);
    // The server clock counts milliseconds: 86400 seconds times 1000 is one day.
    now_ += 86400 * 1000;  // the next server day
    // 2000 is above both the total limit and the remaining 0.6. The answer 104 instead of 103
    // fixes the order: the total limit is checked before the balance.
    EXPECT_EQ(Withdraw(2000, "coin_wall", 12).status(), 104);
    // The new day allows withdrawals again, and id 12 survived its refusal.
    EXPECT_EQ(Withdraw(0.01, "coin_wall", 12).status(), 0);
}

TEST_F(RewardServerStateTest, ClaimsAreAnsweredOnceAndPayOnce) {
    const std::string claim = std::string(kServer) + "task/newcomer/claim";
    const Answer first = Post(claim, nlohmann::json{{"id", 2}});
    ASSERT_EQ(first.status(), 0);
    EXPECT_DOUBLE_EQ(first.data().at("amount").get<double>(), 0.5);
    const Answer again = Post(claim, nlohmann::json{{"id", 2}});
    // The repeat must give the same data as the first answer and not an error, so a client that
    // lost the first one can carry on.
    EXPECT_EQ(again.data(), first.data());
    EXPECT_EQ(Post(claim, nlohmann::json{{"id", 99}}).status(), 111);
    const Answer tasks = Get(std::string(kServer) + "task/newcomer");
    // Still 0.5 after two claims; a second payment would show 1.0.
    EXPECT_DOUBLE_EQ(tasks.data().at("amount").get<double>(), 0.5);
    // Index 1 is the task with id 2, since the list counts from 0.
    EXPECT_EQ(tasks.data().at("taskList")[1].at("taked"), 1);

    const std::string scoreClaim = std::string(kServer) + "offerwall/claim/score";
    const nlohmann::json body = {{"data", {{"prdid", "20012"}, {"taskId", 201}}}};
    const Answer wall = Post(scoreClaim, body);
    EXPECT_EQ(Post(scoreClaim, body).data(), wall.data());
    // 150 starting points plus 0.2 for this task.
    EXPECT_DOUBLE_EQ(wall.data().at("coin").get<double>(), 150.2);
}

TEST_F(RewardServerStateTest, DailyTaskClaimNeedsTheTaskDone) {
    const std::string claim = std::string(kServer) + "task/daily/claim";
    const nlohmann::json body = {{"data", {{"gameCode", "watch_ad"}}}};
    // Refused while no advert has been watched. The same body succeeds below, so an early claim
    // does not spoil a later one.
    EXPECT_EQ(Post(claim, body).status(), 110);
    // Each rebate call counts as one watched advert, and three are enough for this task.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Get(std::string(kServer) + "ad/rebate").status(), 0);
    const Answer claimed = Post(claim, body);
    ASSERT_EQ(claimed.status(), 0);
    EXPECT_DOUBLE_EQ(claimed.data().at("totalScore").get<double>(), 0.2);
    const Answer page = Post(std::string(kServer) + "task/daily", nlohmann::json());
    // The page shows the total as text with two decimals, while the claim answered with the number
    // 0.2.
    EXPECT_EQ(page.data().at("totalScore"), "0.20");
    EXPECT_EQ(page.data().at("tasks")[0].at("taked"), 1);
    EXPECT_EQ(page.data().at("withdrawAmounts")[0].at("status"), 0);  // step 1 needs 0.3
}

TEST_F(RewardServerStateTest, AdvertRebatesAddUpWithoutRounding) {
    Answer last;
    for (int i = 0; i < 10; ++i) last = Get(std::string(kServer) + "ad/rebate");
    // Ten adverts at 0.2 each add 2.0 to the starting 150.
    EXPECT_DOUBLE_EQ(last.data().at("coins").get<double>(), 152.0);
    EXPECT_DOUBLE_EQ(last.data().at("bonus").get<double>(), 0.5);
    // An exact comparison on purpose: adding 0.05 ten times in plain doubles gives
    // 0.49999999999999994, which would fail here.
    EXPECT_EQ(Get(std::string(kServer) + "bonus/pool").data().at("todayBonus"), 0.5);
}

TEST_F(RewardServerStateTest, DoubleOnceAfterAGrant) {
    const std::string path = std::string(kServer) + "reward/double";
    const nlohmann::json body = {{"data", {{"gameCode", "Achievement"}}}};
    // With nothing granted yet there is nothing to double.
    const Answer none = Post(path, body);
    EXPECT_EQ(none.status(), 1201);
    EXPECT_EQ(none.json.at("message"), "no more double");
    const Answer reached = Post(std::string(kServer) + "achievement/reach", nlohmann::json());
    ASSERT_EQ(reached.status(), 0);
    EXPECT_DOUBLE_EQ(reached.data().at("userCoin").at("coin").get<double>(), 0.3);
    const Answer doubled = Post(path, body);
    ASSERT_EQ(doubled.status(), 0);
    EXPECT_DOUBLE_EQ(doubled.data().at("award").at("amount").get<double>(), 0.3);
    // The double pays the granted amount once more: 0.3 + 0.3 = 0.6.
    EXPECT_DOUBLE_EQ(doubled.data().at("userCoin").at("coin").get<double>(), 0.6);
    // The one double is used up, so a repeat is refused instead of returning the earlier answer as
    // claims do.
    EXPECT_EQ(Post(path, body).status(), 1201);
}

TEST_F(RewardServerStateTest, AnInvitedFriendShowsUpForTheInviter) {
    const std::string code = Login("dev-1").data().at("loginInfo").at("accountDto").at("inviteCode").get<std::string>();
    // The next Login replaces header_, so the inviter's header is kept for switching back.
    const nlohmann::json inviter = header_;
    Login("dev-2", {{"inviterCode", code}});
    // These calls run as dev-2, the invited friend.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(Get(std::string(kServer) + "ad/rebate").status(), 0);
    header_ = inviter;
    const Answer rebate = Get(std::string(kServer) + "invite/rebate?pageNum=1&pageSize=20");
    ASSERT_EQ(rebate.status(), 0);
    EXPECT_EQ(rebate.data().at("invitedUserNum"), 1);
    // Two adverts watched by the friend bring the inviter 0.02 each.
    EXPECT_DOUBLE_EQ(rebate.data().at("adCoin").get<double>(), 0.04);
    EXPECT_DOUBLE_EQ(rebate.data().at("inviteCoin").get<double>(), 0.5);
    EXPECT_EQ(rebate.data().at("invitedAdRebates")[0].at("num"), 2);
    const std::string claim = std::string(kServer) + "invite/rebate/claim";
    const Answer claimed = Post(claim, nlohmann::json{{"data", {{"coinType", "ad_coin"}}}});
    EXPECT_DOUBLE_EQ(claimed.data().at("addCoin").get<double>(), 0.04);
    // A repeated claim returns the first answer; the single history record below confirms that it
    // was booked once.
    EXPECT_EQ(Post(claim, nlohmann::json{{"data", {{"coinType", "ad_coin"}}}}).data(), claimed.data());
    const Answer history = Get(std::string(kServer) + "invite/history?pageNum=1&pageSize=20");
    ASSERT_EQ(history.data().at("coinRecordList").size(), 1u);
    EXPECT_EQ(history.data().at("coinRecordList")[0].at("operate"), "ad_coin");
}

TEST_F(RewardServerStateTest, StateSurvivesARestartOnTheSameDataFile) {
    ASSERT_EQ(Withdraw(0.5, "ad_rebate", 1).status(), 0);
    ASSERT_EQ(Post(std::string(kPay) + "account/bind",
                   nlohmann::json{{"info", {{"payeeAccount", "a@example.com"}, {"payeeName", "Ana"}}},
                                  {"withdrawType", "pix"}})
                  .status(),
              0);
    ASSERT_EQ(Post(std::string(kServer) + "task/newcomer/claim", nlohmann::json{{"id", 1}}).status(), 0);
    // Kept across the restart to show that a client need not log in again.
    const nlohmann::json header = header_;
    RestartServer();
    header_ = header;  // the old header still identifies the player
    // 1.5 less the 0.5 withdrawn before the restart; the newcomer reward does not count towards
    // this balance.
    EXPECT_DOUBLE_EQ(PointsMallMoney(), 1.0);
    // The retry is still recognised after the restart and returns the first withdrawal, so the
    // record of answered requests is kept in the data file too.
    EXPECT_EQ(Withdraw(0.5, "ad_rebate", 1).data().at("withdrawId"), 1);
    const Answer accounts = Post(std::string(kPay) + "account/list", nlohmann::json());
    ASSERT_EQ(accounts.data().size(), 1u);
    EXPECT_EQ(accounts.data()[0].at("exts").at("payeeAccount"), "a@example.com");
    EXPECT_EQ(Get(std::string(kServer) + "task/newcomer").data().at("taskList")[0].at("taked"), 1);
    // The device was seen before the restart, so this login must not create a second account.
    EXPECT_FALSE(Login("dev-1").data().at("loginInfo").at("accountDto").at("newUser").get<bool>());
}

TEST_F(RewardServerStateTest, TheStoreNeverHoldsAnAccessToken) {
    const std::string token = header_.at("token").get<std::string>();
    ASSERT_EQ(token.size(), 32u);
    EXPECT_EQ(Login("dev-1").data().at("header").at("token"), token);  // the same on the next login
    // Stopping the server first means the files are no longer being written while they are read.
    server_->Stop();
    std::string bytes;
    // With SQLite's write-ahead log, recent changes can sit in the -wal file and not yet in the
    // main one. A missing file simply adds no bytes.
    for (const char* suffix : {"", "-wal"}) {
        std::ifstream in(dataFile_.string() + suffix, std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Without this check, an unreadable file would let both searches below pass without having
    // looked at anything.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find(token), std::string::npos);
    EXPECT_EQ(bytes.find(kKey), std::string::npos);
}

TEST_F(RewardServerStateTest, BindLimitPerChannel) {
    const std::string bind = std::string(kPay) + "account/bind";
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(
            Post(bind, nlohmann::json{{"info", {{"payeeAccount", "p" + std::to_string(i)}}}, {"withdrawType", "pix"}})
                .status(),
            0);
    }
    // The channel is full with p0, p1 and p2, yet binding p0 again succeeds because it adds no new
    // account.
    EXPECT_EQ(Post(bind, nlohmann::json{{"info", {{"payeeAccount", "p0"}}}, {"withdrawType", "pix"}}).status(),
              0);  // already bound
    EXPECT_EQ(Post(bind, nlohmann::json{{"info", {{"payeeAccount", "p3"}}}, {"withdrawType", "pix"}}).status(), 101);
    // The account just refused for pix is accepted here, since each channel has its own count.
    EXPECT_EQ(Post(bind, nlohmann::json{{"info", {{"payeeAccount", "p3"}}}, {"withdrawType", "gcash"}}).status(), 0);
}

}  // namespace
}  // namespace rewardserver::test
