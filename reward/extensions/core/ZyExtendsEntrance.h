#pragma once
// The main screen's entrance button of an extension feature: shown only while its feature is on,
// it reports the entrance events and opens the feature's model. The points mall's entrance glows
// with a tip badge once the new-user cash-out was paid, once per install; the offer wall's while it
// lists an offer or a task count not yet seen.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "reward/extensions/core/ExtendsSceneType.h"
#include "reward/extensions/offerwall/ZyIntegralWallData.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

class ZyExtendsEntrance : public engine::Behaviour {
    ENGINE_COMPONENT(ZyExtendsEntrance, engine::Behaviour)
public:
    // Named children of the button: the glow (an animation) and the tip badge.
    static constexpr std::string_view kLightName = "light";
    static constexpr std::string_view kTipsName = "tips";
    static constexpr std::string_view kPointsMallTipsKey = "zy_entrance_points_mall_tips_done";
    static constexpr std::string_view kItemDicKey = "zy_entrance_integral_item_dic";
    static constexpr std::string_view kItemShowListKey = "zy_entrance_integral_item_show_list";
    static constexpr std::string_view kEmptyMapText = "{}";
    static constexpr std::string_view kEmptyListText = "[]";
    static constexpr std::string_view kBadStoredLog = "ZyExtendsEntrance: stored list unreadable, emptied: ";
    static constexpr int kTipsDone = 1;
    // Added to an installed product's position, so the daily promotion takes it last.
    static constexpr int kInstalledIndexShift = 1000000;
    static constexpr std::string_view kPictureFolder = "sprites/ui";
    static constexpr std::string_view kNewcomerTaskLog = "ZyExtendsEntrance: newcomer welfare task opened from its entrance";

    ExtendsSceneType sceneType = ExtendsSceneType::None;
    ENGINE_FIELDS(sceneType)

    // Offer wall: product id -> number of tasks last seen; the hint is due.
    std::map<std::string, int> itemDic;
    bool showTips = false;

    void FlushUI();
    void OpenView();
    void ShowPointsMallTips();
    void HidePointsMallTips();
    void ShowTips();
    // Asks the offer wall's list: new products or task counts light the hint, and on any day but
    // the install day one partner game with a promotion picture is promoted, once per run.
    void ShowIntegralWallTips();
    // Promotes the first product not promoted yet (after all of them, the first again).
    static void ShowHomeView(std::vector<ZyIntegralItem> integralItems);

    void Start() override;

    // The offer wall's stored task counts and promoted products; a stored text that does not read
    // gives an empty one, with a log line, and the empty text is stored again.
    static std::map<std::string, int> LoadItemDic();
    static std::vector<std::string> LoadItemShowList();

    // The entrance events of a scene; empty for scenes without one.
    static std::string_view ShownEvent(ExtendsSceneType type);
    static std::string_view ClickedEvent(ExtendsSceneType type);

private:
    void SetHint(bool shown, bool showObject);
    engine::Animation* Light() const;
    engine::GameObject* Tips() const;
};
