/*
 * Limits the advert to one show per day number and loads its content before the page opens. Show
 * keeps the listener and asks ReqStar for the configuration; success opens the view, and failure
 * reaches the listener as OnFail with an empty text.
 */
#include "reward/extensions/promo/ZyWeMediaAdModel.h"

#include <string>

#include "engine/Prefs.h"
#include "foundation/time/DateTime.h"
#include "reward/core/ConfigManager.h"
#include "reward/core/TimeUtil.h"

int ZyWeMediaAdModel::ShownDay() { return engine::Prefs::GetInt(kShownDayKey, 0); }

void ZyWeMediaAdModel::SetShownDay(int day) { engine::Prefs::SetInt(kShownDayKey, day); }

int ZyWeMediaAdModel::Today() { return TimeUtil::DayOfYear(DateTime::Now()); }

void ZyWeMediaAdModel::Show(Listener caller) {
    if (ViewIsShow(ExtendsSceneType::WeMedia)) return;
    if (ShownDay() == Today()) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::WeMedia;
    ReqStar([this] { ShowView(); },
            [this] {
                if (listener) listener->OnFail(std::string());
            });
}

void ZyWeMediaAdModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ConfigManager::Instance().GetConfig(
        [this](const ConfigModel& config) {
            if (!config.WeMedia) {
                ReqFailCallback();
                return;
            }
            // Stored before the success callback runs, because the view which that callback opens
            // reads weMedia in its Awake.
            weMedia = config.WeMedia;
            ReqSuccessCallback();
        },
        [this](const std::string&) { ReqFailCallback(); });
}
