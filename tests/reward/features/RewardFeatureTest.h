#pragma once
// A reward-feature test world: a signed-in session, the rebate endpoint scripted, adverts answered
// by the test, and the views' registries from the shipped assets.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "reward/core/AdModel.h"
#include "reward/core/AdRebateModel.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"

namespace rewardtest {

class RewardFeatureTest : public RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        HeaderUtils::SetSigningKey("feature-test-key");
    }
    static std::string RebateUrl() { return FrameConst::ServerHost() + std::string(AdRebateModel::kRebatePath); }
    void Rebate(double addCoin, double addBonus = 0) {
        Script(engine::HttpTexts::kGet, RebateUrl(),
               Reply::Ok(R"({"status":0,"data":{"addCoin":)" + std::to_string(addCoin) + R"(,"coins":10,"addBonus":)" +
                         std::to_string(addBonus) + R"(,"bonus":1}})"));
    }
    // Advert plays asked of the host, by placement and kind number.
    std::vector<std::pair<std::string, std::string>> Plays() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& call : CallsOf(PlatformUtilAndroid::kPlayAdMethod))
            out.emplace_back(std::get<std::string>(call.args[1]), std::get<std::string>(call.args[2]));
        return out;
    }
    // Answers the last advert play with these answers, in order.
    void AdAnswers(std::initializer_list<adCallbackType> answers) {
        const std::string id = ScriptedHost::LastText(CallsOf(PlatformUtilAndroid::kPlayAdMethod).back());
        for (adCallbackType answer : answers) gaming->SDKCallBack(id + "|" + std::string(AdModel::Name(answer)));
    }
    std::size_t RebatesSent() const { return SentTo(RebateUrl()); }
    template <class View>
    static View* CommonView(SceneCommonType type) {
        engine::GameObject* view = SDKUIManager::Instance().GetCommonView(type);
        return view ? view->GetComponent<View>() : nullptr;
    }
    template <class View>
    static View* SceneView(SceneType type) {
        engine::GameObject* view = SDKUIManager::Instance().GetView(type);
        return view ? view->GetComponent<View>() : nullptr;
    }
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

}  // namespace rewardtest
