#pragma once
// The pop-up announcement page: the text, a close button and a tick that hides this very text
// until the server sends another.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"

class ZyAnnounceView : public ExtendsView {
    ENGINE_COMPONENT(ZyAnnounceView, ExtendsView)
public:
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Button> btnHide;
    engine::Ref<engine::Text> des;
    engine::Ref<engine::GameObject> tips;
    bool isHide = false;
    ENGINE_FIELDS(close, btnHide, des, tips)

    void Toggle();
    // Nothing while locked; with the tick set the text's hash is stored first.
    void OnClose();

    void Awake() override;
};
