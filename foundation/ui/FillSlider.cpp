/*
 * Registers the base component, whose SetFillAmount does nothing unless overridden.
 */
#include "foundation/ui/FillSlider.h"

ENGINE_REGISTER_COMPONENT(FillSlider)
