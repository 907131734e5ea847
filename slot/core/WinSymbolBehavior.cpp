#include "slot/core/WinSymbolBehavior.h"

ENGINE_REGISTER_COMPONENT(WinSymbolBehavior)
