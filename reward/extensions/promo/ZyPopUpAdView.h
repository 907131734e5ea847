#pragma once
// The pop-up promotion's page: the promotion's picture, an install button whose picture follows
// the account's currency, and a close button that appears after 3 s.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "reward/extensions/core/ExtendsView.h"

class ZyPopUpAdView : public ExtendsView {
    ENGINE_COMPONENT(ZyPopUpAdView, ExtendsView)
public:
    static constexpr std::string_view kProductKey = "prdId";
    static constexpr std::string_view kSortKey = "sort";
    static constexpr std::string_view kIdrCurrency = "IDR";
    static constexpr std::string_view kBrlCurrency = "BRL";
    static constexpr float kCloseDelaySeconds = 3.f;
    static constexpr float kCloseGrowSeconds = 0.5f;

    engine::Ref<engine::Button> close;
    engine::Ref<engine::Button> open;
    engine::Ref<engine::Image> img;
    // The install button's faces; the account's currency shows one.
    engine::Ref<engine::GameObject> btn_img_en, btn_img_id, btn_img_br;
    ENGINE_FIELDS(close, open, img, btn_img_en, btn_img_id, btn_img_br)

    // Unless locked the page goes; the promotion's link opens when it is a web address.
    void OnInstall();
    void OnClose();

    void Awake() override;
};
