#include "reward/core/ReplyEnvelope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "reward/core/ZyGameSceneConfig.h"

namespace {

TEST(ReplyEnvelopeTest, OnlyAnObjectWithAnIntegerStatusIsAnEnvelope) {
    struct Case {
        const char* text;
        bool valid;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {R"({"status":0,"message":"ok","data":{"a":1}})", true, 0, "ok"},
        {R"({"status":1201,"message":"no more double"})", true, 1201, "no more double"},
        {R"({"status":3})", true, 3, ""},
        {R"({"status":3,"message":7})", true, 3, ""},
        {R"({"status":-4,"message":null})", true, -4, ""},
        {R"({"status":"0"})", false, -1, ""},
        {R"({"status":1.5})", false, -1, ""},
        {R"({"status":4294967296})", false, -1, ""},
        {R"({"status":18446744073709551615})", false, -1, ""},
        {R"({"message":"no status"})", false, -1, ""},
        {R"([0])", false, -1, ""},
        {R"({"status":0,)", false, -1, ""},
        {"", false, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ReplyEnvelope reply = ReplyEnvelope::Parse(c.text);
        EXPECT_EQ(reply.valid, c.valid);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.message, c.message);
        EXPECT_EQ(reply.Ok(), c.valid && c.status == 0);
        EXPECT_EQ(reply.Problem(), c.valid ? std::string(c.message) : std::string(ReplyEnvelope::kMalformedMessage));
    }
}

TEST(ReplyEnvelopeTest, DataMapsOntoRecordsAndAWrongTypeIsAReportedFailure) {
    const ReplyEnvelope reply =
        ReplyEnvelope::Parse(R"({"status":0,"data":[{"gameCode":"Slot","firstTimes":2},{"gameCode":"x"}]})");
    std::vector<ZyGameSceneConfig> rows;
    ASSERT_TRUE(reply.DataAs(rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].firstTimes, 2);
    EXPECT_EQ(rows[1].lockTimes, 0);  // missing: the default

    engine::LogCapture log;
    ZyGameSceneConfig row;
    EXPECT_FALSE(ReplyEnvelope::Read(nlohmann::json::parse(R"({"firstTimes":"2"})"), row));
    EXPECT_FALSE(ReplyEnvelope::Read(nlohmann::json::parse(R"("text")"), row));
    EXPECT_TRUE(log.Contains(ReplyEnvelope::kWhere, engine::LogLevel::Error));
}

}  // namespace
