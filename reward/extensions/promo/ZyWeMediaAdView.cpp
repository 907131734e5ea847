/*
 * Runs the advert page from waking to closing. Awake uses up the day, wires the buttons, starts
 * the picture load and reports the show; the content is read from the model's weMedia, which the
 * request fills before the view opens.
 */
#include "reward/extensions/promo/ZyWeMediaAdView.h"

#include "reward/core/MediaLoader.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/SafeLink.h"
#include "reward/extensions/promo/ZyWeMediaAdModel.h"

ENGINE_REGISTER_COMPONENT(ZyWeMediaAdView)

void ZyWeMediaAdView::Awake() {
    // Marked on opening and not on a tap, so a player who closes the page without following the
    // link is still refused for the rest of the day.
    ZyWeMediaAdModel::SetShownDay(ZyWeMediaAdModel::Today());
    engine::Ref<ZyWeMediaAdView> self(this);
    if (engine::Button* button = close.Get())
        button->onClick.AddListener([self] {
            if (ZyWeMediaAdView* view = self.Get()) view->OnClose();
        });
    if (engine::Button* button = open.Get())
        button->onClick.AddListener([self] {
            if (ZyWeMediaAdView* view = self.Get()) view->OnOpen();
        });
    const auto& weMedia = ZyWeMediaAdModel::Instance().weMedia;
    if (engine::Image* picture = img.Get(); picture && weMedia && !weMedia->ShowURL.empty()) {
        // Transparent until the picture is in, so no blank frame shows meanwhile.
        picture->color = engine::Color::clear();
        engine::Ref<engine::Image> target(picture);
        MediaLoader::SetImage(weMedia->ShowURL, picture, kPictureFolder, [target] {
            if (engine::Image* shown = target.Get()) shown->color = engine::Color::white();
        });
    }
    SDKExtendsReport::Report(SDKExtendsReportEvent::WeMedia_show, std::nullopt);
}

void ZyWeMediaAdView::OnOpen() {
    if (!isLockView) Destroy();
    SDKExtendsReport::Report(SDKExtendsReportEvent::WeMedia_click, std::nullopt);
    const auto& weMedia = ZyWeMediaAdModel::Instance().weMedia;
    // The view may already be destroyed here, so the link comes from the model and not from a
    // member of the page.
    SafeLink::Open(weMedia ? weMedia->ClickURL : std::string());
}

void ZyWeMediaAdView::OnClose() {
    if (isLockView) return;
    Destroy();
}
