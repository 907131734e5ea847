#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/Log.h"
#include "foundation/PanelTestUtil.h"
#include "foundation/panels/BlockBase.h"
#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelBaseS.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/util/MonoSingleton.h"

using paneltest::Note;
using paneltest::Take;

namespace {

class EnableOnly : public PanelBase {
public:
    void OnEnable() override {}
};
class Intermediate : public PanelBase {
public:
    void OnPause() override {}
};
class FromIntermediate : public Intermediate {
public:
    void Update() override {}
};
class OwnPanel : public IPanel {
public:
    void InitModule(PanelModule*) override {}
    void OnInit() override {}
    void OnEnable() override {}
    void OnPostEnable() override {}
    void OnDisable() override {}
    void OnPause() override {}
    void OnResume() override {}
    void Update() override {}
};

TEST(PanelOverridesTest, AHookCountsWhenItsDeclaringClassIsNotPanelBase) {
    constexpr PanelOverrides enableOnly = PanelRegistry::OverridesOf<EnableOnly>();
    EXPECT_TRUE(enableOnly.onEnable);
    EXPECT_FALSE(enableOnly.onInit || enableOnly.onPostEnable || enableOnly.onDisable || enableOnly.onPause ||
                 enableOnly.onResume || enableOnly.update);
    constexpr PanelOverrides derived = PanelRegistry::OverridesOf<FromIntermediate>();
    EXPECT_TRUE(derived.onPause);
    EXPECT_TRUE(derived.update);
    EXPECT_FALSE(derived.onEnable);
    constexpr PanelOverrides own = PanelRegistry::OverridesOf<OwnPanel>();
    EXPECT_TRUE(own.onInit && own.onEnable && own.onPostEnable && own.onDisable && own.onPause && own.onResume &&
                own.update);

    PanelRegistry::RegisterPanel<EnableOnly>("PanelEnableOnlyCheck");
    EXPECT_TRUE(PanelModule::checkObjMethod(typeid(EnableOnly), PanelOverrides::kOnEnable));
    EXPECT_FALSE(PanelModule::checkObjMethod(typeid(EnableOnly), PanelOverrides::kOnInit));
    EXPECT_FALSE(PanelModule::checkObjMethod(typeid(EnableOnly), "Unknown"));
    EXPECT_FALSE(PanelModule::checkObjMethod(typeid(OwnPanel), PanelOverrides::kOnInit));
}

// A singleton panel script.
class PanelSolo : public PanelBaseS<PanelSolo> {};
PANEL_REGISTER_CLASS(PanelSolo)

// A block that declares its own popup and publishes that popup's handlers.
class BlockBank : public BlockBase<BlockBank> {
public:
    void OnInit() override {
        Note("Bank.OnInit");
        PanelManager::Bind(this, "vault", {"Vault"});
    }
    void Update() override { Note("Bank.Update"); }
    void OnInitVault(PanelModule& module, const PanelValue&) { Note("Bank.OnInitVault." + module.name); }
    void OnDisableVault(PanelModule& module, const PanelValue&) {
        Note(std::string("Bank.OnDisableVault.") + (module.isCancel ? "cancel" : "confirm"));
    }
};
PANEL_REGISTER_HANDLER(BlockBank, OnInitVault)
PANEL_REGISTER_HANDLER(BlockBank, OnDisableVault)

// A block without hooks.
class BlockPlain : public BlockBase<BlockPlain> {};

// A per-panel context behaviour.
class HelpContext : public engine::Behaviour {
public:
    void OnEnableHelp(PanelModule&, const PanelValue& param) { Note("Help.ctx." + param.As<std::string>()); }
};
PANEL_REGISTER_HANDLER(HelpContext, OnEnableHelp)

class PanelBasesTest : public paneltest::PanelTest {};

TEST_F(PanelBasesTest, APanelBaseSInstanceIsTheFirstScript) {
    AddPanelObject("Solo");
    Init({{"solo", {"Solo"}}});
    EXPECT_EQ(PanelBaseS<PanelSolo>::Instance(), nullptr);
    PanelModule::Ptr solo = PanelManager::GetPanel("solo", true);
    ASSERT_NE(PanelSolo::Instance(), nullptr);
    EXPECT_EQ(PanelSolo::Instance(), solo->panel());
    EXPECT_EQ(PanelSolo::Instance()->module, solo.get());
    EXPECT_FALSE(PanelSolo::Instance()->activeSelf());
    PanelSolo second;
    EXPECT_EQ(PanelSolo::Instance(), solo->panel());
    solo->ShowPanel();
    EXPECT_TRUE(PanelSolo::Instance()->activeSelf());
}

TEST_F(PanelBasesTest, BlocksBindToObjectsAndAreUpdatedEveryFrame) {
    AddPanelObject("Vault");
    Init({});
    engine::GameObject* bankObj = engine::GameObject::Create("Bank");
    AddChild(bankObj, "Label");
    bankObj->SetActive(false);

    BlockBank::Bind(bankObj);
    BlockBank* bank = BlockBank::Instance();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->module->root, bankObj);
    EXPECT_EQ(bank->module->name, BlockBank::kBlockModuleName);
    EXPECT_FALSE(bank->module->Find("Label")->IsEmpty());
    PanelManager::Update();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Bank.OnInit", "Bank.Update"}));

