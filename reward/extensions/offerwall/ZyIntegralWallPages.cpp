/*
 * Runs the promotion page of one game and the rules page. Each fills its widgets in Awake and
 * binds its buttons through Bind. The promotion takes its game from ZyIntegralWallHomeModel, so
 * the model's item must be set before the page awakes; its open button hands the product to the
 * wall's model.
 */
#include "reward/extensions/offerwall/ZyIntegralWallPages.h"

#include <string>

#include "reward/core/MediaLoader.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/offerwall/ZyIntegralWallModel.h"

ENGINE_REGISTER_COMPONENT(ZyIntegralWallHomeView)
ENGINE_REGISTER_COMPONENT(ZyIntegralWallRuleView)

namespace {

// The listener holds a Ref instead of the raw pointer, so a click that comes after the page is
// gone does nothing. A button that is not assigned is skipped.
template <class View>
void Bind(engine::Button* button, View* view, void (View::*action)()) {
    if (!button) return;
    engine::Ref<View> self(view);
    button->onClick.AddListener([self, action] {
        if (View* page = self.Get()) (page->*action)();
    });
}

SDKExtendsReport::Values ProductValues() {
    return {{std::string(ZyIntegralWallHomeView::kProductKey), ZyIntegralWallHomeModel::Instance().integralItem.prdId}};
}

}  // namespace

void ZyIntegralWallHomeView::Awake() {
    Bind(close.Get(), this, &ZyIntegralWallHomeView::OnClose);
    Bind(open.Get(), this, &ZyIntegralWallHomeView::OnOpenClick);
    MediaLoader::SetImage(ZyIntegralWallHomeModel::Instance().integralItem.homeImage, img.Get(), kPictureFolder, nullptr);
    SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_home_show, ProductValues());
    if (engine::Image* title = title_text.Get()) {
        const ECountryCode country = SDKLanguageManager::Ins().GetCountryCode();
        // Russia, Brazil and Indonesia have their own title picture; other countries get the
        // English one.
        title->sprite = country == ECountryCode::RU   ? title_ru
                        : country == ECountryCode::BR ? title_br
                        : country == ECountryCode::ID ? title_id
                                                      : title_en;
        // Resized after the sprite is chosen, as the native size comes from that sprite.
        title->SetNativeSize();
    }
}

void ZyIntegralWallHomeView::OnClose() {
    if (!isLockView) Destroy();
}

void ZyIntegralWallHomeView::OnOpenClick() {
    // The product outlives the page.
    const std::string prdId = ZyIntegralWallHomeModel::Instance().integralItem.prdId;
    // The lock only keeps the page from being destroyed: the click is still reported and the wall
    // still opens.
    if (!isLockView) Destroy();
    SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_home_click,
                             SDKExtendsReport::Values{{std::string(kProductKey), prdId}});
    ZyIntegralWallModel::Instance().Show(prdId);
}

void ZyIntegralWallRuleView::Awake() {
    const SDKLanguageManager& language = SDKLanguageManager::Ins();
    // A key with no translation falls back to the built-in English sentence; the number prefix is
    // added in both cases.
    auto line = [&language](std::string_view prefix, std::string_view key, std::string_view fallback) {
        std::string text = language.GetTextByKey(key);
        return std::string(prefix) + (text.empty() ? std::string(fallback) : text);
    };
    if (engine::Text* text = des0.Get()) text->SetText(line(kPrefix0, kRuleKey0, kRuleText0));
    if (engine::Text* text = des1.Get()) text->SetText(line(kPrefix1, kRuleKey1, kRuleText1));
    Bind(close.Get(), this, &ZyIntegralWallRuleView::OnClose);
}

void ZyIntegralWallRuleView::OnClose() {
    if (!isLockView) Destroy();
}
