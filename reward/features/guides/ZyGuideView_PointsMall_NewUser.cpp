/*
 * Leads the hand from the mall's first item group to its convert button, in two steps separated by
 * kHandDelay. ShowView makes the cheap checks, while Start asks Affordable and closes the guide
 * unrecorded when the answer is no. The finish is stored in the convert button's click handler
 * alone, so leaving the mall without converting keeps the guide due.
 */
#include "reward/features/guides/ZyGuideView_PointsMall_NewUser.h"

#include "engine/Prefs.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/mall/ZyPointsMallModel.h"
#include "reward/extensions/mall/ZyPointsMallView.h"

ENGINE_REGISTER_COMPONENT(ZyGuideView_PointsMall_NewUser)

void ZyGuideView_PointsMall_NewUser::ShowView(ZyPointsMallView* pointsMallView) {
    if (!pointsMallView || engine::Prefs::GetInt(kDoneKey, 0) == 1) return;
    const int order = ParentCanvasOrder(pointsMallView);
    if (order == 0 || pointsMallView->GroupItemList.empty()) return;
    engine::GameObject* view =
        SDKUIManager::Instance().ShowView(SceneCommonType::GuideView_PointsMall_NewUser, nullptr, order + 1);
    auto* guide = view ? view->GetComponent<ZyGuideView_PointsMall_NewUser>() : nullptr;
    if (guide) guide->pointsMallView = engine::Ref<ZyPointsMallView>(pointsMallView);
}

bool ZyGuideView_PointsMall_NewUser::Affordable(ZyPointsMallView* mall) {
    const auto& newUserItems = ZyPointsMallModel::Instance().newUserWithdrawItems;
    if (!mall || newUserItems.empty() || mall->GroupItemList.empty()) return false;
    const BaseMallTaskGroupItem* first = mall->GroupItemList.front().Get();
    if (!first || first->data.resetType != kNewUserReset) return false;
    const auto& score = UserScoreStore::scoreInfo();
    // An equal score is enough: an amount of 10 passes with 10 coins and fails with 9. A score
    // that has not been loaded counts as 0.
    return newUserItems.front().amount <= (score ? score->coin : 0);
}

void ZyGuideView_PointsMall_NewUser::Start() {
    if (auto* hand = guideHand.Get()) hand->gameObject()->SetActive(false);
    ZyPointsMallView* mall = pointsMallView.Get();
    if (!Affordable(mall)) {
        Destroy();
        return;
    }
    // Affordable has just established a live mall and a live first entry, so neither is tested
    // again here.
    engine::GameObject* group = mall->GroupItemList.front()->gameObject();
    item = engine::Ref<engine::GameObject>(group);
    ShowLifted(group, 1);
    if (auto* hand = guideHand.Get()) {
        ShowLifted(hand->gameObject(), 1);
        hand->SetPosition(group->transform()->position());
        PulseHand(hand);
    }
    StartCoroutine(PointAtConvert());
}

engine::Routine ZyGuideView_PointsMall_NewUser::PointAtConvert() {
    co_await engine::WaitForSeconds{kHandDelay};
    // The mall can close during the wait, so it and its button are looked up afresh and the guide
    // stops if either is gone.
    ZyPointsMallView* mall = pointsMallView.Get();
    engine::Button* convert = mall ? mall->convertBtn.Get() : nullptr;
    if (!convert) co_return;
    if (auto* hand = guideHand.Get()) {
        hand->SetPosition(convert->transform()->position());
        ShowLifted(hand->gameObject(), 2);
    }
    engine::Ref<ZyGuideView_PointsMall_NewUser> self(this);
    ShowButton(convert, [self] {
        ZyGuideView_PointsMall_NewUser* guide = self.Get();
        if (!guide) return;
        engine::Prefs::SetInt(kDoneKey, 1);
        RemoveCanvasComponent(guide->item.Get());
        if (auto* hand = guide->guideHand.Get()) hand->gameObject()->SetActive(false);
        guide->Destroy();
    });
}
