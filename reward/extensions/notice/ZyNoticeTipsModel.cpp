/*
 * Holds the current marquee for the notice strip; it is stored before being passed on, so a strip
 * enabled later still finds it.
 */
#include "reward/extensions/notice/ZyNoticeTipsModel.h"

#include <memory>

#include "engine/Engine.h"
#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/notice/ZyNoticeTips.h"

ZyNoticeTipsModel& ZyNoticeTipsModel::Instance() {
    static std::unique_ptr<ZyNoticeTipsModel> instance;
    // The static flag registers the hook once. After a reset the next call builds a new object, so
    // references must not be kept across one.
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)resetHook;
    if (!instance) instance.reset(new ZyNoticeTipsModel());
    return *instance;
}

void ZyNoticeTipsModel::ReqCallBack(const std::optional<ZyAnnounceMarqueeConfig>& announceMarqueeConfig) {
    if (!announceMarqueeConfig || !ZySDKExtends::SceneEntrance(ExtendsSceneType::Announce)) return;
    content = announceMarqueeConfig->content;
    interval = announceMarqueeConfig->interval;
    if (ZyNoticeTips* tips = ZyNoticeTips::Instance()) tips->Init(content, interval);
}
