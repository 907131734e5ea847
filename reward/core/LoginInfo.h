#pragma once
// The login information of the host's login answer. Member names are the JSON keys of the answer
// (and of the reward server's login reply); a missing member keeps its default.
#include <cstdint>
#include <string>

#include "engine/Reflect.h"

// The server switches of the reward scenes: 1 is on, any other value off.
struct GameScenesMap {
    std::int32_t LuckyScratch = 0;
    std::int32_t Slot = 0;
    std::int32_t Checkin = 0;
    std::int32_t LuckyWheel = 0;
    std::int32_t Openbox__bubble = 0;
    std::int32_t Openbox__popup = 0;
    std::int32_t Openbox__offline = 0;
    std::int32_t Openbox__float = 0;
    std::int32_t Balance = 0;
    std::int32_t invitation = 0;
    std::int32_t Achievement = 0;
    std::int32_t daily_task = 0;
    std::int32_t new_user_envelope = 0;
    std::int32_t invitation_ad_rebate = 0;
    std::int32_t ad_rebate = 0;
    std::int32_t lucky_draw = 0;
    std::int32_t coin_wall = 0;
    std::int32_t client_json = 0;
    std::int32_t bonus_pool = 0;
    std::int32_t newcomer_task = 0;
    std::int32_t christmas = 0;
    std::int32_t daily_bonus = 0;
    std::int32_t old_invited = 0;
    std::int32_t new_lucky_wheel = 0;
    std::int32_t pop_up_ad = 0;
    std::int32_t announce = 0;
    std::int32_t custom_withdraw = 0;
    std::int32_t guess_color = 0;

    ENGINE_FIELDS(LuckyScratch, Slot, Checkin, LuckyWheel, Openbox__bubble, Openbox__popup, Openbox__offline,
                  Openbox__float, Balance, invitation, Achievement, daily_task, new_user_envelope,
                  invitation_ad_rebate, ad_rebate, lucky_draw, coin_wall, client_json, bonus_pool, newcomer_task,
                  christmas, daily_bonus, old_invited, new_lucky_wheel, pop_up_ad, announce, custom_withdraw,
                  guess_color)
};

struct AccountDto {
    std::string accessToken;
    std::string activityChannel;
    std::string countryCode;
    std::string ctime;
    bool newUser = false;
    std::int64_t userId = 0;
    std::int64_t currentTimeStamp = 0;  // server time of the login, Unix milliseconds
    std::string inviteCode;
    std::string deviceId;
    std::string email;
    std::string symbol;
    std::string currency;

    ENGINE_FIELDS(accessToken, activityChannel, countryCode, ctime, newUser, userId, currentTimeStamp, inviteCode,
                  deviceId, email, symbol, currency)
};

struct ConfigDto {
    bool mstatus = false;
    bool withdrawStatus = false;
    GameScenesMap gameScenesMap;

    ENGINE_FIELDS(mstatus, withdrawStatus, gameScenesMap)
};

struct LoginInfo {
    AccountDto accountDto;
    ConfigDto configDto;

    ENGINE_FIELDS(accountDto, configDto)
};
