#include "reward/features/rate/ZyRateView.h"

#include "engine/Prefs.h"
#include "foundation/util/GameLog.h"

void ZyRateView::ShowView() {
    if (engine::Prefs::GetInt(kRatedKey, kNotRated) == kRated) {
        GameLog::Log(kRatedLog);
        return;
    }
    GameLog::LogWarning(kNoPromptYet);
}
