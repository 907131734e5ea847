#pragma once
// The host layer of the desktop game: answers the bridge calls the reward layer makes (login,
// adverts, device and install queries, event reports, clipboard, links and invitations) inside the
// program, so the game logs in and plays adverts without a phone. Answers go to SDKGaming as host
// messages and arrive at the start of the next frame. Its values come from LocalHostSettings; the
// login is answered from the settings, or by the reward server's host login when a login service
// is set.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflect.h"
#include "reward/core/JavaHost.h"
#include "reward/core/LoginInfo.h"

// The settings file is one JSON object with these members; every member is optional.
struct LocalHostSettings {
    static constexpr std::string_view kSettingsFileEnv = "SLOT_HOST_SETTINGS";
    static constexpr std::string_view kSigningKeyEnv = "SLOT_SIGNING_KEY";
    static constexpr std::string_view kRewardServerEnv = "SLOT_REWARD_SERVER";
    // In the persistent-data folder, when kSettingsFileEnv is not set.
    static constexpr std::string_view kSettingsFile = "local-host.json";
    static constexpr std::string_view kLoaded = "LocalHost: settings read from ";
    static constexpr std::string_view kUnreadable = "LocalHost: settings file unreadable, defaults used: ";
    static constexpr std::string_view kMalformed = "LocalHost: settings file malformed, defaults kept where wrong: ";

    // The header's signing key; the environment variable wins over the file. Never logged.
    std::string signingKey;
    // The status text of the login answer: the success status logs in, anything else is sent alone.
    std::string loginStatus = "1";
    // The account and switches of a login answered here (deviceId, accessToken and the time stamp
    // are filled in when empty).
    LoginInfo loginInfo;
    // Header members used when the login settings sent by the reward layer do not carry them.
    std::string prdid;
    std::string channel;
    std::string cversion;
    // The reward server logins go to ("http://127.0.0.1:8080"); empty: logins are answered here.
    // The environment variable wins over the file.
    std::string rewardServerHost;
    // Time-out of a login through the reward server.
    std::int32_t loginTimeoutMs = 15000;
    // Country code sent with the first login through the reward server (empty: the server decides).
    std::string countryCode;
    // Invitation code of the player who invited this device, sent with the first login.
    std::string inviterCode;
    // Package names the install check finds.
    std::vector<std::string> installedPackages;
    // The advertising id; empty answers the host's "no id" placeholder.
    std::string adId;
    std::int32_t versionCode = 1;
    float firstAdEcpm = 0.f;
    std::string languageAndCountry = "en-US";
    // Advert callback names answered for every play, in order.
    std::vector<std::string> advertAnswers = {"loadShow", "willShow", "playFinish", "rewardFinish", "close"};

    ENGINE_FIELDS(signingKey, loginStatus, loginInfo, prdid, channel, cversion, rewardServerHost, loginTimeoutMs,
                  countryCode, inviterCode, installedPackages, adId, versionCode, firstAdEcpm, languageAndCountry,
                  advertAnswers)

    // Reads $SLOT_HOST_SETTINGS, else local-host.json in the persistent-data folder; a missing file
    // gives the defaults. Then applies $SLOT_SIGNING_KEY and $SLOT_REWARD_SERVER.
    static LocalHostSettings Load();
    // Reads settings from JSON text over the defaults; false (with a log line) when malformed.
    static bool Parse(std::string_view json, LocalHostSettings& settings);
};

class LocalHost : public JavaHost {
public:
    static constexpr std::string_view kActivityHandle = "local-activity";
    static constexpr std::string_view kNoField = "LocalHost: no static field ";
    static constexpr std::string_view kNoClass = "LocalHost: no class ";
    static constexpr std::string_view kNoMethod = "LocalHost: no method ";
    static constexpr std::string_view kBadArgument = "LocalHost: missing or wrong argument of ";
    static constexpr std::string_view kNoSigningKey =
        "LocalHost: no signing key (SLOT_SIGNING_KEY or signingKey in the host settings); the login fails";
    static constexpr std::string_view kServerLoginFailed = "LocalHost: the reward server refused the login: ";
    static constexpr std::string_view kBadLoginConfig = "LocalHost: login settings are not a JSON object";
    static constexpr std::string_view kSuccessStatus = "1";
    static constexpr std::string_view kFailureStatus = "0";
    static constexpr char kFieldSeparator = '|';
    // A '|' inside a JSON text would split the answer; JSON writes it escaped instead.
    static constexpr std::string_view kEscapedSeparator = "\\u007c";

