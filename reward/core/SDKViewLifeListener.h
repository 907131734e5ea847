#pragma once
// What a caller hears of the life of a reward screen it asked to open. Every step does nothing
// unless a listener overrides it.
#include <string>

class SDKViewLifeListener {
public:
    virtual ~SDKViewLifeListener() = default;

    virtual void OnShow() {}
    virtual void OnOpen() {}
    virtual void OnFail(const std::string& /*error*/) {}
    virtual void OnHide() {}
    virtual void OnDestroy() {}
};
