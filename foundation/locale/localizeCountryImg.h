#pragma once
// Shows the child named after the player's country code (the first child when none is).
#include <string_view>

#include "engine/Reflect.h"
#include "foundation/locale/LocalizeBase.h"

class localizeCountryImg : public LocalizeBase {
    ENGINE_COMPONENT(localizeCountryImg, LocalizeBase)
public:
    static constexpr std::string_view kNoSdkManager = "localizeCountryImg: no SDK manager; showing the first child";

    void Awake() override { applyLocalize(); }
    void applyLocalize() override;
    void doLocalize() override { applyLocalize(); }
};
