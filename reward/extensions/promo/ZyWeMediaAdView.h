#pragma once
// The social-media advert's page: its picture, a close button and the link button.
#include <string_view>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "reward/extensions/core/ExtendsView.h"

class ZyWeMediaAdView : public ExtendsView {
    ENGINE_COMPONENT(ZyWeMediaAdView, ExtendsView)
public:
    // Where a picture named by resource rather than by address is looked up.
    static constexpr std::string_view kPictureFolder = "sprites/ui";

    engine::Ref<engine::Button> close;
    engine::Ref<engine::Button> open;
    engine::Ref<engine::Image> img;
    ENGINE_FIELDS(close, open, img)

    // Unless locked the page goes; the link opens when it is a web address.
    void OnOpen();
    void OnClose();

    void Awake() override;
};
