// JSON mapping into records (the engine's JSON copy): every input is read as each record type the
// game reads from JSON text: pay tables, reel strips, the spreadsheet-import tables, the login
// information and the desktop host's settings. A record that reads without error is written, read
// again and written again: both writes must be equal.
#include <cstdint>
#include <string>

#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "foundation/data/JsonArrayHelper.h"
#include "foundation/locale/t_country_currency.h"
#include "fuzz/FuzzSupport.h"
#include "reward/core/LocalHost.h"
#include "reward/core/LoginInfo.h"
#include "reward/core/QoCountry.h"
#include "reward/core/QoLanguages.h"
#include "slot/core/ListWrapper.h"
#include "slot/core/PayLine.h"

namespace {

template <class T>
void ReadAs(std::string_view json) {
    T record{};
    if (!engine::JsonUtility::FromJsonOverwrite(json, record)) return;
    const std::string written = engine::JsonUtility::ToJson(record);
    T again{};
    fuzz::Check(engine::JsonUtility::FromJsonOverwrite(written, again), "a written record does not read", written);
    const std::string rewritten = engine::JsonUtility::ToJson(again);
    fuzz::Check(rewritten == written, "a record does not read back equal", written + "\n  " + rewritten);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view json = fuzz::Text(data, size);
    ReadAs<ListWrapper<PayLine>>(json);
    ReadAs<ListWrapper<ScatterPay>>(json);
    ReadAs<ListWrapperStruct<int>>(json);
    ReadAs<PayTable>(json);
    ReadAs<JsonArrayHelper::Wrapper<PayLine>>(json);
    ReadAs<QoCountry>(json);
    ReadAs<QoLanguages>(json);
    ReadAs<t_country_currency>(json);
    ReadAs<LoginInfo>(json);
    ReadAs<LocalHostSettings>(json);
    if (auto items = JsonArrayHelper::FromJson<int>(JsonArrayHelper::FixArrayJson(json))) {
        const auto again = JsonArrayHelper::FromJson<int>(JsonArrayHelper::ToJson(*items));
        fuzz::Check(again && *again == *items, "a wrapped array does not read back equal");
    }
    return 0;
}
