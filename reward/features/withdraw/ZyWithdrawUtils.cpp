#include "reward/features/withdraw/ZyWithdrawUtils.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/JsonUtility.h"
#include "engine/Routine.h"
#include "engine/system/Guid.h"
#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/views/ZyToastView.h"

namespace {

using Json = nlohmann::json;

struct Envelope {
    int status = -1;
    std::string message;
    Json data;
};

// The envelope, or none when the reply is not a JSON object with an integer status.
std::optional<Envelope> ReadEnvelope(std::string_view reply) {
    Json json = Json::parse(reply, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    const auto status = json.find(ZyWithdrawUtils::kStatusMember);
    if (status == json.end() || !status->is_number_integer()) return std::nullopt;
    Envelope envelope;
    envelope.status = status->get<int>();
    if (const auto message = json.find(ZyWithdrawUtils::kMessageMember);
        message != json.end() && message->is_string()) {
        envelope.message = message->get<std::string>();
    }
    if (const auto data = json.find(ZyWithdrawUtils::kDataMember); data != json.end()) envelope.data = *data;
    return envelope;
}

// Arrays are read through a one-member record so the engine's field reader maps their entries.
template <class T>
struct ListOf {
    std::vector<T> list;
    ENGINE_FIELDS(list)
};

template <class T>
bool ReadList(const Json& data, std::vector<T>& out) {
    if (!data.is_array()) return false;
    ListOf<T> holder;
    if (!engine::JsonUtility::FromJsonOverwrite(Json{{"list", data}}.dump(), holder)) return false;
    out = std::move(holder.list);
    return true;
}

template <class T>
bool ReadRecord(const Json& data, T& out) {
    return data.is_object() && engine::JsonUtility::FromJsonOverwrite(data.dump(), out);
}

void LogFailure(std::string_view prefix, std::string_view text) {
    engine::Log::Warning(std::string(prefix) + std::string(text));
}

std::string_view MessageOr(const std::optional<Envelope>& envelope) {
    return envelope ? std::string_view(envelope->message) : ZyWithdrawUtils::kMalformedReply;
}

}  // namespace

std::string ZyWithdrawUtils::WithdrawBody(const ZyWithdrawInfo& info, std::string_view requestId) {
    nlohmann::ordered_json body;
    body[kAmountMember] = info.amount;
    body[kTypeMember] = ZyWithdrawTypeName(info.type);
    body[kIdMember] = info.id;
    body[kChannelMember] = info.withdrawType;
    body[kRequestIdMember] = requestId;
    return body.dump();
}

std::string ZyWithdrawUtils::BindBody(const ZyAccountInfo& accountInfo) {
    nlohmann::ordered_json body;
    body[kInfoMember][kPayeeAccountMember] = accountInfo.exts.payeeAccount;
    body[kInfoMember][kPayeeNameMember] = accountInfo.exts.payeeName;
    body[kChannelMember] = accountInfo.withdrawType;
    return body.dump();
}

std::string ZyWithdrawUtils::RecordBody(std::span<const ZyWithdrawType> sysCodes) {
    std::string names;
    for (const ZyWithdrawType type : sysCodes) {
        if (!names.empty()) names += kRecordTypeSeparator;
        names += ZyWithdrawTypeName(type);
    }
    nlohmann::ordered_json body;
    body[kDataMember][kRecordTypeMember] = names;
    return body.dump();
}

ZyWithdrawUtils::WithdrawOutcome ZyWithdrawUtils::OnWithdrawReply(std::string_view reply,
                                                                   const std::function<void(bool)>& finish) {
    ZySDKCommon::HideLoading();
    const std::optional<Envelope> envelope = ReadEnvelope(reply);
    WithdrawOutcome outcome = WithdrawOutcome::Failed;
    if (envelope) {
        switch (envelope->status) {
            case kStatusOk: outcome = WithdrawOutcome::Accepted; break;
            case kStatusBalance:
            case kStatusDailyLimit:
            case kStatusLimit: outcome = WithdrawOutcome::Limit; break;
            case kStatusTotalLimit: outcome = WithdrawOutcome::TotalLimit; break;
            default: break;
        }
    }
    switch (outcome) {
        case WithdrawOutcome::Accepted:
            if (finish) finish(true);
            ZyToastView::ShowWithdrawSuccess();
            return outcome;
        case WithdrawOutcome::Limit:
            LogFailure(kWithdrawLog, MessageOr(envelope));
            ZyToastView::ShowWithdrawLimit();
            break;
        case WithdrawOutcome::TotalLimit:
            LogFailure(kWithdrawLog, MessageOr(envelope));
            ZyToastView::ShowWithdrawTotalLimit();
            break;
        default:
            LogFailure(kWithdrawLog, MessageOr(envelope));
            ZyToastView::ShowWithdrawFailed();
            break;
    }
    if (finish) finish(false);
    return outcome;
}

ZyWithdrawUtils::WithdrawOutcome ZyWithdrawUtils::OnWithdrawFailure(std::string_view error,
                                                                     const std::function<void(bool)>& finish) {
    ZySDKCommon::HideLoading();
    LogFailure(kWithdrawLog, error);
    if (finish) finish(false);
    ZyToastView::ShowNetworkError();
    return WithdrawOutcome::NetworkError;
}

void ZyWithdrawUtils::OnWithDrawListReply(
    std::string_view reply, const std::function<void(const std::vector<QoData_WithdrawInfo>&)>& success,
    const std::function<void(std::string)>& fail) {
    ZySDKCommon::HideLoading();
    const std::optional<Envelope> envelope = ReadEnvelope(reply);
    std::vector<QoData_WithdrawInfo> list;
    if (envelope && envelope->status == kStatusOk && ReadList(envelope->data, list)) {
        withdrawList = std::move(list);
        if (success) success(withdrawList);
        return;
    }
    const std::string message(MessageOr(envelope));
    LogFailure(kListLog, message);
    if (fail) fail(message);
}

void ZyWithdrawUtils::OnBindReply(std::string_view reply, const std::string& withdrawType,
                                  const std::function<void(std::string)>& finish,
                                  const std::function<void()>& bindLimit) {
    const std::optional<Envelope> envelope = ReadEnvelope(reply);
    if (envelope && envelope->status == kStatusOk) {
        // The loading view stays up for the withdrawal that follows.
        if (finish) finish(withdrawType);
        return;
    }
    ZySDKCommon::HideLoading();
    if (envelope && envelope->status == kStatusBindLimit) {
        ZyToastView::ShowBindLimit();
        if (bindLimit) bindLimit();
        return;
    }
    LogFailure(kBindLog, MessageOr(envelope));
}

void ZyWithdrawUtils::OnAccountInfoReply(std::string_view reply,
                                         const std::function<void(const std::vector<ZyAccountInfo>&)>& success) {
    ZySDKCommon::HideLoading();
    const std::optional<Envelope> envelope = ReadEnvelope(reply);
    std::vector<ZyAccountInfo> accounts;
    if (envelope && envelope->status == kStatusOk && ReadList(envelope->data, accounts)) {
        if (success) success(accounts);
        return;
    }
    LogFailure(kAccountLog, MessageOr(envelope));
}

void ZyWithdrawUtils::OnWithdrawRecordReply(std::string_view reply,
                                            const std::function<void(const ZyInvitationAdWithdrawRecord&)>& finish,
                                            const std::function<void()>& fail) {
    ZySDKCommon::HideLoading();
    const std::optional<Envelope> envelope = ReadEnvelope(reply);
    ZyInvitationAdWithdrawRecord record;
    if (envelope && envelope->status == kStatusOk && ReadRecord(envelope->data, record)) {
        if (finish) finish(record);
        return;
    }
    LogFailure(kRecordLog, MessageOr(envelope));
    if (fail) fail();
}

void ZyWithdrawUtils::GetWithdrawRecord(ZyWithdrawType sysCode,
                                        std::function<void(const ZyInvitationAdWithdrawRecord&)> finish,
                                        std::function<void()> fail) {
    GetWithdrawRecords({sysCode}, std::move(finish), std::move(fail), true);
}

void ZyWithdrawUtils::GetWithdrawRecords(std::vector<ZyWithdrawType> sysCodes,
                                         std::function<void(const ZyInvitationAdWithdrawRecord&)> finish,
                                         std::function<void()> fail, bool isShowLoading) {
    if (isShowLoading) ZySDKCommon::ShowLoading();
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::PayServerHost() + std::string(kRecordPath), RecordBody(sysCodes),
        [finish, fail](const std::string& reply) { OnWithdrawRecordReply(reply, finish, fail); },
        [fail](const std::string& error) {
            ZySDKCommon::HideLoading();
            LogFailure(kRecordLog, error);
            if (fail) fail();
        }));
}

