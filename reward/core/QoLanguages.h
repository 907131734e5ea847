#pragma once
// The reward layer's language table (a spreadsheet-import JSON asset): one row per text key, one
// column per language. Fields are read-write as they stand.
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Reflect.h"

struct QoLanguagesData {
    std::string key;
    std::string chinese;
    std::string english;
    std::string russian;
    std::string filipino;
    std::string korean;
    std::string malay;
    std::string portuguese;
    std::string japanese;
    std::string thai;
    std::string spanish;
    std::string indonesian;
    std::string vietnamese;

    ENGINE_FIELDS(key, chinese, english, russian, filipino, korean, malay, portuguese, japanese, thai, spanish,
                  indonesian, vietnamese)
};

class QoLanguages : public engine::Asset {
public:
    static constexpr const char* kResourcePath = "tables/QoLanguages";

    std::string SheetName;
    std::string WorksheetName;
    std::vector<QoLanguagesData> Rows;  // empty when the asset has none

    ENGINE_FIELDS(SheetName, WorksheetName, Rows)
};
