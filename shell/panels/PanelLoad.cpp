/*
 * Runs two things side by side, the reward layer's start and the bar's fill, and joins them in
 * Update. StartInitSDK reschedules itself until the network is reachable, then ConnectToServer
 * sets sdkLoaded on either answer. Update ends the fill by setting loadingFinished, and with both
 * flags true it shows the home page once.
 */
#include "shell/panels/PanelLoad.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "foundation/locale/LocaleManager.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/util/GameLog.h"
#include "shell/GameUtil.h"
#include "shell/ViewManager.h"
#include "shell/sdk/SDKAdapter.h"

PANEL_REGISTER_CLASS(PanelLoad)

void PanelLoad::OnInit() {
    loadProgress = module->Find(kProgressNode)->GetComponent<engine::Image>();
    if (engine::Image* bar = loadProgress.Get()) {
        bar->fillAmount = 0.f;
    } else {
        // Nothing would ever fill: the game would stay here.
        GameLog::LogWarning(kNoBar);
        loadingFinished = true;
    }
    StartInitSDK();
}

void PanelLoad::StartInitSDK() {
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        ConnectToServer();
        return;
    }
    // Callbacks hold a weak copy of life_ and test it before touching this, since the panel may be
    // destroyed while they wait.
    const std::weak_ptr<int> life = life_;
    // retry is not reset, so a confirm that still finds no network brings the dialog straight
    // back.
    if (retry > kMaxRetry) {
        const PanelModule::Ptr modal = PanelManager::ShowModal(LocaleManager::t(kNoNetworkKey, "", "", ""), false, {},
                                                               LocaleManager::t(kRetryKey, "", "", ""));
        modal->OnConfirm([life, this] {
            if (!life.expired()) StartInitSDK();
        });
        return;
    }
    if (GameUtil* util = GameUtil::Instance()) {
        util->Delay(kRetrySeconds, [life, this] {
            if (!life.expired()) StartInitSDK();
        });
    }
    ++retry;
}

void PanelLoad::ConnectToServer() {
    const std::weak_ptr<int> life = life_;
    auto answered = [life, this] {
        if (!life.expired()) sdkLoaded = true;
    };
    SDKAdapter::InitSDK(answered, answered);
}

void PanelLoad::Update() {
    if (engine::Image* bar = loadProgress.Get(); bar && !loadingFinished) {
        // At 0.3 per second a bar without an answer takes about 3.3 seconds; after the answer, 0.1
        // per frame fills an empty bar in about ten frames.
        const float fill =
            bar->fillAmount + (sdkLoaded ? kFastFillPerFrame : kSlowFillPerSecond * engine::Time::deltaTime());
        bar->fillAmount = fill;
        if (fill < 1.f) return;
        loadProgress.Reset();
        loadingFinished = true;
    }
    if (loadingFinished && sdkLoaded && !loadOver) {
        loadOver = true;
        PanelManager::ShowPanel(ViewManager::kHome);
    }
}
