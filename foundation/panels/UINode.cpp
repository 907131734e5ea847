/*
 * Gives screens a null-tolerant handle on one UI object: operations look the object or component
 * up at the moment of the call and do nothing when it is gone. Nodes are built through Create(),
 * and Find(), GetChild() and Clone() pass their own module on to the new node. The module is held
 * weakly, so module() falls back to the empty module once the owner is gone. A click runs from the
 * button's listener through the tap sound and the caller's action to ClickGuard(), which disables
 * the button until the scheduler enables it again. Animated hiding and ScrollTo() finish later,
 * and check then that their objects still exist.
 */
#include "foundation/panels/UINode.h"

#include <cctype>
#include <vector>

#include "engine/Component.h"
#include "engine/Instantiate.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "foundation/audio/AuManager.h"
#include "foundation/locale/LocaleManager.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/text/CommonExtensions.h"
#include "foundation/time/GameScheduler.h"
#include "foundation/util/GameLog.h"
#include "foundation/util/ResUtil.h"

namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit, which makes ParseHexColor() reject
// the whole text. 'B' is lowered to 'b' and yields 1 + 10 = 11. The cast to unsigned char is
// needed because std::tolower is undefined for negative char values.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

// Takes weak references rather than pointers because it resumes at the end of the frame, when the
// view or the item may already be destroyed; they are resolved only after the wait.
engine::Routine ScrollToRoutine(engine::Ref<engine::ScrollRect> view, engine::Ref<engine::GameObject> item) {
    co_await engine::WaitForEndOfFrame{};
    // Pending layout has to be applied before the positions are read, or an item added this frame
    // would still report its old place.
    engine::Canvas::ForceUpdateCanvases();
    engine::ScrollRect* scroll = view.Get();
    engine::GameObject* target = item.Get();
    if (!scroll || !target || !scroll->content) co_return;
    engine::RectTransform* content = scroll->content.Get();
    engine::Vector3 position = content->localPosition();
    const engine::Vector3 itemPosition = target->transform()->localPosition();
    if (scroll->horizontal) {
        // Moving the content by the opposite of the item's offset cancels it out: an item at x =
        // 300 puts the content at x = -300. Only one axis changes, and a view with horizontal
        // scrolling on always takes this branch, so its y stays as it was.
        position.x = -itemPosition.x;
    } else {
        position.y = -itemPosition.y;
    }
    content->SetLocalPosition(position);
}

}  // namespace

UINode::UINode(const std::shared_ptr<PanelModule>& module, engine::GameObject* go, std::optional<std::string> query)
    : gameObject(go), module_(module), query_(std::move(query)) {}

UINode::Ptr UINode::Create(const std::shared_ptr<PanelModule>& module, engine::GameObject* go,
                           std::optional<std::string> query) {
    // The constructor is private, so std::make_shared cannot reach it. Handing the new node to a
    // shared_ptr at once is also what makes shared_from_this() and weak_from_this() work in
    // AliasAs() and the click bindings.
    return Ptr(new UINode(module, go, std::move(query)));
}

UINode::Ptr UINode::Create(const std::shared_ptr<PanelModule>& module, std::string_view query) {
    engine::GameObject* go = nullptr;
    if (module) {
        if (engine::GameObject* root = module->root.Get()) {
            if (engine::Transform* found = root->transform()->Find(query)) go = found->gameObject();
        }
    }
    // The path is kept even when nothing was found, so that later warnings can name it.
    return Create(module, go, std::string(query));
}

std::shared_ptr<PanelModule> UINode::module() const {
    // The lock keeps the module alive for the caller while it uses the result.
    if (auto owner = module_.lock()) return owner;
    return PanelManager::EmptyModule();
}

void UINode::WarnEmpty() const {
    GameLog::LogWarning(std::string(kEmptyBefore) + module()->name + std::string(kEmptyMiddle) +
                        query_.value_or(std::string()) + std::string(kEmptyAfter));
}

engine::Transform* UINode::transform() const {
    engine::GameObject* go = gameObject.Get();
    return go ? go->transform() : nullptr;
}

engine::RectTransform* UINode::rectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

// ---- Children and copies

UINode::Ptr UINode::Find(std::string_view query) const {
    engine::GameObject* found = nullptr;
    if (engine::Transform* t = transform()) {
        if (engine::Transform* child = t->Find(query)) found = child->gameObject();
    }
    // The stored query is relative to this node, not to the module root, so a later AliasAs()
    // without a name caches the child under that shorter path.
    return Create(module_.lock(), found, std::string(query));
}

