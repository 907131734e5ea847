#include "reward/extensions/luckydraw/ZyLuckyDrawPhoneView.h"

#include <algorithm>
#include <any>
#include <cctype>

#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundation/util/GameLog.h"
#include "reward/core/AdModel.h"
#include "reward/core/FrameConst.h"
#include "reward/core/MediaLoader.h"
#include "reward/core/NetUtils.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/luckydraw/ZyLuckyDrawPhoneModel.h"
#include "reward/features/withdraw/ZyWithdrawPayeeForm.h"
#include "reward/features/withdraw/ZyWithdrawView_IDR.h"

ENGINE_REGISTER_COMPONENT(ZyLuckyDrawPhoneView)

namespace {

ZyLuckyDrawPhoneModel& Model() { return ZyLuckyDrawPhoneModel::Instance(); }
ZyLuckyDrawPhoneModel::Day Today() { return ZyLuckyDrawPhoneModel::Day::Of(DateTime::Now()); }
std::string Text(std::string_view key) { return SDKLanguageManager::Ins().GetTextByKey(key); }

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
engine::GameObject* ObjectOf(engine::Component* component) { return component ? component->gameObject() : nullptr; }
engine::GameObject* Child(engine::Component* component, std::string_view name) {
    engine::Transform* found = component ? component->transform()->Find(name) : nullptr;
    return found ? found->gameObject() : nullptr;
}
template <class T>
T* ChildComponent(engine::Transform* parent, std::string_view name) {
    engine::Transform* found = parent ? parent->Find(name) : nullptr;
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

std::string Repeat(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out.append(text);
    return out;
}
// An empty address names no picture: the template's stays.
void SetIcon(const std::string& url, engine::Image* image) {
    if (!url.empty()) MediaLoader::SetImage(url, image, "", nullptr);
}

std::string Number() { return std::to_string(engine::Random::Range(0, ZyLuckyDrawPhoneView::kNumberEnd)); }

}  // namespace

void ZyLuckyDrawPhoneView::Start() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::lucky_draw_page_show, std::nullopt);
    engine::Ref<ZyLuckyDrawPhoneView> self(this);
    if (engine::Button* b = close.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnClose();
        });
    ZyLuckyDrawPhoneModel& model = Model();
    const auto* data = std::any_cast<LuckyDrawData>(&model.commonData);
    if (!data) {
        GameLog::Log(kNoConfigLog);
        return;
    }
    if (auto* canvas = GetComponent<engine::Canvas>()) sortingOrder = canvas->sortingOrder;
    bazariBean = data->bazariBean;
    luckyDrawPhone = data->luckyDrawPhone;

    const ZyLuckyDrawPhoneModel::Day today = Today();
    model.CheckActivity(luckyDrawPhone.title, today);

    if (engine::Button* b = TipsOk.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnTipsOk();
        });
    if (engine::Button* b = peraturanBtn.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnRules();
        });
    if (engine::Button* b = drawBtn.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnDrawClick();
        });
    if (engine::Button* b = guideButton.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnNextGuide(self->guideButton.Get());
        });

    model.CheckDay(today);
    if (model.FirstVisit() == 0) {
        model.SetFirstVisit(1);
        StartGuide();
    }

    luckyDrawTasks.clear();
    if (bazariBean.show || model.bazariCount() == 1)
        luckyDrawTasks.push_back({Text(kBazariTaskKey), LuckyDrawTask::kBazari, 1, model.bazariCount(), 1});
    luckyDrawTasks.push_back({Text(kSignTaskKey), LuckyDrawTask::kSignIn, 1, model.signCount(), 1});

    auto spinState = [self](bool playing) {
        if (self) self->SpinState(playing);
    };
    if (RotaryTablePanel* table = tablePanel.Get()) table->SetPlayingAction(spinState, spinState);

    if (engine::Text* t = title.Get()) t->SetText(luckyDrawPhone.title);
    SetIcon(luckyDrawPhone.phoneIcon, phoneIcon.Get());
    SetIcon(luckyDrawPhone.bazariIcon, bazariIcon.Get());
    model.title1 = luckyDrawPhone.phoneTitle;
    model.title2 = luckyDrawPhone.bazariTitle;

    TweenInit();
    RefreshKeys();

    engine::Transform* ring = tablePanel ? tablePanel->rewardImgTran.Get() : nullptr;
    const auto& table = luckyDrawPhone.lotteryProbabilities;
    for (std::size_t i = 0; ring && i < table.size() && static_cast<int>(i) < ring->childCount(); ++i) {
        engine::Transform* cell = ring->GetChild(static_cast<int>(i));
        SetIcon(table[i].Icon, ChildComponent<engine::Image>(cell, kCellIconName));
        if (auto* text = ChildComponent<engine::Text>(cell, kCellTextName)) text->SetText(table[i].Des);
    }

    RefreshPhone();
    RefreshTasks();
    RefreshBazari();

    if (engine::GameObject* glow = Child(TipsView.Get() ? TipsView->transform() : nullptr, kGlowName))
        engine::LocalRotateTo(glow->transform(), {0, 0, kGlowAngle}, kGlowSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
}