void ZyWithdrawUtils::BindAccount(const ZyAccountInfo& accountInfo, std::function<void(std::string)> finish,
                                  std::function<void()> bindLimit) {
    const std::string channel = accountInfo.withdrawType;
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::PayServerHost() + std::string(kBindPath), BindBody(accountInfo),
        [channel, finish, bindLimit](const std::string& reply) { OnBindReply(reply, channel, finish, bindLimit); },
        [](const std::string& error) {
            ZySDKCommon::HideLoading();
            ZyToastView::ShowNetworkError();
            LogFailure(kBindLog, error);
        },
        true));
}

namespace {

engine::Routine OnWithdraw(ZyWithdrawInfo withdrawInfo, std::function<void(bool)> finish) {
    co_await engine::WaitForSeconds(ZyWithdrawUtils::kWithdrawDelaySeconds);
    // A routine of its own: lambdas inside a co_await operand are not safe with this compiler.
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(ZyWithdrawUtils::kWithdrawPath),
        ZyWithdrawUtils::WithdrawBody(withdrawInfo, engine::Guid::NewGuid()),
        [finish](const std::string& reply) { ZyWithdrawUtils::OnWithdrawReply(reply, finish); },
        [finish](const std::string& error) { ZyWithdrawUtils::OnWithdrawFailure(error, finish); }));
}

}  // namespace

void ZyWithdrawUtils::Withdraw(ZyWithdrawInfo withdrawInfo, std::function<void(bool)> finish) {
    NetUtils::Run(OnWithdraw(std::move(withdrawInfo), std::move(finish)));
}
