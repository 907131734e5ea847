#pragma once
// One calculated win of the payout measurement, made from predicted icon ids: the number of
// positions the row constrained (or the scatter count), its free spins, pay and pay multiplier.
#include <string>
#include <string_view>

class WinCalcData {
public:
    static constexpr std::string_view kPayLabel = "Pay: ";
    static constexpr std::string_view kFreeSpinsLabel = "; free spins: ";
    static constexpr std::string_view kPayMultLabel = "; pay multiplier: ";

    WinCalcData(int symbols, int freeSpins, int pay, int payMult)
        : symbols_(symbols), freeSpins_(freeSpins), pay_(pay), payMult_(payMult) {}

    int Symbols() const { return symbols_; }
    int FreeSpins() const { return freeSpins_; }
    int Pay() const { return pay_; }
    int PayMult() const { return payMult_; }

    std::string ToString() const {
        return std::string(kPayLabel) + std::to_string(pay_) + std::string(kFreeSpinsLabel) +
               std::to_string(freeSpins_) + std::string(kPayMultLabel) + std::to_string(payMult_);
    }

private:
    int symbols_ = 0;
    int freeSpins_ = 0;
    int pay_ = 0;
    int payMult_ = 1;
};