void ZyLuckyDrawPhoneView::RefreshKeys() {
    const int keys = Model().keyCount();
    if (engine::Text* t = keyTxt.Get()) t->SetText(std::to_string(keys));
    engine::Transform* button = drawBtn ? drawBtn->transform() : nullptr;
    SetShown(Child(button, kKeyIconName), keys > 0);
    SetShown(Child(button, kAdIconName), keys < 1);
}

void ZyLuckyDrawPhoneView::RefreshPhone() {
    const int pieces = Model().phonekey();
    if (engine::Text* t = phoneInfoTxt.Get()) t->SetText(luckyDrawPhone.phoneTitle);
    if (engine::Text* t = phoneInfoCountTxt.Get()) t->SetText(std::to_string(pieces) + std::string(kPieceSuffix));
    if (engine::Image* fill = phonePrecent.Get())
        fill->fillAmount = static_cast<float>(pieces) / static_cast<float>(ZyLuckyDrawPhoneModel::kPhonePieces);
    SetShown(Child(phoneRedeemBtn.Get(), kLockedName), pieces < ZyLuckyDrawPhoneModel::kPhonePieces);
}

void ZyLuckyDrawPhoneView::RefreshBazari() {
    const int pieces = Model().bazarikey();
    if (engine::Text* t = bazariInfoTxt.Get()) t->SetText(luckyDrawPhone.bazariTitle);
    if (engine::Text* t = bazariCountTxt.Get()) t->SetText(std::to_string(pieces) + std::string(kPieceSuffix));
    if (engine::Image* fill = bazariPrecent.Get())
        fill->fillAmount = static_cast<float>(pieces) / static_cast<float>(ZyLuckyDrawPhoneModel::kBazariPieces);
    SetShown(Child(bazariRedeemBtn.Get(), kLockedName), pieces < ZyLuckyDrawPhoneModel::kBazariPieces);
}

void ZyLuckyDrawPhoneView::RefreshTasks() {
    engine::Ref<ZyLuckyDrawPhoneView> self(this);
    for (std::size_t i = 0; i < luckyDrawTaskItems.size(); ++i) {
        LuckyDrawTaskItem* row = luckyDrawTaskItems[i].Get();
        if (!row) continue;
        if (i >= luckyDrawTasks.size()) {
            row->gameObject()->SetActive(false);
            continue;
        }
        row->gameObject()->SetActive(true);
        row->Init(luckyDrawTasks[i], [self, i] {
            if (self) self->OnTaskClick(i);
        });
    }
}

bool ZyLuckyDrawPhoneView::GuideAllows(engine::Button* button, bool advance) {
    if (!isGuideing) return true;
    if (!button || guideTaget.Get() != button->gameObject()) return false;
    if (advance) NextGuide();
    return true;
}

