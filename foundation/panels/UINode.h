#pragma once
// Wraps one UI object of a panel (or of the scene) with the small operations the screens need:
// click and double-click binding with a click guard and the tap sound, texts (plain or localised),
// sprites, colours, show and hide through an optional hide clip, animator playback, cloning, child
// access and list scrolling. Nodes are shared handles (UINode::Ptr): a module caches the nodes it
// finds by path, and a click binding keeps its node alive. A node whose object is missing is empty:
// its operations do nothing (most of them with a warning on the game log).
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Promise.h"
#include "foundation/effects/AnimUtil.h"
#include "foundation/panels/PanelValue.h"
#include "foundation/text/TextOf.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class PanelModule;

class UINode : public std::enable_shared_from_this<UINode> {
public:
    using Ptr = std::shared_ptr<UINode>;

    // A clip whose name ends in this (its last three characters) hides the object when asked to.
    static constexpr std::string_view kHideClipSuffix = "Out";
    // PlayAnim with this clip name plays the animator's current state.
    static constexpr std::string_view kDefaultClip = AnimUtil::kDefaultClipName;
    // Click guard: the button stays non-interactable this long after a click.
    static constexpr float kClickGuardSeconds = 0.1f;
    static constexpr float kLongClickGuardSeconds = 1.0f;
    // Game seconds (divided by the time scale) within which a second click is a double click.
    static constexpr float kDoubleClickSeconds = 0.4f;
    static constexpr std::string_view kEmptyBefore = "UINode: ";
    static constexpr std::string_view kEmptyMiddle = " has no object at ";
    static constexpr std::string_view kEmptyAfter = "; skipped";
    static constexpr char kHexMark = '#';
    static constexpr std::string_view kNoButtonBefore = "UINode.OnClick: ";
    static constexpr std::string_view kNoButtonMiddle = " has no button at ";
    static constexpr std::string_view kNoButtonAfter = "; nothing bound";

    // A node for go (may be null: an empty node). A null module means the empty module.
    static Ptr Create(const std::shared_ptr<PanelModule>& module, engine::GameObject* go,
                      std::optional<std::string> query = std::nullopt);
    // A node for the child of the module's root at the slash path query.
    static Ptr Create(const std::shared_ptr<PanelModule>& module, std::string_view query);

    // The wrapped object; absent for an empty node.
    engine::Ref<engine::GameObject> gameObject;

    // Children. New nodes of the same module, not cached.
    Ptr Find(std::string_view query) const;
    // idx -1 is the last child.
    Ptr GetChild(int idx) const;
    engine::Transform* GetChildTransform(int idx) const;
    // Calls cbk on each direct child in order until it returns false.
    UINode& Foreach(const std::function<bool(engine::GameObject*)>& cbk);
    // An active copy of the object under parent's object (the scene top level when parent is
    // absent or empty).
    Ptr Clone(const Ptr& parent = nullptr) const;
    // Caches this node in its module under cacheName (its own query when absent).
    UINode& AliasAs(std::optional<std::string_view> cacheName = std::nullopt);

    // Click binding: each click plays the tap sound (unless noSound), runs act, and keeps the
    // button non-interactable for kLongClickGuardSeconds (autoTmpDisable) or kClickGuardSeconds.
    // Without object or button a warning is logged (unless silent) and nothing is bound.
    // Bindings add up.
    UINode& OnClick(std::function<void()> act, bool autoTmpDisable = false, bool silent = false, bool noSound = false);
    // act gets pParam, or the node's own parameter when pParam is the default of T.
    template <class T>
    UINode& OnClick(T pParam, std::function<void(T)> act, bool autoTmpDisable = false, bool silent = false,
                    bool noSound = false);
    template <class T>
    UINode& OnClick(std::function<void(T)> act, bool autoTmpDisable = false, bool silent = false,
                    bool noSound = false) {
        return OnClick<T>(T{}, std::move(act), autoTmpDisable, silent, noSound);
    }
    // act runs (with the tap sound) on a click that comes within kDoubleClickSeconds of the
    // previous click of this node; never while the time scale is 0.
    UINode& OnDoubleClick(std::function<void()> act);
    template <class T>
    UINode& OnDoubleClick(T pParam, std::function<void(T)> act);
    template <class T>
    UINode& OnDoubleClick(std::function<void(T)> act) {
        return OnDoubleClick<T>(T{}, std::move(act));
    }

    // Hides through the animator's first hide clip when tryAnim and the object is active;
    // otherwise sets the active state at once.
    UINode& SetActive(bool isShow, bool tryAnim = false);
    UINode& Toggle(bool tryAnim = false);
    // A hide clip started by SetActive is playing.
    bool Animating() const { return animating_; }

