/*
 * Fills two pages when they start: the rules page reports itself and gets a close button, and the
 * record page also turns the points mall's fetched record into rows. Each row is a copy of the
 * template's first content child, with its texts and status colour worked out by
 * ZyPointsMallRecordModel::RowOf. The record has to be in that model before the page starts, since
 * it is read once here.
 */
#include "reward/extensions/mall/ZyMallPages.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/mall/ZyMallRecordModels.h"

ENGINE_REGISTER_COMPONENT(ZyPointsMallRuleView)
ENGINE_REGISTER_COMPONENT(ZyPointsMallRecordView)

namespace {

// A close button that destroys the page unless it is locked.
template <class View>
void BindClose(View* view, std::string_view name) {
    // A template without this child, or with no Button on it, is accepted: the page then has no
    // close action from here.
    engine::Transform* child = view->transform()->Find(name);
    auto* button = child ? child->gameObject()->template GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    engine::Ref<View> self(view);
    button->onClick.AddListener([self] {
        View* page = self.Get();
        // The lock is read at the tap and not when binding, so a page locked later ignores the
        // button until it is unlocked.
        if (page && !page->isLockView) page->Destroy();
    });
}

engine::Text* TextOf(engine::Transform* row, std::string_view name) {
    engine::Transform* child = row->Find(name);
    return child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void ZyPointsMallRuleView::Start() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::Points_Mall_rule_page_show, std::nullopt);
    BindClose(this, kCloseName);
}

void ZyPointsMallRecordView::Start() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::Points_Mall_record_page_show, std::nullopt);
    BindClose(this, kCloseName);
    const ZyInvitationAdWithdrawRecord* record = ZyPointsMallRecordModel::Instance().Record();
    engine::Transform* content = transform()->Find(kContentName);
    if (!content || content->childCount() == 0) return;
    engine::GameObject* templateRow = content->GetChild(0)->gameObject();
    // Hidden before the record is tested, so that a page without a record shows no sample row. The
    // copies made below are switched on one by one.
    templateRow->SetActive(false);
    if (!record) return;
    const SDKLanguageManager& language = SDKLanguageManager::Ins();
    for (const auto& entry : record->beanList) {
        engine::GameObject* row = engine::Instantiate(templateRow, content);
        row->SetActive(true);
        const ZyPointsMallRecordModel::RowTexts texts = ZyPointsMallRecordModel::RowOf(entry);
        if (engine::Text* time = TextOf(row->transform(), kTimeName)) time->SetText(entry.ctime);
        if (engine::Text* amount = TextOf(row->transform(), kAmountName))
            amount->SetText(std::string(kAmountPrefix) + record->symbol + entry.amount);
        if (engine::Text* status = TextOf(row->transform(), kStatusName)) {
            // RowOf leaves the status key empty for a status it does not know; the label is then
            // cleared and no language lookup is made with an empty key.
            status->SetText(texts.statusKey.empty() ? std::string() : language.GetTextByKey(texts.statusKey));
            status->color = texts.color;
        }
        if (engine::Text* source = TextOf(row->transform(), kSourceName))
            source->SetText(language.GetTextByKey(texts.sourceKey));
    }
}
