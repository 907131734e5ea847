/*
 * Shows the chosen option as a caption and, on a click, opens a list cloned from a template. Show
 * has SetupTemplate check the template until it passes, clones it, adds an item per option, lays
 * the items out and puts a blocker beneath; choosing an item or clicking the blocker ends in Hide.
 * A live list_ means the list is open, and an item's place in items_ is taken as its option index.
 * The template is active only while it is checked or cloned.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// Lets SetupTemplate run again on the same template without adding a second copy of a component.
template <class T>
T* GetOrAdd(GameObject* go) {
    T* component = go->GetComponent<T>();
    return component ? component : go->AddComponent<T>();
}

}  // namespace

ENGINE_REGISTER_COMPONENT(DropdownItem)
ENGINE_REGISTER_COMPONENT(Dropdown)

void Dropdown::Awake() {
    Selectable::Awake();
    if (Image* caption = captionImage.Get()) caption->SetEnabled(caption->sprite != nullptr);
    if (RectTransform* t = templateRect.Get()) t->gameObject()->SetActive(false);
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, so it would stay and keep catching clicks if it
    // were not destroyed here. Hide is not used because it may also select the dropdown.
    DestroyListNow();
    Selectable::OnDisable();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool sendCallback) {
    if (value == value_ || options.empty()) return;
    // Values out of range are clamped: with three options, 7 becomes 2 and -1 becomes 0.
    value_ = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    // The caption changes before the event, so listeners already see the new text.
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    OptionData shown;
    // The clamp covers options having shrunk below value_, which itself is left unchanged here.
    if (!options.empty())
        shown = options[static_cast<std::size_t>(std::clamp(value_, 0, static_cast<int>(options.size()) - 1))];
    if (Text* caption = captionText.Get()) caption->SetText(shown.text);
    if (Image* caption = captionImage.Get()) {
        caption->sprite = shown.image;
        caption->SetEnabled(shown.image != nullptr);
        // The sprite is assigned directly, so the mesh rebuild has to be asked for.
        caption->SetVerticesDirty();
    }
}

void Dropdown::AddOptions(const std::vector<OptionData>& added) {
    options.insert(options.end(), added.begin(), added.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back(OptionData{text, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<Sprite>>& images) {
    for (const auto& image : images) options.push_back(OptionData{std::string(), image});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Options added later start from the first one again; onValueChanged is not raised.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Show();
}

void Dropdown::SetupTemplate(Canvas* rootCanvas) {
    // Stays false on each early return, so the next Show checks the template again.
    validTemplate_ = false;
    RectTransform* templ = templateRect.Get();
    if (!templ) {
        Log::Error(kNoTemplate);
        return;
    }
    GameObject* templateObject = templ->gameObject();
    // The toggle search below does not ask for inactive objects, so the template must be active
    // for it; each way out switches it off again.
    templateObject->SetActive(true);
    auto* itemToggle = templateObject->GetComponentInChildren<Toggle>();
    const char* problem = nullptr;
    // A toggle on the template itself will not do: items are cloned under the toggle's parent,
    // which would then lie outside the list.
    if (!itemToggle || itemToggle->transform() == templ) {
        problem = kNoItem;
    } else if (!dynamic_cast<RectTransform*>(itemToggle->transform()->parent())) {
        // Show resizes this parent as the list's content, which takes a RectTransform.
        problem = kItemParentNotRect;
    } else if (itemText.Get() && !itemText->transform()->IsChildOf(itemToggle->transform())) {
        // A text outside the item would not be copied with it, so all the items would write to the
        // same one; the image check has the same reason.
        problem = kItemTextOutside;
    } else if (itemImage.Get() && !itemImage->transform()->IsChildOf(itemToggle->transform())) {
        problem = kItemImageOutside;
    }
    if (problem) {
        Log::Error(problem);
        templateObject->SetActive(false);
        return;
    }
    // Gathers the item's parts on one component, so AddItem reaches them on each clone without a
    // search.
    auto* item = GetOrAdd<DropdownItem>(itemToggle->gameObject());
    item->text = itemText.Get();
    item->image = itemImage.Get();
    item->toggle = itemToggle;
    item->rectTransform = dynamic_cast<RectTransform*>(itemToggle->transform());

    // The list draws, and takes hits, above everything else of its screen.
    auto* listCanvas = GetOrAdd<Canvas>(templateObject);
    listCanvas->overrideSorting = true;
    listCanvas->sortingOrder = kListSortingOrder;
    listCanvas->sortingLayerID = rootCanvas->sortingLayerID;
    GetOrAdd<GraphicRaycaster>(templateObject);
    GetOrAdd<CanvasGroup>(templateObject);
    templateObject->SetActive(false);
    validTemplate_ = true;
}

void Dropdown::Show() {
    // A live list_ makes a second click do nothing rather than open another list.
    if (!IsActive() || !IsInteractable() || list_.Get()) return;
    auto* ownCanvas = GetComponentInParent<Canvas>();
    Canvas* rootCanvas = ownCanvas ? ownCanvas->rootCanvas() : nullptr;
    if (!rootCanvas) {
        Log::Error(kNoRootCanvas);
        return;
    }
    if (!validTemplate_) {
        SetupTemplate(rootCanvas);
        if (!validTemplate_) return;
    }
    RectTransform* templ = templateRect.Get();
    if (!templ) {
        // The template went away after it was checked, so the check has to be repeated next time.
        validTemplate_ = false;
        Log::Error(kNoTemplate);
        return;
    }
    GameObject* templateObject = templ->gameObject();
    templateObject->SetActive(true);
    GameObject* listObject = CreateDropdownList(templateObject);
    if (!listObject) {
        templateObject->SetActive(false);
        return;
    }
    listObject->SetName(kListName);
    listObject->SetActive(true);
    list_ = listObject;
    auto* listRect = dynamic_cast<RectTransform*>(listObject->transform());
    // Searches the cloned list, not the template, so the items are built inside the clone.
    auto* itemTemplate = listObject->GetComponentInChildren<DropdownItem>(true);
    RectTransform* itemTemplateRect = itemTemplate ? itemTemplate->rectTransform.Get() : nullptr;
    auto* contentRect = itemTemplateRect ? dynamic_cast<RectTransform*>(itemTemplateRect->parent()) : nullptr;
    if (!listRect || !contentRect) {
        Log::Error(kNoItem);
        DestroyListNow();
        templateObject->SetActive(false);
        return;
    }
    itemTemplate->gameObject()->SetActive(true);

    const Rect contentArea = contentRect->rect();
    const Rect itemArea = itemTemplateRect->rect();
    const Vector2 itemLocal = itemTemplateRect->localPosition();
    // Margins between the item's edges and the content's. In y, a content rect from -14 to 14
    // around an item from -10 to 10 at local position 0 gives offsetMin 4 and offsetMax -4.
    const Vector2 offsetMin = itemArea.position() - contentArea.position() + itemLocal;
    const Vector2 offsetMax =
        Vector2(itemArea.xMax(), itemArea.yMax()) - Vector2(contentArea.xMax(), contentArea.yMax()) + itemLocal;
    const Vector2 itemSize = itemArea.size();

    items_.clear();
    const Ref<Dropdown> self(this);
    for (std::size_t i = 0; i < options.size(); ++i) {
        DropdownItem* item = AddItem(options[i], itemTemplate);
        if (!item) continue;
        if (Toggle* toggle = item->toggle.Get()) {
            // Marks the current option silently, and before the listener is attached, so opening
            // the list does not count as a choice.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
            // Captures handles instead of plain pointers, since the dropdown or the toggle may be
            // gone when the event comes.
            toggle->onValueChanged.AddListener([self, ref = Ref<Toggle>(toggle)](bool) {
                if (Dropdown* d = self.Get()) d->OnSelectItem(ref.Get());
            });
        }
    }

    // Size the content to the items, shrink the list when it has room to spare, stack the items
    // from the top.
    const auto count = static_cast<float>(items_.size());
    Vector2 contentSize = contentRect->sizeDelta();
    // Item heights plus both margins: three items of 20 with offsets 4 and -4 make 60 + 4 + 4 =
    // 68.
    contentSize.y = itemSize.y * count + offsetMin.y - offsetMax.y;
    contentRect->SetSizeDelta(contentSize);
    const float extraSpace = listRect->rect().height - contentRect->rect().height;
    // A list 150 high around content of 68 loses the spare 82; one shorter than its content keeps
    // its size.
    if (extraSpace > 0) listRect->SetSizeDelta(Vector2(listRect->sizeDelta().x, listRect->sizeDelta().y - extraSpace));
    for (std::size_t i = 0; i < items_.size(); ++i) {
        DropdownItem* item = items_[i].Get();
        RectTransform* r = item ? item->rectTransform.Get() : nullptr;
        if (!r) continue;
        // Anchored to the content's bottom edge, an item's anchored y is the height of its pivot
        // above that edge.
        r->SetAnchorMin(Vector2(r->anchorMin().x, 0.f));
        r->SetAnchorMax(Vector2(r->anchorMax().x, 0.f));
        // Item 0 ends up on top: with three items of 20, margin 4 and pivot 0.5 it goes to 4 + 40
        // + 10 = 54, and item 2 to 14.
        const float fromBottom = count - 1.f - static_cast<float>(i);
        r->SetAnchoredPosition(
            Vector2(r->anchoredPosition().x, offsetMin.y + itemSize.y * fromBottom + itemSize.y * r->pivot().y));
        r->SetSizeDelta(Vector2(r->sizeDelta().x, itemSize.y));
    }

    // The pattern item stays in the list but hidden, so only its clones show.
    itemTemplate->gameObject()->SetActive(false);
    templateObject->SetActive(false);
    // Comes after list_ is set, because CreateBlocker reads the sorting from the list's canvas.
    blocker_ = CreateBlocker(rootCanvas);
}

DropdownItem* Dropdown::AddItem(const OptionData& data, DropdownItem* itemTemplate) {
    DropdownItem* item = CreateItem(itemTemplate);
    if (!item) return nullptr;
    item->gameObject()->SetActive(true);
    // The item is not in items_ yet, so the size is its own index, starting at 0.
    std::string name = kItemNamePrefix + std::to_string(items_.size());
    if (!data.text.empty()) name += kItemNameSeparator + data.text;
    item->gameObject()->SetName(std::move(name));
    if (Toggle* toggle = item->toggle.Get()) toggle->SetIsOnWithoutNotify(false);
    if (Text* text = item->text.Get()) text->SetText(data.text);
    if (Image* image = item->image.Get()) {
        image->sprite = data.image;
        image->SetEnabled(data.image != nullptr);
        image->SetVerticesDirty();
    }
    items_.emplace_back(item);
    return item;
}

void Dropdown::OnSelectItem(Toggle* toggle) {
    if (!toggle) return;
    // Clicking the chosen item switches it off; it is the choice all the same.
    if (!toggle->isOn()) toggle->SetIsOn(true);
    // If SetIsOn raised the toggle's event, this method has already run inside it and emptied
    // items_, so the search must come afterwards.
    auto it = std::find_if(items_.begin(), items_.end(), [toggle](const Ref<DropdownItem>& item) {
        return item.Get() && item->toggle.Get() == toggle;
    });
    if (it == items_.end()) return;  // already handled (the list closed meanwhile)
    // The index is taken before Hide, which clears items_ and would leave the iterator dangling.
    SetValue(static_cast<int>(it - items_.begin()));
    Hide();
}

void Dropdown::Hide() {
    DestroyListNow();
    if (IsActive()) Select();
}

void Dropdown::DestroyListNow() {
    if (GameObject* listObject = list_.Get()) {
        for (auto& item : items_) {
            if (DropdownItem* i = item.Get()) DestroyItem(i);
        }
        items_.clear();
        // Cleared before the destroy call, so anything that comes back here during it finds no
        // open list.
        list_ = nullptr;
        DestroyDropdownList(listObject);
    }
    // Also drops handles left over when the list object was destroyed from elsewhere.
    items_.clear();
    if (GameObject* blocker = blocker_.Get()) {
        blocker_ = nullptr;
        DestroyBlocker(blocker);
    }
}

GameObject* Dropdown::CreateDropdownList(GameObject* templateObject) {
    // Cloned under the template's own parent, so the list opens where the template lies.
    return Instantiate(templateObject, templateObject->transform()->parent());
}

void Dropdown::DestroyDropdownList(GameObject* listObject) { Destroy(listObject); }

DropdownItem* Dropdown::CreateItem(DropdownItem* itemTemplate) {
    return Instantiate(itemTemplate, itemTemplate->transform()->parent());
}

// Nothing to do: items sit inside the list and are destroyed with it.
void Dropdown::DestroyItem(DropdownItem*) {}

GameObject* Dropdown::CreateBlocker(Canvas* rootCanvas) {
    GameObject* blocker = GameObject::CreateWith<RectTransform>(kBlockerName, rootCanvas->transform());
    auto* rect = dynamic_cast<RectTransform*>(blocker->transform());
    // Opposite corner anchors and a zero sizeDelta stretch the blocker over the whole root canvas.
    rect->SetAnchorMin(Vector2(0.f, 0.f));
    rect->SetAnchorMax(Vector2(1.f, 1.f));
    rect->SetSizeDelta(Vector2(0.f, 0.f));
    auto* canvas = blocker->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    Canvas* listCanvas = list_.Get() ? list_->GetComponent<Canvas>() : nullptr;
    canvas->sortingLayerID = listCanvas ? listCanvas->sortingLayerID : rootCanvas->sortingLayerID;
    // One step below the list, so clicks on items reach them and clicks beside the list reach the
    // blocker.
    canvas->sortingOrder = (listCanvas ? listCanvas->sortingOrder : kListSortingOrder) - 1;
    blocker->AddComponent<GraphicRaycaster>();
    auto* image = blocker->AddComponent<Image>();
    // Invisible, yet still a graphic that the raycaster can hit.
    image->color = Color::clear();
    auto* button = blocker->AddComponent<Button>();
    button->targetGraphic = image;
    button->onClick.AddListener([self = Ref<Dropdown>(this)] {
        if (Dropdown* d = self.Get()) d->Hide();
    });
    return blocker;
}

void Dropdown::DestroyBlocker(GameObject* blocker) { Destroy(blocker); }

}  // namespace engine
