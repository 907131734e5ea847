/*
 * Registers FillSlider as a component, with no further code here.
 */
#include "foundation/FillSlider.h"

ENGINE_REGISTER_COMPONENT(FillSlider)
