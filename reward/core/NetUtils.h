#pragma once
// The reward layer's helper for talking to the reward server, and small utilities of the reward
// screens. SendGetRequest and SendPostRequest are frame-resumed routines that the caller starts on
// SDKGaming (Run does it): each sends one request with the login's signed header, waits for the
// engine's HTTP client without blocking the frame and hands the reply text to success, or an error
// text to fail. A reply counts only with HTTP status 200; a refusal inside it (a non-zero envelope
// status) is the caller's to read. No retries, no cache; a missing callback is skipped, and a
// routine stopped with its behaviour calls nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "reward/core/ConfigModel.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class NetUtils {
public:
    using TextAction = std::function<void(const std::string&)>;
    // Query pairs in the order they are sent; values as text.
    using QueryData = std::vector<std::pair<std::string, std::string>>;

    // The two headers of every reward request.
    static constexpr std::string_view kSignedHeaderName = "X-Reward-Header";
    static constexpr std::string_view kFixedHeaderName = "Content-Type";
    static constexpr std::string_view kFixedHeaderValue = "application/json";
    // GET query: key=value pairs joined by '&' after '?'; keys and values percent-encoded.
    static constexpr std::string_view kPairJoin = "=";
    static constexpr std::string_view kPairSeparator = "&";
    static constexpr std::string_view kQueryStart = "?";
    static constexpr std::string_view kPostMethod = "POST";
    // A successful GET reply has every escaped slash written plainly.
    static constexpr std::string_view kEscapedSlash = "\\/";
    static constexpr std::string_view kPlainSlash = "/";
    static constexpr double kGetTimeoutSeconds = 10;
    static constexpr double kPostTimeoutSeconds = 20;
    static constexpr std::string_view kGetNotLoggedIn = "NetUtils.SendGetRequest: not logged in";
    static constexpr std::string_view kPostNotLoggedIn = "NetUtils.SendPostRequest: not logged in";
    static constexpr std::string_view kGetLog = "NetUtils GET";
    static constexpr std::string_view kPostLog = "NetUtils POST";
    static constexpr std::string_view kPingLog = "NetUtils ping";
    static constexpr std::string_view kFailedLog = "failed:";
    static constexpr std::string_view kNoHostLog =
        "NetUtils: no SDKGaming to run the request on; it runs without an owner";
    // The client configuration request.
    static constexpr std::string_view kConfigPath = "config";
    static constexpr std::string_view kConfigKindMember = "kind";
    static constexpr std::string_view kConfigKindClient = "client";
    static constexpr std::string_view kConfigMember = "config";
    static constexpr std::string_view kConfigFailed = "NetUtils.GetConfig failed: ";
    static constexpr std::string_view kConfigMalformed = "client configuration malformed";
    // The request data member of a body (the same text as the reply's data member).
    static constexpr std::string_view kRequestDataMember = "data";
    static constexpr float kPhoneAspect = 1.5f;
    static constexpr std::string_view kBadHexLog = "NetUtils.HexToColor: not an RRGGBBAA colour: ";
    // What a text that is not eight hex digits gives.
    static constexpr engine::Color kDefaultColor = engine::Color::white();
    static constexpr std::string_view kDeleteRefusedLog =
        "NetUtils.DeleteADirectory: refused, not a folder under the persistent-data folder: ";
    static constexpr std::string_view kDeleteFailedLog = "NetUtils.DeleteADirectory: failed: ";

    // GET url, with the query when data is given (also an empty one: url then ends in '?').
    static engine::Routine SendGetRequest(std::string url, std::optional<QueryData> data, TextAction success,
                                          TextAction fail);
    // POST of bodyStr's UTF-8 bytes (no upload when empty). A refused request hands fail the
    // server's reply body when one came, else the transport's error text.
    // A private body (personal data such as a payee's address) is logged by its size only, in every build.
    static engine::Routine SendPostRequest(std::string url, std::string bodyStr, TextAction success, TextAction fail,
                                           bool privateBody = false);
    // A plain GET to an outside service: no session headers, no login needed, 10 s time-out.
    static engine::Routine SendPlainGetRequest(std::string url, std::optional<QueryData> data, TextAction success,
                                               TextAction fail);
    // Starts a routine on SDKGaming (without one: with no owner, and a warning).
    static engine::RoutineHandle Run(engine::Routine routine);

    // Fire-and-forget GET of a complete address with no headers; only logs the outcome.
    static void PingUrl(std::string fullUrl);
    // Calls action once after delayTime seconds of scaled game time; an absent action is skipped.
    static engine::Routine Invoke(float delayTime, std::function<void()> action);
    // POSTs the client configuration request and gives the configuration, or the error or message.
    static void GetConfig(std::function<void(const ConfigModel&)> success, TextAction fail);

    // A JSON body {"data": {...}} written with the JSON writer.
    static std::string DataBody(const nlohmann::json& data);
    // The GET address of url and data.
    static std::string QueryUrl(const std::string& url, const std::optional<QueryData>& data);
    // Every escaped slash of a JSON text written plainly; a backslash that is itself escaped stays.
    static std::string UnescapeSlashes(std::string_view text);

    // Shows the sprite of the last currency of the settings' list with that system code.
    static void SetCurrencyIcon(engine::Image* image, std::string_view sysCode, std::string_view url);
    // Eight hex digits, red, green, blue and alpha, each byte / 255. Anything else gives
    // kDefaultColor and a log line.
    static engine::Color HexToColor(std::string_view hex);
    // Screen height / width above 1.5.
    static bool IsPhone();
    // Every particle system under the root (inactive ones included) draws in the sorting layer;
    // its order is set only when sortingOrder is 0 or more.
    static void SetParticleLayer(engine::Transform* particalRoot, std::string_view sortingLayerName, int sortingOrder);
    // Deletes a folder tree under the persistent-data folder (an absolute path, or one relative to
    // that folder); false, with a log line, for anything else or on any failure.
    static bool DeleteADirectory(std::string_view strPath);
};
