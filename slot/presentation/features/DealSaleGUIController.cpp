/*
 * Subscribes to the deal controller's events and passes them on as scene events. Start launches a
 * coroutine that waits for the controller, Connect keeps one token per subscription, and OnDestroy
 * hands the tokens back to that same controller. The paused countdown is not relayed; during a
 * pause the text stays at zeros.
 */
#include "slot/presentation/features/DealSaleGUIController.h"

#include <cstdio>

#include "slot/presentation/features/DealSaleController.h"

ENGINE_REGISTER_COMPONENT(DealSaleGUIController)

std::string DealSaleGUIController::CountdownText(int hours, int minutes, float seconds) {
    char buffer[48];
    // Seconds are cut, not rounded: 2, 5 and 9.8 give 02:05:09.
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, minutes, static_cast<int>(seconds));
    return buffer;
}

void DealSaleGUIController::Start() { StartCoroutine(WaitForController()); }

engine::Routine DealSaleGUIController::WaitForController() {
    do {
        co_await engine::WaitForEndOfFrame{};
    } while (!DealSaleController::Instance());
    Connect(DealSaleController::Instance());
}

void DealSaleGUIController::Connect(DealSaleController* controller) {
    controller_ = controller;
    const engine::Ref<DealSaleGUIController> self(this);
    const engine::Ref<DealSaleController> deal(controller);
    tickToken_ = controller->WorkingDealTickRestDaysHourMinSecEvent.Subscribe([self](int, int h, int m, float s) {
        if (self) self->TimeUpdateEvent.Invoke(CountdownText(h, m, s));
    });
    // The controller switches periods after this event, so IsDealTime still answers true here; the
    // paused start that follows reports false.
    passedToken_ = controller->WorkingDealTimePassedEvent.Subscribe([self, deal](double, double) {
        if (!self || !deal) return;
        self->TimeUpdateEvent.Invoke(ZeroCountdownText());
        self->SaleEvent.Invoke(deal->IsDealTime());
    });
    workingStartToken_ = controller->WorkingDealStartEvent.Subscribe([self, deal] {
        if (self && deal) self->SaleEvent.Invoke(deal->IsDealTime());
    });
    pausedStartToken_ = controller->PausedDealStartEvent.Subscribe([self, deal] {
        if (!self || !deal) return;
        self->TimeUpdateEvent.Invoke(ZeroCountdownText());
        self->SaleEvent.Invoke(deal->IsDealTime());
    });
    // Makes up for a start event raised before the connection.
    SaleEvent.Invoke(controller->IsDealTime());
}

void DealSaleGUIController::OnDestroy() {
    DealSaleController* controller = controller_.Get();
    // Empty if the wait had not ended; no token was taken then.
    if (!controller) return;
    controller->WorkingDealTickRestDaysHourMinSecEvent.Unsubscribe(tickToken_);
    controller->WorkingDealTimePassedEvent.Unsubscribe(passedToken_);
    controller->WorkingDealStartEvent.Unsubscribe(workingStartToken_);
    controller->PausedDealStartEvent.Unsubscribe(pausedStartToken_);
}
