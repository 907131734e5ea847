#pragma once
// A drop-down list: shows the chosen option's text and image; a click opens a list with one item
// per option (copied from the template), choosing an item sets the value and closes the list.
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Canvas;

// One item of the open list (and of the template): its label, image, rectangle and toggle.
class DropdownItem : public Behaviour {
    ENGINE_COMPONENT(DropdownItem, Behaviour)
public:
    Ref<Text> text;
    Ref<Image> image;
    Ref<RectTransform> rectTransform;
    Ref<Toggle> toggle;

    ENGINE_FIELDS(text, image, rectTransform, toggle)
};

// Dropdown. Defaults: no options, value 0, no template or captions.
// The template is an inactive child rectangle holding, somewhere below it, the item: an object
// with a Toggle (and itemText / itemImage on it or below it). Opening the list copies the
// template next to itself as "Dropdown List" on a canvas sorted above everything (order 30000),
// stacks one copy of the item per option in the item's parent, and puts a full-screen transparent
// "Blocker" just below it on the root canvas: a click anywhere else closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Dropdown, Selectable)
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
        ENGINE_FIELDS(text, image)
    };
    class DropdownEvent : public UiEvent<int> {};

    static constexpr const char* kListName = "Dropdown List";
    static constexpr const char* kBlockerName = "Blocker";
    static constexpr const char* kItemNamePrefix = "Item ";
    static constexpr const char* kItemNameSeparator = ": ";
    static constexpr int kListSortingOrder = 30000;
    static constexpr const char* kNoTemplate = "Dropdown: no template set; the list cannot open.";
    static constexpr const char* kNoItem = "Dropdown: the template has no item (a child with a Toggle).";
    static constexpr const char* kItemParentNotRect = "Dropdown: the template item's parent has no RectTransform.";
    static constexpr const char* kItemTextOutside = "Dropdown: itemText is not on the template item or below it.";
    static constexpr const char* kItemImageOutside = "Dropdown: itemImage is not on the template item or below it.";
    static constexpr const char* kNoRootCanvas = "Dropdown: not under a canvas; the list cannot open.";

    Ref<RectTransform> templateRect;  // "template" in templates
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<Text> itemText;
    Ref<Image> itemImage;
    std::vector<OptionData> options;
    // Raised with the new value when it changes (not by SetValueWithoutNotify).
    DropdownEvent onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; ignored without options or when unchanged.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Shows the chosen option on the caption text and image.
    void RefreshShownValue();
    void AddOptions(const std::vector<OptionData>& added);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<std::shared_ptr<Sprite>>& images);
    // Removes every option and sets the value to 0 (without raising onValueChanged).
    void ClearOptions();

    // Opens the list (when active, interactable, not open and the template is valid).
    void Show();
    // Closes the list: its items, the list and the blocker are destroyed.
    void Hide();
    bool IsExpanded() const { return list_.Get() != nullptr; }
    // The open list's object and items, in option order (empty while closed).
    GameObject* list() const { return list_.Get(); }
    const std::vector<Ref<DropdownItem>>& items() const { return items_; }

    void OnPointerClick(PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
    }
    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) const {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
    }

protected:
    // Steps of opening and closing that derived drop-downs may extend.
    virtual GameObject* CreateDropdownList(GameObject* templateObject);
    virtual void DestroyDropdownList(GameObject* list);
    virtual DropdownItem* CreateItem(DropdownItem* itemTemplate);
    // Items go with their list; the default does nothing more.
    virtual void DestroyItem(DropdownItem* item);
    virtual GameObject* CreateBlocker(Canvas* rootCanvas);
    virtual void DestroyBlocker(GameObject* blocker);

private:
    template <class Self, class EngineVisitor>
    static void VisitOwnFields(Self& self, EngineVisitor& engineVisitor) {
        engineVisitor("template", self.templateRect);
        engineVisitor("captionText", self.captionText);
        engineVisitor("captionImage", self.captionImage);
        engineVisitor("itemText", self.itemText);
        engineVisitor("itemImage", self.itemImage);
        engineVisitor("options", self.options);
        engineVisitor("value", self.value_);
    }
    void Set(int value, bool sendCallback);
    void SetupTemplate(Canvas* rootCanvas);
    DropdownItem* AddItem(const OptionData& data, DropdownItem* itemTemplate);
    void OnSelectItem(Toggle* toggle);
    void DestroyListNow();

    int value_ = 0;
    bool validTemplate_ = false;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<DropdownItem>> items_;
};

}  // namespace engine
