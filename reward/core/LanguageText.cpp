#include "reward/core/LanguageText.h"

#include "engine/GameObject.h"
#include "reward/core/SDKLanguageManager.h"

ENGINE_REGISTER_COMPONENT(LanguageText)

void LanguageText::Start() {
    text_.Reset(GetComponent<engine::Text>());
    if (engine::Text* text = text_.Get()) text->SetText(SDKLanguageManager::Ins().GetTextByKey(LanguageKey));
}
