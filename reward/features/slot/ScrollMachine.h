#pragma once
// One reel of the mini slot: a strip of award symbols that scrolls down `turns` strip lengths in
// `scrollTime` seconds and stops with the chosen symbol on the pay line (local y 0). Symbols
// leaving at the bottom re-enter at the top.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "reward/features/records/QoAward.h"

class MachineItem : public engine::Behaviour {
    ENGINE_COMPONENT(MachineItem, engine::Behaviour)
public:
    engine::Ref<engine::Image> icon;  // none in the template: the image on this object
    ENGINE_FIELDS(icon)

    QoAward data;
    engine::Vector3 startPos{};

    void Layout(const QoAward& award, std::shared_ptr<engine::Sprite> sprite);
};

class ScrollMachine : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollMachine, engine::Behaviour)
public:
    static constexpr int kMaxItems = 9;
    static constexpr float kReelDelay = 0.3f;  // seconds between the reels' starts
    static constexpr std::string_view kItemNameFormat = "item_";
    static constexpr std::string_view kNoStopLog = "ScrollMachine: no symbol with the stop id";

    engine::Ref<engine::GameObject> matchineItem;
    std::vector<std::shared_ptr<engine::Sprite>> randomSprites;
    engine::Vector2 itemSize{117.f, 94.f};
    float interval = 15.f;
    int turns = 5;
    float scrollTime = 4.f;  // seconds
    // Travelled share of the distance over the share of the time.
    engine::Ease curve = engine::Ease::OutCubic;
    ENGINE_FIELDS(matchineItem, randomSprites, itemSize, interval, turns, scrollTime, curve)

    int curIndex = 1;
    int itemCount = 0;
    float itemHeightDis = 0;
    float topPos_y = 0;
    float bottomPos_y = 0;
    float frameDis = 0;
    std::vector<engine::Ref<MachineItem>> machineItemList;
    int stopId = 0;
    float runDis = 0;
    float curTime = 0;
    std::function<void()> finishCallback;

    // Builds the strip of reel `index` (1 to 3) from the awards.
    void Layout(int index, const std::vector<QoAward>& awards);
    void AddMachineItem(const std::vector<QoAward>& awards);
    void StartScroll(int id, std::function<void()> action);
    float GetTotalDis();
    MachineItem* GetAwardItem();
    void SetItemStartPos();
    void SetPosition(float timePercent);
    bool IsScrolling() const { return scrolling_; }

private:
    engine::Routine Scroll();
    bool scrolling_ = false;
};
