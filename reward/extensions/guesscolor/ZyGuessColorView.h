#pragma once
// The guess-colour page: the player picks a card button, the server draws the card, and the page
// reveals it behind a 3-2-1-0 countdown before the reward popup. Plays are free while the server's
// play count is below its free count, else each costs a rewarded advert; a play whose request
// failed is tried again without one.
//
// Answers that arrive after the page is gone (play replies, advert answers) do nothing: every
// stored callback holds a checked handle of the page, and the reveal and the hint are the page's
// own routines, which end with it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/guesscolor/ZyGuessColorModel.h"

class ZyGuessColorView : public ExtendsView {
    ENGINE_COMPONENT(ZyGuessColorView, ExtendsView)
public:
    static constexpr std::string_view kPlacement = "GuessColor";
    static constexpr std::string_view kRewardGetEvent = "Guess_Color_reward_get";
    static constexpr std::string_view kRewardTypeKey = "rewardType";
    static constexpr std::string_view kHintKey = "sdk_guess_color_hint";
    static constexpr std::string_view kLoseTextKey = "guess_color_lose";
    static constexpr std::string_view kWinTextKey = "guess_color_win";
    static constexpr std::string_view kHistoryMarker = "Marker";
    static constexpr std::string_view kCashWithdrawType = "guess_color";
    // The grey of the buttons not chosen: 79/255.
    static constexpr float kGrey = 0.30980393f;
    static constexpr int kHintButtons = 4;
    static constexpr float kHintStepSeconds = 2.24f;
    static constexpr float kHintMoveSeconds = 0.3f;
    static constexpr float kJokerFadeSeconds = 0.3f;
    static constexpr float kAfterJokerSeconds = 0.2f;
    static constexpr float kNumFadeInSeconds = 0.5f;
    static constexpr float kDigitSeconds = 1.f;
    static constexpr float kNumFadeOutSeconds = 0.3f;
    static constexpr float kMaskMoveSeconds = 2.f;
    static constexpr float kMaskFadeSeconds = 0.5f;
    static constexpr float kResultSeconds = 1.f;
    static constexpr int kCountdownFrom = 3;
    static constexpr engine::Vector2 kMaskEnd{0.f, -300.f};

    engine::Ref<engine::Button> backBtn;
    std::vector<engine::Ref<engine::Button>> chooseBtns;
    engine::Ref<engine::Image> rewardTexture;
    engine::Ref<engine::GameObject> historyItem;
    engine::Ref<engine::Transform> historyContent;
    engine::Ref<engine::GameObject> tipsObj;
    engine::Ref<engine::Transform> tipsHand;
    std::vector<std::shared_ptr<engine::Sprite>> pokersBig;    // by card number - 1
    std::vector<std::shared_ptr<engine::Sprite>> pokersSmall;  // by card number - 1
    std::vector<std::shared_ptr<engine::Sprite>> NumSprites;   // digits 0 to 3
    engine::Ref<engine::Image> jokerImg;
    engine::Ref<engine::Image> numImg;
    // The countdown digit as text, for templates without digit art.
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Image> mask;
    ENGINE_FIELDS(backBtn, chooseBtns, rewardTexture, historyItem, historyContent, tipsObj, tipsHand, pokersBig,
                  pokersSmall, NumSprites, jokerImg, numImg, numText, rewardText, mask)

    // The last play request failed: the next try needs no advert.
    bool isLoadFail = false;
    engine::RoutineHandle hintRoutine;

    void Start() override;
    // n: the chosen button's number, from 1.
    void Choose(int n);
    void CloseView();

    // The picture of a card number (from 1) in a list; none outside it.
    static std::shared_ptr<engine::Sprite> CardSprite(const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                                      int number);

private:
    void PlayRound(int n);
    void ShowDigit(int digit);
    static engine::Routine Hint(engine::Ref<ZyGuessColorView> view);
    static engine::Routine Reveal(engine::Ref<ZyGuessColorView> view, ZyGuessColorReward reward);
    void PayReward(const ZyGuessColorReward& reward);
};
