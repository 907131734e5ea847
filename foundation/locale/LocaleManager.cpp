/*
 * Chooses the current language, looks texts up in it and pushes changes to the registered
 * components and labels. t, test and getLanguageIdx call initLocale first, so the language is
 * settled at first use. Each choice goes through selectLanguage, which sets curLang_, refreshes
 * what is registered and then passes a country code to the sink. Refreshing labels calls t and so
 * re-enters initLocale, which is why inited_ must be set there before a language is selected.
 */
#include "foundation/locale/LocaleManager.h"

#include <algorithm>

#include "engine/Prefs.h"
#include "engine/input/Device.h"
#include "foundation/data/CsvTableReader.h"
#include "foundation/locale/LangCsvReader.h"
#include "foundation/locale/LanguageSink.h"
#include "foundation/locale/LocalizeBase.h"
#include "foundation/locale/langs.h"
#include "foundation/util/GameLog.h"

namespace {
// A text being filled: pieces of the template and inserted parameters, which are never searched.
class ParamFiller {
public:
    explicit ParamFiller(std::string_view text) { pieces_.push_back({std::string(text), false}); }

    // Splits the first searchable piece that holds placeholder into the text before it, the value
    // marked as inserted, and the text after it. In "{0} of {1}", putting "{1}" in for {0} leaves
    // " of {1}" searchable, so a later "5" for {1} gives "{1} of 5".
    bool ReplaceFirst(std::string_view placeholder, std::string_view value) {
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            if (pieces_[i].inserted) continue;
            const std::size_t at = pieces_[i].text.find(placeholder);
            if (at == std::string::npos) continue;
            // The tail has to be copied before resize cuts it off.
            Piece after{pieces_[i].text.substr(at + placeholder.size()), false};
            pieces_[i].text.resize(at);
            pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                           {Piece{std::string(value), true}, std::move(after)});
            return true;
        }
        return false;
    }
    // Ends because each round takes one placeholder out of the searchable text. placeholder must
    // not be empty: an empty one would be found again every time.
    void ReplaceAll(std::string_view placeholder, std::string_view value) {
        while (ReplaceFirst(placeholder, value)) {
        }
    }
    std::string Text() const {
        std::string out;
        for (const Piece& piece : pieces_) out += piece.text;
        return out;
    }

private:
    struct Piece {
        std::string text;
        bool inserted;
    };
    std::vector<Piece> pieces_;
};

std::string NormalizedLanguage(std::string_view a) {
    std::string s(a);
    std::replace(s.begin(), s.end(), '-', '_');
    return CsvTableReader::Lower(s);
}

bool HasNonLanguageColumn() {
    return LangCsvReader::header.size() > 1 && LangCsvReader::header[1] == LocaleManager::kNonLanguageColumn;
}
}  // namespace

// Only the first call has an effect, so configCurLang counts just when that call passes it and no
// choice was saved.
void LocaleManager::initLocale(std::string_view configCurLang) {
    if (inited_) return;
    inited_ = true;
    langs::Init();
    const std::string saved = engine::Prefs::GetString(kSavedLanguageKey, "");
    if (!saved.empty()) {
        selectLanguage(saved);
        return;
    }
    if (!configCurLang.empty()) {
        selectLanguage(configCurLang);
        return;
    }
    std::string name = engine::SystemLanguageName(engine::Device::systemLanguage());
    if (name.empty()) name = kFallbackSystemLanguage;
    // A language already selected outranks the system language, but not a saved or configured one.
    selectIfUnset(name);
}

void LocaleManager::selectIfUnset(std::string_view name) {
    if (curLang_.empty() && !name.empty()) selectLanguage(name);
}

std::string LocaleManager::getLanguage() {
    return curLang_.empty() ? std::string(kDefaultLanguage) : CsvTableReader::Lower(curLang_);
}

void LocaleManager::setLanguage(std::string_view lang) {
    const std::string chosen = selectLanguage(lang);
    // Saves the name that selectLanguage returns, not the one asked for, so an unknown lang stores
    // its fallback.
    engine::Prefs::SetString(kSavedLanguageKey, chosen);
}

std::int32_t LocaleManager::getLanguageIdx() {
    initLocale("");
    const auto& header = LangCsvReader::header;
    // With the header key, comment, english, chinese, skip is 1 and chinese at c = 3 gets 3 - 1 -
    // 1 = 1. Without the comment column it sits at c = 2 and still gets 1.
    const std::size_t skip = HasNonLanguageColumn() ? 1 : 0;
    for (std::size_t c = 1 + skip; c < header.size(); ++c) {
        if (header[c] == curLang_) return static_cast<std::int32_t>(c - 1 - skip);
    }
    return 0;
}

