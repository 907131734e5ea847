#pragma once
// Base behaviour of every extension screen (on the root of its view template, beside its canvas).
// The view manager sets its listener and scene; the banner stays hidden while the view is enabled.
#include <memory>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "reward/core/SDKViewLifeListener.h"
#include "reward/extensions/core/ExtendsSceneType.h"

class ExtendsView : public engine::Behaviour {
    ENGINE_COMPONENT(ExtendsView, engine::Behaviour)
public:
    std::shared_ptr<SDKViewLifeListener> listener;
    ExtendsSceneType sceneType = ExtendsSceneType::None;
    // Set while the view waits for a request or an advert; its buttons do nothing then.
    bool isLockView = false;
    ENGINE_FIELDS()

    void Hide();
    // Clears the lock, then destroys the view through the view manager.
    void Destroy();

    // The close reports: the page quit, or the cancel of the views that close with one.
    void ReportEvent_pageQuitClick();
    void ReportEvent_buttomClickCancel();
    // A close button: nothing while locked, else Destroy and the quit (or cancel) report.
    void Close(bool cancel = false);

    void OnEnable() override;
    void OnDisable() override;
};
