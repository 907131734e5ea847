/*
 * Fills the page from the announcement ZyAnnounceModel holds and closes it on request. The tick
 * changes only isHide and its mark; nothing is stored until OnClose.
 */
#include "reward/extensions/promo/ZyAnnounceView.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "reward/extensions/promo/ZyAnnounceModel.h"

ENGINE_REGISTER_COMPONENT(ZyAnnounceView)

void ZyAnnounceView::Awake() {
    engine::Ref<ZyAnnounceView> self(this);
    if (engine::Button* button = close.Get())
        button->onClick.AddListener([self] {
            if (ZyAnnounceView* view = self.Get()) view->OnClose();
        });
    if (engine::Button* button = btnHide.Get())
        button->onClick.AddListener([self] {
            if (ZyAnnounceView* view = self.Get()) view->Toggle();
        });
    const auto& announce = ZyAnnounceModel::Instance().popUpAnnounce;
    if (engine::Text* text = des.Get()) {
        text->SetText(announce ? announce->content : std::string());
        // The new text can need a different size, so the parent's layout is rebuilt at once.
        if (auto* parent = dynamic_cast<engine::RectTransform*>(text->transform()->parent()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    }
    if (engine::GameObject* tick = tips.Get()) tick->SetActive(isHide);
}

void ZyAnnounceView::Toggle() {
    isHide = !isHide;
    if (engine::GameObject* tick = tips.Get()) tick->SetActive(isHide);
}

void ZyAnnounceView::OnClose() {
    if (isLockView) return;
    const auto& announce = ZyAnnounceModel::Instance().popUpAnnounce;
    // This must hash the same content that ReqStar compares. It overwrites the earlier hash, so
    // one hidden text is remembered at a time.
    if (isHide && announce) ZyAnnounceModel::SetHiddenHash(ZyAnnounceModel::Hash(announce->content));
    Destroy();
}