UINode::Ptr UINode::GetChild(int idx) const {
    engine::GameObject* found = nullptr;
    if (engine::Transform* t = transform()) {
        const int count = t->childCount();
        // With no children, -1 becomes 0 - 1 = -1 again and fails the range test below, giving an
        // empty node.
        if (idx == -1) idx = count - 1;
        if (idx >= 0 && idx < count) found = t->GetChild(idx)->gameObject();
    }
    // No query is stored, so AliasAs() on this node needs an explicit name; without one it does
    // nothing.
    return Create(module_.lock(), found);
}

engine::Transform* UINode::GetChildTransform(int idx) const {
    engine::Transform* t = transform();
    // Unlike GetChild(), -1 has no special meaning here and gives null.
    if (!t || idx < 0 || idx >= t->childCount()) return nullptr;
    return t->GetChild(idx);
}

UINode& UINode::Foreach(const std::function<bool(engine::GameObject*)>& cbk) {
    engine::Transform* t = transform();
    if (!t || !cbk) return *this;
    // The callback may add, move or destroy children.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (engine::Transform* child : t->children()) children.emplace_back(child->gameObject());
    for (const auto& child : children) {
        engine::GameObject* go = child.Get();
        // A child destroyed by an earlier callback is skipped. Children added during the loop are
        // not visited, since the list was taken beforehand.
        if (!go) continue;
        if (!cbk(go)) break;
    }
    return *this;
}

UINode::Ptr UINode::Clone(const Ptr& parent) const {
    engine::GameObject* go = gameObject.Get();
    if (!go) return Create(module_.lock(), nullptr);
    engine::Transform* parentTransform = parent ? parent->transform() : nullptr;
    engine::GameObject* copy = engine::Instantiate(go, parentTransform);
    if (copy) copy->SetActive(true);
    // The new node starts without a query or parameter; those of the source node are not carried
    // over.
    return Create(module_.lock(), copy);
}

UINode& UINode::AliasAs(std::optional<std::string_view> cacheName) {
    std::optional<std::string> key = cacheName ? std::optional<std::string>(std::string(*cacheName)) : query_;
    if (!key) return *this;
    // The module stores a shared handle to this very node, so later users of the name also share
    // its parameter and double-click state.
    if (auto owner = module_.lock()) owner->CacheNode(*key, shared_from_this());
    return *this;
}

// ---- Clicks

engine::Button* UINode::ButtonForClick(bool silent) const {
    engine::GameObject* go = gameObject.Get();
    if (!go) {
        if (!silent) WarnEmpty();
        return nullptr;
    }
    engine::Button* button = go->GetComponent<engine::Button>();
    if (!button && !silent) {
        GameLog::LogWarning(std::string(kNoButtonBefore) + module()->name + std::string(kNoButtonMiddle) +
                            query_.value_or(std::string()) + std::string(kNoButtonAfter));
    }
    return button;
}

void UINode::AddClickListener(engine::Button* button, std::function<void()> listener) {
    button->onClick.AddListener(std::move(listener));
}

void UINode::PlayTap() { AuManager::PlaySoundTap(); }

// Runs after the caller's action, so the button may have been destroyed or disabled by it.
void UINode::ClickGuard(const engine::Ref<engine::Button>& button, bool autoTmpDisable) {
    engine::Button* b = button.Get();
    // A button that the action itself disabled is left alone; otherwise the timer would enable it
    // again against the caller's wish. With several bindings on one button, the first guard to run
    // sets the delay and later ones return here.
    if (!b || !b->interactable) return;
    // Without a scheduler host the guard could never be lifted, so the button is left usable.
    if (!GameScheduler::Host()) return;
    b->interactable = false;
    // The timer holds a reference, not a pointer, because the button can be destroyed before the
    // delay ends.
    engine::Ref<engine::Button> ref = button;
    GameScheduler::Schedule(autoTmpDisable ? kLongClickGuardSeconds : kClickGuardSeconds, [ref]() {
        if (engine::Button* again = ref.Get()) again->interactable = true;
    });
}

UINode& UINode::OnClick(std::function<void()> act, bool autoTmpDisable, bool silent, bool noSound) {
    // The unused argument must differ from int's default. With 0 the binding would read the node's
    // own parameter on each click, and GetParam<int>() throws when that holds, say, a non-numeric
    // text.
    return OnClick<int>(
        -1,
        [act = std::move(act)](int) {
            if (act) act();
        },
        autoTmpDisable, silent, noSound);
}

