/*
 * Task and Item build the parts of a page, and the fixture signs in, turns both mall switches on
 * and fixes the language. OpenPoints and OpenCurrency move a page into the model's commonData
 * before ShowView, so it is already there when the view is created. The other helpers find the
 * open view through SDKUIManager and read what a player would see, such as the toast, the active
 * cells and the task lines. Tests move time on through Frames or Seconds.
 */
#pragma once
// A reward test world with the shipped mall screens: the mall pages are put into their models
// and the screens opened through the view manager, as the models' Show does.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/mall/ZyCurrencyMallView.h"
#include "reward/extensions/mall/ZyPointsMallModel.h"
#include "reward/extensions/mall/ZyPointsMallView.h"
#include "reward/features/guides/ZyGuideView_PointsMall.h"
#include "reward/features/guides/ZyGuideView_PointsMall_NewUser.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

namespace malltest {

inline Tasks Task(std::string code, int levels, int currentLevel) {
    Tasks task;
    task.gameCode = std::move(code);
    task.title = "task";
    task.levels = levels;
    task.currentLevel = currentLevel;
    return task;
}

// The defaults give an offer of type 1 without tasks, with a limit of 3 cash-outs and none used.
// Item(2, 10.0) is therefore enough for a plain offer, and a test names only what it wants to
// differ.
inline WithdrawItems Item(int id, double amount, int type = 1, std::vector<Tasks> tasks = {}, int maxTimes = 3,
                          int times = 0) {
    WithdrawItems item;
    item.id = id;
    item.amount = amount;
    item.type = type;
    item.tasks = std::move(tasks);
    item.maxWithdrawTimes = maxTimes;
    item.withdrawTimes = times;
    return item;
}

class MallViewTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        // The root carries the manager's own name constant and is made here, before a test first
        // calls ShowView.
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        SignIn();
        // Held by reference, so the two switches are set in the login itself and not in a copy.
        // SignIn has to come first, because loginInfo() is dereferenced here.
        auto& switches = FrameConst::loginInfo()->configDto.gameScenesMap;
        switches.ad_rebate = 1;
        switches.custom_withdraw = 1;
        SDKLanguageManager::Ins().ChangeLanguages(static_cast<std::int32_t>(ECountryCode::EN));
        // The guides have their own tests.
        engine::Prefs::SetInt(ZyGuideView_PointsMall::kDoneKey, 1);
        engine::Prefs::SetInt(ZyGuideView_PointsMall_NewUser::kDoneKey, 1);
    }
    // Puts the page straight into the model, so the model's own Show is not involved. One frame
    // runs before the lookup. The result is null if no view opened, so check it before use.
    static ZyPointsMallView* OpenPoints(ZyWithdrawPage page) {
        ZyPointsMallModel::Instance().commonData = std::move(page);
        SDKUIManager::Instance().ShowView(ExtendsSceneType::PointsMall, nullptr);
        Frames(1);
        return Points();
    }
    static ZyCurrencyMallView* OpenCurrency(ZyWithdrawPage page) {
        ZyCurrencyMallModel::Instance().commonData = std::move(page);
        SDKUIManager::Instance().ShowView(ExtendsSceneType::CurrencyMall, nullptr);
        Frames(1);
        return Currency();
    }
    // Null if the manager has no such view, or if its object lacks the component.
    static ZyPointsMallView* Points() {
        engine::GameObject* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::PointsMall);
        return view ? view->GetComponent<ZyPointsMallView>() : nullptr;
    }
    static ZyCurrencyMallView* Currency() {
        engine::GameObject* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::CurrencyMall);
        return view ? view->GetComponent<ZyCurrencyMallView>() : nullptr;
    }
    // The cash-out form the mall opened, if any.
    static ZyWithdrawView* Withdrawal() {
        engine::GameObject* view = SDKUIManager::Instance().GetCommonView(SceneCommonType::Withdraw);
        // A form that exists but is inactive counts as not opened.
        return view && view->activeSelf() ? view->GetComponent<ZyWithdrawView>() : nullptr;
    }
    static std::string Toast(ZyMallView* view) {
        // An empty result means the toast is hidden, whatever text it still holds.
        if (!view->toast->activeSelf()) return {};
        return view->toastText->text();
    }
    static std::string Text(std::string_view key) { return SDKLanguageManager::Ins().GetTextByKey(key); }
    static int ActiveCells(ZyMallView* view) {
        int count = 0;
        // The reference is tested before its object is touched, so an empty entry counts as 0, as
        // an inactive cell does.
        for (const auto& cell : view->GroupItemList) count += cell.Get() && cell->gameObject()->activeSelf() ? 1 : 0;
        return count;
    }
    static int ShownLines(ZyMallView* view) {
        int count = 0;
        for (const auto& line : view->taskInfoItemList) count += line.Get() && line->gameObject()->activeSelf() ? 1 : 0;
        return count;
    }
    // Counts 60 frames to a second. The cast cuts off the fraction, so 0.5 is added to round to
    // the nearest frame: 0.33 s gives 19.8, then 20.3, then 20 frames, not 19.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

}  // namespace malltest
