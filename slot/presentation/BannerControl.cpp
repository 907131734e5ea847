/*
 * Only registers the component with the engine; it has no logic here.
 */
#include "slot/presentation/BannerControl.h"

ENGINE_REGISTER_COMPONENT(BannerControl)
