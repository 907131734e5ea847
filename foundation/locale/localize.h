#pragma once
// Shows the text of a key in the current language on the text label (or 3D text) of its object.
#include <string>
#include <string_view>

#include "engine/Reflect.h"
#include "foundation/locale/LocalizeBase.h"

class localize : public LocalizeBase {
    ENGINE_COMPONENT(localize, LocalizeBase)
public:
    std::string key;  // set on the scene
    ENGINE_FIELDS(key)

    void Awake() override;
    void applyLocalize() override;
    void doLocalize() override { applyLocalize(); }
    // Shows the key's text in language instead.
    void testLocalize(std::string_view language);

private:
    void Show(const std::string& text);
};
