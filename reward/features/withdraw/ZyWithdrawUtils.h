#pragma once
// The cash-out requests of the reward layer: request bodies and the handling of the server's
// replies for withdrawals, the withdraw list, payee binding, bound accounts and records.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

    static constexpr int kStatusOk = 0;
    static constexpr int kStatusBindLimit = 101;
    static constexpr int kStatusBalance = 103;
    static constexpr int kStatusTotalLimit = 104;
    static constexpr int kStatusDailyLimit = 105;
    static constexpr int kStatusLimit = 106;

    // What a withdrawal's answer came to, for the toast shown and the caller's finish.
    enum class WithdrawOutcome { Accepted, Limit, TotalLimit, Failed, NetworkError };

    // The last withdraw list received; only a good list reply replaces it.
    static inline std::vector<QoData_WithdrawInfo> withdrawList;

    // Amount, type name, id and channel in this order, then the request id.
    static std::string WithdrawBody(const ZyWithdrawInfo& info, std::string_view requestId);
    static std::string BindBody(const ZyAccountInfo& accountInfo);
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
                            const std::function<void(std::string)>& finish, const std::function<void()>& bindLimit);
    static void OnAccountInfoReply(std::string_view reply,
                                   const std::function<void(const std::vector<ZyAccountInfo>&)>& success);
    static void OnWithdrawRecordReply(std::string_view reply,
                                      const std::function<void(const ZyInvitationAdWithdrawRecord&)>& finish,
                                      const std::function<void()>& fail);

    // Requests. Records: the loading view while waiting (for several, only when asked), then finish
    // with the record or fail. Binding: no loading view of its own; finish hears the bound channel.
    static void GetWithdrawRecord(ZyWithdrawType sysCode,
                                  std::function<void(const ZyInvitationAdWithdrawRecord&)> finish,
                                  std::function<void()> fail);
    static void GetWithdrawRecords(std::vector<ZyWithdrawType> sysCodes,
                                   std::function<void(const ZyInvitationAdWithdrawRecord&)> finish,
                                   std::function<void()> fail, bool isShowLoading);
    static void BindAccount(const ZyAccountInfo& accountInfo, std::function<void(std::string)> finish,
                            std::function<void()> bindLimit);
    // Waits 1 s of game time, then sends the withdrawal with a new request id; its callers show the
    // loading view. finish hears whether it was accepted.
    static void Withdraw(ZyWithdrawInfo withdrawInfo, std::function<void(bool)> finish);
    static constexpr double kWithdrawDelaySeconds = 1;
};