void ZyLuckyDrawPhoneView::OnDrawClick() {
    if (lockView) return;
    ZyLuckyDrawPhoneModel& model = Model();
    if (model.EveryDayDrawCount() <= 0) ShowToast(Text(kDailyLimitKey));
    if (isGuideing) {
        // The guide's spin ends by the table, which advances the guide.
        if (!GuideAllows(drawBtn.Get(), false)) return;
        if (model.keyCount() >= 1) {
            model.SetKeyCount(model.keyCount() - 1);
            if (model.EveryDayDrawCount() > 0) model.SetEveryDayDrawCount(model.EveryDayDrawCount() - 1);
            RefreshKeys();
            SetShown(ObjectOf(hand.Get()), false);
            SetShown(mask.Get(), false);
            SetShown(ObjectOf(TextBg.Get()), false);
            drawIndex = kGuideEntry;
            if (RotaryTablePanel* table = tablePanel.Get()) table->OnClickDrawFun(kGuideEntry + 1);
            return;
        }
    }
    SDKExtendsReport::Report(SDKExtendsReportEvent::lucky_draw_click, std::nullopt);
    // Tested above 0, so a damaged count never goes further below.
    if (model.EveryDayDrawCount() <= 0) return;
    if (model.keyCount() >= 1) {
        model.SetKeyCount(model.keyCount() - 1);
        Draw(true);
        return;
    }
    isLockView = true;
    engine::Ref<ZyLuckyDrawPhoneView> self(this);
    AdModel::Play(kPlacement, AdType::reward, BannerType::size_smart,
                  AdModel::WatchedCallbacks(
                      [self] {
                          if (self) self->isLockView = false;
                      },
                      [self](bool watched) {
                          if (!self) return;
                          self->isLockView = false;
                          if (watched) self->Draw(false);
                      }));
}

void ZyLuckyDrawPhoneView::Draw(bool usedKey) {
    ZyLuckyDrawPhoneModel& model = Model();
    const auto& table = luckyDrawPhone.lotteryProbabilities;
    const int entry = model.DrawEntry(table);
    engine::Transform* ring = tablePanel ? tablePanel->rewardImgTran.Get() : nullptr;
    if (entry < 0 || !ring || entry >= ring->childCount()) {
        // Nothing can be drawn: the key comes back and no daily spin is used.
        if (entry >= 0) GameLog::Log(kNoCellLog, entry + 1);
        if (usedKey) model.SetKeyCount(model.keyCount() + 1);
        RefreshKeys();
        ShowToast(Text(kEmptyPoolKey));
        return;
    }
    model.SetEveryDayDrawCount(model.EveryDayDrawCount() - 1);
    RefreshKeys();
    drawIndex = entry;
    tablePanel->OnClickDrawFun(drawIndex + 1);
}

void ZyLuckyDrawPhoneView::SpinState(bool playing) {
    lockView = playing;
    if (playing) return;
    const auto& table = luckyDrawPhone.lotteryProbabilities;
    if (drawIndex < 0 || drawIndex >= static_cast<int>(table.size())) return;
    const LotteryProbability entry = table[static_cast<std::size_t>(drawIndex)];
    if (entry.RewardType != LotteryProbability::kNothing) ShowPrizeTip(entry);
    if (isGuideing && drawBtn && guideTaget.Get() == drawBtn->gameObject()) NextGuide();
    ZyLuckyDrawPhoneModel& model = Model();
    switch (entry.RewardType) {
        case LotteryProbability::kKeys:
            model.SetKeyCount(model.keyCount() + entry.RewardCount);
            RefreshKeys();
            break;
        case LotteryProbability::kPhonePieces:
            model.SetPhonekey(model.phonekey() + entry.RewardCount);
            RefreshPhone();
            break;
        case LotteryProbability::kBazariPieces:
            model.SetBazarikey(model.bazarikey() + entry.RewardCount);
            RefreshBazari();
            break;
        default:
            break;
    }
}

