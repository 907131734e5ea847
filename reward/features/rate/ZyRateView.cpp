/*
 * Decides whether the rating prompt may open and handles the player's answer. ShowView stops early
 * for a player who has rated, otherwise fetches the configuration; OnConfig stores it, checks
 * switch, version and limits, and asks the UI manager for the view. The opened view reads the
 * stored configuration and raises the prompt counts in Start, so OnConfig has to run first. Counts
 * live in static fields and are mirrored in preferences.
 */
#include "reward/features/rate/ZyRateView.h"

#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/net/HttpRequest.h"
#include "foundation/time/DateTime.h"
#include "foundation/util/GameLog.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/TimeUtil.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ZyToastView.h"

ENGINE_REGISTER_COMPONENT(ZyRateView)

int ZyRateView::dayCount = 0;
int ZyRateView::totalCount = 0;

std::optional<ZyRateModel>& ZyRateView::rateModel() {
    static std::optional<ZyRateModel> model;
    // The static initialiser registers the reset hook once, on the first access to the model, so
    // an engine reset clears the configuration and both counters together.
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] {
            model.reset();
            dayCount = 0;
            totalCount = 0;
        });
        return true;
    }();
    (void)resetHook;
    return model;
}

void ZyRateView::ShowView() {
    if (engine::Prefs::GetInt(kRatedKey, kNotRated) == kRated) {
        GameLog::Log(kRatedLog);
        return;
    }
    ZySDKCommon::ShowLoading();
    NetUtils::Run(NetUtils::SendPostRequest(FrameConst::CommonServerHost() + std::string(kConfigPath), std::string(),
                                            &ZyRateView::OnConfig, [](const std::string& error) {
                                                GameLog::Log(kFailedLog, error);
                                                ZySDKCommon::HideLoading();
                                            }));
}

void ZyRateView::OnConfig(const std::string& reply) {
    // Hidden before anything is checked, so none of the early returns below can leave the loading
    // overlay on screen.
    ZySDKCommon::HideLoading();
    const ReplyEnvelope envelope = ReplyEnvelope::Parse(reply);
    if (!envelope.Ok()) {
        GameLog::Log(kRefusedLog, envelope.Problem());
        return;
    }
    if (envelope.data.is_null()) return;
    ZyRateModel model;
    if (!envelope.DataAs(model)) {
        GameLog::Log(kRefusedLog, ReplyEnvelope::kMalformedMessage);
        return;
    }
    // Stored before the checks because the view reads its title, content and store identifier from
    // here when it opens later.
    rateModel() = model;
    if (model.status != kOn) {
        GameLog::Log(kOffLog);
        return;
    }
    const int versionCode = PlatformUtil::GetInstance()->GetVersionCode();
    if (!VersionAllowed(model.versionLimit, versionCode)) {
        GameLog::Log(kVersionLog, versionCode);
        return;
    }
    const int today = TimeUtil::DayOfYear(DateTime::Now());
    // The first check on a different day number stores that day and zeroes the day count; the
    // total is never reset here. A missing key reads as -1 and so counts as a new day.
    if (engine::Prefs::GetInt(kResetDayKey, -1) != today) {
        engine::Prefs::SetInt(kResetDayKey, today);
        engine::Prefs::SetInt(kDayCountKey, 0);
        dayCount = 0;
    } else {
        dayCount = engine::Prefs::GetInt(kDayCountKey, 0);
    }
    totalCount = engine::Prefs::GetInt(kTotalCountKey, 0);
    GameLog::Log(kCountsLog, dayCount, totalCount);
    // The counts hold prompts already opened, hence >=. With dayLimit 2 the prompt opens at counts
    // 0 and 1 and is held back at 2; a limit of 0 blocks it entirely.
    if (model.totalLimit != kNoLimit && totalCount >= model.totalLimit) return;
    if (model.dayLimit != kNoLimit && dayCount >= model.dayLimit) return;
    SDKUIManager::Instance().ShowView(SceneCommonType::RateView, nullptr, -1);
}

