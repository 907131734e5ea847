/*
 * Walks the player through the friend-rebate page in six texts, raising parts of the page above
 * the guide as it goes. ShowView opens the guide and hands it the page, Start fills the list with
 * samples and lifts it, and taps then move guideIndex through the steps in OnNextGuideClick. The
 * last step ignores plain taps and waits for the invite button, whose callback finishes the guide.
 * The done key is stored only in OnNextGuideClick, so a guide closed through CloseView can open
 * again.
 */
#include "reward/features/guides/ZyGuideView_FriendRebate.h"

#include <cctype>
#include <string>

#include "engine/Instantiate.h"
#include "engine/Prefs.h"
#include "engine/ui/LayoutRebuilder.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/invite/ZyFriendRebateView.h"

ENGINE_REGISTER_COMPONENT(ZyGuideView_FriendRebate)

namespace {

engine::GameObject* ObjectOf(const engine::Ref<engine::Text>& text) {
    engine::Text* t = text.Get();
    return t ? t->gameObject() : nullptr;
}

engine::GameObject* ParentOf(engine::Component* c) {
    engine::Transform* parent = c ? c->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace

void ZyGuideView_FriendRebate::ShowView(ZyFriendRebateView* rebateView) {
    if (!rebateView || engine::Prefs::GetInt(kDoneKey, 0) == 1) return;
    const int order = ParentCanvasOrder(rebateView);
    // ParentCanvasOrder also answers 0 when there is no canvas at all, so such a page gets no
    // guide. A page at order 10 opens its guide with 11.
    if (order == 0) return;
    engine::GameObject* view = SDKUIManager::Instance().ShowView(SceneCommonType::GuideView_FriendRebate, nullptr, order + 1);
    auto* guide = view ? view->GetComponent<ZyGuideView_FriendRebate>() : nullptr;
    // Start reads this reference, so it must be set before Start runs; without it no samples are
    // added and nothing is lifted.
    if (guide) guide->rebateView = engine::Ref<ZyFriendRebateView>(rebateView);
}

std::vector<InvitedAdRebates> ZyGuideView_FriendRebate::SampleFriends() {
    const auto& login = FrameConst::loginInfo();
    std::string currency = login ? login->accountDto.currency : std::string();
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    // Upper-casing lets "brl" match "BRL".
    for (char& c : currency) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::array<double, 3> coins = kOtherSampleCoins;
    // "BRL" is entry 1, so the coins become 100, 50 and 50. The first friend is then 100 coins,
    // 200 adverts and id "800000", the last one 50, 100 and "800002".
    for (std::size_t i = 0; i < kSampleCurrencies.size(); ++i)
        if (currency == kSampleCurrencies[i]) coins = kSampleCoins[i];
    std::vector<InvitedAdRebates> friends;
    for (std::size_t i = 0; i < coins.size(); ++i)
        friends.push_back({coins[i], kSampleAdverts[i], std::string(kSampleIdPrefix) + std::to_string(i)});
    return friends;
}

void ZyGuideView_FriendRebate::SetGuideText(std::size_t step) {
    if (engine::Text* text = guideText.Get()) text->SetText(SDKLanguageManager::Ins().GetTextByKey(kTextKeys[step]));
}

void ZyGuideView_FriendRebate::RefreshLayoutRebuilder() {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(guideTextBg.Get());
}

void ZyGuideView_FriendRebate::Lift(engine::GameObject* go) {
    // Only one element is remembered, so Unlift must run before the next Lift or the earlier
    // element stays raised.
    showItem = engine::Ref<engine::GameObject>(go);
    ShowLifted(go, 1);
}

void ZyGuideView_FriendRebate::Unlift() {
    RemoveCanvasComponent(showItem.Get());
    showItem = {};
}

void ZyGuideView_FriendRebate::Start() {
    SetGuideText(0);
    if (engine::Transform* hand = guideHand.Get()) hand->gameObject()->SetActive(false);
    ZyFriendRebateView* view = rebateView.Get();
    if (!view) return;
    engine::Transform* list = view->ItemP.Get();
    for (const InvitedAdRebates& sample : SampleFriends()) {
        view->AddFriendItem(sample);
        // The new row is taken to be the list's last child. It is remembered here so that step 1
        // can remove exactly the samples and leave other rows alone.
        if (list && list->childCount() > 0)
            samples_.emplace_back(list->GetChild(list->childCount() - 1)->gameObject());
    }
    Lift(ParentOf(view->ScrollRectControl.Get()));
}

void ZyGuideView_FriendRebate::OnNextGuideClick() {
    if (isBreakClick || isLockView) return;
    ZyFriendRebateView* view = rebateView.Get();
    // Index 5 is set by the invite callback. A page that has gone away also counts as finished,
    // since there is nothing left to explain.
    if (guideIndex >= 5 || !view) {
        engine::Prefs::SetInt(kDoneKey, 1);
        Destroy();
        return;
    }
    switch (guideIndex) {
        case 0:
            SetGuideText(1);
            break;
        case 1:
            // A row already destroyed leaves a null reference and is skipped.
            for (const auto& sample : samples_)
                if (engine::GameObject* row = sample.Get()) engine::Destroy(row);
            samples_.clear();
            Unlift();
            SetGuideText(2);
            Lift(ParentOf(view->FriendCountTxt.Get()));
            break;
        case 2:
            Unlift();
            SetGuideText(3);
            if (engine::RectTransform* bubble = guideTextBg.Get()) bubble->SetAnchoredPosition(kLowBubble);
            Lift(ObjectOf(view->TodayTxt));
            break;
        case 3:
            Unlift();
            SetGuideText(4);
            // Today's text gives way to the countdown, which Lift activates as well as raises. The
            // next step swaps the two back.
            if (engine::GameObject* today = ObjectOf(view->TodayTxt)) today->SetActive(false);
            Lift(ObjectOf(view->CountDown));
            break;
        case 4: {
            if (engine::GameObject* today = ObjectOf(view->TodayTxt)) today->SetActive(true);
            if (engine::GameObject* countDown = ObjectOf(view->CountDown)) countDown->SetActive(false);
            Unlift();
            // From here a tap on the tap area returns at the top of this method, until the invite
            // callback clears the flag.
            isBreakClick = true;
            SetGuideText(5);
            if (engine::RectTransform* bubble = guideTextBg.Get()) bubble->SetAnchoredPosition(kHighBubble);
            engine::Button* invite = view->InvitedBtn.Get();
            if (engine::Transform* hand = guideHand.Get()) {
                ShowLifted(hand->gameObject(), 1);
                if (invite) hand->SetPosition(invite->transform()->position());
                PulseHand(hand);
            }
            engine::Ref<ZyGuideView_FriendRebate> self(this);
            // The button's own click runs before this callback and may already have closed the
            // guide, hence the check through the Ref.
            ShowButton(invite, [self] {
                ZyGuideView_FriendRebate* guide = self.Get();
                if (!guide) return;
                if (engine::Transform* hand = guide->guideHand.Get()) {
                    RemoveCanvasComponent(hand->gameObject());
                    hand->gameObject()->SetActive(false);
                }
                guide->isBreakClick = false;
                // This step returned without advancing, so the index is still 4. Setting 5 sends
                // the call below into the finishing branch, and the flag must be cleared first or
                // that call would return at once.
                guide->guideIndex = 5;
                guide->OnNextGuideClick();
            });
            return;
        }
        default:
            break;
    }
    RefreshLayoutRebuilder();
    guideIndex += 1;
}
