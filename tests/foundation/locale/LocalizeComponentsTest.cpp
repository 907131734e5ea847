#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"
#include "foundation/LocaleTestUtil.h"
#include "foundation/ServiceFakes.h"
#include "foundation/locale/CurrencySource.h"
#include "foundation/locale/LocaleManager.h"
#include "foundation/locale/LocalizeSprite.h"
#include "foundation/locale/langSelect.h"
#include "foundation/locale/localize.h"
#include "foundation/locale/localizeCountryImg.h"
#include "foundation/util/GameLog.h"
#include "shell/ShellServicesScope.h"
#include "shell/sdk/SDKManager.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

class LocalizeComponentsTest : public foundationtest::LocaleTest {
protected:
    shelltest::ShellServicesScope shellServices;

    template <class T>
    static T* MakeUi(const char* name, GameObject** out = nullptr) {
        GameObject* object = GameObject::CreateWith<RectTransform>(name);
        object->SetActive(false);  // fields are set before the component wakes
        if (out) *out = object;
        return object->AddComponent<T>();
    }
    static std::shared_ptr<engine::Sprite> SpriteNamed(const char* name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        return sprite;
    }
};

TEST_F(LocalizeComponentsTest, LocalizedTextsRefreshOnLanguageChangeAndDestroyedOnesAreSkipped) {
    GameObject* first = GameObject::CreateWith<RectTransform>("Text");
    auto* text = first->AddComponent<engine::Text>();
    first->SetActive(false);
    first->AddComponent<localize>()->key = "hello";
    first->SetActive(true);
    GameObject* second = GameObject::Create("Mesh");
    second->SetActive(false);
    auto* mesh = second->AddComponent<engine::TextMesh>();
    second->AddComponent<localize>()->key = "hello";
    second->SetActive(true);
    EXPECT_EQ(text->text(), "Hello");
    EXPECT_EQ(mesh->text, "Hello");
    engine::Destroy(second);
    LocaleManager::setLanguage("portuguese");
    EXPECT_EQ(text->text(), "Olá");
    first->GetComponent<localize>()->testLocalize("russian");
    EXPECT_EQ(text->text(), "Привет");
}

TEST_F(LocalizeComponentsTest, LocalizedSpritesPickByLanguageIndex) {
    GameObject* object = nullptr;
    auto* sprites = MakeUi<LocalizeSprite>("Flag", &object);
    auto* image = object->AddComponent<engine::Image>();
    sprites->key = {SpriteNamed("en"), SpriteNamed("zh")};
    object->SetActive(true);
    EXPECT_EQ(image->sprite->name, "en");
    LocaleManager::setLanguage("chinese");
    EXPECT_EQ(image->sprite->name, "zh");
    LocaleManager::setLanguage("russian");  // index 4: fewer sprites, so sprite 0
    EXPECT_EQ(image->sprite->name, "en");

    GameObject* bare = nullptr;
    MakeUi<LocalizeSprite>("Bare", &bare);
    auto* bareImage = bare->AddComponent<engine::Image>();
    bare->SetActive(true);
    EXPECT_EQ(bareImage->sprite, nullptr);
}

TEST_F(LocalizeComponentsTest, CountryImageShowsTheChildOfTheCountryCode) {
    GameObject* holder = GameObject::Create("Flags");
    for (const char* name : {"BR", "US", "ID"}) GameObject::Create(name, holder->transform());
    GameObject::Create("SDK")->AddComponent<SDKManager>();
    holder->AddComponent<localizeCountryImg>();
    EXPECT_FALSE(holder->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(holder->transform()->GetChild(1)->gameObject()->activeSelf());  // the default "US"
    EXPECT_FALSE(holder->transform()->GetChild(2)->gameObject()->activeSelf());
}

TEST_F(LocalizeComponentsTest, CountryImageFollowsTheRegisteredCurrencySource) {
    struct Brazil : CurrencySource {
        std::string GetCountryCode() const override { return "BR"; }
        float GetCurrency(std::int64_t) const override { return 0.f; }
        std::string GetCurrencySymbol() const override { return "R$"; }
        std::string GetCurrencyFmt() const override { return "0.00"; }
    } brazil;
    foundationtest::ScopedService<CurrencySource> registered(&brazil);
    GameObject* holder = GameObject::Create("Flags");
    for (const char* name : {"US", "BR", "ID"}) GameObject::Create(name, holder->transform());
    holder->AddComponent<localizeCountryImg>();
    EXPECT_FALSE(holder->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(holder->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(holder->transform()->GetChild(2)->gameObject()->activeSelf());
}

TEST_F(LocalizeComponentsTest, CountryImageWithoutAMatchOrAManagerShowsTheFirstChild) {
    engine::LogCapture log;
    GameObject* holder = GameObject::Create("Flags");
    for (const char* name : {"BR", "ID"}) GameObject::Create(name, holder->transform());
    holder->AddComponent<localizeCountryImg>();
    EXPECT_TRUE(holder->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(holder->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains(localizeCountryImg::kNoSdkManager));
}

TEST_F(LocalizeComponentsTest, LanguageSelectorMapsEachOptionToItsOwnColumn) {
    LocaleManager::setLanguage("portuguese");
    GameObject* object = nullptr;
    auto* dropdown = MakeUi<engine::Dropdown>("Languages", &object);
    auto* selector = object->AddComponent<langSelect>();
    object->SetActive(true);
    ASSERT_EQ(dropdown->options.size(), 7u);  // indonesian has no display name
    EXPECT_EQ(dropdown->options[1].text, "中文");
    EXPECT_EQ(dropdown->options[2].text, "Português");
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(selector->OptionColumns()[2], 5u);

    dropdown->SetValue(3);  // Русский
    EXPECT_EQ(LocaleManager::curLang(), "russian");
    EXPECT_EQ(engine::Prefs::GetString(LocaleManager::kSavedLanguageKey), "russian");
    dropdown->SetValue(6);  // México
    EXPECT_EQ(LocaleManager::curLang(), "es_mx");
}

TEST_F(LocalizeComponentsTest, LanguageSelectorWithoutAMatchingNameSelectsTheFirstOption) {
    LocaleManager::setLanguage("indonesian");  // has no display name
    GameObject* object = nullptr;
    auto* dropdown = MakeUi<engine::Dropdown>("Languages", &object);
    object->AddComponent<langSelect>();
    object->SetActive(true);
    EXPECT_EQ(dropdown->value(), 0);
}

}  // namespace
