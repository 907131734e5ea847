#pragma once
// Small helpers the withdrawal views share: typed input is trimmed, capped and matched whole;
// buttons call their view only while it lives.
#include <regex>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

namespace withdrawinput {

// Longest payee account, name or e-mail accepted, in bytes.
inline constexpr std::size_t kMaxInputLength = 100;

// The text without white space around it.
std::string Trim(std::string_view text);
// The trimmed text matches the whole pattern and is not longer than the cap.
bool Matches(const std::regex& pattern, std::string_view trimmed);

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
inline bool IsShown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->activeSelf();
}

// Binds a button to a member of a view, called only while the view lives.
template <class View>
void Bind(const engine::Ref<engine::Button>& button, View* view, void (View::*method)()) {
    engine::Button* b = button.Get();
    if (!b) return;
    engine::Ref<View> self(view);
    b->onClick.AddListener([self, method] {
        if (View* v = self.Get()) (v->*method)();
    });
}

}  // namespace withdrawinput
