#pragma once
// The promotion banner on a reward screen. The reward core activates its object when a banner
// source is ready; the carousel itself (images, slides, click) comes with the offer-wall feature.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class ZyBannerItem : public engine::Behaviour {
    ENGINE_COMPONENT(ZyBannerItem, engine::Behaviour)
public:
    // The last banner that woke, or null.
    static ZyBannerItem* Instance() { return instance_.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<ZyBannerItem> instance_;
};
