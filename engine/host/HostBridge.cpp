/*
 * Runs calls and field reads on the attached host and turns whatever is thrown on the way into a
 * result with no value and an error text.
 */
#include "engine/host/HostBridge.h"

#include <exception>

namespace engine {

HostResult<HostValue> HostBridge::Invoke(std::string_view className, std::string_view methodName,
                                         const std::vector<HostValue>& args) {
    try {
        HostBridge* host = Current();
        // Thrown inside the try, so a missing host leaves by the same path as a failing call.
        if (!host) throw CallError(std::string(kNoHost));
        return {host->CallStatic(className, methodName, args), {}};
    } catch (const std::exception& e) {
        return {std::nullopt, e.what()};
    } catch (...) {
        return {std::nullopt, std::string(kUnknownError)};
    }
}

HostResult<HostValue> HostBridge::Get(std::string_view className, std::string_view fieldName) {
    try {
        HostBridge* host = Current();
        if (!host) throw CallError(std::string(kNoHost));
        return {host->GetStatic(className, fieldName), {}};
    } catch (const std::exception& e) {
        return {std::nullopt, e.what()};
    } catch (...) {
        return {std::nullopt, std::string(kUnknownError)};
    }
}

// Joins the pieces into one sentence, for example "answered int where the caller expects text".
std::string HostBridge::WrongType(const HostValue& got, std::string_view expected) {
    return std::string(kWrongType) + std::string(HostValueTypeName(got)) + std::string(kWrongTypeMiddle) +
           std::string(expected);
}

}  // namespace engine
