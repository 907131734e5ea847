/*
 * Sends the coin requests to the bridge and turns each text answer into a typed record or a
 * failure. Each operation wraps its two callbacks with Handler, which splits the status from the
 * data, reads the data with the ReadRecord version for the record type and calls one callback.
 * Only the configuration list is also cached here, through a step that runs before success;
 * keeping balances is left to ScoreInfoSys.
 */
#include "reward/core/ScoreSysModel.h"

#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/ScoreInfoSys.h"

namespace {

// One request's pair of callbacks, used at most once: the bridge may answer an id again.
template <class T>
struct Pending {
    ScoreSysModel::Success<T> success;
    ScoreSysModel::Fail fail;
    bool answered = false;
};

template <class T>
std::optional<T> ReadRecord(const std::string& json) {
    T record;
    // Nothing of a half-filled record gets out: a failed read gives nullopt, which Handler turns
    // into fail.
    if (!engine::JsonUtility::FromJsonOverwrite(json, record)) return std::nullopt;
    return record;
}

// Passes the data through untouched, so GetUserCoinInfoSysCode fails only on the status, never on
// the content.
template <>
std::optional<std::string> ReadRecord<std::string>(const std::string& json) {
    return json;
}

template <>
std::optional<std::vector<SceneAdSdkCoinConfig>> ReadRecord<std::vector<SceneAdSdkCoinConfig>>(const std::string& json) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so ends in nullopt on the next line.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_array()) return std::nullopt;
    std::vector<SceneAdSdkCoinConfig> list;
    for (const nlohmann::json& element : parsed) {
        // Each element is written back to text so the general reader can fill it. One unreadable
        // element rejects the whole list, while an empty array is a valid, empty list.
        std::optional<SceneAdSdkCoinConfig> config = ReadRecord<SceneAdSdkCoinConfig>(element.dump());
        if (!config) return std::nullopt;
        list.push_back(std::move(*config));
    }
    return list;
}

// The answer handler of one request; stored is run with the record before success.
template <class T>
PlatformUtil::Callback Handler(ScoreSysModel::Success<T> success, ScoreSysModel::Fail fail,
                               std::function<void(const T&)> stored = {}) {
    // Shared because std::function may copy the handler: all copies must see the same answered
    // flag, or a copy could call the callbacks a second time.
    auto pending = std::make_shared<Pending<T>>(Pending<T>{std::move(success), std::move(fail), false});
    return [pending, stored = std::move(stored)](const std::string& answer) {
        if (pending->answered) return;
        // Set before any callback runs, so an answer arriving from inside a callback is already
        // ignored.
        pending->answered = true;
        const PlatformUtil::StatusAnswer split = PlatformUtil::SplitStatusAnswer(answer);
        std::optional<T> record;
        if (split.status == PlatformUtil::kSuccessStatus) {
            record = ReadRecord<T>(split.data);
            // Logs the length of the data rather than its text.
            if (!record) engine::Log::Error(std::string(ScoreSysModel::kBadRecord) + std::to_string(split.data.size()));
        } else if (split.status != PlatformUtil::kFailureStatus) {
            engine::Log::Warning(std::string(ScoreSysModel::kUnknownStatus) + split.status);
        }
        // Three cases meet here with no record: the failure status, which is not logged, an
        // unknown status and data that does not read.
        if (!record) {
            if (pending->fail) pending->fail();
            return;
        }
        // Runs before success so that a success callback reading the cache finds the new record.
        // Empty functions are skipped because calling one would throw; this is what lets callers
        // pass nullptr.
        if (stored) stored(*record);
        if (pending->success) pending->success(*record);
    };
}

}  // namespace

void ScoreSysModel::GetCoinConfigList(Success<std::vector<SceneAdSdkCoinConfig>> success, Fail fail) {
    PlatformUtil::GetInstance()->GetCoinConfigList(Handler<std::vector<SceneAdSdkCoinConfig>>(
        std::move(success), std::move(fail),
        [](const std::vector<SceneAdSdkCoinConfig>& list) { ScoreInfoSys::coinConfigArr() = list; }));
}

// Stores nothing itself; ScoreInfoSys::UpdateUserAllScoreInfo does its caching in the success
// callback it passes.
void ScoreSysModel::GetUserCoinInfo(std::string_view sysCode, Success<SceneAdSdkCoinModel> success, Fail fail) {
    PlatformUtil::GetInstance()->GetUserCoinInfo(sysCode,
                                                  Handler<SceneAdSdkCoinModel>(std::move(success), std::move(fail)));
}

void ScoreSysModel::GenerateCoinSysCode(std::string_view sysCode, Success<SceneAdSdkCoinConfig> success, Fail fail) {
    PlatformUtil::GetInstance()->GenerateCoinSysCode(sysCode,
                                                      Handler<SceneAdSdkCoinConfig>(std::move(success), std::move(fail)));
}

void ScoreSysModel::GetUserCoinInfoSysCode(std::string_view sysCode, std::string_view coinCode,
                                           Success<std::string> success, Fail fail) {
    PlatformUtil::GetInstance()->GetUserCoinInfoSysCode(sysCode, coinCode,
                                                         Handler<std::string>(std::move(success), std::move(fail)));
}

// The answer goes only to the callback: the balance cached in ScoreInfoSys does not change through
// this call.
void ScoreSysModel::AddUserScore(std::string_view sysCode, std::string_view coinCode, std::string_view backup,
                                 double coinCount, Success<SceneAdSdkCreditsModel> success, Fail fail) {
    PlatformUtil::GetInstance()->AddUserScore(sysCode, coinCode, backup, coinCount,
                                              Handler<SceneAdSdkCreditsModel>(std::move(success), std::move(fail)));
}

// coinCount is passed on as given, with no change of sign; the operation itself says that it is a
// subtraction.
void ScoreSysModel::SubUserScore(std::string_view sysCode, std::string_view coinCode, std::string_view backup,
                                 double coinCount, Success<SceneAdSdkCreditsModel> success, Fail fail) {
    PlatformUtil::GetInstance()->SubUserScore(sysCode, coinCode, backup, coinCount,
                                              Handler<SceneAdSdkCreditsModel>(std::move(success), std::move(fail)));
}
