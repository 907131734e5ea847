#pragma once
// The developer test panel (development builds only): input fields, toggles, a language list,
// balance texts and one public operation per button, to log in with chosen settings, open the
// reward screens directly, call the coin service, send test events and test requests and watch
// the balances change. Every outcome is written to the log. Indexes into the currency list and
// the language list are checked: a missing entry logs an error instead of being read.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "reward/core/LoginInfo.h"
#include "reward/core/views/ZyEntrance.h"

class SdkTestPanel : public engine::Behaviour {
    ENGINE_COMPONENT(SdkTestPanel, engine::Behaviour)
public:
    // Logs and the toast.
    static constexpr std::string_view kOfflineLog = "SdkTestPanel: offline interval ";
    static constexpr std::string_view kOfflineNotNumberLog = "SdkTestPanel: the offline interval is not a whole number: ";
    static constexpr std::string_view kOfflineToast = "Enter a whole number";
    static constexpr float kToastSeconds = 2.f;
    static constexpr std::string_view kPrdidLog = "SdkTestPanel: prdid ";
    static constexpr std::string_view kVersionLog = "SdkTestPanel: cversion ";
    static constexpr std::string_view kUserIdLabel = "userId: ";
    static constexpr std::string_view kCountryLabel = "  country: ";
    static constexpr std::string_view kNotLoggedInLog = "SdkTestPanel: log in before changing the country";
    static constexpr std::string_view kNoCountryLog = "SdkTestPanel: enter a country code first";
    static constexpr std::string_view kCountryRefusedLog = "SdkTestPanel: country change refused: ";
    static constexpr std::string_view kCountryChangedLog = "SdkTestPanel: country changed to ";
    static constexpr std::string_view kCountryFailedLog = "SdkTestPanel: country change failed: ";
    static constexpr std::string_view kWithdrawTestLog = "SdkTestPanel: withdrawal test refused: ";
    static constexpr std::string_view kWithdrawTestFailedLog = "SdkTestPanel: withdrawal test failed: ";
    static constexpr std::string_view kNoCurrencyLog = "SdkTestPanel: no currency at index ";
    // Written as name=value so the log console masks both identifiers.
    static constexpr std::string_view kAttributionLog = "SdkTestPanel: attribution sent, deviceId=";
    static constexpr std::string_view kAttributionUserLog = " userId=";
    static constexpr std::string_view kAttributionRefusedLog = "SdkTestPanel: attribution refused: ";
    static constexpr std::string_view kAttributionFailedLog = "SdkTestPanel: attribution failed: ";
    static constexpr std::string_view kNowLog = "SdkTestPanel: server time ";
    static constexpr std::string_view kNowLocalLog = "SdkTestPanel: server time, local ";
    static constexpr std::string_view kNowFormat = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::string_view kEventSentLog = "SdkTestPanel: test event sent";
    static constexpr std::string_view kEventFailedLog = "SdkTestPanel: test event failed";
    static constexpr std::string_view kProfileSentLog = "SdkTestPanel: test profile sent";
    static constexpr std::string_view kProfileFailedLog = "SdkTestPanel: test profile failed";
    static constexpr std::string_view kCoinConfigSeparator = " : ";
    static constexpr std::string_view kCoinInfoCodeLog = "SdkTestPanel: coin info by code ";
    static constexpr std::string_view kLanguageRangeLog = "SdkTestPanel: no language at index ";
    static constexpr std::string_view kAchievementPlacementLog = "SdkTestPanel: achievement placement ";
    static constexpr std::string_view kAchievementNoStepsLog = "SdkTestPanel: the achievement reply has no steps";
    static constexpr std::string_view kAchievementFailedLog = "SdkTestPanel: achievement request failed: ";
    // Requests.
    static constexpr std::string_view kCountryPath = "country/change";
    static constexpr std::string_view kTestMember = "test";
    static constexpr std::string_view kTestValue = "1";
    static constexpr std::string_view kUserIdMember = "userId";
    static constexpr std::string_view kCountryCodeMember = "countryCode";
    static constexpr std::string_view kWithdrawTestPath = "withdraw/test";
    static constexpr std::string_view kDataMember = "data";
    static constexpr std::string_view kSysCodeMember = "sysCode";
    static constexpr std::string_view kAccountTestPath = "account/test";
    static constexpr std::string_view kAccountTestBody = R"({"data":{"account":"test-account","name":"Test"}})";
    static constexpr std::string_view kAttributionPath = "upload";
    static constexpr std::string_view kAttrInnerKey1 = "network";
    static constexpr std::string_view kAttrInnerValue1 = "test_network";
    static constexpr std::string_view kAttrInnerKey2 = "campaign";
    static constexpr std::string_view kAttrInnerValue2 = "test_campaign";
    static constexpr std::string_view kAttrInfoKey = "attribution";
    static constexpr std::string_view kAttrKey2 = "source";
    static constexpr std::string_view kAttrKey3 = "channel";
    static constexpr std::string_view kAttrValue = "test";
    static constexpr std::string_view kAttrBodyPrefix = R"({"data":)";
    static constexpr std::string_view kAttrBodySuffix = "}";
    // Tests of the services.
    static constexpr std::string_view kAdPlacement = "test_placement";
    static constexpr std::string_view kTestEvent = "sdk_test_event";
    static constexpr std::string_view kTestEventValue = "test";
    static constexpr std::string_view kProfileKey = "sdk_test_property";
    static constexpr std::string_view kProfileValue = "test";
    static constexpr std::string_view kCoinCode = "test_add";
    static constexpr std::string_view kSubCoinCode = "test_sub";
    static constexpr std::string_view kCoinNote = "test panel";
    static constexpr double kTestCoinCount = 1000;
    static constexpr std::int32_t kTestGameLevel = 100;
    static constexpr std::size_t kSkippedWithdrawIndex = 3;
    static constexpr float kAchievementScaleSeconds = 0.1f;
    // Listener names of the screens.
    static constexpr std::string_view kSlotName = "Slot";
    static constexpr std::string_view kTurntableName = "Turntable";
    static constexpr std::string_view kScratchCardName = "ScratchCard";
    static constexpr std::string_view kPopupBoxName = "PopupBox";
    static constexpr std::string_view kNewcomerWelfareName = "NewcomerWelfare";
    static constexpr std::string_view kAchievementName = "Achievement";
    // The options of the language list, in the order of the country codes.
    static constexpr std::array<std::string_view, 15> kLanguageLabels{
        "NONE", "Russian", "Filipino", "Korean", "Malay", "Portuguese (BR)", "Japanese", "Thai",
        "Spanish (AR)", "Spanish (MX)", "Spanish (CO)", "Indonesian", "Vietnamese", "Chinese", "English"};

