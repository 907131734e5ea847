#include "reward/extensions/mall/ZyPointsMallModel.h"

#include "reward/extensions/core/UserScoreStore.h"

void ZyPointsMallModel::SetGameLevel(int level) { UserScoreStore::SetGameLevel(level); }
