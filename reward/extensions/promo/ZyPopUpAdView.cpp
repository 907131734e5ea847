/*
 * Displays the promotion that ZyPopUpAdModel chose, reports its showing and the install press, and
 * opens the attribution link. Awake reads popUpAdConfig once, so the model must have filled it
 * before the page is created; otherwise no picture is set and nothing is reported.
 */
#include "reward/extensions/promo/ZyPopUpAdView.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/tween/TransformTweens.h"
#include "reward/core/FrameConst.h"
#include "reward/core/MediaLoader.h"
#include "reward/core/SDKConfig.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/SafeLink.h"
#include "reward/extensions/promo/ZyPopUpAdModel.h"

ENGINE_REGISTER_COMPONENT(ZyPopUpAdView)

namespace {

SDKExtendsReport::Values ReportValues(const ZyPopUpAdConfig& ad) {
    return {{std::string(ZyPopUpAdView::kProductKey), ad.prdId},
            {std::string(ZyPopUpAdView::kSortKey), std::to_string(ad.sort)}};
}

std::string AccountCurrency() {
    const auto& login = FrameConst::loginInfo();
    std::string code = login ? login->accountDto.currency : std::string();
    // The lambda takes unsigned char because toupper is undefined for negative values. Without a
    // login the code stays empty, which leads to btn_img_en.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return code;
}

}  // namespace

void ZyPopUpAdView::Awake() {
    engine::Ref<ZyPopUpAdView> self(this);
    if (engine::Button* button = close.Get()) {
        button->onClick.AddListener([self] {
            if (ZyPopUpAdView* view = self.Get()) view->OnClose();
        });
        // The button starts at zero size and grows after 3 s over 0.5 s, so it reaches full size
        // at about 3.5 s.
        button->transform()->SetLocalScale({0.f, 0.f, 0.f});
        engine::ScaleTo(button->transform(), 1.f, kCloseGrowSeconds).SetDelay(kCloseDelaySeconds);
    }
    if (engine::Button* button = open.Get())
        button->onClick.AddListener([self] {
            if (ZyPopUpAdView* view = self.Get()) view->OnInstall();
        });
    const auto& ad = ZyPopUpAdModel::Instance().popUpAdConfig;
    if (engine::Image* picture = img.Get(); picture && ad) {
        // Kept transparent until the loader's callback turns it white, so the Image's earlier
        // content does not show during loading.
        picture->color = engine::Color::clear();
        engine::Ref<engine::Image> target(picture);
        MediaLoader::SetImage(ad->image, picture, ZyPopUpAdModel::kPictureFolder, [target] {
            if (engine::Image* shown = target.Get()) shown->color = engine::Color::white();
        });
    }
    const std::string currency = AccountCurrency();
    engine::GameObject* face = currency == kIdrCurrency   ? btn_img_id.Get()
                               : currency == kBrlCurrency ? btn_img_br.Get()
                                                          : btn_img_en.Get();
    // Setting all three turns off the faces not chosen, whatever their state was. If the chosen
    // one is missing, none shows.
    for (engine::GameObject* each : {btn_img_en.Get(), btn_img_id.Get(), btn_img_br.Get()})
        if (each) each->SetActive(each == face);
    if (ad) SDKExtendsReport::Report(SDKExtendsReportEvent::PopupAd_show, ReportValues(*ad));
}

void ZyPopUpAdView::OnInstall() {
    // The code after this uses only the model and static calls, so the report and link still go
    // out once the page is destroyed. A locked page stays, yet install works.
    if (!isLockView) Destroy();
    const auto& ad = ZyPopUpAdModel::Instance().popUpAdConfig;
    if (!ad) return;
    SDKExtendsReport::Report(SDKExtendsReportEvent::PopupAd_install_click, ReportValues(*ad));
    SafeLink::Open(ZyPopUpAdModel::InstallLink(*ad, SDKConfig::Instance().loginConfig.prdid));
}

void ZyPopUpAdView::OnClose() {
    if (isLockView) return;
    Destroy();
}
