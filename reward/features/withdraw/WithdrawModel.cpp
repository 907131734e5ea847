#include "reward/features/withdraw/WithdrawModel.h"

#include <utility>

#include "reward/core/PlatformUtil.h"

void WithdrawModel::OpenWithdraw(std::string_view sysCode, std::function<void(const std::string&)> callback) {
    PlatformUtil::GetInstance()->OpenWithdraw(sysCode, [callback = std::move(callback)](const std::string& answer) {
        if (callback) callback(answer);
    });
}
