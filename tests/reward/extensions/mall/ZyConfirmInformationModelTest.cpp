/*
 * These tests cover the payee's side of a mall cash-out: how the address is checked, stored per
 * account, kept out of the log and sent to the right channel. LogInAs swaps the signed-in account
 * directly, while one test goes through the real login callback, because an address must not
 * outlive a change of account on either path. The later tests cover the credit card entrance, its
 * guide hook and the confirmation model, which holds a callback until the cash-out succeeds.
 */
#include "reward/extensions/mall/ZyConfirmInformationModel.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/ZySDK.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/mall/ZyCreditCardEntrance.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

namespace {

class PayeeTest : public rewardtest::RewardNetTest {
protected:
    // Replaces the whole login, so nothing of the previous account's settings is left over. Stored
    // preferences are not touched, which is what lets the tests see how an address fares after a
    // switch of account.
    static void LogInAs(std::int64_t userId, const std::string& currency = "BRL", int balance = 1) {
        LoginInfo login;
        login.accountDto.userId = userId;
        login.accountDto.currency = currency;
        login.configDto.gameScenesMap.Balance = balance;
        login.configDto.gameScenesMap.ad_rebate = 1;
        FrameConst::loginInfo() = login;
        FrameConst::AdHeader() = kHeader;
    }
};

TEST_F(PayeeTest, TheAddressIsKeptForItsOwnAccountOnlyAndNeverLogged) {
    engine::LogCapture log;
    EXPECT_EQ(ZyConfirmInformationModel::StoredAddress(), "");  // before a login
    LogInAs(7);
    EXPECT_EQ(ZyConfirmInformationModel::StoredAddress(), "");
    ZyConfirmInformationModel::StoreAddress("ana@mail.example");
    EXPECT_EQ(ZyConfirmInformationModel::StoredAddress(), "ana@mail.example");
    LogInAs(8);  // another account on the device
    EXPECT_EQ(ZyConfirmInformationModel::StoredAddress(), "");
    // The read for account 8 just above is what removes the key. That is why account 7 finds
    // nothing when it returns, although the address was its own.
    EXPECT_FALSE(engine::Prefs::HasKey(ZyConfirmInformationModel::kAddressKey));
    LogInAs(7);
    EXPECT_EQ(ZyConfirmInformationModel::StoredAddress(), "");  // cleared, not hidden
    EXPECT_FALSE(log.Contains("ana@mail.example"));
}

// Nothing reads the address between the logins here, so the login callback itself must do the
// clearing, and only when the user id differs.
TEST_F(PayeeTest, ALoginOfAnotherAccountClearsTheStoredAddressAtOnce) {
    auto login = [this](int userId) {
        ZySDK::SDKInit([](const LoginInfo&) {}, nullptr, false);
        const auto calls = host->CallsTo(PlatformUtilAndroid::kSDKInitMethod);
        ASSERT_FALSE(calls.empty());
        // The answer starts with the last text of the newest init call, which ties it to that
        // call, followed by the status, the login JSON and an empty object. Each login therefore
        // takes calls.back() afresh.
        gaming->SDKCallBack(engine::ScriptedHost::LastText(calls.back()) + "|1|{\"accountDto\":{\"userId\":" +
                            std::to_string(userId) + "}}|{}");
    };
    login(7);
    ZyConfirmInformationModel::StoreAddress("ana@mail.example");
    login(7);
    EXPECT_TRUE(engine::Prefs::HasKey(ZyConfirmInformationModel::kAddressKey));
    login(8);
    EXPECT_FALSE(engine::Prefs::HasKey(ZyConfirmInformationModel::kAddressKey));
    EXPECT_FALSE(engine::Prefs::HasKey(ZyConfirmInformationModel::kAddressOwnerKey));
}

TEST_F(PayeeTest, BindingTheAddressNeverLogsItEvenWhereBodiesAreLogged) {
    // Content logging is switched on so that the address stays out because of how the bind call
    // logs, and not because of the general setting.
    LogPrivacy::SetShowsContent(true);
    LogInAs(7);
    const std::string url = FrameConst::PayServerHost() + std::string(ZyWithdrawUtils::kBindPath);
    // Success and transport failure are both tried, since either outcome can write its own log
    // lines.
    for (Reply reply : {Reply::Ok(R"({"status":0,"data":{"withdrawType":"goods"}})"),
                        Reply::Fail(engine::HttpErrorKind::Connect, "down")}) {
        Script(engine::HttpTexts::kPost, url, reply);
        engine::LogCapture log;
        std::vector<std::string> bound;
        ZyWithdrawUtils::BindAccount(ZyConfirmInformationModel::PayeeFor(PointsMallEnum::Goods, "ana@mail.example"),
                                     [&bound](std::string channel) { bound.push_back(channel); }, nullptr);
        Frames(3);
        EXPECT_FALSE(log.Contains("ana@mail.example"));
        // Shows that the request was logged at all. Without this the missing address would prove
        // nothing.
        EXPECT_TRUE(log.Contains(LogPrivacy::kSizeClose));  // the body's size only
    }
    EXPECT_NE(fake->Sent().back().body.find("ana@mail.example"), std::string::npos);  // the server gets it
}

TEST_F(PayeeTest, AddressesAreCheckedAndGoodsGoToTheirOwnChannel) {
    struct Case {
        const char* address;
        bool valid;
    } cases[] = {
        {"ana@mail.example", true}, {"a.b+c@x-y.co.uk", true}, {"", false},           {"ana", false},
        {"ana@mail", false},        {"a na@mail.example", false}, {"a@b@c.example", false},
    };
    // The refused rows each break one thing: empty text, no @, no dot after the @, a space, and a
    // second @.
    for (const Case& c : cases) EXPECT_EQ(ZyConfirmInformationModel::IsValidAddress(c.address), c.valid) << c.address;
    // Goods is the one tab with its own channel. These three, None included, share the gift card
    // channel.
    for (auto mallEnum : {PointsMallEnum::None, PointsMallEnum::Money, PointsMallEnum::GiftCard}) {
        EXPECT_EQ(ZyConfirmInformationModel::ChannelFor(mallEnum), ZyConfirmInformationModel::kGiftCardChannel);
    }
    const ZyAccountInfo goods = ZyConfirmInformationModel::PayeeFor(PointsMallEnum::Goods, "ana@mail.example");
    EXPECT_EQ(goods.withdrawType, ZyConfirmInformationModel::kGoodsChannel);
    EXPECT_EQ(goods.exts.payeeAccount, "ana@mail.example");
    EXPECT_EQ(goods.exts.payeeName, "");
}

TEST_F(PayeeTest, TheCardEntranceFollowsTheCurrencyInAnyCaseAndTheCashDisplay) {
    auto* entrance = engine::GameObject::Create("Card")->AddComponent<ZyCreditCardEntrance>();
    struct Case {
        bool loggedIn;
        const char* currency;
        int balance;
        bool shown;
    } cases[] = {
        {false, "USD", 1, false}, {true, "USD", 1, true}, {true, "usd", 1, true},
        {true, "BRL", 1, false},  {true, "USD", 2, false}, {true, "USD", 0, false},
    };
    for (const Case& c : cases) {
        // The login is dropped before every row, so the first row really runs without one and no
        // row inherits the currency of the row before.
        FrameConst::loginInfo().reset();
        if (c.loggedIn) LogInAs(7, c.currency, c.balance);
        // The entrance shows for USD in upper or lower case, and only with a Balance of 1: USD
        // with 2 or 0 stays hidden, as does BRL with 1.
        entrance->FlushUI();
        EXPECT_EQ(entrance->gameObject()->activeSelf(), c.shown) << c.currency << " " << c.balance;
    }
}

TEST_F(PayeeTest, OnlyAGuidedMaskPageRunsTheGameGuideWhenItCloses) {
    int guides = 0;
    ZyCreaditCardEntranceModle::Instance().ZyCreaditCardEntranceGuide = [&guides] { ++guides; };
    // OnDestroy is called by hand on a temporary listener, so no page has to be opened and closed.
    CreditCardMaskListener(false).OnDestroy();
    EXPECT_EQ(guides, 0);
    CreditCardMaskListener(true).OnDestroy();
    EXPECT_EQ(guides, 1);
    // The hook sits in a shared instance and refers to the local counter, so clearing it also
    // keeps it from outliving this test.
    ZyCreaditCardEntranceModle::Instance().ZyCreaditCardEntranceGuide = nullptr;
    CreditCardMaskListener(true).OnDestroy();  // no guide: nothing
    EXPECT_EQ(guides, 1);
}

TEST_F(PayeeTest, TheConfirmationOpensWithThePointsMallSwitch) {
    // No login has turned the ad_rebate switch on here, so Show reports a failure with an empty
    // text.
    ZyConfirmInformationModel::Instance().Show(Listener("off"));
    EXPECT_EQ(heard, std::vector<std::string>{"off:fail:"});
    ZyWithdrawInfo info;
    info.amount = 10;
    int paid = 0;
    // SetShowType only stores the tab, the cash-out and the callback. The callback runs when
    // withdrawSuccess is invoked below, and paid stays 0 until then.
    ZyConfirmInformationModel::Instance().SetShowType(PointsMallEnum::Goods, info, [&paid] { ++paid; });
    EXPECT_EQ(ZyConfirmInformationModel::Instance().pointsMallEnum, PointsMallEnum::Goods);
    EXPECT_EQ(ZyConfirmInformationModel::Instance().withdrawInfo.amount, 10);
    ZyConfirmInformationModel::Instance().withdrawSuccess();
    EXPECT_EQ(paid, 1);
}

}  // namespace
