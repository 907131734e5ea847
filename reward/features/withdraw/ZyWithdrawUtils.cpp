#include "reward/features/withdraw/ZyWithdrawUtils.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/system/Guid.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/NetUtils.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/views/ZyToastView.h"

namespace {

// Payee accounts and e-mail addresses never reach the log, whatever the build.
constexpr bool kPrivateBody = true;

using Json = nlohmann::json;

// The envelope, or none when the reply is not a JSON object with an integer status.
std::optional<ReplyEnvelope> ReadEnvelope(std::string_view reply) {
    ReplyEnvelope envelope = ReplyEnvelope::Parse(reply);
    if (!envelope.valid) return std::nullopt;
    return envelope;
}

template <class T>
bool ReadList(const Json& data, std::vector<T>& out) {
    if (!data.is_array()) return false;
    std::vector<T> list;
    if (!ReplyEnvelope::Read(data, list)) return false;
    out = std::move(list);
    return true;
}

template <class T>
bool ReadRecord(const Json& data, T& out) {
    return data.is_object() && ReplyEnvelope::Read(data, out);
}

void LogFailure(std::string_view prefix, std::string_view text) {
    engine::Log::Warning(std::string(prefix) + std::string(text));
}

std::string_view MessageOr(const std::optional<ReplyEnvelope>& envelope) {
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
    return BindBody({{std::string(kPayeeAccountMember), accountInfo.exts.payeeAccount},
                     {std::string(kPayeeNameMember), accountInfo.exts.payeeName}},
                    accountInfo.withdrawType);
}

std::string ZyWithdrawUtils::BindBody(const std::map<std::string, std::string>& info, std::string_view withdrawType) {
    nlohmann::ordered_json body;
    body[kInfoMember] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : info) body[kInfoMember][key] = value;
    body[kChannelMember] = withdrawType;
    return body.dump();
}

std::map<std::string, std::string> ZyWithdrawUtils::ReportValues(const ZyWithdrawInfo& info) {
    return {{std::string(kReportTypeKey), std::string(ZyWithdrawTypeName(info.type))},
            {std::string(kReportAmountKey), DoubleExtensions::ToCurrencyString(info.amount, true)},
            {std::string(kReportIdKey), std::to_string(info.id)},
            {std::string(kReportChannelKey), info.withdrawType}};
}

void ZyWithdrawUtils::GetWithDrawList(ListAction withdrawSuccess, TextAction fail) {
    ZySDKCommon::ShowLoading();
    NetUtils::Run(NetUtils::SendGetRequest(
        FrameConst::ServerHost() + std::string(kWithdrawListPath), std::nullopt,
        [withdrawSuccess, fail](const std::string& reply) { OnWithDrawListReply(reply, withdrawSuccess, fail); },
        [fail](const std::string& error) {
            ZySDKCommon::HideLoading();
            LogFailure(kListLog, LogPrivacy::Content(error));
            if (fail) fail(error);
        }));
}

std::string ZyWithdrawUtils::RequestIdFor(const ZyWithdrawInfo& info) {
    const std::string key = WithdrawBody(info, {});
    if (key != pendingKey_ || pendingRequestId_.empty()) {
        pendingKey_ = key;
        pendingRequestId_ = engine::Guid::NewGuid();
    }
    return pendingRequestId_;
}

bool ZyWithdrawUtils::Withdraw(ZyWithdrawInfo withdrawInfo, Finish finish) {
    if (withdrawing_) {
        engine::Log::Warning(std::string(kBusyLog));
        return false;
    }
    withdrawing_ = true;
    std::string requestId = RequestIdFor(withdrawInfo);
    NetUtils::Run(OnWithdraw(std::move(withdrawInfo), std::move(finish), std::move(requestId)));
    return true;
}

