/*
 * Rotates the configured banner's pictures through two slots and reports what is shown and
 * clicked. OnEnable takes the item from the configuration, or hides the object when there is
 * nothing to show; UpdateItem fills the slots, starts the timer and wires the button. Each timer
 * tick runs Play, whose completed slide raises showCount. That counter drives everything: its
 * parity names the visible slot, and its remainder by the picture count names the visible picture.
 */
#include "reward/extensions/banner/ZyBannerItem.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GifImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "reward/core/ConfigManager.h"
#include "reward/core/MediaLoader.h"
#include "reward/core/PlatformUtil.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/offerwall/ZyOtherItemLink.h"

ENGINE_REGISTER_COMPONENT(ZyBannerItem)

namespace {

namespace L = ZyOtherItemLink;

std::string_view SourceName(ZyOtherItemType type) {
    return type == ZyOtherItemType::Orvia ? ConfigManager::kOrviaKind : ConfigManager::kQuelmorKind;
}

// A missing slot and a missing child both give null, so callers need one check.
engine::GameObject* Child(engine::RectTransform* slot, std::string_view name) {
    engine::Transform* child = slot ? slot->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

// True only if the item really is an Orvia with a home entry whose placement is ready now.
bool OrviaHomeReady(const BannerItem& item) {
    const auto* orvia = dynamic_cast<const Orvia*>(&item);
    return orvia && orvia->home && PlatformUtil::GetInstance()->IsOrviaReady(orvia->home->Placement);
}

}  // namespace

void ZyBannerItem::Awake() { instance_.Reset(this); }

void ZyBannerItem::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void ZyBannerItem::OnEnable() {
    // Read on each enable, so a changed configuration or a placement that became ready is picked
    // up the next time the object is enabled.
    bannerItem = ConfigManager::Instance().bannerItem;
    if (bannerItem && bannerItem->type == ZyOtherItemType::Quelmor) {
        UpdateItem(bannerItem);
    } else if (bannerItem && bannerItem->type == ZyOtherItemType::Orvia && OrviaHomeReady(*bannerItem)) {
        UpdateItem(bannerItem);
    } else {
        // Deactivating the object from here also brings OnDisable, which is harmless as CancelPlay
        // does nothing without a running timer.
        gameObject()->SetActive(false);
    }
}

void ZyBannerItem::OnDisable() { CancelPlay(); }

void ZyBannerItem::CancelPlay() {
    // The flag tells whether repeat_ holds a started routine, so CancelPlay may be called at any
    // time.
    if (repeating_) StopCoroutine(repeat_);
    repeating_ = false;
}

std::map<std::string, std::string> ZyBannerItem::Values(std::string_view type, int position) const {
    return {{std::string(L::kTypeKey), std::string(type)},
            {std::string(L::kPositionKey), ExtendsFormat::Format(kPositionFormat, {std::to_string(position)})},
            {std::string(L::kPlaceKey), std::string(L::kBannerPlace)}};
}

void ZyBannerItem::UpdateItem(std::shared_ptr<BannerItem> item) {
    bannerItem = std::move(item);
    if (!bannerItem) return;
    const auto& images = bannerItem->images;
    const int n = static_cast<int>(images.size());
    if (n == 0) return;
    if (n == 1) {
        CancelPlay();
        SetImage(Slot(0), images[0]);
        // A single picture rests in slot 0, with slot 1 parked one width to the right, out of
        // view.
        if (engine::RectTransform* slot = Slot(0)) slot->SetAnchoredPosition({0.f, 0.f});
        if (engine::RectTransform* slot = Slot(1)) slot->SetAnchoredPosition({kWidth, 0.f});
    } else {
        // After the first slide the slots hold the pictures that Play put there, so enabling the
        // banner again goes on from where the rotation stopped.
        if (showCount == 0) {
            SetImage(Slot(0), images[0]);
            SetImage(Slot(1), images[1]);
        }
        // Stopped before a new start, so two timers never run at once. A time of 0 or less leaves
        // the pictures still.
        CancelPlay();
        if (bannerItem->time > 0) {
            repeat_ = StartCoroutine(Repeat(static_cast<float>(bannerItem->time)));
            repeating_ = true;
        }
    }
    // Positions are reported from 1: showCount 4 with 3 pictures gives 4 % 3 + 1 = 2.
    SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_Other_show,
                             Values(SourceName(bannerItem->type), showCount % n + 1));
    if (auto* button = GetComponent<engine::Button>()) {
        // A fresh event drops earlier listeners; otherwise each update would add one more and a
        // click would count several times.
        button->onClick = engine::Button::ButtonClickedEvent();
        engine::Ref<ZyBannerItem> self(this);
        button->onClick.AddListener([self] {
            if (ZyBannerItem* banner = self.Get()) banner->OnClick();
        });
    }
}

