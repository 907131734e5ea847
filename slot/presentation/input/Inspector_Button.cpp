/*
 * Keeps no state: each call invokes the event once, unconditionally.
 */
#include "slot/presentation/input/Inspector_Button.h"

ENGINE_REGISTER_COMPONENT(Inspector_Button)

void Inspector_Button::FirstButton_Click() { clickFirstEvent.Invoke(); }