void ZyLuckyDrawPhoneView::ShowPrizeTip(const LotteryProbability& entry) {
    SetShown(TipsView.Get(), true);
    SetIcon(entry.Icon, TipsIcon.Get());
}

void ZyLuckyDrawPhoneView::OnTaskClick(std::size_t row) {
    if (row >= luckyDrawTasks.size() || row >= luckyDrawTaskItems.size()) return;
    LuckyDrawTaskItem* item = luckyDrawTaskItems[row].Get();
    if (!GuideAllows(item ? item->redeemButton.Get() : nullptr, true)) return;
    LuckyDrawTask& task = luckyDrawTasks[row];
    ZyLuckyDrawPhoneModel& model = Model();
    if (task.kind == LuckyDrawTask::kSignIn) {
        // Done for today: the hidden button cannot give a second key.
        if (task.progress >= task.target) return;
        model.SetSignCount(model.signCount() + 1);
        task.progress = model.signCount();
        model.SetKeyCount(model.keyCount() + 1);
        RefreshKeys();
    } else {
        isClickBazari = true;
        NetUtils::PingUrl(bazariBean.clickTrackingUrl);
        if (PlatformUtil* platform = PlatformUtil::GetInstance())
            platform->OpenBazari(bazariBean.deeplink, bazariBean.clickUrl);
    }
    SDKExtendsReport::Report(SDKExtendsReportEvent::lucky_draw_task_claim,
                             SDKExtendsReport::Values{{std::string(kKindKey), std::to_string(task.kind)}});
    if (item) item->Refresh(task);
}

void ZyLuckyDrawPhoneView::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !isClickBazari || !bazariBean.show || Model().bazariCount() != 0) return;
    engine::Ref<ZyLuckyDrawPhoneView> self(this);
    Model().ConfirmAffiliate(
        [self](int confirmed) {
            if (confirmed <= 0) return;
            // The server has counted the visit: the key is kept even when the page is gone.
            ZyLuckyDrawPhoneModel& model = Model();
            model.SetBazariCount(model.bazariCount() + 1);
            model.SetKeyCount(model.keyCount() + 1);
            ZyLuckyDrawPhoneView* view = self.Get();
            if (!view) return;
            if (!view->luckyDrawTasks.empty()) {
                view->luckyDrawTasks.front().progress = model.bazariCount();
                if (!view->luckyDrawTaskItems.empty())
                    if (LuckyDrawTaskItem* row = view->luckyDrawTaskItems.front().Get())
                        row->Refresh(view->luckyDrawTasks.front());
            }
            view->RefreshKeys();
        },
        nullptr);
}

void ZyLuckyDrawPhoneView::OnTipsOk() {
    if (!GuideAllows(TipsOk.Get(), true)) return;
    SetShown(TipsView.Get(), false);
}

void ZyLuckyDrawPhoneView::OnClose() {
    if (!GuideAllows(close.Get(), true)) return;
    if (lockView || isLockView) return;
    Close();
}

void ZyLuckyDrawPhoneView::OnRules() {
    if (!GuideAllows(peraturanBtn.Get(), true)) return;
    ZyLuckyDrawPhoneRuleModel::Instance().Show(nullptr);
}

void ZyLuckyDrawPhoneView::ShowToast(std::string_view text) {
    SetShown(toast.Get(), true);
    if (engine::Text* t = toastTxt.Get()) t->SetText(std::string(text));
    engine::Ref<ZyLuckyDrawPhoneView> self(this);
    WaitToDo(
        [self] {
            if (self) SetShown(self->toast.Get(), false);
        },
        kToastSeconds);
}

