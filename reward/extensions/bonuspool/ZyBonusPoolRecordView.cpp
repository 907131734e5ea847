/*
 * Draws the withdrawal-record page from the record its model holds. Start takes a copy, so the
 * rows do not depend on the model afterwards, and BuildList clones the template row once per
 * entry. StatusOf and AmountText turn the raw values into what a row shows; an unknown status or
 * an unreadable amount still gets its row.
 */
#include "reward/extensions/bonuspool/ZyBonusPoolRecordView.h"

#include <exception>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HtmlColor.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRecordModel.h"

ENGINE_REGISTER_COMPONENT(ZyBonusPoolRecordView)

namespace {
// The numbers are those of transferStatus. StatusOf folds the six into three texts: 0, 1 and 5
// share the review text, 3 and 4 the failed one.
enum TransferStatus { kReview = 0, kReviewing = 1, kPaid = 2, kRefused = 3, kPayFailed = 4, kPaying = 5 };

// Gives null for a missing child, so BuildList leaves that part of the row out and goes on.
engine::Text* TextOf(engine::Transform* row, std::string_view name) {
    engine::Transform* child = row->Find(name);
    return child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
}
}  // namespace

engine::Color ZyBonusPoolRecordView::ColorOf(std::string_view html) {
    try {
        return engine::ParseHtmlColor(html);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kBadColorLog) + e.what());
        // Alpha is 0 as well, so a text in this colour is invisible and the log line is the clue
        // to why.
        return engine::Color{0, 0, 0, 0};
    }
}

ZyBonusPoolRecordView::Status ZyBonusPoolRecordView::StatusOf(int transferStatus) {
    switch (transferStatus) {
        case kReview:
        case kReviewing:
        case kPaying:
            return {kReviewKey, ColorOf(kReviewColor)};
        case kRefused:
        case kPayFailed:
            return {kFailedKey, ColorOf(kFailedColor)};
        case kPaid:
            return {kPaidKey, ColorOf(kPaidColor)};
        default:
            return {{}, engine::Color::white()};
    }
}

std::string ZyBonusPoolRecordView::AmountText(const ZyInvitationAdWithdrawRecord& record,
                                              const ZyInvitationAdWithdrawRecord_beanList& entry) {
    std::string amount;
    try {
        amount = DoubleExtensions::ToCurrencyString(DoubleExtensions::ParseToDouble(entry.amount), true);
    } catch (const std::exception&) {
        // A record the server sent badly still shows, with its amount as it came.
        engine::Log::Warning(std::string(kBadAmountLog) + entry.amount);
        amount = entry.amount;
    }
    return std::string(kAmountPrefix) + record.symbol + amount;
}

void ZyBonusPoolRecordView::Start() {
    // Record() is null when commonData holds another type; withdrawRecord then keeps its default
    // value.
    if (const ZyInvitationAdWithdrawRecord* record = ZyBonusPoolRecordModel::Instance().Record())
        withdrawRecord = *record;
    engine::Ref<ZyBonusPoolRecordView> self(this);
    if (auto* b = close.Get()) b->onClick.AddListener([self] {
            ZyBonusPoolRecordView* view = self.Get();
            // A press is ignored while the view is locked.
            if (view && !view->isLockView) view->Destroy();
        });
    BuildList();
}

void ZyBonusPoolRecordView::BuildList() {
    engine::Transform* content = RecordItemContent.Get();
    engine::GameObject* item = RecordItem.Get();
    if (!content || !item) return;
    std::vector<engine::GameObject*> old;
    // Child 0 survives the clearing, so a template kept under content has to come first there, or
    // it would be destroyed with the old rows. With four children, 1 to 3 go. They are gathered
    // before any is destroyed, so that the indexes cannot shift during the walk.
    for (int i = 1; i < content->childCount(); ++i) old.push_back(content->GetChild(i)->gameObject());
    for (engine::GameObject* row : old) engine::Destroy(row);
    const SDKLanguageManager& language = SDKLanguageManager::Ins();
    for (const auto& entry : withdrawRecord.beanList) {
        engine::GameObject* row = engine::Instantiate(item, content);
        // Each clone is activated here, so the template itself can stay hidden.
        row->SetActive(true);
        if (engine::Text* time = TextOf(row->transform(), kTimeName)) time->SetText(entry.ctime);
        if (engine::Text* amount = TextOf(row->transform(), kAmountName))
            amount->SetText(AmountText(withdrawRecord, entry));
        if (engine::Text* status = TextOf(row->transform(), kStatusName)) {
            const Status s = StatusOf(entry.transferStatus);
            // An unknown status has an empty key, which is not looked up but shown as an empty
            // text.
            status->SetText(s.key.empty() ? std::string() : language.GetTextByKey(s.key));
            status->color = s.color;
        }
    }
}
