/*
 * Looks its key up through the locale manager on waking and at each refresh, and writes the result
 * to the object's label.
 */
#include "foundation/locale/localize.h"

#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"
#include "foundation/locale/LocaleManager.h"

ENGINE_REGISTER_COMPONENT(localize)

void localize::Awake() {
    applyLocalize();
    LocaleManager::regUpdate(this);
}

void localize::Show(const std::string& text) {
    if (auto* label = GetComponent<engine::Text>()) {
        label->SetText(text);
    } else if (auto* mesh = GetComponent<engine::TextMesh>()) {
        // Used only when the object has no Text.
        mesh->text = text;
    }
}

void localize::applyLocalize() {
    if (key.empty()) return;
    Show(LocaleManager::t(key, "", "", ""));
}

void localize::testLocalize(std::string_view language) {
    if (key.empty()) return;
    // The current language stays as it is, so the next doLocalize replaces this text.
    Show(LocaleManager::test(language, key, "", "", ""));
}
