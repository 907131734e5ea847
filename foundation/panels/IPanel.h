#pragma once
// The lifecycle contract the panel manager drives on a panel or block script. InitModule hands
// the script its module right after the script is made; the hooks are called only where the
// script's class overrides them (see PanelRegistry::OverridesOf).
class PanelModule;

class IPanel {
public:
    virtual ~IPanel() = default;

    virtual void InitModule(PanelModule* module) = 0;
    virtual void OnInit() = 0;
    virtual void OnEnable() = 0;
    virtual void OnPostEnable() = 0;
    virtual void OnDisable() = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void Update() = 0;
};
