/*
 * Registers the banner setting component with the engine's component system.
 */
#include "slot/presentation/ads/BannerControl.h"

ENGINE_REGISTER_COMPONENT(BannerControl)