    // The block's popup runs the block's handlers.
    PanelManager::ShowPanel("vault");
    PanelManager::ClosePanel("vault", true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Bank.OnInitVault.vault", "Bank.OnDisableVault.cancel"}));

    // Binding again keeps the script, gives it a new module and runs OnInit again.
    engine::LogCapture log;
    engine::GameObject* other = engine::GameObject::Create("Bank2");
    BlockBank::Bind(PanelManager::GetPanel("", other));
    EXPECT_TRUE(log.Contains(BlockBank::kBoundTwice));
    EXPECT_EQ(BlockBank::Instance(), bank);
    EXPECT_EQ(bank->module->root, other);
    PanelManager::Update();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Bank.OnInit", "Bank.Update"}));

    BlockPlain::Bind(UINode::Create(nullptr, bankObj));
    ASSERT_NE(BlockPlain::Instance(), nullptr);
    PanelManager::Update();
    EXPECT_EQ(Take(), std::vector<std::string>{"Bank.Update"});
}

TEST_F(PanelBasesTest, APanelContextRunsThatPanelsHandlers) {
    AddPanelObject("Help");
    Init({{"help", {"Help"}}});
    HelpContext* helpContext = engine::GameObject::Create("HelpHost")->AddComponent<HelpContext>();
    PanelManager::SetPanelContext("help", helpContext);
    PanelManager::ShowPanel("help", "tips");
    EXPECT_EQ(Take(), std::vector<std::string>{"Help.ctx.tips"});

    // Gone with its object: its handlers no longer run.
    PanelManager::ClosePanel("help");
    engine::Destroy(helpContext->gameObject());
    PanelManager::ShowPanel("help", "again");
    EXPECT_TRUE(Take().empty());
}

class Music : public MonoSingleton<Music> {
public:
    int plays = 0;
};

TEST_F(PanelBasesTest, AMonoSingletonIsFoundOrMadeAndSurvivesAnInstanceGoing) {
    Music* placed = engine::GameObject::Create("Placed")->AddComponent<Music>();
    EXPECT_EQ(Music::Instance(), placed);
    engine::Destroy(placed->gameObject());
    Frames(1);

    engine::LogCapture log;
    Music* made = Music::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(made->gameObject()->name().find(Music::kObjectSuffix), std::string::npos);
    EXPECT_EQ(Music::Instance(), made);

    engine::Engine::Quit();
    EXPECT_EQ(Music::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Music::kQuittingBefore));
}

}  // namespace
