/*
 * Fills the drop-down from the language table's display-name row and turns a picked option back
 * into a table column, whose header cell is the language name passed to setLanguage. optionColumns
 * links the two and must stay parallel to the options.
 */
#include "foundation/locale/langSelect.h"

#include <string>

#include "engine/Log.h"
#include "foundation/locale/LangCsvReader.h"
#include "foundation/locale/LocaleManager.h"

ENGINE_REGISTER_COMPONENT(langSelect)

void langSelect::Awake() {
    dropdown.Reset(GetComponent<engine::Dropdown>());
    engine::Dropdown* list = dropdown.Get();
    if (!list) return;
    list->ClearOptions();
    // Loads the table if needed, so it must run before header and nameRow are read.
    LocaleManager::initLocale("");
    const std::string language = LocaleManager::getLanguage();
    const auto& header = LangCsvReader::header;
    const std::size_t first = header.size() > 1 && header[1] == LocaleManager::kNonLanguageColumn ? 2 : 1;
    std::vector<std::string> names;
    int selected = 0;
    optionColumns.clear();
    for (std::size_t c = first; c < LangCsvReader::nameRow.size(); ++c) {
        std::string name = LangCsvReader::Clean(LangCsvReader::nameRow[c], false);
        // If columns 2 and 4 have names and 3 has none, optionColumns is {2, 4} and option 1 means
        // column 4.
        if (name.empty()) continue;
        // Each option keeps its own column, so a language without a display name shifts nothing.
        if (c < header.size() && header[c] == language) selected = static_cast<int>(names.size());
        names.push_back(std::move(name));
        optionColumns.push_back(c);
    }
    if (!names.empty()) list->AddOptions(names);
    // Showing the current language must not count as a pick, which would select and save it.
    list->SetValueWithoutNotify(selected);
    // The listener holds a Ref instead of this, so a call after the component is gone does
    // nothing.
    engine::Ref<langSelect> self(this);
    list->onValueChanged.AddListener([self](int option) {
        if (langSelect* live = self.Get()) live->OnChanged(option);
    });
}

void langSelect::OnChanged(int option) {
    engine::Dropdown* list = dropdown.Get();
    if (list && option >= 0 && static_cast<std::size_t>(option) < list->options.size()) {
        engine::Log::Info(std::string(kChangeLog) + list->options[static_cast<std::size_t>(option)].text);
    }
    if (option < 0 || static_cast<std::size_t>(option) >= optionColumns.size()) return;
    const std::size_t column = optionColumns[static_cast<std::size_t>(option)];
    if (column < LangCsvReader::header.size()) LocaleManager::setLanguage(LangCsvReader::header[column]);
}
