#pragma once
// The currency mall's withdrawal records: the bonus pool's record list over the record that the
// currency mall's record model fetched.
#include "engine/Reflect.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRecordView.h"

class ZyCurrencyMallRecordView : public ZyBonusPoolRecordView {
    ENGINE_COMPONENT(ZyCurrencyMallRecordView, ZyBonusPoolRecordView)
public:
    ENGINE_FIELDS()

    void Start() override;
};
