/*
 * Plays the four boxes from their entrance to the reward popup. Start binds the buttons and begins
 * the entrance, a tap leads to ZyRewardView or, for the floating and bubble boxes, to a scene
 * advert, and then the view destroys itself. isLockView guards the animated steps: while it is
 * set, taps and closing are ignored, so it must be cleared before CloseView is called. Callbacks
 * that run later hold a Ref to the view and look it up again, because the view may be gone by
 * then.
 */
#include "reward/features/boxes/BoxViews.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "foundation/util/GameLog.h"
#include "reward/core/AdModel.h"
#include "reward/core/AudioManager.h"
#include "reward/core/ConfigManager.h"
#include "reward/core/NetUtils.h"
#include "reward/core/views/SDKResConfig.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/features/boxes/BubbleModel.h"
#include "reward/features/boxes/FloatModel.h"
#include "reward/features/boxes/OfflineBoxModel.h"
#include "reward/features/boxes/PopupBoxModel.h"
#include "reward/features/popups/ZyRewardView.h"

ENGINE_REGISTER_COMPONENT(BoxPath)
ENGINE_REGISTER_COMPONENT(ZyFloatBoxView)
ENGINE_REGISTER_COMPONENT(ZyBubbleBoxView)
ENGINE_REGISTER_COMPONENT(ZyPopupBoxView)
ENGINE_REGISTER_COMPONENT(GiftItem)
ENGINE_REGISTER_COMPONENT(ZyOfflineBoxView)

namespace {

// Connects a button to an action on its view; a button missing from the template is skipped. The
// action receives the view as an argument, so callers need not capture this, and a click after the
// view is gone does nothing.
template <class View>
void Bind(engine::Button* button, View* view, std::function<void(View&)> action) {
    if (!button) return;
    engine::Ref<View> self(view);
    button->onClick.AddListener([self, action] {
        if (View* target = self.Get()) action(*target);
    });
}

// The scene advert of a tapped box replaces its reward and counts as one play of the scene.
template <class Model>
void OpenSceneBox(std::string_view placement) {
    if (ConfigManager::Instance().IsTimeToShowSceneAd(std::string(placement))) {
        Model& model = Model::Instance();
        // The reward popup does not open on this path, so the play is recorded here: the time of
        // the last show is now, and a current level of 4 becomes 5.
        model.lastShowTime = ViewModelShared::Now();
        model.SetCurrentLevel(model.currentLevel() + 1);
        return;
    }
    ZyRewardView::ShowView(placement, true, BoxDoubles<Model>());
}

template <class Model>
void PlayInterstitialOnQuit(std::string_view placement) {
    if (Model::Instance().IsShowInterstitialAd())
        AdModel::Play(placement, AdType::Interstitial, BannerType::size_smart, std::nullopt);
}

// The audio manager may not exist, in which case the sound is skipped.
void PlaySound(SoundName name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SoundPlay(SoundNameName(name), 1.f);
}

}  // namespace

// Floating box.

void ZyFloatBoxView::Start() {
    Bind<ZyFloatBoxView>(boxBtn.Get(), this, [](ZyFloatBoxView& view) { view.OpenBox(); });
    // Hidden until Fly has placed it on the first point, otherwise it would show at its template
    // position for a moment.
    if (engine::Transform* box = boxRoot.Get()) box->gameObject()->SetActive(false);
    StartCoroutine(StartFly());
}

engine::Routine ZyFloatBoxView::StartFly() {
    co_await engine::WaitForEndOfFrame{};
    Fly();
}

