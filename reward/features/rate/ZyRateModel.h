#pragma once
// The rating configuration from the reward server.
#include <string>

#include "engine/Reflect.h"

struct ZyRateModel {
    std::string prdId;
    // Store identifier of the app, appended to the store address.
    std::string storeAppId;
    std::string title;
    std::string content;
    // Comma-separated app version codes allowed to show the prompt; empty = all.
    std::string versionLimit;
    int dayLimit = -1;    // -1 = no limit
    int totalLimit = -1;  // -1 = no limit
    int status = 0;       // 1 = the prompt is on

    ENGINE_FIELDS(prdId, storeAppId, title, content, versionLimit, dayLimit, totalLimit, status)
};
