#pragma once
// The slot kit's own hub: static events of the slot machine and the jackpots, and lists of text
// handlers by event name.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

class CommonEvents {
public:
    using CommonEventHandler = void (*)(const std::string& jsonParam);

    // (machine id, coins): a spin won coins.
    static inline engine::Event<const std::string&, std::int64_t> SlotWinCoinsEvent;
    // (machine id): a spin had any win.
    static inline engine::Event<const std::string&> SlotAnyWinEvent;
    // (machine id): a spin round started.
    static inline engine::Event<const std::string&> SlotStartSpinEvent;
    // (machine id, jackpot name, amount): a jackpot's amount changed.
    static inline engine::Event<const std::string&, const std::string&, std::int64_t> JackPotChangeEvent;

    // Appends handler to id's list (duplicates allowed); a null handler does nothing.
    static void AddCommonEventHandler(std::string_view id, CommonEventHandler handler);
    // Removes the first occurrence of handler from id's list.
    static void RemoveCommonEventHandler(std::string_view id, CommonEventHandler handler);
    // Calls id's handlers in list order with jsonParam.
    static void OnCommonEvent(std::string_view id, const std::string& jsonParam);

private:
    static std::map<std::string, std::vector<CommonEventHandler>, std::less<>>& commonEventHandlers();
};
