#pragma once
// A panel script that is also a singleton: the first script of the class made (by the panel
// manager, when the panel's module is made) is Instance from then on; a later one leaves it.
#include "foundation/panels/PanelBase.h"

template <class T>
class PanelBaseS : public PanelBase {
public:
    // The first script of T, or null before one exists (or once it is gone with its module).
    static T* Instance() { return static_cast<T*>(instance_); }

protected:
    PanelBaseS() {
        // Kept as the base: the derived part is not built yet.
        if (!instance_) instance_ = this;
    }
    ~PanelBaseS() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline PanelBaseS* instance_ = nullptr;
};
