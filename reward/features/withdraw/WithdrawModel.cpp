#include "reward/features/withdraw/WithdrawModel.h"

#include <utility>

#include "reward/core/PlatformUtil.h"
#include "reward/core/ScoreInfoSys.h"

void WithdrawModel::OpenWithdraw(std::string_view sysCode, std::function<void(const std::string&)> callback) {
    PlatformUtil::GetInstance()->OpenWithdraw(sysCode, [callback = std::move(callback)](const std::string& answer) {
        // The page may have paid out: every balance is asked again before the caller hears.
        ScoreInfoSys::UpdateUserAllScoreInfo();
        if (callback) callback(answer);
    });
}
