/*
 * Checks that the service lookups used by the lower layers lead to the shell's own objects.
 * Registration happens once, before those objects exist, and each lookup finds the current object
 * when asked, so the answers change as objects are created and destroyed. Calls and state are then
 * compared on both sides, through the service and on the object itself.
 */
#include "shell/ShellServices.h"

#include <gtest/gtest.h>

#include "foundation/locale/CurrencySource.h"
#include "foundation/locale/LanguageSink.h"
#include "foundation/locale/LocaleManager.h"
#include "reward/core/SDKLanguageManager.h"
#include "shell/ShellServicesScope.h"
#include "shell/ShellTestUtil.h"
#include "shell/blocks/BlockCollect.h"
#include "shell/blocks/BlockDouble.h"
#include "shell/blocks/BlockSlot.h"
#include "shell/panels/PanelScatter.h"
#include "shell/sdk/SDKManager.h"
#include "slot/core/MachineServices.h"

namespace {

class ShellServicesTest : public shelltest::ShellTest {
protected:
    // The language is static state, so it is reset to keep one test's choice from reaching the
    // next.
    void TearDown() override {
        LocaleManager::Reset();
        ShellTest::TearDown();
    }
    // As a member it registers before SetUp runs and clears after TearDown, so the services are in
    // place for the whole test.
    shelltest::ShellServicesScope shellServices;
};

TEST_F(ShellServicesTest, BeforeItsObjectsExistOnlyTheAlwaysThereServicesAnswer) {
    EXPECT_EQ(CurrencySource::Current(), nullptr);
    EXPECT_EQ(SpinHookService::Current(), nullptr);
    EXPECT_EQ(SlotBlockService::Current(), nullptr);
    EXPECT_EQ(DoubleService::Current(), nullptr);
    EXPECT_EQ(CollectService::Current(), nullptr);
    EXPECT_EQ(ScatterService::Current(), nullptr);
    // These last three need no scene object, so they answer from registration on.
    EXPECT_EQ(LanguageSink::Current(), &SDKLanguageManager::Ins());
    EXPECT_NE(RefillAdvertService::Current(), nullptr);
    EXPECT_NE(PayoutService::Current(), nullptr);
}

TEST_F(ShellServicesTest, EachServiceIsTheLiveShellObject) {
    engine::GameObject* sdkObject = engine::GameObject::Create("SDK");
    auto* sdk = sdkObject->AddComponent<SDKManager>();
    EXPECT_EQ(CurrencySource::Current(), sdk);
    EXPECT_EQ(SpinHookService::Current(), sdk);
    // Called through the interface and counted on the component, which shows that the hooks arrive
    // at the same object.
    SpinHookService::Current()->OnSpinClick(false);
    SpinHookService::Current()->OnSpinFinish(true);
    EXPECT_EQ(sdk->SpinClickCount(), 1);
    EXPECT_EQ(sdk->SpinFinishCount(), 1);
    EXPECT_EQ(CurrencySource::Current()->GetCountryCode(), SDKManager::kDefaultCountryCode);

    BlockSlot::Bind(engine::GameObject::Create("BlockSlot"));
    BlockDouble::Bind(engine::GameObject::Create("BlockDouble"));
    BlockCollect::Bind(engine::GameObject::Create("BlockCollect"));
    ASSERT_EQ(SlotBlockService::Current(), BlockSlot::Instance());
    ASSERT_EQ(DoubleService::Current(), BlockDouble::Instance());
    ASSERT_EQ(CollectService::Current(), BlockCollect::Instance());
    // State is set on the concrete blocks and read back through the services, so a service holding
    // its own copy would fail here.
    BlockSlot::Instance()->BetLevel = 2.5f;
    BlockSlot::Instance()->Animating = true;
    BlockDouble::Instance()->IsDouble = true;
    BlockCollect::Instance()->Collecting = true;
    EXPECT_EQ(SlotBlockService::Current()->CurrentBetLevel(), 2.5f);
    EXPECT_TRUE(SlotBlockService::Current()->IsAnimating());
    EXPECT_TRUE(DoubleService::Current()->IsDoubling());
    EXPECT_TRUE(CollectService::Current()->IsCollecting());

    PanelManager::Bind(host, PanelTable{{std::string(PanelScatter::kPanelName), {"ui/panels/Scatter", "false"}}});
    PanelManager::ShowPanel(PanelScatter::kPanelName);
    ASSERT_EQ(ScatterService::Current(), PanelScatter::Instance());
    EXPECT_TRUE(ScatterService::Current()->IsPanelOpen());
    // Hiding the root closes the panel as far as the service is concerned, but the service itself
    // still answers.
    PanelManager::GetPanel(PanelScatter::kPanelName)->root->SetActive(false);
    EXPECT_FALSE(ScatterService::Current()->IsPanelOpen());

    // Destroying the object is enough to turn both lookups null; nothing has to be unregistered.
    engine::Destroy(sdkObject);
    EXPECT_EQ(CurrencySource::Current(), nullptr);
    EXPECT_EQ(SpinHookService::Current(), nullptr);
}

TEST_F(ShellServicesTest, TheLanguageReachesTheRewardLayersManager) {
    LocaleManager::Reset();
    // The name set on the locale side comes out as a country code in the reward layer: "russian"
    // gives RU, and the later "malay" replaces it with MY.
    LocaleManager::setLanguage("russian");
    EXPECT_EQ(SDKLanguageManager::Ins().GetCountryCode(), ECountryCode::RU);
    LocaleManager::setLanguage("malay");
    EXPECT_EQ(SDKLanguageManager::Ins().GetCountryCode(), ECountryCode::MY);
}

TEST_F(ShellServicesTest, ClearLeavesTheLowerLayersWithoutThem) {
    engine::GameObject::Create("SDK")->AddComponent<SDKManager>();
    // The SDK object is still alive here, so the null results come from clearing alone. Clear runs
    // once more when the fixture is destroyed, so it has to cope with nothing being registered.
    ShellServices::Clear();
    EXPECT_EQ(CurrencySource::Current(), nullptr);
    EXPECT_EQ(SpinHookService::Current(), nullptr);
    EXPECT_EQ(LanguageSink::Current(), nullptr);
    EXPECT_EQ(RefillAdvertService::Current(), nullptr);
    EXPECT_EQ(PayoutService::Current(), nullptr);
}

}  // namespace