engine::Routine ZyWithdrawUtils::OnWithdraw(ZyWithdrawInfo withdrawInfo, Finish finish, std::string requestId) {
    // Clears the in-flight mark also when the routine is stopped with its behaviour.
    struct InFlight {
        ~InFlight() { withdrawing_ = false; }
    } inFlight;
    co_await engine::WaitForSeconds(kWithdrawDelaySeconds);
    std::optional<std::string> reply;
    std::optional<std::string> error;
    co_await NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kWithdrawPath), WithdrawBody(withdrawInfo, requestId),
        [&reply](const std::string& text) { reply = text; }, [&error](const std::string& text) { error = text; },
        kPrivateBody);
    withdrawing_ = false;
    if (reply) {
        // Any answer of the server ends the request id; a malformed one may hide an acceptance.
        if (ReplyEnvelope::Parse(*reply).valid) pendingRequestId_.clear();
        if (OnWithdrawReply(*reply, finish) == WithdrawOutcome::Accepted) {
            SDKExtendsReport::Report(SDKExtendsReportEvent::withdraw_success, ReportValues(withdrawInfo));
        }
    } else {
        OnWithdrawFailure(LogPrivacy::Content(error.value_or(std::string())), finish);
    }
}

void ZyWithdrawUtils::BindAccount(const std::map<std::string, std::string>& info, std::string withdrawType,
                                  TextAction finish, std::function<void()> bindLimit, std::function<void()> failed) {
    std::string body = BindBody(info, withdrawType);
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::PayServerHost() + std::string(kBindPath), std::move(body),
        [withdrawType, finish, bindLimit, failed](const std::string& reply) {
            OnBindReply(reply, withdrawType, finish, bindLimit, failed);
        },
        [failed](const std::string& error) {
            ZySDKCommon::HideLoading();
            ZyToastView::ShowNetworkError();
            LogFailure(kBindLog, LogPrivacy::Content(error));
            if (failed) failed();
        },
        kPrivateBody));
}

void ZyWithdrawUtils::BindAccount(const ZyAccountInfo& accountInfo, TextAction finish, std::function<void()> bindLimit,
                                  std::function<void()> failed) {
    BindAccount({{std::string(kPayeeAccountMember), accountInfo.exts.payeeAccount},
                 {std::string(kPayeeNameMember), accountInfo.exts.payeeName}},
                accountInfo.withdrawType, std::move(finish), std::move(bindLimit), std::move(failed));
}

void ZyWithdrawUtils::GetAccountInfo(AccountsAction success) {
    ZySDKCommon::ShowLoading();
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::PayServerHost() + std::string(kAccountListPath), std::string(),
        [success](const std::string& reply) { OnAccountInfoReply(reply, success); },
        [](const std::string& error) {
            ZySDKCommon::HideLoading();
            LogFailure(kAccountLog, LogPrivacy::Content(error));
        }));
}

void ZyWithdrawUtils::GetWithdrawRecord(ZyWithdrawType sysCode, RecordAction finish, std::function<void()> fail) {
    GetWithdrawRecords({sysCode}, std::move(finish), std::move(fail), true);
}

void ZyWithdrawUtils::GetWithdrawRecords(std::vector<ZyWithdrawType> sysCodes, RecordAction finish,
                                         std::function<void()> fail, bool isShowLoading) {
    if (isShowLoading) ZySDKCommon::ShowLoading();
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::PayServerHost() + std::string(kRecordPath), RecordBody(sysCodes),
        [finish, fail](const std::string& reply) { OnWithdrawRecordReply(reply, finish, fail); },
        [fail](const std::string& error) {
            ZySDKCommon::HideLoading();
            LogFailure(kRecordLog, LogPrivacy::Content(error));
            if (fail) fail();
        }));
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
    const std::optional<ReplyEnvelope> envelope = ReadEnvelope(reply);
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
    const std::optional<ReplyEnvelope> envelope = ReadEnvelope(reply);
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
                                  const std::function<void()>& bindLimit, const std::function<void()>& failed) {
    const std::optional<ReplyEnvelope> envelope = ReadEnvelope(reply);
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
    if (failed) failed();
}

void ZyWithdrawUtils::OnAccountInfoReply(std::string_view reply,
                                         const std::function<void(const std::vector<ZyAccountInfo>&)>& success) {
    ZySDKCommon::HideLoading();
    const std::optional<ReplyEnvelope> envelope = ReadEnvelope(reply);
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
    const std::optional<ReplyEnvelope> envelope = ReadEnvelope(reply);
    ZyInvitationAdWithdrawRecord record;
    if (envelope && envelope->status == kStatusOk && ReadRecord(envelope->data, record)) {
        if (finish) finish(record);
        return;
    }
    LogFailure(kRecordLog, MessageOr(envelope));
    if (fail) fail();
}