bool ZyRateView::VersionAllowed(std::string_view versionLimit, int versionCode) {
    if (versionLimit.empty()) return true;
    const std::string code = std::to_string(versionCode);
    std::size_t start = 0;
    // Entries are compared as exact text, so a space or leading zero prevents a match. For "12,34"
    // and code 34, the first pass reads "12" and moves start to 3, the second reads "34" and
    // returns true. The <= lets a trailing comma give one empty last entry, which matches no code;
    // start then passes the size and the loop ends.
    while (start <= versionLimit.size()) {
        std::size_t end = versionLimit.find(kVersionSeparator, start);
        if (end == std::string_view::npos) end = versionLimit.size();
        if (versionLimit.substr(start, end - start) == code) return true;
        start = end + 1;
    }
    return false;
}

std::optional<std::string> ZyRateView::StoreUrl(std::string_view storeAppId) {
    // An empty identifier is refused too, so OnOKClick logs it instead of opening a store address
    // without an app.
    if (storeAppId.empty()) return std::nullopt;
    for (const char c : storeAppId) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                             c == '_';
        if (!allowed) return std::nullopt;
    }
    return std::string(kStoreAddress) + engine::HttpRequest::Escape(storeAppId);
}

void ZyRateView::Awake() {
    sceneType = SceneCommonType::RateView;
    engine::Ref<ZyRateView> self(this);
    if (engine::Button* close = btn_close.Get())
        close->onClick.AddListener([self] {
            if (ZyRateView* view = self.Get()) view->CloseView();
        });
    if (engine::Button* ok = btn_ok.Get())
        ok->onClick.AddListener([self] {
            if (ZyRateView* view = self.Get()) view->OnOKClick();
        });
    for (int i = 0; i < kStarCount; ++i) {
        if (engine::Button* star = btn_stars[static_cast<std::size_t>(i)].Get())
            star->onClick.AddListener([self, i] {
                if (ZyRateView* view = self.Get()) view->OnStartClick(i + 1);
            });
    }
}

void ZyRateView::Start() {
    // Counted when the view starts, not when it is requested, so a configuration that fails a
    // check uses up none of the limits.
    engine::Prefs::SetInt(kDayCountKey, ++dayCount);
    engine::Prefs::SetInt(kTotalCountKey, ++totalCount);
    if (const std::optional<ZyRateModel>& model = rateModel()) {
        if (engine::Text* title = titleText.Get()) title->SetText(model->title);
        if (engine::Text* content = contentText.Get()) content->SetText(model->content);
    }
}

void ZyRateView::OnStartClick(int num) {
    if (num == rateStar) return;
    rateStar = num;
    // Stars below num are lit and the rest turn grey: num 3 lights indexes 0 to 2 and greys 3 and
    // 4.
    for (int i = 0; i < kStarCount; ++i) {
        if (engine::Image* star = img_stars[static_cast<std::size_t>(i)].Get())
            star->sprite = i < num ? img_star : img_star_grey;
    }
}

void ZyRateView::OnOKClick() {
    // Ratings 4 and 5 go to the store, 1 to 3 get only the thanks toast. rateStar starts at 5, so
    // confirming without touching a star counts as 5 unless the template sets another value.
    if (rateStar > kStoreStars) {
        const std::string id = rateModel() ? rateModel()->storeAppId : std::string();
        if (const std::optional<std::string> url = StoreUrl(id))
            engine::Application::OpenURL(*url);
        else
            GameLog::Log(kBadStoreIdLog, id);
    }
    ZyToastView::Show(SDKLanguageManager::Ins().GetTextByKey(kThanksKey), false, kToastSeconds);
    if (!isLockView) Destroy();
    // Written for every rating, even when the store identifier was refused or a lock kept the view
    // open; ShowView reads it and stops before any request.
    engine::Prefs::SetInt(kRatedKey, kRated);
}

void ZyRateView::CloseView() {
    if (!isLockView) Destroy();
}
