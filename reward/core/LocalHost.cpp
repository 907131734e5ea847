#include "reward/core/LocalHost.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "engine/host/HostMessages.h"
#include "engine/input/Device.h"
#include "engine/system/Guid.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKGaming.h"

namespace {

using Json = nlohmann::json;
using Android = PlatformUtilAndroid;

// The login settings' product id member, which the header carries under the same name.
constexpr std::string_view kPrdidMember = HeaderUtils::kFirstSignedMember;

std::string Env(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::string(value) : std::string();
}

// The settings text: the named file, or the one in the persistent-data folder.
std::string ReadSettings(const std::string& path, bool& found) {
    if (path.empty()) {
        engine::FileText read = engine::Files::ReadText(LocalHostSettings::kSettingsFile);
        found = read.ok;
        return std::move(read.text);
    }
    std::ifstream in(path, std::ios::binary);
    found = static_cast<bool>(in);
    std::ostringstream text;
    if (found) text << in.rdbuf();
    return text.str();
}

// A JSON text that can travel as one field of a '|'-separated answer.
std::string Field(const Json& json) {
    std::string text = json.dump();
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == LocalHost::kFieldSeparator) {
            out += LocalHost::kEscapedSeparator;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

const std::string& TextArg(std::string_view method, const std::vector<JavaValue>& args, std::size_t index) {
    const std::string* text = index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
    if (!text) throw JavaHost::CallError(std::string(LocalHost::kBadArgument) + std::string(method));
    return *text;
}

}  // namespace

bool LocalHostSettings::Parse(std::string_view json, LocalHostSettings& settings) {
    if (engine::JsonUtility::FromJsonOverwrite(json, settings)) return true;
    engine::Log::Error(std::string(kMalformed) + std::string(kSettingsFile));
    return false;
}

LocalHostSettings LocalHostSettings::Load() {
    LocalHostSettings settings;
    const std::string path = Env(kSettingsFileEnv);
    bool found = false;
    const std::string text = ReadSettings(path, found);
    const std::string where = path.empty() ? (engine::Files::PersistentDataPath() / kSettingsFile).string() : path;
    if (found) {
        if (Parse(text, settings)) engine::Log::Info(std::string(kLoaded) + where);
    } else if (!path.empty()) {
        engine::Log::Warning(std::string(kUnreadable) + where);
    }
    if (std::string key = Env(kSigningKeyEnv); !key.empty()) settings.signingKey = std::move(key);
    if (std::string host = Env(kRewardServerEnv); !host.empty()) settings.rewardServerHost = std::move(host);
    return settings;
}

LocalHost::LocalHost(LocalHostSettings settings) : settings_(std::move(settings)) {
    accessToken_ = settings_.loginInfo.accountDto.accessToken.empty() ? engine::Guid::NewGuid()
                                                                      : settings_.loginInfo.accountDto.accessToken;
}

JavaValue LocalHost::GetStatic(std::string_view className, std::string_view fieldName) {
    if (className == Android::kActivityClassName && fieldName == Android::kCurrentActivityField) {
        return JavaObject{std::string(kActivityHandle)};
    }
    throw CallError(std::string(kNoField) + std::string(className) + "." + std::string(fieldName));
}

JavaValue LocalHost::CallStatic(std::string_view className, std::string_view method,
                                const std::vector<JavaValue>& args) {
    if (className != Android::kUtilsClassName) throw CallError(std::string(kNoClass) + std::string(className));
    if (method == Android::kSDKInitMethod) {
        const std::string& id = TextArg(method, args, 1);
        loginConfigJson_ = TextArg(method, args, 0);
        Login(id, loginConfigJson_, true);
        return {};
    }
    if (method == Android::kLoginAgainMethod) {
        Login(TextArg(method, args, 0), loginConfigJson_, false);
        return {};
    }
    if (method == Android::kPlayAdMethod) {
        const std::string& id = TextArg(method, args, 4);
        for (const std::string& answer : settings_.advertAnswers) Answer(id, answer);
        return {};
    }
    if (method == Android::kIsInstalledMethod) {
        const std::string& name = TextArg(method, args, 1);
        const auto& installed = settings_.installedPackages;
        return std::find(installed.begin(), installed.end(), name) != installed.end();
    }
    if (method == Android::kGetAdIdMethod) {
        return settings_.adId.empty() ? std::string(Android::kUnavailableAdId) : settings_.adId;
    }
    if (method == Android::kGetVersionCodeMethod) return settings_.versionCode;
    if (method == Android::kGetFirstAdEcpmMethod) return settings_.firstAdEcpm;
    if (method == Android::kGetLanguagesAndCountryMethod) {
        Answer(TextArg(method, args, 0), settings_.languageAndCountry);
        return {};
    }
    if (method == Android::kReportEventMethod) {
        Answer(TextArg(method, args, 2), kSuccessStatus);
        return {};
    }
    if (method == Android::kReportUserProfileMethod) {
        Answer(TextArg(method, args, 1), kSuccessStatus);
        return {};
    }
    if (method == Android::kCopyToClipBoardMethod) {
        engine::Application::SetClipboard(TextArg(method, args, 1));
        return {};
    }
    // A partner game is not installed here: its link opens, and the answer is the failure status.
    if (method == Android::kOpenGameMethod) {
        engine::Application::OpenURL(TextArg(method, args, 3));
        Answer(TextArg(method, args, 4), kFailureStatus);
        return {};
    }
    if (method == Android::kOpenBazariMethod) {
        engine::Application::OpenURL(TextArg(method, args, 2));
        return {};
    }
    if (method == Android::kInviteMethod) {
        Answer(TextArg(method, args, 2), {});
        return {};
    }
    if (method == Android::kOpenWithdrawMethod) {
        Answer(TextArg(method, args, 2), kFailureStatus);
        return {};
    }
    if (method == Android::kIsOrviaReadyMethod) return false;
    if (method == Android::kGetBazariMacroMethod) return std::string();
    // Services the desktop has nothing to do for.
    if (method == Android::kInitSecondMediationMethod || method == Android::kShowBannerMethod ||
        method == Android::kHideBannerMethod || method == Android::kReportAttrEventMethod ||
        method == Android::kOpenOrviaMethod || method == Android::kInitOrviaMethod ||
        method == Android::kShowMediationDebuggerMethod || method == Android::kSendEmailMethod) {
        return {};
    }
    throw CallError(std::string(kNoMethod) + std::string(method));
}

void LocalHost::Answer(const std::string& id, std::string_view answer) const {
    engine::HostMessages::Send(std::string(SDKGaming::kHostObjectName), std::string(SDKGaming::kCallBackMessage),
                               id + kFieldSeparator + std::string(answer));
}

std::string LocalHost::DeviceId() const {
    const std::string& configured = settings_.loginInfo.accountDto.deviceId;
    return configured.empty() ? engine::Device::deviceUniqueIdentifier() : configured;
}

LocalHost::HeaderValues LocalHost::ReadHeaderValues(std::string_view loginConfigJson) const {
    HeaderValues values{settings_.prdid, settings_.channel, settings_.cversion};
    if (loginConfigJson.empty()) return values;
    const Json config = Json::parse(loginConfigJson, nullptr, false);
    if (!config.is_object()) {
        engine::Log::Warning(kBadLoginConfig);
        return values;
    }
    const auto take = [&config](std::string_view member, std::string& out) {
        auto found = config.find(std::string(member));
        if (found != config.end() && found->is_string() && !found->get_ref<const std::string&>().empty()) {
            out = found->get<std::string>();
        }
    };
    take(kPrdidMember, values.prdid);
    take(kChannelMember, values.channel);
    take(kCversionMember, values.cversion);
    return values;
}

LocalHost::LoginRequest LocalHost::BuildLoginRequest(std::string_view loginConfigJson, bool firstLogin) const {
    const HeaderValues values = ReadHeaderValues(loginConfigJson);
    const std::string deviceId = DeviceId();
    const std::string timeStamp = HeaderUtils::TimeStampText(engine::Clock::Current().UtcNowMs() / 1000);
    Json header = Json::object();
    header[std::string(HeaderUtils::kFirstSignedMember)] = values.prdid;
    header[std::string(HeaderUtils::kSecondSignedMember)] = deviceId;
    header[std::string(HeaderUtils::kTimeStampMember)] = timeStamp;
    header[std::string(HeaderUtils::kSignatureMember)] =
        HeaderUtils::Signature(values.prdid, deviceId, timeStamp, settings_.signingKey);
    Json body = Json::object();
    Json config = loginConfigJson.empty() ? Json::object() : Json::parse(loginConfigJson, nullptr, false);
    body[std::string(kLoginConfigMember)] = config.is_object() ? config : Json::object();
    if (firstLogin && !settings_.countryCode.empty()) body[std::string(kCountryCodeMember)] = settings_.countryCode;
    if (firstLogin && !settings_.inviterCode.empty()) body[std::string(kInviterCodeMember)] = settings_.inviterCode;
    return LoginRequest{std::string(kLoginPath), std::string(kHeaderName), header.dump(), body.dump()};
}

LocalHost::ServerAnswer LocalHost::ReadServerReply(bool replied, std::string_view body, bool withHeader) {
    const auto refuse = [](std::string why) {
        return ServerAnswer{std::string(kFailureStatus), std::string(kServerLoginFailed) + why};
    };
    if (!replied) {
        std::string why(kTransportFailed);
        if (!body.empty()) why.append(": ").append(body);
        return refuse(std::move(why));
    }
    const Json reply = Json::parse(body, nullptr, false);
    if (!reply.is_object()) return refuse(std::string(kMalformedReply));
    const Json& status = reply.value(std::string(kStatusMember), Json());
    if (!status.is_number_integer()) return refuse(std::string(kMalformedReply));
    if (status.get<long long>() != 0) {
        const Json& message = reply.value(std::string(kMessageMember), Json());
        // Release builds log the refusal's size, not the server's text.
        return refuse(message.is_string() ? LogPrivacy::Content(message.get<std::string>())
                                          : std::to_string(status.get<long long>()));
    }
    const Json& data = reply.value(std::string(kDataMember), Json());
    if (!data.is_object()) return refuse(std::string(kMalformedReply));
    const Json& info = data.value(std::string(kLoginInfoMember), Json());
    const Json& header = data.value(std::string(kHeaderMember), Json());
    if (!info.is_object() || (withHeader && !header.is_object())) return refuse(std::string(kMalformedReply));
    std::string answer = std::string(kSuccessStatus) + kFieldSeparator + Field(info);
    if (withHeader) answer += kFieldSeparator + Field(header);
    return ServerAnswer{std::move(answer), {}};
}

std::string LocalHost::AnswerFromServerReply(bool replied, std::string_view body, bool withHeader) {
    ServerAnswer read = ReadServerReply(replied, body, withHeader);
    if (!read.problem.empty()) engine::Log::Warning(read.problem);
    return std::move(read.answer);
}

std::string LocalHost::LoginAnswer(std::string_view loginConfigJson, bool withHeader) const {
    if (settings_.loginStatus != kSuccessStatus) return settings_.loginStatus;
    LoginInfo info = settings_.loginInfo;
    AccountDto& account = info.accountDto;
    if (account.deviceId.empty()) account.deviceId = DeviceId();
    if (account.accessToken.empty()) account.accessToken = accessToken_;
    if (account.currentTimeStamp == 0) account.currentTimeStamp = engine::Clock::Current().UtcNowMs();
    const Json infoJson = Json::parse(engine::JsonUtility::ToJson(info));
    std::string answer = std::string(kSuccessStatus) + kFieldSeparator + Field(infoJson);
    if (!withHeader) return answer;

    const HeaderValues values = ReadHeaderValues(loginConfigJson);
    const std::string timeStamp = HeaderUtils::TimeStampText(engine::Clock::Current().UtcNowMs() / 1000);
    Json header = Json::object();
    header[std::string(HeaderUtils::kFirstSignedMember)] = values.prdid;
    header[std::string(HeaderUtils::kSecondSignedMember)] = account.deviceId;
    header[std::string(HeaderUtils::kTimeStampMember)] = timeStamp;
    header[std::string(HeaderUtils::kSignatureMember)] =
        HeaderUtils::Signature(values.prdid, account.deviceId, timeStamp, settings_.signingKey);
    header[std::string(kUserIdMember)] = std::to_string(account.userId);
    header[std::string(kTokenMember)] = account.accessToken;
    header[std::string(kChannelMember)] = values.channel;
    header[std::string(kCversionMember)] = values.cversion;
    return answer + kFieldSeparator + Field(header);
}

void LocalHost::Login(const std::string& id, std::string_view loginConfigJson, bool withHeader) {
    if (settings_.signingKey.empty()) {
        engine::Log::Error(kNoSigningKey);
        Answer(id, kFailureStatus);
        return;
    }
    if (!loginService_) {
        Answer(id, LoginAnswer(loginConfigJson, withHeader));
        return;
    }
    // The reply may come on another thread and after this host is gone: the answer needs only the
    // id, and the reason of a failure is logged on the main thread, just before the answer arrives.
    loginService_(BuildLoginRequest(loginConfigJson, withHeader), [id, withHeader](bool replied, std::string body) {
        ServerAnswer read = ReadServerReply(replied, body, withHeader);
        if (!read.problem.empty()) {
            engine::HostMessages::RunOnMainThread(
                [problem = std::move(read.problem)] { engine::Log::Warning(problem); });
        }
        engine::HostMessages::Send(std::string(SDKGaming::kHostObjectName), std::string(SDKGaming::kCallBackMessage),
                                   id + kFieldSeparator + read.answer);
    });
}
