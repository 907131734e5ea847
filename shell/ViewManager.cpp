/*
 * Hands the panel table and the two scene roots to PanelManager in Awake, so that Start can
 * already show a panel by name. OnInitHome, registered as a hook, then sets up the gold display
 * and starts the routine that opens the game. topBar links these steps: ShowGold does nothing
 * until the hook has set it.
 */
#include "shell/ViewManager.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/data/PlayerData.h"
#include "foundation/effects/AnimUtil.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/util/GameLog.h"
#include "foundation/util/ResUtil.h"
#include "shell/GameUtil.h"
#include "shell/sdk/SDKAdapter.h"
#include "slot/core/SlotEvents.h"

ENGINE_REGISTER_COMPONENT(ViewManager)
PANEL_REGISTER_HANDLER(ViewManager, OnInitHome)

namespace {
// Builds a row as strings, flag included: Row(kHomePath, true) gives "ui/panels/Home" followed by
// kFlagTrue.
std::vector<std::string> Row(std::string_view path, bool page) {
    return {std::string(path), std::string(page ? PanelManager::kFlagTrue : PanelManager::kFlagFalse)};
}
}  // namespace

// Home, Load and Game are flagged as pages; the other nine rows are not.
PanelTable ViewManager::BuildPanelTable() {
    PanelTable table;
    table.emplace(kHome, Row(kHomePath, true));
    table.emplace(kTopBar, Row(kTopBarPath, false));
    table.emplace(kLoad, Row(kLoadPath, true));
    table.emplace(kGame, Row(kGamePath, true));
    table.emplace(kCollection, Row(kCollectionPath, false));
    table.emplace(kScatter, Row(kScatterPath, false));
    table.emplace(kSetting, Row(kSettingPath, false));
    table.emplace(kNotice, Row(kNoticePath, false));
    table.emplace(kGift, Row(kGiftPath, false));
    table.emplace(kRank, Row(kRankPath, false));
    table.emplace(kInfo, Row(kInfoPath, false));
    table.emplace(kHelp, Row(kHelpPath, false));
    return table;
}

void ViewManager::Awake() {
    instance_.Reset(this);
    engine::GameObject* root = engine::GameObject::Find(kPanelRootName);
    engine::GameObject* rootStatic = engine::GameObject::Find(kPanelRootStaticName);
    // A missing root is only logged; Init below still runs and receives null for it.
    if (!root) GameLog::LogWarning(kNoRoot, kPanelRootName);
    if (!rootStatic) GameLog::LogWarning(kNoRoot, kPanelRootStaticName);
    // The game page waits, hidden, until it is shown.
    if (rootStatic) {
        if (engine::Transform* game = rootStatic->transform()->Find(kGamePath)) game->gameObject()->SetActive(false);
    }
    PanelManager::Init(this, BuildPanelTable(), root, rootStatic);
}

void ViewManager::Start() { PanelManager::ShowPanel(kLoad); }

void ViewManager::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void ViewManager::OnInitHome(PanelModule&, const PanelValue&) {
    topBar = PanelManager::GetPanel(kTopBar, true);
    // The position is read once, here; BlockBank reads it back under the same key as the end point
    // of its coin flights.
    if (engine::Transform* icon = topBar->Find(kGoldIcon)->transform())
        ResUtil::SetVar(SlotEvents::kCoinTargetKey, icon->position());
    StartCoroutine(ShowGameAtEndOfFrame());
    // The handler captures this, so the scoped subscription is held in a member and ends with the
    // manager.
    goldChanged_ = PlayerData::I().OnGoldChange.SubscribeScoped([this](double) {
        SDKAdapter::SetWithdrawGold();
        ShowGold();
    });
    // The event reports changes only, so the starting amount is drawn by hand.
    ShowGold();
}

engine::Routine ViewManager::ShowGameAtEndOfFrame() {
    // This routine starts inside the home panel's initialisation; waiting for the end of the frame
    // lets that finish before another panel is shown.
    co_await engine::WaitForEndOfFrame{};
    // Finishes any current guide first, so its listeners are told before the game panel opens.
    if (GameUtil* util = GameUtil::Instance()) util->HideGuideMask();
    PanelManager::ShowPanel(kGame);
    SDKAdapter::ShowBanner();
}

void ViewManager::ShowGold() {
    if (!topBar) return;
    auto* text = topBar->Find(kGoldText)->GetComponent<engine::Text>();
    if (!text) return;
    // Gold is stored as a double and shown rounded to the nearest whole number: 1250.6 appears as
    // 1251.
    const auto gold = static_cast<std::int64_t>(std::llround(PlayerData::I().Gold()));
    AnimUtil::NumberAnim(text, gold, std::int64_t{-1}, kGoldFormat);
}
