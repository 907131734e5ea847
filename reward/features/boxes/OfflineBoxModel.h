#pragma once
// The box of gifts offered after the player was away. It opens only when the time between the last
// loss of focus and this launch reaches the scene's lock interval.
#include <string_view>

#include "reward/core/views/ViewModel.h"

class OfflineBoxModel : public ViewModel<OfflineBoxModel> {
public:
    static constexpr std::string_view kTooSoonLog = "OfflineBoxModel: offline seconds below the lock interval:";
    static constexpr std::string_view kBadTimeLog = "OfflineBoxModel: a stored launch or pause time is unreadable: ";

    OfflineBoxModel() { sceneType = SceneType::OfflineBox; }

    void Show(Listener listener) override;
    // The start-up's automatic opening; the same as Show.
    void AutoShow(Listener listener) { Show(std::move(listener)); }
    void ReqStar(Action success, Action fail) override;
    void ReqFinished(Action /*success*/, Action /*fail*/) override {}

    // Seconds from the last loss of focus to this launch. Without a stored pause time, now is
    // stored as one and the answer is 0; an unreadable stored time answers 0 with a log line.
    static double GetOfflineTime();
};
