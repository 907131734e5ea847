#pragma once
// Asks the marketplace's affiliate service which of our campaigns it shows this device, and turns
// the first available one into a BazariBean for the lucky draw's visit task. The request is a GET
// signed with HMAC-SHA256 over the sorted parameters; it carries only the fixed request header,
// never the reward layer's signed one. The endpoint, app key, signing secret and campaign table
// are deployment settings, read at run time; the secret is never sent and never logged.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "engine/Reflect.h"

// One campaign of the table: where its offer leads and what tracks it.
struct BazariCampaignConfig {
    std::string campaignId;
    std::string campaignType;
    std::string deeplink;
    std::string clickUrl;
    std::string impressionTrackingUrl;
    std::string clickTrackingUrl;
    ENGINE_FIELDS(campaignId, campaignType, deeplink, clickUrl, impressionTrackingUrl, clickTrackingUrl)
};

// One entry of the service's answer.
struct BazariCampaignEntry {
    std::string campaignId;
    std::string name;  // carried, not read
    bool available = false;
    ENGINE_FIELDS(campaignId, name, available)
};

struct BazariCampaignList {
    std::vector<BazariCampaignEntry> entries;
    std::string token;
    ENGINE_FIELDS(entries, token)
};

// The offer handed to the caller; every field but show is empty when show is false.
struct BazariBean {
    bool show = false;
    std::string token;
    std::string eventId;
    std::string campaignId;
    std::string campaignType;
    std::string deeplink;
    std::string clickUrl;
    std::string impressionTrackingUrl;
    std::string clickTrackingUrl;
};

// Where the service is and how we are known there.
struct AffiliateSettings {
    static constexpr std::string_view kSettingsFileEnv = "SLOT_AFFILIATE_SETTINGS";
    static constexpr std::string_view kSecretEnv = "SLOT_AFFILIATE_SECRET";
    // In the persistent-data folder, when kSettingsFileEnv is not set.
    static constexpr std::string_view kSettingsFile = "affiliate.json";
    static constexpr std::string_view kUnreadable = "AffiliateCampaignClient: settings unreadable: ";

    std::string endpoint;
    std::string appKey;
    std::string signingSecret;  // the environment variable wins over the file
    std::string channelValue = "slotgame";
    // Campaign ids in the order they are asked for, with their offers.
    std::vector<BazariCampaignConfig> campaigns;
    ENGINE_FIELDS(endpoint, appKey, signingSecret, channelValue, campaigns)

    bool Usable() const;
    // The settings file (SLOT_AFFILIATE_SETTINGS or affiliate.json in the persistent folder) and
    // the secret from SLOT_AFFILIATE_SECRET; missing or unreadable files give empty settings.
    static AffiliateSettings Load();
};

class AffiliateCampaignClient {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    using Finish = std::function<void(const BazariBean&)>;
    using TextAction = std::function<void(const std::string&)>;

    static constexpr double kTimeoutSeconds = 30;
    // Parameter keys, in the order they are sent.
    static constexpr std::string_view kAppKeyKey = "appKey";
    static constexpr std::string_view kTimestampKey = "timestamp";
    static constexpr std::string_view kFormatKey = "format";
    static constexpr std::string_view kFormatValue = "json";
    static constexpr std::string_view kCountryKey = "country";
    static constexpr std::string_view kChannelKey = "channel";
    static constexpr std::string_view kAdIdKey = "gaid";
    static constexpr std::string_view kCampaignsKey = "campaignIds";
    static constexpr std::string_view kSignatureKey = "sign";
    static constexpr std::string_view kSignPrefix = "bazari";
    // The answer: the envelope's status and data members, and the service's success code.
    static constexpr std::string_view kStatusMember = "status";
    static constexpr std::string_view kDataMember = "data";
    static constexpr std::string_view kSuccessCode = "0";
    // The service escapes its slashes; the body is read with them plain.
    static constexpr std::string_view kEscapedSlash = "\\/";
    static constexpr std::string_view kPlainSlash = "/";
    static constexpr std::string_view kGuidSeparator = "-";
    static constexpr std::string_view kHidden = "***";

    static constexpr std::string_view kNotSet = "AffiliateCampaignClient: no endpoint, app key or secret set";
    static constexpr std::string_view kRequestLog = "AffiliateCampaignClient GET";
    static constexpr std::string_view kFailedLog = "failed";
    static constexpr std::string_view kRefused = "AffiliateCampaignClient: the service refused: ";
    static constexpr std::string_view kMalformed = "AffiliateCampaignClient: answer does not read";
    static constexpr std::string_view kUnknownCampaign = "AffiliateCampaignClient: skipped an unknown campaign ";
    static constexpr std::string_view kNoneAvailable = "AffiliateCampaignClient: no campaign available";

    // Settings used by later requests (Load() is used when none were given).
    static void Configure(AffiliateSettings settings);
    static void Reset();

    // Starts the request on the reward layer's host behaviour; finish is called exactly once,
    // with show false on any failure.
    static void RatRequest(std::string gaid, std::string countryCode, Finish finish);

    // Hex of HMAC-SHA256 with the secret over the prefix and every non-empty key and value, keys
    // sorted in code-unit order.
    static std::string SignParams(const Params& params, std::string_view secret, std::string_view prefix);
    // The parameters of one request at the given time, signature last.
    static Params RequestParams(const AffiliateSettings& settings, const std::string& gaid,
                                const std::string& countryCode, std::int64_t utcMs);
    // The request address with every value percent-encoded; with hideSecrets the advertising id
    // and the signature are masked, for log lines.
    static std::string RequestUrl(const std::string& endpoint, const Params& params, bool hideSecrets);
    // Reads an answer body into the offer.
    static BazariBean ReadAnswer(const AffiliateSettings& settings, const std::string& text);

    static engine::Routine RequestCampaigns(AffiliateSettings settings, std::string gaid, std::string countryCode,
                                            TextAction success, TextAction fail);

private:
    static const AffiliateSettings& Settings();
    static inline std::optional<AffiliateSettings> settings_;
};