engine::Canvas* ZyLuckyDrawPhoneView::GuideCanvas(int index) const {
    const engine::Ref<engine::Canvas>* all[] = {&guideCanvas0, &guideCanvas1, &guideCanvas2,
                                                &guideCanvas3, &guideCanvas4, &guideCanvas5,
                                                &guideCanvas6, &guideCanvas7, &guideCanvas8};
    return index >= 0 && index < static_cast<int>(std::size(all)) ? all[index]->Get() : nullptr;
}

void ZyLuckyDrawPhoneView::SwitchCanvas(int from, int to) {
    if (engine::Canvas* canvas = GuideCanvas(from)) canvas->overrideSorting = false;
    if (engine::Canvas* canvas = GuideCanvas(to)) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = sortingOrder + 1;
    }
}

void ZyLuckyDrawPhoneView::PointHand(engine::Button* target) {
    engine::RectTransform* pointer = hand.Get();
    if (!pointer) return;
    pointer->gameObject()->SetActive(true);
    if (target) pointer->SetPosition(target->transform()->position());
}

void ZyLuckyDrawPhoneView::ShowSpeech(const std::string& text, int position) {
    SetShown(ObjectOf(TextBg.Get()), true);
    if (engine::Text* t = guideText.Get()) t->SetText(text);
    TalkWindowPos(position);
}

void ZyLuckyDrawPhoneView::StartGuide() {
    for (int i = 6; i <= 8; ++i)
        if (engine::Canvas* canvas = GuideCanvas(i)) canvas->sortingOrder = sortingOrder + (i - 5);
    isGuideing = true;
    if (engine::ScrollRect* scroll = viewScrollRect.Get()) scroll->vertical = false;
    SetShown(guidemask.Get(), true);
    if (engine::Canvas* canvas = GuideCanvas(0)) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = sortingOrder + 1;
    }
    ShowSpeech(ExtendsFormat::Format(Text(kGuideStartKey), {std::string(kGuideStartValue)}), 0);
    SetShown(ObjectOf(hand.Get()), false);
    RefreshLayoutRebuilder();
    guideTaget = ObjectOf(guideButton.Get());
    guideIndex = 0;
    if (engine::ScrollRect* scroll = viewScrollRect.Get()) scroll->SetVerticalNormalizedPosition(0.f);
    SetShown(mask.Get(), true);
}

void ZyLuckyDrawPhoneView::NextGuide() {
    SetShown(mask.Get(), true);
    switch (guideIndex) {
        case 0:
            SwitchCanvas(0, 1);
            SetShown(ObjectOf(TextBg.Get()), false);
            PointHand(drawBtn.Get());
            guideTaget = ObjectOf(drawBtn.Get());
            break;
        case 1:
            SwitchCanvas(1, 2);
            SetShown(ObjectOf(TextBg.Get()), false);
            PointHand(TipsOk.Get());
            guideTaget = ObjectOf(TipsOk.Get());
            break;
        case 2:
            SwitchCanvas(2, 3);
            ShowSpeech(ExtendsFormat::Format(Text(kGuidePiecesKey), {Model().title1}), 1);
            if (engine::ScrollRect* scroll = viewScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.f);
            SetShown(ObjectOf(hand.Get()), false);
            guideTaget = ObjectOf(guideButton.Get());
            break;
        case 3:
            SwitchCanvas(3, 4);
            ShowSpeech(Text(kGuideTasksKey), 0);
            SetShown(ObjectOf(hand.Get()), false);
            guideTaget = ObjectOf(guideButton.Get());
            break;
        case 4:
            SwitchCanvas(4, 5);
            SetShown(ObjectOf(TextBg.Get()), false);
            PointHand(peraturanBtn.Get());
            guideTaget = ObjectOf(peraturanBtn.Get());
            break;
        default:
            CloseGuide();
            return;
    }
    ++guideIndex;
    RefreshLayoutRebuilder();
}

void ZyLuckyDrawPhoneView::OnNextGuide(engine::Button* button) {
    if (!isGuideing || (button && guideTaget.Get() == button->gameObject())) NextGuide();
}

