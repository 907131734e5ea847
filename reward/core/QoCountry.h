#pragma once
// The reward layer's country table (a spreadsheet-import JSON asset): each market's code, name and
// languages.
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Reflect.h"

struct QoCountryData {
    std::string countrycode;
    std::string country;
    std::string languagestips;
    std::string languages;

    ENGINE_FIELDS(countrycode, country, languagestips, languages)
};

class QoCountry : public engine::Asset {
public:
    static constexpr const char* kResourcePath = "tables/QoCountry";

    std::string SheetName;
    std::string WorksheetName;
    std::vector<QoCountryData> Rows;  // empty when the asset has none

    ENGINE_FIELDS(SheetName, WorksheetName, Rows)
};
