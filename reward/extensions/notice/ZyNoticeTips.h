#pragma once
// The scrolling notice strip: its text crosses the strip from right to left at a constant speed,
// once every `interval` seconds, with the strip shown only while the text moves.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

class ZyNoticeTips : public engine::Behaviour {
    ENGINE_COMPONENT(ZyNoticeTips, engine::Behaviour)
public:
    // Units a second the text moves.
    static constexpr float kSpeed = 100.f;
    // How far outside the centre a pass starts and ends, besides half the text's width.
    static constexpr float kMargin = 320.f;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> bg;
    std::string content;
    std::int64_t interval = 0;
    engine::Vector3 formPos{};
    engine::Vector3 toPos{};
    ENGINE_FIELDS(text, bg)

    // The strip last created, or null.
    static ZyNoticeTips* Instance() { return instance_.Get(); }

    // Starts scrolling a text; nothing for an empty text or an interval of zero or below.
    void Init(const std::string& _content, std::int64_t _interval);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine PassLoop();
    void SetStripShown(bool shown);

    engine::RoutineHandle loop_;
    static inline engine::Ref<ZyNoticeTips> instance_;
};
