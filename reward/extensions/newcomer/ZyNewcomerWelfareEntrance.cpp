#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"

#include "engine/Prefs.h"

ENGINE_REGISTER_COMPONENT(ZyNewcomerWelfareEntrance)

std::int32_t ZyNewcomerWelfareEntrance::NewcomerWelfareGuide() { return engine::Prefs::GetInt(kGuideKey, kNotStarted); }

void ZyNewcomerWelfareEntrance::SetNewcomerWelfareGuide(std::int32_t state) { engine::Prefs::SetInt(kGuideKey, state); }
