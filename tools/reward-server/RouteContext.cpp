#include "tools/reward-server/RouteContext.h"

#include <cmath>

namespace rewardserver {
namespace {
constexpr const char* kDataMember = "data";
constexpr double kMicrosPerUnit = 1000000.0;
}  // namespace

int64_t ToMicros(double amount) { return std::llround(amount * kMicrosPerUnit); }
double FromMicros(int64_t micros) { return static_cast<double>(micros) / kMicrosPerUnit; }

const nlohmann::json* RequestContext::Member(const std::string& name) const {
    const nlohmann::json& scope =
        body.contains(kDataMember) && body[kDataMember].is_object() ? body[kDataMember] : body;
    const auto found = scope.find(name);
    return found == scope.end() ? nullptr : &*found;
}

std::string RequestContext::Text(const std::string& name) const {
    const auto* value = Member(name);
    if (value == nullptr || !value->is_string()) throw BadRequest(name);
    return value->get<std::string>();
}

int64_t RequestContext::Integer(const std::string& name) const {
    const auto* value = Member(name);
    if (value == nullptr || !value->is_number_integer()) throw BadRequest(name);
    return value->get<int64_t>();
}

double RequestContext::Number(const std::string& name) const {
    const auto* value = Member(name);
    if (value == nullptr || !value->is_number() || !std::isfinite(value->get<double>())) throw BadRequest(name);
    return value->get<double>();
}

double RequestContext::Money(const std::string& name) const {
    const double amount = Number(name);
    if (!(std::fabs(amount) <= kMaxRequestAmount)) throw BadRequest(name);
    return amount;
}

int64_t RequestContext::QueryInteger(const std::string& name, int64_t fallback) const {
    const auto found = query.find(name);
    if (found == query.end()) return fallback;
    try {
        size_t used = 0;
        const long long value = std::stoll(found->second, &used);
        if (used != found->second.size()) throw BadRequest(name);
        return value;
    } catch (const std::logic_error&) {
        throw BadRequest(name);
    }
}

void RequestContext::Credit(const std::string& account, double amount, const std::string& note) const {
    store.AddMoney(Id(), account, ToMicros(amount), note, nowMs);
}

}  // namespace rewardserver
