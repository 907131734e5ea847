#pragma once
// The cash-out requests of the reward layer: the withdraw list, the withdrawal itself, payee
// binding, bound accounts and records, sent through NetUtils on SDKGaming. One withdrawal runs at
// a time; each carries a request id, kept for a retry of the same withdrawal after a failed
// request, so the server can answer the retry with the first one's result.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "reward/features/records/ZyAccountInfo.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyWithdrawUtils {
public:
    // Reply envelope.
    static constexpr std::string_view kStatusMember = "status";
    static constexpr std::string_view kMessageMember = "message";
    static constexpr std::string_view kDataMember = "data";
    // Request members.
    static constexpr std::string_view kAmountMember = "amount";
    static constexpr std::string_view kTypeMember = "type";
    static constexpr std::string_view kIdMember = "id";
    static constexpr std::string_view kChannelMember = "withdrawType";
    // Lets the server answer a repeated send of one withdrawal with the first one's result.
    static constexpr std::string_view kRequestIdMember = "requestId";
    static constexpr std::string_view kInfoMember = "info";
    static constexpr std::string_view kPayeeAccountMember = "payeeAccount";
    static constexpr std::string_view kPayeeNameMember = "payeeName";
    static constexpr std::string_view kRecordTypeMember = "recordType";
    static constexpr std::string_view kRecordTypeSeparator = ",";
    // Paths on the reward API base (list, withdrawal) and the payment base (the others).
    static constexpr std::string_view kWithdrawListPath = "withdraw/list";
    static constexpr std::string_view kWithdrawPath = "withdraw";
    static constexpr std::string_view kBindPath = "account/bind";
    static constexpr std::string_view kAccountListPath = "account/list";
    static constexpr std::string_view kRecordPath = "withdraw/record";
    // Logs.
    static constexpr std::string_view kWithdrawLog = "ZyWithdrawUtils.Withdraw: ";
    static constexpr std::string_view kListLog = "ZyWithdrawUtils.GetWithDrawList: ";
    static constexpr std::string_view kBindLog = "ZyWithdrawUtils.BindAccount: ";
    static constexpr std::string_view kAccountLog = "ZyWithdrawUtils.GetAccountInfo: ";
    static constexpr std::string_view kRecordLog = "ZyWithdrawUtils.GetWithdrawRecord: ";
    static constexpr std::string_view kMalformedReply = "malformed reply";
    static constexpr std::string_view kBusyLog = "ZyWithdrawUtils.Withdraw: refused, a withdrawal is in flight";
    // Keys of the withdrawal report values; the channel's is the body's channel member.
    static constexpr std::string_view kReportTypeKey = "type";
    static constexpr std::string_view kReportAmountKey = "amount";
    static constexpr std::string_view kReportIdKey = "id";
    static constexpr std::string_view kReportChannelKey = kChannelMember;
    // Scaled seconds between Withdraw and its request.
    static constexpr double kWithdrawDelaySeconds = 1;

    static constexpr int kStatusOk = 0;
    static constexpr int kStatusBindLimit = 101;
    static constexpr int kStatusBalance = 103;
    static constexpr int kStatusTotalLimit = 104;
    static constexpr int kStatusDailyLimit = 105;
    static constexpr int kStatusLimit = 106;

    // What a withdrawal's answer came to, for the toast shown and the caller's finish.
    enum class WithdrawOutcome { Accepted, Limit, TotalLimit, Failed, NetworkError };

    using Finish = std::function<void(bool)>;
    using ListAction = std::function<void(const std::vector<QoData_WithdrawInfo>&)>;
    using TextAction = std::function<void(std::string)>;
    using AccountsAction = std::function<void(const std::vector<ZyAccountInfo>&)>;
    using RecordAction = std::function<void(const ZyInvitationAdWithdrawRecord&)>;

    // The last withdraw list received; only a good list reply replaces it.
    static inline std::vector<QoData_WithdrawInfo> withdrawList;

    static void GetWithDrawList(ListAction withdrawSuccess, TextAction fail);
    // Sends the withdrawal one second later. False, with nothing sent and finish not called, while
    // another withdrawal is in flight: that one's answer ends the loading view.
    static bool Withdraw(ZyWithdrawInfo withdrawInfo, Finish finish);
    static bool IsWithdrawing() { return withdrawing_; }
    // info goes into the body as a JSON object; finish hears the bound channel. failed hears every
    // other end (refusal, malformed reply, transport), so a form may be sent again.
    static void BindAccount(const std::map<std::string, std::string>& info, std::string withdrawType,
                            TextAction finish, std::function<void()> bindLimit, std::function<void()> failed = nullptr);
    static void BindAccount(const ZyAccountInfo& accountInfo, TextAction finish, std::function<void()> bindLimit,
                            std::function<void()> failed = nullptr);
    static void GetAccountInfo(AccountsAction success);
    static void GetWithdrawRecord(ZyWithdrawType sysCode, RecordAction finish, std::function<void()> fail);
    static void GetWithdrawRecords(std::vector<ZyWithdrawType> sysCodes, RecordAction finish,
                                   std::function<void()> fail, bool isShowLoading);
    // The four values of the withdrawal reports: type name, amount text, id and channel.
    static std::map<std::string, std::string> ReportValues(const ZyWithdrawInfo& info);

    // Amount, type name, id and channel in this order, then the request id.
    static std::string WithdrawBody(const ZyWithdrawInfo& info, std::string_view requestId);
    static std::string BindBody(const ZyAccountInfo& accountInfo);
    static std::string BindBody(const std::map<std::string, std::string>& info, std::string_view withdrawType);
    // Type names in the given order, joined by the separator.
    static std::string RecordBody(std::span<const ZyWithdrawType> sysCodes);

    // A withdrawal's reply: hides the loading view, shows the toast of its status, calls finish
    // (true only for status 0) and answers the outcome. A malformed reply is a failure.
    static WithdrawOutcome OnWithdrawReply(std::string_view reply, const std::function<void(bool)>& finish);
    // A withdrawal whose request failed is never accepted, whatever its error text says.
    static WithdrawOutcome OnWithdrawFailure(std::string_view error, const std::function<void(bool)>& finish);

    // Withdraw list reply: a good one is stored and passed on; anything else leaves the stored list.
    static void OnWithDrawListReply(std::string_view reply,
                                    const std::function<void(const std::vector<QoData_WithdrawInfo>&)>& success,
                                    const std::function<void(std::string)>& fail);
    // Bind reply: status 0 passes the bound channel on; 101 toasts and calls bindLimit.
    static void OnBindReply(std::string_view reply, const std::string& withdrawType,
                            const std::function<void(std::string)>& finish, const std::function<void()>& bindLimit,
                            const std::function<void()>& failed = nullptr);
    static void OnAccountInfoReply(std::string_view reply,
                                   const std::function<void(const std::vector<ZyAccountInfo>&)>& success);
    static void OnWithdrawRecordReply(std::string_view reply,
                                      const std::function<void(const ZyInvitationAdWithdrawRecord&)>& finish,
                                      const std::function<void()>& fail);

private:
    static engine::Routine OnWithdraw(ZyWithdrawInfo withdrawInfo, Finish finish, std::string requestId);
    // The request id of a withdrawal: a retry of the last unanswered one keeps its id.
    static std::string RequestIdFor(const ZyWithdrawInfo& info);

    static inline bool withdrawing_ = false;
    static inline std::string pendingKey_;
    static inline std::string pendingRequestId_;
};