void ZyLuckyDrawPhoneView::CloseGuide() {
    if (engine::ScrollRect* scroll = viewScrollRect.Get()) scroll->vertical = true;
    SetShown(guidemask.Get(), false);
    isGuideing = false;
    guideTaget = engine::Ref<engine::GameObject>();
}

void ZyLuckyDrawPhoneView::TalkWindowPos(int PosType) {
    engine::RectTransform* box = TextBg.Get();
    if (!box) return;
    const float height = static_cast<float>(engine::Screen::height());
    float y = 0.f;
    switch (PosType) {
        case 0:
            y = kSpeechShift * height;
            break;
        case 1:
            y = 0.f;
            break;
        case 2:
            y = -kSpeechShift * height;
            break;
        default:
            return;
    }
    box->SetLocalPosition({0.f, y, 0.f});
}

void ZyLuckyDrawPhoneView::RefreshLayoutRebuilder() {
    if (engine::RectTransform* box = TextBg.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
}

std::string ZyLuckyDrawPhoneView::Winner(std::string currency) const {
    std::transform(currency.begin(), currency.end(), currency.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Each part draws in turn, left to right.
    if (currency == ZyWithdrawView_IDR::kCurrency) {
        std::string out = std::string(kIdrPrefix) +
                          Repeat(kMask, engine::Random::Range(kIdrLengthMin, kIdrLengthEnd) - kShownDigits);
        return out + Number();
    }
    if (currency == ZyWithdrawView_RUB::kCurrency) {
        std::string out = Number();
        out += Repeat(kMask, engine::Random::Range(kRubLengthMin, kRubLengthEnd) - kShownDigits);
        return out + Number();
    }
    if (currency == ZyWithdrawView_NGN::kCurrency) return std::string(kNgnPrefix) + Repeat(kMask, kNgnMasks) + Number();
    if (currency == ZyWithdrawView_THB::kCurrency) return std::string(kThbPrefix) + Repeat(kMask, kThbMasks) + Number();
    std::string out;
    for (int i = 0; i < kMailNameParts && !names.empty(); ++i)
        out += names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
    out += Repeat(kMask, engine::Random::Range(kMailMasksMin, kMailMasksEnd));
    return out + std::string(kMailSuffix);
}

void ZyLuckyDrawPhoneView::TweenInit() {
    const auto& login = FrameConst::loginInfo();
    const ZyLuckyDrawPhoneModel& model = Model();
    const std::string prize = engine::Random::Range(0, 2) == 0 ? model.title2 : model.title1;  // even odds
    const std::string line = Winner(login ? login->accountDto.currency : std::string()) +
                             std::string(kTickerSeparator) + Text(kWinKey) + std::string(kTickerSeparator) + prize;
    if (engine::Text* t = tweenTxt.Get()) t->SetText(line);
    engine::Ref<ZyLuckyDrawPhoneView> self(this);
    WaitToDo(
        [self] {
            ZyLuckyDrawPhoneView* view = self.Get();
            engine::Text* text = view ? view->tweenTxt.Get() : nullptr;
            if (!text) return;
            auto* rect = static_cast<engine::RectTransform*>(text->transform());
            const float half = rect->rect().width / 2.f;
            engine::Vector3 at = rect->localPosition();
            at.x = half + kTickerMargin;
            rect->SetLocalPosition(at);
            engine::LocalMoveXTo(rect, -(half + kTickerMargin + kTickerTail), kTickerSeconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self] {
                    if (self) self->TweenInit();
                });
        },
        kTickerDelay);
}

void ZyLuckyDrawPhoneView::WaitToDo(std::function<void()> action, float time) {
    StartCoroutine(Wait(std::move(action), time));
}

engine::Routine ZyLuckyDrawPhoneView::Wait(std::function<void()> action, float time) {
    co_await engine::WaitForSeconds(time);
    if (action) action();
}