void ZyFloatBoxView::Fly() {
    engine::Transform* box = boxRoot.Get();
    if (!box) return;
    std::vector<engine::Vector3> points;
    // Points set on the model win over the template's BoxPath. A custom list that is set but empty
    // still wins, and the view then closes without a flight.
    if (const auto& custom = FloatModel::Instance().paths)
        points = *custom;
    else if (BoxPath* own = path.Get())
        points = own->wayPoints;
    if (points.empty()) {
        Destroy();
        return;
    }
    // Way points are relative to the UI camera. With the camera at (100, 50, -10) the point (1, 2,
    // 0) becomes (101, 52, -10), and its z is then set to 0. Without a camera the offset is zero.
    engine::Vector3 offset{};
    if (engine::Camera* camera = SDKUIManager::Instance().UICamera()) offset = camera->transform()->position();
    for (engine::Vector3& point : points) {
        point = point + offset;
        point.z = 0.f;
    }
    box->SetPosition(points.front());
    box->gameObject()->SetActive(true);
    engine::Ref<ZyFloatBoxView> self(this);
    // The box flies the path once at an even speed. If nobody taps it, the end of the path closes
    // the view with no reward.
    engine::PathTo(box, points, flyTime, engine::PathType::CatmullRom, kPathResolution)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (ZyFloatBoxView* view = self.Get()) {
                if (engine::Transform* flying = view->boxRoot.Get()) engine::Tweens::Kill(flying);
                view->Destroy();
            }
        });
}

void ZyFloatBoxView::OpenBox() {
    OpenSceneBox<FloatModel>(kPlacement);
    Destroy();
}

// Stops the flight when the view is disabled, so the tween does not go on moving a box that is out
// of use.
void ZyFloatBoxView::OnDisable() {
    if (engine::Transform* box = boxRoot.Get()) engine::Tweens::Kill(box);
}

// Bubble box.

void ZyBubbleBoxView::Start() {
    Bind<ZyBubbleBoxView>(bubbleBtn.Get(), this, [](ZyBubbleBoxView& view) { view.OpenBox(); });
    if (engine::Transform* bubble = root.Get()) bubble->gameObject()->SetActive(false);
    if (engine::GameObject* particles = lizi.Get()) particles->SetActive(false);
    StartCoroutine(StartShow());
}

engine::Routine ZyBubbleBoxView::StartShow() {
    co_await engine::WaitForEndOfFrame{};
    if (engine::Transform* bubble = root.Get()) {
        // The position comes from the model and is set while the bubble is still inactive, so it
        // never appears in the wrong place.
        bubble->SetLocalPosition(BubbleModel::Instance().showPos);
        bubble->gameObject()->SetActive(true);
    }
    PlayShowAni();
}

// Fades, scales and lifts the bubble together within kShowSeconds. Taps are locked for that time;
// the completion starts the idle clip and the particles and then unlocks.
void ZyBubbleBoxView::PlayShowAni() {
    isLockView = true;
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (engine::Button* button = bubbleBtn.Get()) {
        if (auto* image = button->GetComponent<engine::Image>()) {
            image->color = NetUtils::HexToColor(kStartColor);
            sequence.Join(engine::ColorTo(image, NetUtils::HexToColor(kEndColor), kShowSeconds));
        }
    }
    if (engine::Transform* target = box.Get()) {
        target->SetLocalScale({kStartScale, kStartScale, kStartScale});
        sequence.Join(engine::ScaleTo(target, 1.f, kShowSeconds));
        const engine::Vector3 start = target->localPosition();
        // The lift returns to where it began: from a local y of 100 it goes to 120 and back to
        // 100, so the layout is unchanged afterwards.
        sequence.Join(engine::LocalPathTo(target, {start, start + engine::Vector3{0.f, kRise, 0.f}, start},
                                          kShowSeconds, engine::PathType::Linear, 10));
    }
    engine::Ref<ZyBubbleBoxView> self(this);
    sequence.SetEase(engine::Ease::Linear).OnComplete([self] {
        ZyBubbleBoxView* view = self.Get();
        if (!view) return;
        if (engine::Animation* animation = view->ani.Get()) animation->Play(kShowClip);
        if (engine::GameObject* particles = view->lizi.Get()) particles->SetActive(true);
        view->isLockView = false;
    });
}