bool UINode::TakeDoubleClick() {
    const float t = static_cast<float>(engine::Time::time());
    const float scale = engine::Time::timeScale();
    // Dividing by the scale turns game time into real time: at scale 2, clicks at 10.0 and 10.6
    // are 0.6 / 2 = 0.3 s apart and count as double. The scale test comes first to avoid dividing
    // by zero. On the first click the stored time is minus infinity, so the gap is infinite.
    const bool isDouble = scale > 0.f && (t - lastClickTime_) / scale < kDoubleClickSeconds;
    // Stored after a double click too, so three clicks 0.2 s apart at scale 1 report two double
    // clicks.
    lastClickTime_ = t;
    return isDouble;
}

UINode& UINode::OnDoubleClick(std::function<void()> act) {
    // As in OnClick(), -1 keeps the node's own parameter from being read.
    return OnDoubleClick<int>(-1, [act = std::move(act)](int) {
        if (act) act();
    });
}

// ---- Showing and hiding

UINode& UINode::SetActive(bool isShow, bool tryAnim) {
    engine::GameObject* go = gameObject.Get();
    if (!go) {
        WarnEmpty();
        return *this;
    }
    // An object that is itself inactive skips the clip and goes straight to the plain call at the
    // end.
    if (tryAnim && !isShow && go->activeSelf()) {
        engine::Animator* animator = go->GetComponent<engine::Animator>();
        if (animator && animator->runtimeAnimatorController) {
            for (const engine::AnimationClip& clip : animator->runtimeAnimatorController->animationClips) {
                const std::string& name = clip.name;
                // The length is tested first because the subtraction is unsigned and would wrap
                // for names shorter than the suffix. The comparison is case-sensitive: "PanelOut"
                // matches, "Panelout" does not.
                if (name.size() < kHideClipSuffix.size() ||
                    std::string_view(name).substr(name.size() - kHideClipSuffix.size()) != kHideClipSuffix) {
                    continue;
                }
                animating_ = true;
                // The clip may outlast both the node and its object, so the callback holds neither
                // and checks each separately: the object is still hidden when only the node is
                // gone.
                std::weak_ptr<UINode> weak = weak_from_this();
                engine::Ref<engine::GameObject> target = go;
                AnimUtil::PlayAnim(animator, name, 0.f, 0).Then([weak, target]() {
                    if (auto self = weak.lock()) self->animating_ = false;
                    if (engine::GameObject* obj = target.Get()) obj->SetActive(false);
                });
                // The object is still active at this point; it is switched off only when the
                // clip's promise settles.
                return *this;
            }
        }
    }
    go->SetActive(isShow);
    return *this;
}

UINode& UINode::Toggle(bool tryAnim) {
    engine::GameObject* go = gameObject.Get();
    if (!go) {
        WarnEmpty();
        return *this;
    }
    // Only hiding can be animated; showing takes effect at once whatever tryAnim says.
    if (go->activeSelf() && tryAnim) return SetActive(false, true);
    go->SetActive(!go->activeSelf());
    return *this;
}

// ---- Texts, sprites and colours

engine::Text* UINode::TextComponent() {
    // A destroyed component reads as null and is looked up again. A failed lookup is not
    // remembered, so a component added later is still found.
    if (engine::Text* cached = text_.Get()) return cached;
    engine::Text* found = GetComponent<engine::Text>();
    if (found) text_ = found;
    return found;
}

engine::Image* UINode::ImageComponent() {
    if (engine::Image* cached = image_.Get()) return cached;
    engine::Image* found = GetComponent<engine::Image>();
    if (found) image_ = found;
    return found;
}

UINode& UINode::SetText(std::string_view str, bool unreg) {
    if (IsEmpty()) {
        WarnEmpty();
        return *this;
    }
    if (engine::Text* txt = TextComponent()) {
        txt->SetText(std::string(str));
        if (unreg) LocaleManager::unregScript(txt);
    }
    return *this;
}

UINode& UINode::RegText(std::string_view key, std::string_view p1, std::string_view p2, std::string_view p3) {
    // An empty node or one without a text component is passed over here without a warning.
    if (engine::Text* txt = TextComponent()) LocaleManager::regScript(txt, key, p1, p2, p3);
    return *this;
}