    engine::Ref<engine::InputField> offlineInternal;
    engine::Ref<engine::InputField> prdidInput;
    engine::Ref<engine::InputField> versionInput;
    engine::Ref<engine::InputField> countryInput;
    engine::Ref<engine::Toggle> debugToggle;
    engine::Ref<engine::Toggle> newAccountToggle;
    engine::Ref<engine::Dropdown> languagesDropdown;
    engine::Ref<engine::Text> userIdText;
    engine::Ref<engine::GameObject> AchievementEntrance;
    std::vector<engine::Ref<ZyEntrance>> entrances;
    engine::Ref<engine::RectTransform> feature;
    engine::Ref<engine::Transform> AchievementView;
    engine::Ref<engine::Text> cashTxt;
    engine::Ref<engine::Text> coinTxt;
    engine::Ref<engine::Text> diamondTxt;
    engine::Ref<engine::Text> currentCoinTxt;
    ENGINE_FIELDS(offlineInternal, prdidInput, versionInput, countryInput, debugToggle, newAccountToggle,
                  languagesDropdown, userIdText, AchievementEntrance, entrances, feature, AchievementView, cashTxt,
                  coinTxt, diamondTxt, currentCoinTxt)

    void Start() override;

    void SDKInit();
    void ChangeCountryCode();
    void OpenSlot();
    void OpenTurntable();
    void OpenScratchCard();
    void OpenPopupBox();
    void OpenBubbleBox();
    void OpenFloatBox();
    void OpenOfflineBox();
    // Refreshes the extension entrances, then opens the sign-in, whose close leads to the daily-task guide.
    void InitExtends();
    void OpenSignInView();
    void OpenNoviceTask();
    void OpenNewcomerGuide();
    void OpenRateGuide();
    // Opens the lucky draw (no listener).
    void WithdrawPageBtn();
    void OpenAchievement();
    void ReachAchievement();
    void AddLevel();
    void AddCurrencyCoin();
    void Withdraw(std::size_t configIndex);
    void withdrawAccountTest();
    void UploadTransformInfoSecond();
    void UploadTransformInfo() { UploadTransformInfoSecond(); }
    void AdPlay();
    void RequireATT();
    void ShowMediationAdConfig();
    void ReportEvent();
    void ReportUserProfile();
    void GetCoinConfigList();
    void GetUserCoinInfo();
    void GenerateCoinSysCode();
    void GetUserCoinInfoSysCode();
    void AddUserScore();
    void SubUserScore();

    const std::string& PendingCountryCode() const { return countryCode_; }

    // The achievement step a placement stands for, counted from 1: (level modulo steps) + 1 for
    // the progress, level modulo steps (or steps at 0) for a claim; none without steps.
    static std::optional<int> AchievementPlacement(int currentLevel, std::size_t steps, bool claim);

    // The body of the attribution test request.
    static std::string AttributionBody();

private:
    void OnLogin(const LoginInfo& login);
    void OnOfflineEdit(const std::string& text);
    void OnLanguageChosen(int index);
    void RebuildFeature();
    // The system code of the currency list's entry, or none (with an error line).
    static std::optional<std::string> CurrencyAt(std::size_t index);
    static void WriteBalance(engine::Text* text, double value);

    std::string countryCode_;
    engine::EventSubscription scoreSync_;
    engine::EventSubscription userScore_;
    engine::EventSubscription mallScore_;
};
