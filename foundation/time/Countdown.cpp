#include "foundation/time/Countdown.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/data/PlayerData.h"
#include "foundation/text/CommonExtensions.h"
#include "foundation/time/GameTime.h"

Countdown::Countdown(std::string pName, float periodSeconds, engine::Text* pTxt, engine::Image* pFillObj,
                     Callback pOnFinish, Callback pOnUpdate)
    : name(std::move(pName)),
      total(TenthsOf(periodSeconds)),
      txt(pTxt),
      fillObj(pFillObj),
      onFinish(std::move(pOnFinish)),
      onUpdate(std::move(pOnUpdate)) {
    ShowValue(total);
}

std::int32_t Countdown::TenthsOf(float seconds) {
    const auto tenths = static_cast<std::int32_t>(seconds * 10.f);
    return tenths < 2 ? 1 : tenths;
}

void Countdown::ShowValue(std::int32_t a) {
    if (a == -1) a = remaining;
    if (engine::Text* label = txt.Get()) label->SetText(CommonExtensions::CDFmt(a / 10, shortest));
    if (fillObj) ShowFill(a);
}

void Countdown::ShowFill(std::int32_t a) {
    if (a == -1) a = remaining;
    engine::Image* image = fillObj.Get();
    if (!image) return;
    const float x = static_cast<float>(a) / static_cast<float>(total);
    image->fillAmount = fillAsc ? 1.f - x : x;
}

void Countdown::init(float pCD) {
    total = TenthsOf(pCD);
    ShowValue(total);
}

void Countdown::Start(float pCD, float instantFinishWithDelay) {
    running = true;
    pendingFinish = false;
    if (pCD <= 0 && remaining >= 1 && instantFinishWithDelay <= 0 && remaining <= total) return;
    if (pCD > 0) {
        total = TenthsOf(pCD);
        ShowValue(total);
    }
    remaining = instantFinishWithDelay > 0
                    ? std::max<std::int32_t>(1, static_cast<std::int32_t>(instantFinishWithDelay * 10.f))
                    : total;
    subTick = 0;
    if (stampOnStart) {
        PlayerData::I().SetOfflineList(name, GameTime::GetRealDateTimeStamp());
        stampOnStart = false;
    }
    ShowValue(remaining);
}

void Countdown::Restart() {
    remaining = 0;
    Start(-1.f, -1.f);
}

void Countdown::Update(float /*dt*/) {
    if (!running) return;
    if (pendingFinish) {
        pendingFinish = false;
        if (onFinish) onFinish(*this);
        return;
    }
    if (remaining < 1) return;
    remaining -= 1;
    if (remaining == 0) {
        ShowValue(0);
        if (!onFinish) return;
        if (delayFinish) {
            pendingFinish = true;
        } else {
            onFinish(*this);
        }
        return;
    }
    subTick += 1;
    if (subTick < 10) {
        if (fillObj) ShowFill(-1);
        return;
    }
    subTick = 0;
    ShowValue(remaining);
    if (onUpdate) onUpdate(*this);
}

void Countdown::Stop() {
    remaining = 0;
    subTick = 0;
    ShowValue(total);
    if (offline) stampOnStart = true;
}

void Countdown::Reset() {
    subTick = 0;
    stash = -1;
    remaining = 0;
}

void Countdown::Pause() {
    savedRunning = running;
    running = false;
}

void Countdown::Resume() { running = savedRunning; }

bool Countdown::IsRunning() const { return running && (remaining >= 1 || pendingFinish); }

void Countdown::Acc(int offset) {
    remaining = offset == kAccToFinish ? engine::Random::Range(5, 10) : remaining - offset * 10;
    if (remaining > 0) {
        ShowValue(remaining);
        return;
    }
    remaining = 0;
    ShowValue(0);
    if (onFinish) onFinish(*this);
}

void Countdown::SetRemain(float remain) {
    remaining = std::max<std::int32_t>(1, total - static_cast<std::int32_t>(remain * 10.f));
    ShowValue(remaining);
}

void Countdown::SetTxt(engine::Text* pTxt) {
    txt.Reset(pTxt);
    const bool counting = remaining >= 1 || pendingFinish;
    ShowValue(!running || !counting ? total : remaining);
}

void Countdown::SetShortest(bool p) {
    shortest = p;
    ShowValue(total);
}

void Countdown::SetFinish(Callback pOnFinish) {
    if (offline) {
        engine::Log::Warning(std::string(kOfflineFinishWarning) + name);
        return;
    }
    onFinish = std::move(pOnFinish);
}

void Countdown::Stash(float pCD) {
    const std::int32_t old = total;
    if (stash < 0) stash = old;
    total = TenthsOf(pCD);
    ShowValue(total);
    Start(-1.f, static_cast<float>(std::max(0, total + remaining - old)) / 10.f);
}

void Countdown::Unstash() {
    if (stash < 1 || stash == total) return;
    const std::int32_t b = std::max(0, stash + remaining - total);
    total = stash;
    Start(-1.f, static_cast<float>(b) / 10.f);
}