std::optional<engine::Color> UINode::ParseHexColor(std::string_view colorHex) {
    // The leading mark is required: "FF0000" without it does not parse.
    if (colorHex.empty() || colorHex.front() != kHexMark) return std::nullopt;
    colorHex.remove_prefix(1);
    std::vector<int> digits;
    for (char c : colorHex) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        digits.push_back(d);
    }
    // Alpha starts at 1, so the three- and six-digit forms come out opaque.
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    if (digits.size() == 3 || digits.size() == 4) {
        // Multiplying by 17 repeats the digit, as the short form means: 8 gives 136, the same as
        // "88", and F gives 15 * 17 = 255.
        for (std::size_t i = 0; i < digits.size(); ++i) channels[i] = static_cast<float>(digits[i] * 17) / 255.f;
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (std::size_t i = 0; i < digits.size() / 2; ++i) {
            // Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.502.
            channels[i] = static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.f;
        }
    } else {
        return std::nullopt;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

UINode& UINode::SetTextColor(engine::Color color) {
    if (IsEmpty()) {
        WarnEmpty();
        return *this;
    }
    if (engine::Text* txt = TextComponent()) txt->color = color;
    return *this;
}

UINode& UINode::SetTextColor(std::string_view colorHex) {
    return SetTextColor(ParseHexColor(colorHex).value_or(engine::Color::clear()));
}

UINode& UINode::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (IsEmpty()) {
        WarnEmpty();
        return *this;
    }
    if (engine::Image* img = ImageComponent()) {
        img->sprite = std::move(sprite);
        img->SetAllDirty();
    }
    return *this;
}

UINode& UINode::SetSprite(std::string_view str) {
    // Tested before the load so that an empty node does not fetch a sprite it cannot show.
    if (IsEmpty()) {
        WarnEmpty();
        return *this;
    }
    return SetSprite(ResUtil::LoadSprite(str));
}

UINode& UINode::SetColor(engine::Color color) {
    if (IsEmpty()) {
        WarnEmpty();
        return *this;
    }
    if (engine::Image* img = ImageComponent()) img->color = color;
    return *this;
}

UINode& UINode::SetColor(std::string_view colorHex) {
    return SetColor(ParseHexColor(colorHex).value_or(engine::Color::clear()));
}

UINode& UINode::SetColorAlpha(float a) {
    // Red, green and blue keep their values; without an image nothing happens and no warning is
    // logged.
    if (engine::Image* img = ImageComponent()) img->color.a = a;
    return *this;
}

// ---- Animation, buttons and scrolling

UINode& UINode::PlayAnim(std::string_view clipName, float /*offsetTs*/, int /*stateCnt*/) {
    engine::GameObject* go = gameObject.Get();
    engine::Animator* animator = go ? go->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return *this;
    // Activation precedes Play() because an animator on an inactive object does not play.
    go->SetActive(true);
    animator->SetEnabled(true);
    if (clipName == kDefaultClip) {
        animator->Play(0);
    } else {
        animator->Play(clipName);
    }
    return *this;
}

engine::Promise<void> UINode::PlayAnimP(std::string_view clipName, float offsetTs, int stateCnt) {
    engine::Promise<void> promise;
    engine::GameObject* go = gameObject.Get();
    engine::Animator* animator = go ? go->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return promise;
    go->SetActive(true);
    animator->SetEnabled(true);
    AnimUtil::PlayAnim(animator, clipName, offsetTs, stateCnt).Then([promise]() { promise.Resolve(); });
    return promise;
}

UINode& UINode::CanAnim(bool enabled) {
    if (engine::Animator* animator = GetComponent<engine::Animator>()) CommonExtensions::SetEnable(animator, enabled);
    return *this;
}

UINode& UINode::CanClick(bool interactable) {
    if (engine::Button* button = GetComponent<engine::Button>()) button->interactable = interactable;
    return *this;
}

UINode& UINode::ScrollTo(const Ptr& curItem) {
    if (!curItem || curItem->IsEmpty()) return *this;
    engine::ScrollRect* scroll = GetComponent<engine::ScrollRect>();
    if (!scroll) return *this;
    // The wait runs on the panel manager's context, not on this node's object. An inactive host
    // cannot run a coroutine, so the request is dropped in that case.
    engine::Behaviour* context = PanelManager::Context();
    if (!context || !context->gameObject()->activeInHierarchy()) return *this;
    context->StartCoroutine(ScrollToRoutine(scroll, curItem->gameObject));
    return *this;
}

UINode& UINode::ScrollOffset(float x, float y, float z) {
    engine::ScrollRect* scroll = GetComponent<engine::ScrollRect>();
    if (!scroll || !scroll->content) return *this;
    engine::RectTransform* content = scroll->content.Get();
    // The offset adds to the current position and applies at once, so repeated calls accumulate.
    content->SetLocalPosition(content->localPosition() + engine::Vector3{x, y, z});
    return *this;
}