// Waits before the first slide, so the first picture gets its full time. The loop has no end of
// its own; CancelPlay stops it.
engine::Routine ZyBannerItem::Repeat(float seconds) {
    while (true) {
        co_await engine::WaitForSeconds{seconds};
        Play();
    }
}

void ZyBannerItem::Play() {
    if (!bannerItem) return;
    const int n = static_cast<int>(bannerItem->images.size());
    // An even showCount means slot 0 is visible and slot 1 waits on the right; an odd one swaps
    // them.
    engine::RectTransform* shown = Slot(showCount % 2);
    engine::RectTransform* next = Slot((showCount + 1) % 2);
    if (n < 2 || !shown || !next) return;
    engine::AnchorPosXTo(next, 0.f, kSlideSeconds);
    engine::Ref<ZyBannerItem> self(this);
    engine::Ref<engine::RectTransform> out(shown);
    // The counter advances only when the slide is complete. The item may have been replaced or the
    // banner destroyed by then, so everything is looked up again.
    engine::AnchorPosXTo(shown, -kWidth, kSlideSeconds).OnComplete([self, out] {
        ZyBannerItem* banner = self.Get();
        if (!banner || !banner->bannerItem) return;
        const auto& images = banner->bannerItem->images;
        const int count = static_cast<int>(images.size());
        if (count == 0) return;
        // The slot that left on the left is moved back to the right, ready to slide in next.
        if (engine::RectTransform* slot = out.Get()) slot->SetAnchoredPosition({kWidth, 0.f});
        banner->showCount += 1;
        const int k = banner->showCount % count;
        // Loads the following picture ahead of its turn. With 3 pictures and showCount going from
        // 0 to 1, k is 1: slot 1 now shows picture 1, slot 0 gets picture 2, and position 2 is
        // reported.
        banner->SetImage(out.Get(), images[(k + 1) % count]);
        SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_Other_show, banner->Values(kSlideType, k + 1));
    });
}

// Shows either the gif child or the picture child of a slot and switches the other off, as a slot
// may change kind from one picture to the next.
void ZyBannerItem::SetImage(engine::RectTransform* item, const std::string& url) {
    if (item == Slot(0)) slotUrls_[0] = url;
    if (item == Slot(1)) slotUrls_[1] = url;
    engine::GameObject* gif = Child(item, kGifChild);
    engine::GameObject* picture = Child(item, kImageChild);
    if (L::IsGif(url)) {
        if (picture) picture->SetActive(false);
        if (!gif) return;
        gif->SetActive(true);
        StartCoroutine(LoadGif(engine::Ref<engine::GameObject>(gif), url));
        return;
    }
    if (gif) gif->SetActive(false);
    engine::Image* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    picture->SetActive(true);
    // Hides the slot's previous picture until the new one has loaded.
    image->color = engine::Color::clear();
    engine::Ref<engine::Image> target(image);
    MediaLoader::SetImage(url, image, kPictureFolder, [target] {
        // A picture that did not load stays transparent.
        if (engine::Image* shown = target.Get(); shown && shown->sprite) shown->color = engine::Color::white();
    });
}

// Both parameters are taken by value because the routine outlives the call; a reference to the url
// could dangle after the first wait.
engine::Routine ZyBannerItem::LoadGif(engine::Ref<engine::GameObject> gif, std::string url) {
    engine::GameObject* object = gif.Get();
    if (!object) co_return;
    auto* raw = object->GetComponent<engine::RawImage>();
    engine::GifImage* player = object->GetComponent<engine::GifImage>();
    if (!player) player = object->AddComponent<engine::GifImage>();
    if (raw) raw->color = engine::Color::clear();
    co_await StartCoroutine(player->Load(std::move(url)));
    // The object may be destroyed while the gif loads, so the pointers from before the wait are
    // fetched again. A gif that is not playing stays transparent.
    object = gif.Get();
    if (!object) co_return;
    raw = object->GetComponent<engine::RawImage>();
    player = object->GetComponent<engine::GifImage>();
    if (raw && player && player->IsPlaying()) raw->color = engine::Color::white();
}

void ZyBannerItem::OnClick() {
    if (!bannerItem) return;
    const int n = static_cast<int>(bannerItem->images.size());
    // Uses the same position formula as the show report, so clicks match shows; without pictures
    // it falls back to 1.
    auto values = Values(SourceName(bannerItem->type), n > 0 ? showCount % n + 1 : 1);
    if (bannerItem->type == ZyOtherItemType::Orvia) {
        if (const auto* orvia = dynamic_cast<const Orvia*>(bannerItem.get()); orvia && orvia->home)
            PlatformUtil::GetInstance()->OpenOrvia(orvia->home->Placement);
    } else if (bannerItem->type == ZyOtherItemType::Quelmor) {
        if (const auto* quelmor = dynamic_cast<const Quelmor*>(bannerItem.get())) L::OpenLink(quelmor->url, values);
    }
    // Reported for either kind, even when there was no target to open.
    SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_Other_click, values);
}
