/*
 * Connects the host layer, the frame loop and the reward layer's services. An asynchronous answer
 * travels by id: bindCallBack stores the callback and returns its id, and SDKCallBack later splits
 * the host's text and finds the callback again. Awake sets up the camera, audio and online-time
 * routine before it sends the queued reports. Online time is kept in preferences, so the count
 * carries on across runs.
 */
#include "reward/core/SDKGaming.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/host/HostMessages.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/time/DateTime.h"
#include "foundation/util/GameLog.h"
#include "reward/core/AudioManager.h"
#include "reward/core/ConfigManager.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKReport.h"
#include "reward/core/TimerManager.h"
#include "reward/core/TrackModel.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/banner/ZyBannerItem.h"

ENGINE_REGISTER_COMPONENT(SDKGaming)
ENGINE_HOST_MESSAGE(SDKGaming, SDKCallBack)
ENGINE_HOST_MESSAGE(SDKGaming, OnOrviaReady)

std::string SDKGaming::TimeText(const DateTime& time) { return time.Format(kTimeFormat); }

void SDKGaming::Awake() {
    // Registered first, so instance() already finds this object during the rest of the set-up.
    instance_.Reset(this);
    engine::DontDestroyOnLoad(gameObject());
    engine::Prefs::SetString(FrameConst::SDK_GAME_START_TIME, TimeText(DateTime::Now()));
    SDKUIManager::Instance().SetUICamera(uiCamera.Get());
    // Either the settings asset or a stored preference of 1 opens the console.
    if (SDKConfig::Instance().loginConfig.isOpenLog || engine::Prefs::GetInt(kConsoleSwitchKey, 0) == 1) {
        ShowLogView();
    }
    engine::GameObject* audio = engine::GameObject::Create(std::string(kAudioObjectName));
    engine::DontDestroyOnLoad(audio);
    audio->AddComponent<AudioManager>();
    PlatformUtil::GetInstance()->InitSecondMediation();
    StartCoroutine(OnlineTimeLoop());
    // Reports made before this behaviour existed go out now.
    TrackModel::SendQueued();
}

void SDKGaming::Update() { TimerManager::Instance().DoUpdate(); }

void SDKGaming::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) engine::Prefs::SetString(FrameConst::SDK_GAME_PAUSE_TIME, TimeText(DateTime::Now()));
}

void SDKGaming::OnDestroy() {
    // Awake always takes the registration over, so an older object destroyed later must not clear
    // a newer one's.
    if (instance_.Get() == this) instance_.Reset();
}

void SDKGaming::ShowLogView() {
#ifdef SLOT_DEV_TOOLS
    if (!SDKUIManager::Instance().IsShow(SceneType::Log)) SDKUIManager::Instance().ShowView(SceneType::Log, nullptr);
#endif
}

engine::Routine SDKGaming::OnlineTimeLoop() {
    while (true) {
        co_await engine::WaitForSeconds(kTickSeconds);
        TickOnlineTime();
    }
}

void SDKGaming::TickOnlineTime() {
    const int onlineSeconds = engine::Prefs::GetInt(kOnlineSecondsKey, 0) + 1;
    engine::Prefs::SetInt(kOnlineSecondsKey, onlineSeconds);
    const int minutes = onlineSeconds / 60;
    // Whole minutes only: 119 seconds give 1, 120 give 2. With 1 stored as reported, the tick to
    // 120 stores 2 and reports it, and the ticks up to 179 report nothing.
    if (engine::Prefs::GetInt(kReportedMinutesKey, 0) < minutes) {
        engine::Prefs::SetInt(kReportedMinutesKey, minutes);
        SDKReport::TrackOnlineTime(minutes);
    }
}

std::string SDKGaming::bindCallBack(Callback callback) {
    ++callbackCounter;
    std::string id = NumberFormatter::Format(callbackCounter);
    // The counter rises before it is used, so the first id is "1" and 0 is never given out.
    callbackMap.insert_or_assign(id, std::move(callback));
    return id;
}

void SDKGaming::SDKCallBack(const std::string& msgName) {
    // Everything after the id goes on unchanged: an answer's JSON may hold '|' itself, and the
    // receivers split the answer as its form says.
    const PlatformUtil::StatusAnswer split = PlatformUtil::SplitStatusAnswer(msgName);
    const std::string& id = split.status;
    GameLog::Log(std::string(kCallbackLog) + id);
    auto found = callbackMap.find(id);
    if (found == callbackMap.end()) {
        engine::Log::Error(std::string(kUnknownIdLog) + id);
        // An answer under an unknown id is logged and dropped.
        return;
    }
    // A copy: the callback may bind more callbacks while it runs.
    const Callback callback = found->second;
    if (callback) callback(split.data);
}

void SDKGaming::OnOrviaReady(const std::string& placement) {
    ZyBannerItem* banner = ZyBannerItem::Instance();
    const auto& home = ConfigManager::Instance().homeItem;
    // Nothing happens while there is no banner or no home item, or when the placement is another
    // one.
    if (banner && home && placement == home->Placement) banner->gameObject()->SetActive(true);
}
