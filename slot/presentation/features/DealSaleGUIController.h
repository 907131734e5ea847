#pragma once
// Relays the deal sale's cycle to HUD widgets bound on the scene: the working countdown as a text
// and whether the deal is on. Connects once the deal controller exists (checked at the end of each
// frame, from the first one on), then reports the current state once.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/ui/UiEvent.h"

class DealSaleController;

class DealSaleGUIController : public engine::Behaviour {
    ENGINE_COMPONENT(DealSaleGUIController, engine::Behaviour)
public:
    // The deal is on.
    engine::UiEvent<bool> SaleEvent;
    // The countdown text.
    engine::UiEvent<std::string> TimeUpdateEvent;

    // The countdown text of the deal sale: hours, minutes and seconds, two digits each.
    static std::string CountdownText(int hours, int minutes, float seconds);
    static std::string ZeroCountdownText() { return CountdownText(0, 0, 0.f); }

    bool IsConnected() const { return static_cast<bool>(controller_); }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForController();
    void Connect(DealSaleController* controller);

    engine::Ref<DealSaleController> controller_;
    engine::EventToken tickToken_ = 0;
    engine::EventToken passedToken_ = 0;
    engine::EventToken workingStartToken_ = 0;
    engine::EventToken pausedStartToken_ = 0;
};
