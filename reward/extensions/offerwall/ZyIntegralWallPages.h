/*
 * Declares the widgets and handlers of the two pages; both build on ExtendsView, fill themselves
 * in Awake and close only while isLockView is unset.
 */
#pragma once
// The offer wall's two small pages: the full-screen promotion of one partner game, whose button
// opens the wall scrolled to that game, and the rules.
#include <memory>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"

// Shows the game held by ZyIntegralWallHomeModel and keeps no copy of it, so the handlers read the
// model's item at the time they run.
class ZyIntegralWallHomeView : public ExtendsView {
    ENGINE_COMPONENT(ZyIntegralWallHomeView, ExtendsView)
public:
    static constexpr std::string_view kProductKey = "prdId";
    static constexpr std::string_view kPictureFolder = "sprites/ui";

    engine::Ref<engine::Button> close;
    engine::Ref<engine::Button> open;
    engine::Ref<engine::Image> img;
    // An image despite its name: the title is a picture per language, and Awake picks one of the
    // four sprites below.
    engine::Ref<engine::Image> title_text;
    std::shared_ptr<engine::Sprite> title_en;
    std::shared_ptr<engine::Sprite> title_id;
    std::shared_ptr<engine::Sprite> title_br;
    std::shared_ptr<engine::Sprite> title_ru;
    ENGINE_FIELDS(close, open, img, title_text, title_en, title_id, title_br, title_ru)

    void OnClose();
    // Copies the product id before the page may be destroyed, then reports the click and opens the
    // wall with that id.
    void OnOpenClick();

    void Awake() override;
};

class ZyIntegralWallRuleView : public ExtendsView {
    ENGINE_COMPONENT(ZyIntegralWallRuleView, ExtendsView)
public:
    static constexpr std::string_view kPrefix0 = "1.";
    static constexpr std::string_view kPrefix1 = "2.";
    static constexpr std::string_view kRuleKey0 = "integral_wall_rule_0";
    static constexpr std::string_view kRuleKey1 = "integral_wall_rule_1";
    // The fallback sentences carry no number, since the prefixes supply it.
    static constexpr std::string_view kRuleText0 = "Install a game from the wall and play it to finish its tasks.";
    static constexpr std::string_view kRuleText1 = "Come back here and claim the reward of every finished task.";

    engine::Ref<engine::Text> des0;
    engine::Ref<engine::Text> des1;
    engine::Ref<engine::Button> close;
    ENGINE_FIELDS(des0, des1, close)

    void OnClose();

    void Awake() override;
};
