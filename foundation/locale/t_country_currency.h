#pragma once
// The shipped country-to-currency table (a spreadsheet-import JSON asset): one row per country
// with its currency, symbol and integer exchange rate. Fields are read-write as they stand.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Reflect.h"

struct t_country_currencyData {
    std::int32_t id = 0;
    std::string country;  // country code
    std::int32_t global_exchange_rate_id = 0;
    std::string country_name;
    std::string currency;
    std::string symbol;
    std::int32_t exchange_rate = 0;
    std::string withdraw_type;
    std::string ctime;
    std::string utime;

    ENGINE_FIELDS(id, country, global_exchange_rate_id, country_name, currency, symbol, exchange_rate, withdraw_type,
                  ctime, utime)
};

class t_country_currency : public engine::Asset {
public:
    // Resource path of the shipped table.
    static constexpr const char* kResourcePath = "tables/t_country_currency";

    std::string SheetName;
    std::string WorksheetName;
    std::vector<t_country_currencyData> Rows;  // empty when the asset has none

    ENGINE_FIELDS(SheetName, WorksheetName, Rows)
};