void ZyBubbleBoxView::OpenBox() {
    if (isLockView) return;
    OpenSceneBox<BubbleModel>(kPlacement);
    Destroy();
}

// Pop-up box.

void ZyPopupBoxView::Start() {
    Bind<ZyPopupBoxView>(boxBtn.Get(), this, [](ZyPopupBoxView& view) { view.OpenBox(); });
    Bind<ZyPopupBoxView>(boxTextBtn.Get(), this, [](ZyPopupBoxView& view) { view.OpenBox(); });
    Bind<ZyPopupBoxView>(noThanksBtn.Get(), this, [](ZyPopupBoxView& view) { view.CloseView(true); });
}

void ZyPopupBoxView::OpenBox() {
    // The sound answers every tap, even one ignored by the lock; the click report below is sent
    // only for a tap that gets past it.
    PlaySound(SoundName::GameEnsure);
    if (isLockView) return;
    PopupBoxModel& model = PopupBoxModel::Instance();
    model.ReportEvent_spinClick();
    // At the limit the view stays open and unlocked, so the player can still leave through the
    // no-thanks button.
    if (model.IsUpLimit()) {
        ZyToastView::ShowLimitTips();
        return;
    }
    // Held until the scale animation completes, which blocks a second tap and also the no-thanks
    // button.
    isLockView = true;
    PlayScaleAni();
}

void ZyPopupBoxView::PlayScaleAni() {
    if (engine::Animation* animation = boxAni.Get()) animation->Stop(kIdleClip);
    engine::Button* button = boxBtn.Get();
    engine::Ref<ZyPopupBoxView> self(this);
    // Shared by both ways out: it runs at once when there is no box button to animate, otherwise
    // at the end of the sequence.
    auto done = [self] {
        ZyPopupBoxView* view = self.Get();
        if (!view) return;
        ZyRewardView::ShowView(SceneTypeName(PopupBoxModel::Instance().source), true, BoxDoubles<PopupBoxModel>());
        if (engine::Button* box = view->boxBtn.Get()) engine::Tweens::Kill(box->transform());
        // CloseView returns early while the lock is set, so without this line the view would stay
        // open behind the reward popup.
        view->isLockView = false;
        view->CloseView(false);
    };
    if (!button) {
        done();
        return;
    }
    engine::Transform* target = button->transform();
    // The three steps take 0.2 + 0.3 + 0.3 = 0.8 seconds. SetTarget ties the sequence to the
    // button's transform, the same target that CloseView passes to Kill.
    engine::Tweens::Sequence()
        .Append(engine::ScaleTo(target, 1.05f, 0.2f))
        .Append(engine::ScaleTo(target, 0.7f, 0.3f))
        .Append(engine::ScaleTo(target, 1.2f, 0.3f))
        .SetTarget(target)
        .OnComplete(done);
}

// Closing by either route restarts the pacing clock. Only the no-thanks button passes true, which
// adds the cancel report and perhaps an interstitial; after a reward the player sees neither.
void ZyPopupBoxView::CloseView(bool isClickQuit) {
    if (isLockView) return;
    if (engine::Button* box = boxBtn.Get()) engine::Tweens::Kill(box->transform());
    Destroy();
    PopupBoxModel::Instance().lastShowTime = ViewModelShared::Now();
    if (isClickQuit) {
        ReportEvent_buttomClickCancel();
        PlayInterstitialOnQuit<PopupBoxModel>(SceneTypeName(SceneType::PopupBox));
    }
}

// Offline box.

void GiftItem::Init(int giftIndex, std::function<void(int)> action) {
    index = giftIndex;
    callback = std::move(action);
}

void GiftItem::Start() { Bind<GiftItem>(close.Get(), this, [](GiftItem& gift) { gift.OpenGift(); }); }

void GiftItem::OpenGift() {
    if (callback) callback(index);
}

