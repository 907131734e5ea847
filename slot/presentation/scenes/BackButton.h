#pragma once
// The Android back key: from any scene but the first it goes back to the first scene, from the
// first it quits. With defaultBehavior the platform's own back handling (leave the app) is used
// instead. One instance: the first created; a later one destroys its own object.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class BackButton : public engine::Behaviour {
    ENGINE_COMPONENT(BackButton, engine::Behaviour)
public:
    bool defaultBehavior = false;
    ENGINE_FIELDS(defaultBehavior)

    static BackButton* Instance() { return instance_.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BackButton> instance_;
};
