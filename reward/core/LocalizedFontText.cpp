#include "reward/core/LocalizedFontText.h"

#include <algorithm>
#include <cctype>

#include "engine/GameObject.h"
#include "reward/core/SDKLanguageManager.h"

ENGINE_REGISTER_COMPONENT(LocalizedFontText)

void LocalizedFontText::Start() {
    if (!text) text.Reset(GetComponent<engine::Text>());
    engine::Text* target = text.Get();
    if (!target) return;
    SDKLanguageManager& languages = SDKLanguageManager::Ins();
    languages.SetDefaultFont(target->font);
    if (languages.IsThai()) {
        target->font = languages.ThaiFont();
        target->FontTextureChanged();
    }
    const bool blank = std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank) target->SetText(languages.GetTextByKey(id));
}
