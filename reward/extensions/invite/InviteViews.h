#pragma once
// Steps the invitation pages share.
#include <string>
#include <string_view>

#include "engine/Transform.h"
#include "engine/ui/Button.h"

namespace InviteViews {

// The player's id line: the localised label, the separator and the account's user id.
std::string UserIdText();
// With a cut-out at the top of the screen (its height and the safe area's top differ by a pixel
// or more), the page's panel starts below it.
void MoveBelowCutOut(engine::Transform* root);
// A claim or withdraw button: usable or not, its label's outline in that HTML colour.
void SetButtonState(engine::Button* button, bool usable, std::string_view colour);
// Destroys every child but the first (the row template's place).
void ClearAfterFirst(engine::Transform* parent);

}  // namespace InviteViews
