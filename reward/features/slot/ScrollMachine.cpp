/*
 * Builds a reel's strip of symbols and moves it so that a chosen one ends on y 0. Layout must run
 * first: it derives the measures by which AddMachineItem places the copies and the scroll wraps
 * them. StartScroll then fixes the distance and the start positions, and the Scroll routine turns
 * elapsed time into positions through SetPosition. A further spin begins from where the last one
 * left the symbols.
 */
#include "reward/features/slot/ScrollMachine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/GameLog.h"
#include "reward/core/AudioManager.h"
#include "reward/core/views/SDKResConfig.h"

ENGINE_REGISTER_COMPONENT(MachineItem)
ENGINE_REGISTER_COMPONENT(ScrollMachine)

void MachineItem::Layout(const QoAward& award, std::shared_ptr<engine::Sprite> sprite) {
    data = award;
    engine::Image* image = icon ? icon.Get() : GetComponent<engine::Image>();
    if (image) image->sprite = std::move(sprite);
}

void ScrollMachine::Layout(int index, const std::vector<QoAward>& awards) {
    curIndex = index;
    itemCount = std::min(static_cast<int>(awards.size()), kMaxItems);
    // With the default size h is 94 + 15 = 109. Nine symbols then stand from 109 down to
    // bottomPos_y = -763, and topPos_y = 218 lies exactly one strip length (981) above that
    // bottom, so the wrap leaves no gap.
    const float h = itemSize.y + interval;
    itemHeightDis = h;
    topPos_y = 2 * h;
    bottomPos_y = -h * static_cast<float>(itemCount - 2);
    frameDis = h * static_cast<float>(itemCount);
    AddMachineItem(awards);
}

void ScrollMachine::AddMachineItem(const std::vector<QoAward>& awards) {
    for (const auto& item : machineItemList)
        if (item) engine::Destroy(item->gameObject());
    machineItemList.clear();
    engine::GameObject* original = matchineItem.Get();
    if (!original) return;
    for (int i = 0; i < itemCount; ++i) {
        engine::GameObject* copy = engine::Instantiate(original, transform());
        copy->SetName(std::string(kItemNameFormat) + std::to_string(i));
        copy->SetActive(true);
        copy->transform()->SetLocalScale({1.f, 1.f, 1.f});
        const float y = itemHeightDis - itemHeightDis * static_cast<float>(i);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform()))
            rect->SetAnchoredPosition({0.f, y});
        else
            copy->transform()->SetLocalPosition({0.f, y, 0.f});
        MachineItem* item = copy->GetComponent<MachineItem>();
        if (!item) item = copy->AddComponent<MachineItem>();
        // A symbol without a sprite of its own shows none rather than reading past the list.
        const auto sprite = static_cast<std::size_t>(i) < randomSprites.size() ? randomSprites[static_cast<std::size_t>(i)]
                                                                              : nullptr;
        item->Layout(awards[static_cast<std::size_t>(i)], sprite);
        machineItemList.emplace_back(item);
    }
}

MachineItem* ScrollMachine::GetAwardItem() {
    const std::string id = std::to_string(stopId);
    for (const auto& item : machineItemList)
        if (item && item->data.id == id) return item.Get();
    return nullptr;
}

float ScrollMachine::GetTotalDis() {
    MachineItem* stop = GetAwardItem();
    if (!stop) {
        GameLog::Log(kNoStopLog, stopId);
        return frameDis * static_cast<float>(turns - 1);
    }
    const float y = stop->transform()->localPosition().y;
    // A symbol on or above the line needs its own height on top of the full lengths; one below
    // must first leave at the bottom and re-enter at the top. With the defaults and nine symbols,
    // y = -109 gives 3924 + 654 + 218 = 4796.
    if (y >= 0) return frameDis * static_cast<float>(turns - 1) + y;
    return frameDis * static_cast<float>(turns - 1) + std::abs(y - bottomPos_y) + 2 * itemHeightDis;
}

void ScrollMachine::SetItemStartPos() {
    for (const auto& item : machineItemList)
        if (item) item->startPos = item->transform()->localPosition();
}

void ScrollMachine::StartScroll(int id, std::function<void()> action) {
    stopId = id;
    finishCallback = std::move(action);
    // The id must be stored before this, as GetTotalDis looks the symbol up by stopId; the
    // distance and the start positions are both read before anything moves.
    runDis = GetTotalDis();
    SetItemStartPos();
    curTime = 0;
    scrolling_ = true;
    StartCoroutine(Scroll());
}

void ScrollMachine::SetPosition(float timePercent) {
    // Positions come from startPos and the whole distance, not from the last frame, so rounding
    // does not add up. The clamp keeps the last step from running past the end when the time runs
    // over.
    const float d = engine::EaseManager::Evaluate(curve, std::clamp(timePercent, 0.f, 1.f), 1.f) * runDis;
    for (const auto& item : machineItemList) {
        if (!item) continue;
        const engine::Vector3 start = item->startPos;
        const float c = std::abs(start.y - bottomPos_y);
        // For a run of 4796, start y -109 gives c = 654; the remaining 4142 leaves 218 after four
        // strip lengths, and 218 - 218 puts the symbol on 0.
        const float y = d < c ? start.y - d : topPos_y - std::fmod(d - c, frameDis);
        item->transform()->SetLocalPosition({start.x, y, 0.f});
    }
}

engine::Routine ScrollMachine::Scroll() {
    co_await engine::WaitForSeconds{kReelDelay * static_cast<float>(curIndex - 1)};
    while (curTime / scrollTime <= 1.f) {
        curTime += engine::Time::deltaTime();
        SetPosition(curTime / scrollTime);
        co_await engine::WaitForEndOfFrame{};
    }
    // Cleared before the callback, so IsScrolling is already false when the callback runs.
    scrolling_ = false;
    if (AudioManager* audio = AudioManager::Instance()) audio->SoundPlay(SoundNameName(SoundName::GameSlotStop), 1.f);
    if (finishCallback) finishCallback();
}
