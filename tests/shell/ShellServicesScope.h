#pragma once
#include "shell/ShellServices.h"

namespace shelltest {

// The shell's services as the game registers them at boot, for one test.
class ShellServicesScope {
public:
    ShellServicesScope() { ShellServices::Register(); }
    ~ShellServicesScope() { ShellServices::Clear(); }
    ShellServicesScope(const ShellServicesScope&) = delete;
    ShellServicesScope& operator=(const ShellServicesScope&) = delete;
};

}  // namespace shelltest
