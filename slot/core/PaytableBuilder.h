#pragma once
// Scene tool that fills a machine's pay-table window: one row per sprite with what five, four and
// three of its symbol in a row pay, read from the controller's pay lines. Run on demand.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class RectTransform;
}
class PaytableSymb;
class SlotController;

class PaytableBuilder : public engine::Behaviour {
    ENGINE_COMPONENT(PaytableBuilder, engine::Behaviour)
public:
    static constexpr std::string_view kPayPrefix = "";
    static constexpr std::string_view kNoPay = "-";
    static constexpr std::string_view kStartLog = "PaytableBuilder: create on";
    static constexpr std::string_view kNoSpritesLog = "PaytableBuilder: no sprites";
    static constexpr std::string_view kNoTemplateLog = "PaytableBuilder: no row template";
    static constexpr std::string_view kNoParentLog = "PaytableBuilder: no parent";
    static constexpr std::string_view kNoControllerLog =
        "PaytableBuilder: no slot controller set; looking in the scene";
    static constexpr std::string_view kNoControllerInSceneLog = "PaytableBuilder: no slot controller in the scene";
    static constexpr std::string_view kNoIconsLog = "PaytableBuilder: the controller has no icons";
    static constexpr std::string_view kPayLinesLog = "PaytableBuilder: pay lines";
    static constexpr std::string_view kRowLogPrefix = "PaytableBuilder: row ";

    engine::Ref<PaytableSymb> rowTemplate;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Ref<SlotController> slotController;
    engine::Ref<engine::RectTransform> parent;
    bool setNativeSize = false;
    ENGINE_FIELDS(rowTemplate, sprites, slotController, parent, setNativeSize)

    // Replaces the rows under parent.
    void Create();
};
