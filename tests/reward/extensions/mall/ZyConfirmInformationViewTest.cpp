/*
 * The confirmation page is driven from the typed address to the paid cash-out, against scripted
 * server replies. Open hands the model the tab, the cash-out and a callback that counts payments,
 * then shows the page. OKClick checks the address, binds it on the pay server and, once that is
 * accepted, sends the withdrawal to the main server. The tests follow this chain to its end, stop
 * it at either step, and close the page while it is running.
 */
#include "reward/extensions/mall/ZyConfirmInformationView.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/mall/ZyConfirmInformationModel.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

namespace {

using engine::HttpTexts;

// The view path must match the file that SetUp writes from kView, just as the loading entry below
// must match kLoadingView.
constexpr const char* kRegistry = R"({"uiConfig": [{"type": 15, "view": "views/Confirm"}]})";
constexpr const char* kView = R"({"name": "Confirm", "components": [{"type": "Canvas"}, {"type": "ZyConfirmInformationView"}],
  "children": [{"name": "mail", "components": [{"type": "InputField"}]},
               {"name": "ok", "components": [{"type": "Button"}]},
               {"name": "close", "components": [{"type": "Button"}]}]})";
constexpr const char* kLoadingRegistry = R"({"uiConfig": [{"type": 9, "view": "views/Loading"}]})";
constexpr const char* kLoadingView = R"({"name": "Loading", "components": [{"type": "Canvas"}, {"type": "ZyView"}]})";

class ZyConfirmInformationViewTest : public rewardtest::RewardNetTest {
protected:
    // Registries and views are written before the first page is shown. The login fields follow
    // SignIn, since they change the login it creates, and the user id gives the stored address its
    // owner.
    void SetUp() override {
        RewardNetTest::SetUp();
        assets.Write("reward/registry/SDKExtendsResConfig.json", kRegistry);
        assets.Write("reward/registry/SDKResConfig.json", kLoadingRegistry);
        assets.Write("views/Confirm.json", kView);
        assets.Write("views/Loading.json", kLoadingView);
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.ad_rebate = 1;
        FrameConst::loginInfo()->accountDto.userId = 7;
    }
    // SetShowType comes before Show so that the page opens with its cash-out in place. The id of 4
    // turns up again in the withdrawal request. The callback raises paid, and the result is null
    // if the page did not open.
    ZyConfirmInformationView* Open(PointsMallEnum tab) {
        ZyWithdrawInfo info;
        info.amount = 10;
        info.type = ZyWithdrawType::ad_rebate;
        info.id = 4;
        ZyConfirmInformationModel::Instance().SetShowType(tab, info, [this] { ++paid; });
        ZyConfirmInformationModel::Instance().Show(nullptr);
        Frames(1);
        engine::GameObject* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::ConfirmInformation);
        return view ? view->GetComponent<ZyConfirmInformationView>() : nullptr;
    }
    static engine::InputField* Mail(ZyConfirmInformationView* view) {
        return view->transform()->Find("mail")->gameObject()->GetComponent<engine::InputField>();
    }
    static std::string BindUrl() { return FrameConst::PayServerHost() + std::string(ZyWithdrawUtils::kBindPath); }
    static std::string WithdrawUrl() { return FrameConst::ServerHost() + std::string(ZyWithdrawUtils::kWithdrawPath); }
    static bool Shown() { return SDKUIManager::Instance().IsShow(ExtendsSceneType::ConfirmInformation); }
    void Script(Reply bind, Reply withdraw) {
        // Earlier replies are dropped first, so each call fully decides how the next bind and
        // withdrawal are answered.
        fake->ClearScripts();
        fake->Script(HttpTexts::kPost, BindUrl(), std::move(bind));
        fake->Script(HttpTexts::kPost, WithdrawUrl(), std::move(withdraw));
    }
    int paid = 0;
    foundationtest::TempAssets assets;
};

TEST_F(ZyConfirmInformationViewTest, GoodsBindTheAddressThenWithdrawAndTheAddressComesBackNextTime) {
    ZyConfirmInformationView* view = Open(PointsMallEnum::Goods);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Reports("Points_Mall_information_page_show").size(), 1u);
    EXPECT_EQ(Mail(view)->text(), "");
    Script(Reply::Ok(R"({"status":0,"data":{"withdrawType":"goods"}})"), Reply::Ok(R"({"status":0,"data":{}})"));
    Mail(view)->SetText("ana@mail.example");
    view->OKClick();
    // Leaves enough frames for both requests, because the withdrawal starts only after the bind
    // has been answered.
    Frames(90);
    ASSERT_EQ(fake->Sent().size(), 2u);
    // The order of the sent requests matters: the address must be bound before money is asked for,
    // so entry 0 is the bind and entry 1 the withdrawal.
    const nlohmann::json bind = nlohmann::json::parse(fake->Sent()[0].body);
    EXPECT_EQ(bind["withdrawType"], ZyConfirmInformationModel::kGoodsChannel);
    EXPECT_EQ(bind["info"]["payeeAccount"], "ana@mail.example");
    const nlohmann::json withdraw = nlohmann::json::parse(fake->Sent()[1].body);
    // The withdrawal names the same channel as the bind reply.
    EXPECT_EQ(withdraw["withdrawType"], "goods");
    EXPECT_EQ(withdraw["id"], 4);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Shown());

    // The address was entered on the goods tab and is offered on the gift card tab, so the tabs
    // share one stored address.
    view = Open(PointsMallEnum::GiftCard);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Mail(view)->text(), "ana@mail.example");
}

TEST_F(ZyConfirmInformationViewTest, ABadAddressOrARefusedCashOutKeepsThePageAndPaysNothing) {
    ZyConfirmInformationView* view = Open(PointsMallEnum::GiftCard);
    ASSERT_NE(view, nullptr);
    Mail(view)->SetText("ana@mail");
    view->OKClick();
    Frames(90);
    // "ana@mail" has no dot after the @, so it is refused before any request is sent, and no
    // loading screen is left over the page.
    EXPECT_TRUE(fake->Sent().empty());
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    // Now the address is bound but the withdrawal is refused with status 105. Both requests go
    // out, yet the callback must not run, and the page stays open for another try.
    Script(Reply::Ok(R"({"status":0,"data":{"withdrawType":"gift_card"}})"),
           Reply::Ok(R"({"status":105,"message":"daily limit"})"));
    Mail(view)->SetText("ana@mail.example");
    view->OKClick();
    Frames(90);
    EXPECT_EQ(fake->Sent().size(), 2u);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(Shown());
}

TEST_F(ZyConfirmInformationViewTest, AnAcceptedCashOutIsBookedEvenWhenThePageClosedMeanwhile) {
    ZyConfirmInformationView* view = Open(PointsMallEnum::GiftCard);
    ASSERT_NE(view, nullptr);
    Script(Reply::Ok(R"({"status":0,"data":{"withdrawType":"gift_card"}})"), Reply::Ok(R"({"status":0,"data":{}})"));
    Mail(view)->SetText("ana@mail.example");
    view->OKClick();
    // Two frames let the chain start, and the page is then destroyed before the remaining 90
    // frames run.
    Frames(2);
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::ConfirmInformation);
    Frames(90);
    // The callback belongs to the model and not to the view, so the accepted cash-out is still
    // counted exactly once. The view pointer must not be used after DestroyView.
    EXPECT_EQ(paid, 1);
}

}  // namespace
