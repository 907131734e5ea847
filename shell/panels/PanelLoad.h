#pragma once
// The first panel: waits for a network, starts the reward layer, fills the progress bar and shows
// the home page once the bar is full and the reward layer has answered (success or failure).
// Without a network it checks once a second; from the fifth failed check on it shows a modal
// dialog whose confirm checks again.
#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "foundation/panels/PanelBase.h"

class PanelLoad : public PanelBase {
public:
    static constexpr std::string_view kProgressNode = "Progress";
    static constexpr std::string_view kNoNetworkKey = "load_no_network";
    static constexpr std::string_view kRetryKey = "load_retry";
    static constexpr std::string_view kNoBar = "PanelLoad: no progress bar; counted as full";
    static constexpr float kRetrySeconds = 1.f;
    // Checks that may fail before the dialog shows.
    static constexpr int kMaxRetry = 3;
    // Fill per second before the reward layer answers, and per frame after.
    static constexpr float kSlowFillPerSecond = 0.3f;
    static constexpr float kFastFillPerFrame = 0.1f;

    engine::Ref<engine::Image> loadProgress;
    bool loadingFinished = false;
    bool sdkLoaded = false;
    bool loadOver = false;
    int retry = 0;

    void OnInit() override;
    void Update() override;

    void StartInitSDK();
    void ConnectToServer();

private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