    // The reward server's host login, as the local reward server serves it.
    static constexpr std::string_view kLoginPath = "/reward/host/v1/login";
    static constexpr std::string_view kHeaderName = "X-Reward-Header";
    static constexpr std::string_view kLoginConfigMember = "loginConfig";
    static constexpr std::string_view kCountryCodeMember = "countryCode";
    static constexpr std::string_view kInviterCodeMember = "inviterCode";
    static constexpr std::string_view kStatusMember = "status";
    static constexpr std::string_view kMessageMember = "message";
    static constexpr std::string_view kDataMember = "data";
    static constexpr std::string_view kLoginInfoMember = "loginInfo";
    static constexpr std::string_view kHeaderMember = "header";
    static constexpr std::string_view kMalformedReply = "malformed reply";
    static constexpr std::string_view kTransportFailed = "no reply";
    // Header members besides the signed ones.
    static constexpr std::string_view kUserIdMember = "userId";
    static constexpr std::string_view kTokenMember = "token";
    static constexpr std::string_view kChannelMember = "channel";
    static constexpr std::string_view kCversionMember = "cversion";

    // A login request for the reward server: POST body to kLoginPath with header kHeaderName.
    struct LoginRequest {
        std::string path;
        std::string headerName;
        std::string headerValue;
        std::string body;
    };
    // Sends a login request; calls done once, on any thread, with whether a reply came and the reply
    // body (or, without a reply, the transport's error text).
    using LoginService =
        std::function<void(const LoginRequest& request, std::function<void(bool replied, std::string body)> done)>;

    explicit LocalHost(LocalHostSettings settings);

    JavaValue GetStatic(std::string_view className, std::string_view fieldName) override;
    JavaValue CallStatic(std::string_view className, std::string_view methodName,
                         const std::vector<JavaValue>& args) override;

    // With a service, logins go to the reward server; without, they are answered from the settings.
    void SetLoginService(LoginService service) { loginService_ = std::move(service); }
    bool HasLoginService() const { return static_cast<bool>(loginService_); }
    const LocalHostSettings& settings() const { return settings_; }

    // The signed login header for the reward server: prdid, deviceId, timestamp, signature. The first
    // login (SDKInit) also carries the country and inviter codes of the settings.
    LoginRequest BuildLoginRequest(std::string_view loginConfigJson, bool firstLogin = true) const;
    // The host answer (without the callback id) for a reward server's login reply, and why the login
    // failed (empty on success). Touches nothing: safe on any thread.
    struct ServerAnswer {
        std::string answer;
        std::string problem;
    };
    static ServerAnswer ReadServerReply(bool replied, std::string_view body, bool withHeader);
    // The same, logging the problem as a warning (main thread).
    static std::string AnswerFromServerReply(bool replied, std::string_view body, bool withHeader);

private:
    void Login(const std::string& id, std::string_view loginConfigJson, bool withHeader);
    std::string LoginAnswer(std::string_view loginConfigJson, bool withHeader) const;
    void Answer(const std::string& id, std::string_view answer) const;
    // prdid, channel, cversion: from the login settings when there, else from the host settings.
    struct HeaderValues {
        std::string prdid;
        std::string channel;
        std::string cversion;
    };
    HeaderValues ReadHeaderValues(std::string_view loginConfigJson) const;
    std::string DeviceId() const;

    LocalHostSettings settings_;
    LoginService loginService_;
    // Made once per run when the settings hold none, so a second login keeps the same token.
    std::string accessToken_;
    // The login settings of the last SDKInit: LoginAgain signs for the same product.
    std::string loginConfigJson_;
};
