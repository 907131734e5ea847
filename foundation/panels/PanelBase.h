#pragma once
// Base of the game's panel and block scripts: empty lifecycle hooks and the link to the script's
// module. The module owns a panel script; a block owns its module (BlockBase).
#include "foundation/panels/IPanel.h"

class PanelModule;

class PanelBase : public IPanel {
public:
    // Set once by the panel manager (or the block bind) right after the script is made.
    PanelModule* module = nullptr;

    void InitModule(PanelModule* pModule) override { module = pModule; }
    // False without a module, else whether the module's root is active itself.
    bool activeSelf() const;

    // Called only when a derived class overrides them.
    void OnResume() override {}
    void OnDisable() override {}
    void OnPause() override {}
    void Update() override {}
    void OnEnable() override {}
    void OnPostEnable() override {}
    void OnInit() override {}
};
