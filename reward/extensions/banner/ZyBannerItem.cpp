#include "reward/extensions/banner/ZyBannerItem.h"

ENGINE_REGISTER_COMPONENT(ZyBannerItem)

void ZyBannerItem::Awake() { instance_.Reset(this); }

void ZyBannerItem::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}
