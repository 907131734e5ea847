#include "reward/features/signin/ZySignInView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/features/RewardFeatureTest.h"
#include "reward/features/signin/SignInModel.h"

namespace {

QoSignConfig Calendar(int currentDay, int checkedToday) {
    QoSignConfig config;
    config.currentDay = currentDay;
    config.checkedToday = checkedToday;
    for (int i = 0; i < SignInModel::kDays; ++i) {
        QoAward award;
        award.amount = 100.0 * (i + 1);
        config.awards.push_back(award);
    }
    return config;
}

class ZySignInViewTest : public rewardtest::RewardFeatureTest {
protected:
    static ZySignInView* Open(QoSignConfig config) {
        SignInModel::Instance().config = std::move(config);
        SDKUIManager::Instance().ShowView(SceneType::SignIn, nullptr);
        Frames(1);
        return SceneView<ZySignInView>(SceneType::SignIn);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
};

TEST_F(ZySignInViewTest, EveryShowFailsAtOnceAndOpensNothing) {
    SignInModel::Instance().Show(Listener("show"));
    SignInModel::Instance().AutoShow(Listener("auto"));
    SignInModel::Instance().Show(false, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"show:fail:", "auto:fail:"}));
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::SignIn));
}

TEST_F(ZySignInViewTest, TheCalendarMarksPastDaysAndTodayByItsClaim) {
    struct Case {
        int currentDay;
        int checkedToday;
        const char* marks;  // per day: s signed, g glowing, - plain
        bool claimShown;
    };
    const Case cases[] = {
        {3, 0, "sssg---", true},
        {3, 1, "ssss---", false},
        {0, 0, "g------", true},
        {6, 1, "sssssss", false},
        {7, 0, "sssssss", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.currentDay) + "/" + std::to_string(c.checkedToday));
        ZySignInView* view = Open(Calendar(c.currentDay, c.checkedToday));
        ASSERT_NE(view, nullptr);
        std::string marks;
        for (const SignItem& item : view->items) {
            const bool signedDay = Shown(item.mask) && Shown(item.signedIcon);
            marks += signedDay ? 's' : Shown(item.signEffect) ? 'g' : '-';
        }
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(view->getBtn->gameObject()->activeSelf(), c.claimShown);
        EXPECT_EQ(view->items[6].amoutText->text(), "700.00");
        EXPECT_EQ(SignInModel::Instance().GetSignCheckDay(), std::to_string(c.currentDay));
        view->CloseView();
        Frames(1);
    }
}

TEST_F(ZySignInViewTest, TheTitleAndTheTipSpeakThePlayersLanguage) {
    SDKLanguageManager::Ins().ChangeLanguages(static_cast<std::int32_t>(ECountryCode::ID));
    ZySignInView* view = Open(Calendar(0, 0));
    ASSERT_NE(view, nullptr);
    auto text = [view](std::string_view path) {
        return view->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text(ZySignInView::kTitlePath), "Absen harian");
    EXPECT_EQ(text(ZySignInView::kTipPath), "Absen 7 hari berturut-turut untuk hadiah terbesar!");
    EXPECT_EQ(view->items[2].dayText->text(), "Hari 3");
    SDKLanguageManager::Ins().ChangeLanguages(static_cast<std::int32_t>(ECountryCode::EN));
}

TEST_F(ZySignInViewTest, AClaimWithoutAnAnswerTimesOutUnlocksAndSaysSo) {
    ZySignInView* view = Open(Calendar(2, 0));
    ASSERT_NE(view, nullptr);
    engine::LogCapture log;
    view->getBtn->Press();
    EXPECT_TRUE(view->isLockView);
    view->closeBtn->Press();  // locked
    Frames(1);
    ASSERT_TRUE(SDKUIManager::Instance().IsShow(SceneType::SignIn));
    Seconds(ZySignInView::kClaimTimeout - 1);
    EXPECT_TRUE(view->isLockView);
    Seconds(1.1);
    EXPECT_FALSE(view->isLockView);
    EXPECT_TRUE(log.Contains(ZySignInView::kTimeoutLog));
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Toast));
    view->closeBtn->Press();
    Frames(1);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::SignIn));
}

TEST_F(ZySignInViewTest, AClaimOfAClaimedDayOnlyToasts) {
    ZySignInView* view = Open(Calendar(2, 1));
    ASSERT_NE(view, nullptr);
    view->GetReward();
    EXPECT_FALSE(view->isLockView);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Toast));
}

}  // namespace