void ZyOfflineBoxView::Start() {
    Bind<ZyOfflineBoxView>(noThankBtn.Get(), this, [](ZyOfflineBoxView& view) { view.CloseView(true); });
    Layout();
    if (engine::Button* noThanks = noThankBtn.Get()) {
        engine::Transform* target = noThanks->transform();
        // The button starts at zero size, waits kNoThanksDelay and then grows, so it is full size
        // 1.5 + 0.5 = 2 seconds after Start.
        target->SetLocalScale({0.f, 0.f, 0.f});
        engine::ScaleTo(target, 1.f, kNoThanksGrow).SetDelay(kNoThanksDelay);
    }
}

// Gives each gift its slot number and a callback into Get. Empty slots are skipped and keep their
// number, so a missing gift 1 leaves the others as 0 and 2.
void ZyOfflineBoxView::Layout() {
    engine::Ref<ZyOfflineBoxView> self(this);
    for (int i = 0; i < kGiftCount; ++i) {
        if (GiftItem* gift = items[static_cast<std::size_t>(i)].Get())
            gift->Init(i, [self](int index) {
                if (ZyOfflineBoxView* view = self.Get()) view->Get(index);
            });
    }
}

void ZyOfflineBoxView::Get(int index) {
    if (isLockView) return;
    // Valid indices are 0 to 2. The slot is checked as well, because PlayMoveAni uses the gift
    // without a null check.
    if (index < 0 || index >= kGiftCount || !items[static_cast<std::size_t>(index)]) {
        GameLog::Log(kBadIndexLog, index);
        return;
    }
    OfflineBoxModel& model = OfflineBoxModel::Instance();
    model.ReportEvent_spinClick();
    if (model.IsUpLimit()) {
        ZyToastView::ShowLimitTips();
        return;
    }
    // One gift per box: the other gifts do nothing once one is chosen.
    isLockView = true;
    PlayMoveAni(items[static_cast<std::size_t>(index)].Get());
}

// Leaves only the chosen gift visible and moves it to openAwardPos. The settlement follows about
// two seconds after the tap: one for the move, then kSettleDelay with the opened gift on show.
void ZyOfflineBoxView::PlayMoveAni(GiftItem* item) {
    for (const auto& gift : items)
        if (GiftItem* other = gift.Get()) other->gameObject()->SetActive(other == item);
    if (engine::Animation* idle = item->idle.Get()) idle->Stop();
    if (engine::Image* background = item->bg.Get()) background->SetEnabled(false);
    engine::Ref<ZyOfflineBoxView> self(this);
    engine::Ref<GiftItem> gift(item);
    engine::LocalMoveTo(item->transform(), openAwardPos, kMoveSeconds).OnComplete([self, gift] {
        ZyOfflineBoxView* view = self.Get();
        if (!view) return;
        if (GiftItem* opened = gift.Get())
            if (engine::GameObject* open = opened->open.Get()) open->SetActive(true);
        view->StartCoroutine(NetUtils::Invoke(kSettleDelay, [self] {
            if (ZyOfflineBoxView* settling = self.Get()) settling->OpenSettle();
        }));
    });
}

void ZyOfflineBoxView::OpenSettle() {
    ZyRewardView::ShowView(kPlacement, true, BoxDoubles<OfflineBoxModel>());
    // Cleared first, since CloseView does nothing while the view is locked. Passing false skips
    // the cancel report and the interstitial.
    isLockView = false;
    CloseView(false);
}

void ZyOfflineBoxView::CloseView(bool isClickQuit) {
    if (isLockView) return;
    Destroy();
    // The view remembers its last use when it closes.
    OfflineBoxModel::Instance().lastShowTime = ViewModelShared::Now();
    if (isClickQuit) {
        ReportEvent_buttomClickCancel();
        PlayInterstitialOnQuit<OfflineBoxModel>(kPlacement);
    }
}
