#pragma once
// The reward layer's static entry. SDKInit asks the host to log the player in and turns its answer
// (status|login information JSON|request header JSON) into the session: the login information and
// the signed header, the server clock, the daily reset of the scene counters, the account's
// currency, the scores, the automatic offline box and the two remote configurations. Also the
// server switch of the reward scenes, the second login and the country-to-currency table.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "reward/core/LoginInfo.h"
#include "reward/core/views/SceneType.h"

class ZySDK {
public:
    using LoginAction = std::function<void(const LoginInfo&)>;
    using Action = std::function<void()>;

    // Day of the year of the installation's first SDKInit, written once.
    static constexpr std::string_view kFirstStartDayKey = "sdk_first_start_day";
    // Day of the year of the last daily reset of the scene counters.
    static constexpr std::string_view kLastResetDayKey = "sdk_last_reset_day";
    static constexpr std::string_view kResetLog = "ZySDK: daily reset of the scene counters, day of the year";
    static constexpr std::string_view kNoLoginDataLog =
        "ZySDK: a success answer without readable login information counts as a failed login";

    // Starts the login; exactly one of the callbacks runs when the host answers with the success or
    // the failure status (none for any other answer). A success answer whose login information is
    // missing or not a JSON object takes the failure path.
    static void SDKInit(LoginAction success, Action fail, bool isAutoInitScoreInfo);
    // Asks the host for the login information again; success hears it, nothing is stored.
    static void LoginAgain(LoginAction success, Action fail);
    // Passed to the host bridge, which never answers it.
    static void RequestIDFA(std::function<void(const std::string&)> action);
    // True when the logged-in switch block turns the scene on (its member is 1). False before the
    // first login and for every scene without a switch of its own (sign-in, wheel, loading, ...).
    static bool SceneEntrance(SceneType type);
    // Once per day of the year of the server clock: the play counters of the reward scenes go to 0.
    static void ResetSceneCurrentLevel();
    // Upper-case country code -> {currency code, currency symbol}.
    static const std::map<std::string, std::array<std::string, 2>, std::less<>>& Currencys();

private:
    static void OnLoginAnswer(const std::string& answer, std::int64_t callMs, const LoginAction& success,
                              const Action& fail, bool isAutoInitScoreInfo);
};
