#pragma once
// Registers the game's table of panels with the panel manager, shows the loading panel first and,
// when the home panel initialises, reaches the top bar's gold counter and coin target and opens the
// game panel at the end of that frame.
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelValue.h"
#include "shell/panels/PanelScatter.h"

class ViewManager : public engine::Behaviour {
    ENGINE_COMPONENT(ViewManager, engine::Behaviour)
public:
    // Panel names: those with a script or hooks are built from their names.
    static constexpr std::string_view kHome = "Home";
    static constexpr std::string_view kTopBar = "TopBar";
    static constexpr std::string_view kLoad = "Load";
    static constexpr std::string_view kGame = "Game";
    static constexpr std::string_view kCollection = "Collection";
    static constexpr std::string_view kScatter = PanelScatter::kPanelName;
    static constexpr std::string_view kSetting = "Setting";
    static constexpr std::string_view kNotice = "Notice";
    static constexpr std::string_view kGift = "Gift";
    static constexpr std::string_view kRank = "Rank";
    static constexpr std::string_view kInfo = "Info";
    static constexpr std::string_view kHelp = "Help";
    // Templates; the game panel's is the static root's child of that name.
    static constexpr std::string_view kHomePath = "ui/panels/Home";
    static constexpr std::string_view kTopBarPath = "ui/panels/TopBar";
    static constexpr std::string_view kLoadPath = "ui/panels/Load";
    static constexpr std::string_view kGamePath = "Game";
    static constexpr std::string_view kCollectionPath = "ui/panels/Collection";
    static constexpr std::string_view kScatterPath = "ui/panels/Scatter";
    static constexpr std::string_view kSettingPath = "ui/panels/Setting";
    static constexpr std::string_view kNoticePath = "ui/panels/Notice";
    static constexpr std::string_view kGiftPath = "ui/panels/Gift";
    static constexpr std::string_view kRankPath = "ui/panels/Rank";
    static constexpr std::string_view kInfoPath = "ui/panels/Info";
    static constexpr std::string_view kHelpPath = "ui/panels/Help";
    static constexpr std::string_view kPanelRootName = "PanelRoot";
    static constexpr std::string_view kPanelRootStaticName = "PanelRootStatic";
    // The top bar's gold icon (the coin target) and gold counter.
    static constexpr std::string_view kGoldIcon = "Gold/Icon";
    static constexpr std::string_view kGoldText = "Gold/Amount";
    static constexpr std::string_view kGoldFormat = "int";
    static constexpr std::string_view kNoRoot = "ViewManager: panel root missing:";

    // The live manager, or null.
    static ViewManager* Instance() { return instance_.Get(); }
    // The twelve rows: name to [template path, page flag].
    static PanelTable BuildPanelTable();

    // The top bar's module, kept once the home panel has initialised.
    PanelModule::Ptr topBar;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The home panel's initialisation hook.
    void OnInitHome(PanelModule& module, const PanelValue& initParam);

private:
    engine::Routine ShowGameAtEndOfFrame();
    void ShowGold();

    static inline engine::Ref<ViewManager> instance_;
    engine::EventSubscription goldChanged_;
};
