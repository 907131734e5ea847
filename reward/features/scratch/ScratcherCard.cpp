/*
 * Prepares a card for play and connects the erase mask's events and lock to its owner. Layout does
 * the whole setup: new cover first, then the win row and symbols for the front card, and last the
 * mask is shown again. Missing references are skipped, so a partly wired card still lays out what
 * it has.
 */
#include "reward/features/scratch/ScratcherCard.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(ScratcherCard)

std::shared_ptr<engine::Texture> ScratcherCard::Cover(int cardIndex) const {
    if (!cards.empty()) {
        const int count = static_cast<int>(cards.size());
        // The remainder of a negative index is negative in C++, hence the second step: with 8
        // pictures, -1 gives 7 and 9 gives 1.
        const int at = ((cardIndex % count) + count) % count;
        // A null entry falls through to the plain cover.
        if (const auto& picture = cards[static_cast<std::size_t>(at)]) return picture;
    }
    auto plain = std::make_shared<engine::Texture>();
    engine::Vector2 size{256.f, 256.f};
    if (EraseMask* mask = scratchers.Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(mask->transform())) size = rect->rect().size();
    // At least one pixel each way, because EraseInit turns a zero-sized picture into an empty
    // cover that cannot be scratched.
    plain->width = std::max(1, static_cast<int>(std::lround(size.x)));
    plain->height = std::max(1, static_cast<int>(std::lround(size.y)));
    plain->pixels.assign(static_cast<std::size_t>(plain->width) * static_cast<std::size_t>(plain->height), kPlainCover);
    return plain;
}

void ScratcherCard::Layout(int cardIndex, bool isCurrentCard) {
    cardId = cardIndex;
    isAwardCard = isCurrentCard;
    EraseMask* mask = scratchers.Get();
    if (mask) mask->EraseInit(Cover(cardIndex));
    // Only the card in front shows its win row.
    if (engine::Transform* row = winLayout.Get()) row->gameObject()->SetActive(isCurrentCard);
    if (isCurrentCard) {
        UpdateWinlayout();
        UpdateCardLayout();
    }
    if (CardLayout* layout = cardLayout.Get()) layout->ResetLayout();
    // A completed mask deactivated its own object, so a reused card needs it back.
    if (mask) mask->gameObject()->SetActive(true);
}

// Handlers add up: binding twice would run them twice for one scratch. Empty functions are
// skipped.
void ScratcherCard::BindEraseEvent(std::function<void()> easerStart, std::function<void()> easerEnd,
                                   std::function<void(double)> easerProgressUpdate) {
    EraseMask* mask = scratchers.Get();
    if (!mask) return;
    if (easerStart) mask->eraserStartEvent.Subscribe(std::move(easerStart));
    if (easerEnd) mask->eraserEndEvent.Subscribe(std::move(easerEnd));
    if (easerProgressUpdate) mask->eraserProgressEvent.Subscribe(std::move(easerProgressUpdate));
}

void ScratcherCard::SetCurCardEraseLock(bool locked) {
    if (EraseMask* mask = scratchers.Get()) mask->SetLock(locked);
}

void ScratcherCard::UpdateWinlayout() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(winLayout.Get()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // The spacing is set only after a wait, behind the immediate rebuild; an inactive card skips
    // it.
    if (gameObject()->activeInHierarchy()) StartCoroutine(DelayedSpacing());
}

engine::Routine ScratcherCard::DelayedSpacing() {
    co_await engine::WaitForSeconds{kSpacingDelay};
    SetSpacing();
}

void ScratcherCard::SetSpacing() {
    if (engine::Transform* row = winLayout.Get())
        if (auto* group = row->GetComponent<engine::HorizontalLayoutGroup>()) group->spacing = kWinSpacing;
}

void ScratcherCard::UpdateCardLayout() {
    CardLayout* layout = cardLayout.Get();
    if (!layout || layout->randomImages.empty()) return;
    // The award symbol is the face index, within the symbols.
    const int symbols = static_cast<int>(layout->randomImages.size());
    layout->Layout(((cardId % symbols) + symbols) % symbols);
}

void ScratcherCard::PlayCardAwardAni() {
    if (CardLayout* layout = cardLayout.Get()) layout->PlayAwardCardAni();
}