    // unreg takes the label out of the localisation registry, so a language change keeps the text.
    UINode& SetText(std::string_view str, bool unreg = false);
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) UINode& SetText(N num, bool unreg = false) {
        return SetText(std::string_view(TextOf(num)), unreg);
    }
    UINode& RegText(std::string_view key, std::string_view p1 = {}, std::string_view p2 = {}, std::string_view p3 = {});
    // A hex text ("#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA") that does not parse gives transparent black.
    UINode& SetTextColor(engine::Color color);
    UINode& SetTextColor(std::string_view colorHex);
    UINode& SetSprite(std::shared_ptr<engine::Sprite> sprite);
    // Loads the sprite by resource name.
    UINode& SetSprite(std::string_view str);
    UINode& SetColor(engine::Color color);
    UINode& SetColor(std::string_view colorHex);
    UINode& SetColorAlpha(float a);

    // Plays the state clipName (kDefaultClip: the current state) after activating the object and
    // enabling its animator; offsetTs and stateCnt are not used here.
    UINode& PlayAnim(std::string_view clipName, float offsetTs = 0.f, int stateCnt = 0);
    UINode& PlayAnim(float offsetTs = 0.f, int stateCnt = 0) { return PlayAnim(kDefaultClip, offsetTs, stateCnt); }
    // The same through AnimUtil.PlayAnim; the promise settles when that one does. Without an
    // animator it never settles.
    engine::Promise<void> PlayAnimP(std::string_view clipName, float offsetTs = 0.f, int stateCnt = 0);
    engine::Promise<void> PlayAnimP(float offsetTs = 0.f, int stateCnt = 0) {
        return PlayAnimP(kDefaultClip, offsetTs, stateCnt);
    }
    // Enables the animator, or puts it back in its default pose and disables it.
    UINode& CanAnim(bool enabled);
    UINode& CanClick(bool interactable);

    // At the end of the frame brings curItem to the origin of this object's scroll view.
    UINode& ScrollTo(const Ptr& curItem);
    UINode& ScrollOffset(float x, float y, float z);

    UINode& SetParam(PanelValue val) {
        param_ = std::move(val);
        return *this;
    }
    template <class T>
    T GetParam() const {
        return param_.As<T>();
    }
    template <class T>
    T* GetComponent() const {
        engine::GameObject* go = gameObject.Get();
        return go ? go->GetComponent<T>() : nullptr;
    }
    bool IsEmpty() const { return !gameObject; }
    engine::Transform* transform() const;
    engine::RectTransform* rectTransform() const;

    // The owning module (the empty module when there is none).
    std::shared_ptr<PanelModule> module() const;
    const std::optional<std::string>& query() const { return query_; }

    // Colour from a hex text; nothing when it does not parse.
    static std::optional<engine::Color> ParseHexColor(std::string_view colorHex);

private:
    UINode(const std::shared_ptr<PanelModule>& module, engine::GameObject* go, std::optional<std::string> query);

    // The object's button for a click binding; null (with the warnings unless silent) when none.
    engine::Button* ButtonForClick(bool silent) const;
    // Runs after every bound click.
    static void ClickGuard(const engine::Ref<engine::Button>& button, bool autoTmpDisable);
    static void PlayTap();
    bool TakeDoubleClick();
    void WarnEmpty() const;
    engine::Text* TextComponent();
    engine::Image* ImageComponent();
    void AddClickListener(engine::Button* button, std::function<void()> listener);

    template <class T>
    static bool IsDefault(const T& value) {
        if constexpr (std::equality_comparable<T>) {
            return value == T{};
        } else {
            return false;
        }
    }

    std::weak_ptr<PanelModule> module_;
    std::optional<std::string> query_;
    PanelValue param_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Text> text_;
    // So that the first click of a run never completes a double click.
    float lastClickTime_ = -std::numeric_limits<float>::infinity();
    bool animating_ = false;
};

template <class T>
UINode& UINode::OnClick(T pParam, std::function<void(T)> act, bool autoTmpDisable, bool silent, bool noSound) {
    engine::Button* button = ButtonForClick(silent);
    if (!button) return *this;
    const bool useNodeParam = IsDefault(pParam);
    engine::Ref<engine::Button> buttonRef = button;
    Ptr self = shared_from_this();
    AddClickListener(button, [self, pParam, useNodeParam, act = std::move(act), autoTmpDisable, noSound, buttonRef]() {
        if (!noSound) PlayTap();
        T arg = useNodeParam ? self->GetParam<T>() : pParam;
        if (act) act(arg);
        ClickGuard(buttonRef, autoTmpDisable);
    });
    return *this;
}

template <class T>
UINode& UINode::OnDoubleClick(T pParam, std::function<void(T)> act) {
    std::weak_ptr<UINode> weak = weak_from_this();
    return OnClick<T>(
        pParam,
        [weak, act = std::move(act)](T arg) {
            Ptr self = weak.lock();
            if (!self || !self->TakeDoubleClick()) return;
            PlayTap();
            if (act) act(arg);
        },
        false, false, true);
}
