#pragma once
// A withdrawal test world: a logged-in account of a chosen currency, the reward server's
// withdrawal requests on a scripted transport, and access to the open withdrawal views.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/net/HttpTexts.h"
#include "reward/core/FrameConst.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

namespace withdrawtest {

class WithdrawTest : public rewardtest::RewardNetTest {
protected:
    static constexpr const char* kOk = R"({"status":0,"data":{}})";

    void SetUp() override {
        RewardNetTest::SetUp();
        fake->SetFallback(Reply::Status(500, "no script"));
    }
    // A session whose account has that currency and e-mail.
    static void Account(const std::string& currency, const std::string& email = "") {
        SignIn();
        FrameConst::loginInfo()->accountDto.currency = currency;
        FrameConst::loginInfo()->accountDto.email = email;
    }
    static std::string Url(std::string_view base, std::string_view path) { return std::string(base) + std::string(path); }
    static std::string WithdrawUrl() { return Url(FrameConst::ServerHost(), ZyWithdrawUtils::kWithdrawPath); }
    static std::string ListUrl() { return Url(FrameConst::ServerHost(), ZyWithdrawUtils::kWithdrawListPath); }
    static std::string BindUrl() { return Url(FrameConst::PayServerHost(), ZyWithdrawUtils::kBindPath); }
    static std::string AccountsUrl() { return Url(FrameConst::PayServerHost(), ZyWithdrawUtils::kAccountListPath); }
    static std::string EmailUrl() { return Url(FrameConst::AccountServerHost(), ZyWithdrawView::kEmailBindPath); }

    // Adds a reply for one address without dropping the others' scripts.
    void Answer(std::string_view method, const std::string& url, const std::string& body) {
        fake->Script(method, url, Reply::Ok(body));
    }
    void AnswerAccounts(const std::string& list) {
        Answer(engine::HttpTexts::kPost, AccountsUrl(), std::string(R"({"status":0,"data":)") + list + "}");
    }
    void AnswerBindAndWithdraw() {
        Answer(engine::HttpTexts::kPost, BindUrl(), kOk);
        Answer(engine::HttpTexts::kPost, WithdrawUrl(), kOk);
    }
    // JSON bodies sent to an address, in order.
    std::vector<nlohmann::json> BodiesTo(const std::string& url) const {
        std::vector<nlohmann::json> out;
        for (const auto& request : fake->Sent())
            if (request.url == url) out.push_back(nlohmann::json::parse(request.body));
        return out;
    }
    template <class View>
    static View* Open(SceneCommonType type) {
        engine::GameObject* object = SDKUIManager::Instance().GetCommonView(type);
        return object ? object->GetComponent<View>() : nullptr;
    }
    static std::string ToastText() {
        return ZyToastView::Instance() ? ZyToastView::Instance()->contentText->text() : std::string{};
    }
    static std::string Text(std::string_view key) { return SDKLanguageManager::Ins().GetTextByKey(key); }
    static bool Loading() { return SDKUIManager::Instance().IsShow(SceneType::Loading); }
    // Enough frames for the one-second wait and a reply.
    static void Settle() { Frames(75); }
};

}  // namespace withdrawtest
