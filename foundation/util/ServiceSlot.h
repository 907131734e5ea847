#pragma once
// A service a lower layer asks of a higher one, through an interface of its own. The higher layer
// registers a provider at boot; tests register fakes. The provider is asked on every use, so a
// service whose object comes and goes reads as absent (null) while it is gone, and as absent
// when nothing is registered.
#include <functional>
#include <utility>

template <class Service>
class ServiceSlot {
public:
    using Provider = std::function<Service*()>;

    static void Register(Provider provider) { provider_ = std::move(provider); }
    static void Clear() { provider_ = nullptr; }
    static bool Registered() { return static_cast<bool>(provider_); }
    // The live service, or null.
    static Service* Get() { return provider_ ? provider_() : nullptr; }

private:
    static inline Provider provider_;
};
