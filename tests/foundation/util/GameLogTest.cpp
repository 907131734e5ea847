/*
 * Checks that log values of mixed types are joined by spaces into one line, with null for empty
 * pointers and optionals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "foundation/util/GameLog.h"

namespace {

TEST(GameLogTest, JoinsValuesOnOneInformationLine) {
    engine::LogCapture log;
    std::shared_ptr<int> none;
    GameLog::Log("panel", 3, none, std::optional<int>{}, 2.5, engine::Vector2{1, 2});
    GameLog::LogWarning("missing", "Shop");
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "panel 3 null null 2.5 (1.00, 2.00)");
    EXPECT_EQ(log.Entries()[1].message, std::string(GameLog::kWarningPrefix) + "missing Shop");
    // The warning is logged at the information level too; only its prefix marks it.
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 2u);
}

}  // namespace