std::string LocaleManager::selectLanguage(std::string_view a) {
    langs::Init();  // the columns must be known, also when a language is set before the first lookup
    const std::string s = NormalizedLanguage(a);
    std::int32_t index = -1;
    bool found = false;
    if (!s.empty()) {
        const auto& header = LangCsvReader::header;
        for (std::size_t c = 1; c < header.size(); ++c) {
            if (header[c] == s) {
                index = static_cast<std::int32_t>(c) - 2;
                curLang_ = s;
                found = true;
                break;
            }
        }
    }
    // Reached for an empty name or one without a column. The culture's language is taken without
    // looking for its column; if the table has none, t shows the default language's text.
    if (!found) {
        if (cultureName == kMalayCulture || cultureName == kMalayCulture2) {
            curLang_ = kMalayLanguage;
            index = kMalayIndex;
        } else if (cultureName == kFilipinoCulture || cultureName == kFilipinoCulture2) {
            curLang_ = kFilipinoLanguage;
            index = kFilipinoIndex;
        } else {
            curLang_ = kDefaultLanguage;
            index = 0;
        }
    }
    // Must come after curLang_ is assigned, since the refreshed texts are looked up by it. Runs
    // even when the same language is chosen again.
    refreshAll();
    // Index 10 is the last with a country code; a language beyond it still changes the texts, but
    // the sink is not told.
    if (index >= 0 && index < static_cast<std::int32_t>(countryCodes.size())) {
        const auto code = static_cast<std::int32_t>(countryCodes[static_cast<std::size_t>(index)]);
        if (LanguageSink* sink = LanguageSink::Current())
            sink->ChangeLanguages(code);
        else
            GameLog::LogWarning(kNoLanguageSink);
    }
    return curLang_;
}

std::string LocaleManager::t(std::string_view key, std::string_view p1, std::string_view p2, std::string_view p3) {
    initLocale("");
    std::string s = langs::Get(key);
    // Get returns an empty string for a missing key, a missing column and an empty cell alike, so
    // all three fall back here.
    if (s.empty()) s = langs::TestGet(kDefaultLanguage, key);
    return fillParams(s, key, p1, p2, p3);
}

std::string LocaleManager::test(std::string_view lang, std::string_view key, std::string_view p1, std::string_view p2,
                                std::string_view p3) {
    initLocale("");
    return fillParams(langs::TestGet(lang, key), key, p1, p2, p3);
}

// The last non-empty parameter picks the branch, so an empty one before it is filled in as empty
// text. With two or three parameters each numbered placeholder is replaced once and each %s takes
// the next parameter: "%s/%s" with 3 and 10 gives "3/10". With p1 alone, every {0} and %s gets it,
// so 3 gives "3/3".
std::string LocaleManager::fillParams(std::string_view s, std::string_view key, std::string_view p1,
                                      std::string_view p2, std::string_view p3) {
    if (s.empty()) return std::string(key);
    ParamFiller filler(s);
    if (!p3.empty()) {
        filler.ReplaceFirst(kPlaceholder1, p1);
        filler.ReplaceFirst(kPlaceholder2, p2);
        filler.ReplaceFirst(kPlaceholder3, p3);
        filler.ReplaceFirst(kPlaceholderNext, p1);
        filler.ReplaceFirst(kPlaceholderNext, p2);
        filler.ReplaceFirst(kPlaceholderNext, p3);
    } else if (!p2.empty()) {
        filler.ReplaceFirst(kPlaceholder1, p1);
        filler.ReplaceFirst(kPlaceholder2, p2);
        filler.ReplaceFirst(kPlaceholderNext, p1);
        filler.ReplaceFirst(kPlaceholderNext, p2);
    } else if (!p1.empty()) {
        filler.ReplaceAll(kPlaceholder1, p1);
        filler.ReplaceAll(kPlaceholderNext, p1);
    } else {
        return std::string(s);
    }
    return filler.Text();
}

void LocaleManager::refreshAll() {
    // Copies: a refreshed component may register more.
    const std::vector<engine::Ref<LocalizeBase>> snapshot = components;
    for (const engine::Ref<LocalizeBase>& component : snapshot) {
        if (LocalizeBase* live = component.Get()) live->doLocalize();
    }
    // Copied as well, so that registering or unregistering a label during the loop cannot
    // invalidate the iteration.
    std::vector<TextRecord> records;
    records.reserve(texts.size());
    for (const auto& [label, record] : texts) records.push_back(record);
    for (const TextRecord& record : records) {
        if (engine::Text* label = record.label.Get()) label->SetText(t(record.key, record.p1, record.p2, record.p3));
    }
}

void LocaleManager::regScript(engine::Text* txt, std::string_view key, std::string_view p1, std::string_view p2,
                              std::string_view p3) {
    if (txt == nullptr) return;
    // Keyed by the label, so registering it again replaces its key and parameters instead of
    // adding a second record.
    texts[txt] =
        TextRecord{engine::Ref<engine::Text>(txt), std::string(key), std::string(p1), std::string(p2), std::string(p3)};
    txt->SetText(t(key, p1, p2, p3));
}

void LocaleManager::unregScript(engine::Text* txt) { texts.erase(txt); }

// Duplicates are kept: a component registered twice is refreshed twice.
void LocaleManager::regUpdate(LocalizeBase* script) {
    if (script != nullptr) components.emplace_back(script);
}

// Drops the components only; labels added by regScript stay registered.
void LocaleManager::unregAll() { components.clear(); }

// The choice saved in Prefs is untouched, so the next initLocale picks it up again.
void LocaleManager::Reset() {
    curLang_.clear();
    inited_ = false;
    components.clear();
    texts.clear();
    cultureName.clear();
    langs::Unload();
    LangCsvReader::header.clear();
    LangCsvReader::nameRow.clear();
}
