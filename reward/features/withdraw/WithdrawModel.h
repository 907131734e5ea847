#pragma once
// The platform's own withdrawal page of a coin system.
#include <functional>
#include <string>
#include <string_view>

class WithdrawModel {
public:
    // Asks the bridge to open the page; once it answers, every coin balance is fetched again and
    // callback (if any) gets the bridge's status text.
    static void OpenWithdraw(std::string_view sysCode, std::function<void(const std::string&)> callback);
};
