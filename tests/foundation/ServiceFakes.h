#pragma once
#include "foundation/util/ServiceSlot.h"

namespace foundationtest {

// Registers service (null: registered but absent) for one test; forgets it afterwards.
template <class Service>
class ScopedService {
public:
    explicit ScopedService(Service* service) {
        ServiceSlot<Service>::Register([service] { return service; });
    }
    ~ScopedService() { ServiceSlot<Service>::Clear(); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;
};

}  // namespace foundationtest
