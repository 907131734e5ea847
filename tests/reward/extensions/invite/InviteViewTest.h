/*
 * Gives page tests a signed-in starting state and short ways to reach what the pages show or send.
 * The login is assembled and stored before any page opens, and the templates then look up open
 * pages by scene type and pull out the wanted view.
 */
#pragma once
// A world for the invitation pages: a logged-in account with the invitation switches on, the pages'
// templates from assets/, and the reward server scripted.
#include <string>
#include <string_view>

#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"

namespace invitetest {

class InviteViewTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        LogInWith("BRL");
    }
    // Replaces the whole login, so a test can call it again to switch currency without leftovers
    // from the previous one.
    static void LogInWith(const std::string& currency) {
        LoginInfo login;
        login.accountDto.countryCode = "BR";
        login.accountDto.userId = 4242;
        login.accountDto.currency = currency;
        login.accountDto.symbol = "R$";
        login.configDto.gameScenesMap.invitation = 1;
        login.configDto.gameScenesMap.invitation_ad_rebate = 1;
        login.configDto.gameScenesMap.old_invited = 1;
        FrameConst::loginInfo() = login;
        FrameConst::AdHeader() = kHeader;
    }
    static std::string Url(std::string_view path) { return FrameConst::ServerHost() + std::string(path); }
    // The data text is inserted as it is, so it must already be valid JSON.
    static std::string Envelope(const std::string& data, int status = 0) {
        return R"({"status":)" + std::to_string(status) + R"(,"message":"m","data":)" + data + "}";
    }
    // Null when the page is not open or lacks that view.
    template <class View>
    static View* Page(ExtendsSceneType type) {
        engine::GameObject* page = SDKUIManager::Instance().GetExtendsView(type);
        return page ? page->GetComponent<View>() : nullptr;
    }
    template <class View>
    static View* Common(SceneCommonType type) {
        engine::GameObject* view = SDKUIManager::Instance().GetCommonView(type);
        return view ? view->GetComponent<View>() : nullptr;
    }
    // Needs at least one request to have been sent.
    std::string LastUrl() const { return fake->Sent().back().url; }
};

}  // namespace invitetest
