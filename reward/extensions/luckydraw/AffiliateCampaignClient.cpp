#include "reward/extensions/luckydraw/AffiliateCampaignClient.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Hash.h"
#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/system/Guid.h"
#include "foundation/util/GameLog.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/SDKGaming.h"

namespace {

std::string Env(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::string(value) : std::string();
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

bool AffiliateSettings::Usable() const { return !endpoint.empty() && !appKey.empty() && !signingSecret.empty(); }

AffiliateSettings AffiliateSettings::Load() {
    AffiliateSettings settings;
    const std::string path = Env(kSettingsFileEnv);
    std::string text;
    bool found = false;
    if (path.empty()) {
        engine::FileText read = engine::Files::ReadText(kSettingsFile);
        found = read.ok;
        text = std::move(read.text);
    } else {
        std::ifstream in(path, std::ios::binary);
        found = static_cast<bool>(in);
        std::ostringstream all;
        if (found) all << in.rdbuf();
        text = all.str();
    }
    if (found && !engine::JsonUtility::FromJsonOverwrite(text, settings)) {
        // Never a half-read secret or table.
        engine::Log::Warning(std::string(kUnreadable) + (path.empty() ? std::string(kSettingsFile) : path));
        settings = AffiliateSettings{};
    }
    if (std::string secret = Env(kSecretEnv); !secret.empty()) settings.signingSecret = std::move(secret);
    return settings;
}

void AffiliateCampaignClient::Configure(AffiliateSettings settings) { settings_ = std::move(settings); }

void AffiliateCampaignClient::Reset() { settings_.reset(); }

const AffiliateSettings& AffiliateCampaignClient::Settings() {
    if (!settings_) settings_ = AffiliateSettings::Load();
    return *settings_;
}

std::string AffiliateCampaignClient::SignParams(const Params& params, std::string_view secret, std::string_view prefix) {
    Params sorted = params;
    // Code-unit order: upper-case letters before lower-case ones.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text(prefix);
    for (const auto& [key, value] : sorted) {
        if (key.empty() || value.empty()) continue;
        text += key;
        text += value;
    }
    return engine::Hash::HmacSha256Hex(secret, text);
}

AffiliateCampaignClient::Params AffiliateCampaignClient::RequestParams(const AffiliateSettings& settings,
                                                                       const std::string& gaid,
                                                                       const std::string& countryCode,
                                                                       std::int64_t utcMs) {
    nlohmann::json ids = nlohmann::json::array();
    for (const auto& campaign : settings.campaigns) ids.push_back(campaign.campaignId);
    Params params{
        {std::string(kAppKeyKey), settings.appKey},
        {std::string(kTimestampKey), std::to_string(utcMs)},
        {std::string(kFormatKey), std::string(kFormatValue)},
        {std::string(kCountryKey), countryCode},
        {std::string(kChannelKey), settings.channelValue},
        {std::string(kAdIdKey), gaid},
        {std::string(kCampaignsKey), ids.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)},
    };
    params.emplace_back(std::string(kSignatureKey), SignParams(params, settings.signingSecret, kSignPrefix));
    return params;
}

std::string AffiliateCampaignClient::RequestUrl(const std::string& endpoint, const Params& params, bool hideSecrets) {
    std::string query;
    for (const auto& [key, value] : params) {
        if (!query.empty()) query += NetUtils::kPairSeparator;
        query += engine::HttpRequest::Escape(key);
        query += NetUtils::kPairJoin;
        const bool hidden = hideSecrets && (key == kAdIdKey || key == kSignatureKey);
        query += hidden ? std::string(kHidden) : engine::HttpRequest::Escape(value);
    }
    return endpoint + std::string(NetUtils::kQueryStart) + query;
}

BazariBean AffiliateCampaignClient::ReadAnswer(const AffiliateSettings& settings, const std::string& text) {
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (!answer.is_object()) {
        engine::Log::Warning(kMalformed);
        return {};
    }
    const auto status = answer.find(kStatusMember);
    std::string code;
    if (status != answer.end() && status->is_string()) code = status->get<std::string>();
    if (status != answer.end() && status->is_number_integer()) code = std::to_string(status->get<long long>());
    if (code != kSuccessCode) {
        engine::Log::Warning(std::string(kRefused) + LogPrivacy::Content(code));
        return {};
    }
    BazariCampaignList list;
    const auto data = answer.find(kDataMember);
    if (data == answer.end() || !ReplyEnvelope::Read(*data, list)) {
        engine::Log::Warning(kMalformed);
        return {};
    }
    for (const auto& entry : list.entries) {
        if (!entry.available) continue;
        const auto found = std::find_if(settings.campaigns.begin(), settings.campaigns.end(),
                                        [&](const auto& c) { return c.campaignId == entry.campaignId; });
        // A campaign we do not know has no offer to show: the next available one is taken.
        if (found == settings.campaigns.end()) {
            engine::Log::Warning(std::string(kUnknownCampaign) + LogPrivacy::Content(entry.campaignId));
            continue;
        }
        BazariBean bean;
        bean.show = true;
        bean.token = list.token;
        bean.eventId = ReplaceAll(engine::Guid::NewGuid(), kGuidSeparator, "");
        bean.campaignId = found->campaignId;
        bean.campaignType = found->campaignType;
        bean.deeplink = found->deeplink;
        bean.clickUrl = found->clickUrl;
        bean.impressionTrackingUrl = found->impressionTrackingUrl;
        bean.clickTrackingUrl = found->clickTrackingUrl;
        return bean;
    }
    engine::Log::Info(kNoneAvailable);
    return {};
}

engine::Routine AffiliateCampaignClient::RequestCampaigns(AffiliateSettings settings, std::string gaid,
                                                          std::string countryCode, TextAction success,
                                                          TextAction fail) {
    const Params params = RequestParams(settings, gaid, countryCode, engine::Clock::Current().UtcNowMs());
    const std::string shown = RequestUrl(settings.endpoint, params, true);
    engine::HttpRequest request = engine::HttpRequest::Get(RequestUrl(settings.endpoint, params, false));
    request.Header(std::string(NetUtils::kFixedHeaderName), std::string(NetUtils::kFixedHeaderValue));
    request.Timeout(kTimeoutSeconds);
    const engine::HttpResponse response = co_await engine::HttpClient::Send(std::move(request));
    if (response.HasError() || response.status != 200) {
        GameLog::Log(kRequestLog, shown, kFailedLog, response.error, response.status);
        if (fail) fail(response.error);
        co_return;
    }
    const std::string text = ReplaceAll(response.body, kEscapedSlash, kPlainSlash);
    GameLog::Log(kRequestLog, shown, LogPrivacy::Content(text), response.status);
    if (success) success(text);
}

void AffiliateCampaignClient::RatRequest(std::string gaid, std::string countryCode, Finish finish) {
    const AffiliateSettings& settings = Settings();
    if (!settings.Usable()) {
        engine::Log::Warning(kNotSet);
        if (finish) finish(BazariBean{});
        return;
    }
    auto done = std::make_shared<Finish>(std::move(finish));
    auto answer = [done](const BazariBean& bean) {
        if (!*done) return;
        Finish once = std::move(*done);
        *done = nullptr;
        once(bean);
    };
    NetUtils::Run(RequestCampaigns(
        settings, std::move(gaid), std::move(countryCode),
        [answer, settings](const std::string& text) { answer(ReadAnswer(settings, text)); },
        [answer](const std::string&) { answer(BazariBean{}); }));
}
