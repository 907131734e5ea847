#pragma once
// The pay-table window: pages of pay information that the player flips with next and previous
// buttons (wrapping round at both ends), and, when it opens, one small picture per pay line of the
// running machine in its pay-lines grid. The pictures are built once per window; the window does
// not follow later changes of the lines.
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/popups/PopUpsController.h"

class PayLineHelper;
class SlotController;

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class PayTableController : public PopUpsController {
    ENGINE_COMPONENT(PayTableController, PopUpsController)
public:
    static constexpr std::string_view kNoMachineLog = "PayTableController: no running machine, no pay-line pictures";
    static constexpr std::string_view kNoTemplateLog =
        "PayTableController: no pay-line picture template or grid parent, no pictures";

    // The pages; exactly one is active.
    std::vector<engine::Ref<engine::GameObject>> tabs;
    // Copied once per pay line.
    engine::Ref<PayLineHelper> payLineTemplate;
    engine::Ref<engine::RectTransform> payLinesGridParent;
    // Build the pay-line pictures when the window opens.
    bool createPayLinesAuto = true;
    ENGINE_FIELDS(tabs, payLineTemplate, payLinesGridParent, createPayLinesAuto)

    // Index of the page shown.
    int CurrentTab() const { return currentTab_; }
    // The machine the pictures were built for; none before they are built.
    SlotController* Machine() const { return machine_.Get(); }

    // Builds the pictures when createPayLinesAuto is set, then shows the current page.
    void RefreshWindow() override;
    void NextTab_Click();
    // From the first page to the last.
    void PrevTab_Click();

    // index wrapped into 0 .. count - 1 (a floored modulo, so -1 is the last page); 0 without
    // pages, where a modulo would divide by zero.
    static int WrapTab(long long index, int count);

private:
    void CreatePayLines();
    void ShowTab(int index);

    int currentTab_ = 0;
    engine::Ref<SlotController> machine_;
};
