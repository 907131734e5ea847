#pragma once
// The tree event's reward box: it grows in, offers "no thanks" after a pause, and opens into the
// seasonal reward (paid after a rewarded advert). Answers after the box is gone do nothing.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/Animation.h"
#include "reward/extensions/core/ExtendsView.h"

class ZyChristmasBoxView : public ExtendsView {
    ENGINE_COMPONENT(ZyChristmasBoxView, ExtendsView)
public:
    static constexpr std::string_view kPageShowEvent = "tree_reward_pageshow";
    static constexpr std::string_view kClickEvent = "tree_reward_click";
    static constexpr std::string_view kIdleClip = "BoxIdle";
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kNoThanksDelay = 3.f;
    static constexpr float kNoThanksGrow = 0.2f;
    static constexpr float kMaskAlpha = 0.6f;

    engine::Ref<engine::Button> boxBtn;
    engine::Ref<engine::Button> noThanksBtn;
    engine::Ref<engine::Animation> boxAni;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> mask;
    ENGINE_FIELDS(boxBtn, noThanksBtn, boxAni, Sprites, image, mask)

    void Start() override;
    void OpenBox();
    void CloseBox(bool cancel);
};
