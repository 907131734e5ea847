#include "reward/extensions/luckydraw/ZyLuckyDrawRuleView.h"

#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/luckydraw/ZyLuckyDrawPhoneModel.h"

ENGINE_REGISTER_COMPONENT(ZyLuckyDrawRuleView)

namespace {

std::string DayText(int year, int month, int day) {
    const std::string sep(ZyLuckyDrawRuleView::kDateSeparator);
    return std::to_string(year) + sep + std::to_string(month) + sep + std::to_string(day);
}

}  // namespace

std::string ZyLuckyDrawRuleView::DateRange() {
    const ZyLuckyDrawPhoneModel& model = ZyLuckyDrawPhoneModel::Instance();
    const ZyLuckyDrawPhoneModel::Day start = model.ActivityStart();
    const ZyLuckyDrawPhoneModel::Day over = model.ActivityOver();
    // Before any activity the over day is "never": shown as stored.
    const ZyLuckyDrawPhoneModel::Day last =
        over.year == 0 ? over : ZyLuckyDrawPhoneModel::Day::Of(over.ToDate().AddDays(-1));
    return DayText(start.year, start.month, start.day) + std::string(kRangeSeparator) +
           DayText(last.year, last.month, last.day);
}

void ZyLuckyDrawRuleView::Start() {
    engine::Ref<ZyLuckyDrawRuleView> self(this);
    if (engine::Button* b = close.Get())
        b->onClick.AddListener([self] {
            if (self && !self->isLockView) self->Destroy();
        });
    const ZyLuckyDrawPhoneModel& model = ZyLuckyDrawPhoneModel::Instance();
    const SDKLanguageManager& texts = SDKLanguageManager::Ins();
    if (engine::Text* t = data.Get()) t->SetText(DateRange());
    if (engine::Text* t = rule1.Get()) t->SetText(ExtendsFormat::Format(texts.GetTextByKey(kRule1Key), {model.title1}));
    if (engine::Text* t = rule2.Get()) t->SetText(ExtendsFormat::Format(texts.GetTextByKey(kRule2Key), {model.title2}));
    if (engine::Text* t = rule3.Get())
        t->SetText(ExtendsFormat::Format(texts.GetTextByKey(kRule3Key), {model.title1, model.title2}));
}
