/*
 * Checks HostBridge's typed calls and field reads against a ScriptedHost that returns set values,
 * throws on demand and records its calls. A failed result converts to false, carries a reason in
 * `error`, and makes ValueOr give the caller's fallback.
 */
#include "engine/host/HostBridge.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/host/ScriptedHost.h"

namespace {

using engine::HostBridge;
using engine::HostValue;

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test keeps its own reference to the attached host, to script it and to read its
        // recorded calls.
        host = std::make_shared<engine::ScriptedHost>();
        HostBridge::Attach(host);
    }
    // The bridge is reached through static calls, so a host left attached would still be there for
    // the next test.
    void TearDown() override { HostBridge::Attach(nullptr); }
    std::shared_ptr<engine::ScriptedHost> host;
};

TEST_F(HostBridgeTest, TypedCallsGiveTheResultOrTheFallbackWithTheReason) {
    host->Returns("flag", true);
    host->Returns("count", std::int32_t{7});
    // Needs 41 bits, so it cannot fit the 32-bit result asked for further down.
    host->Returns("big", std::int64_t{1} << 40);
    host->Returns("ratio", 2.5f);
    host->Returns("name", std::string("abc"));
    EXPECT_TRUE(HostBridge::Call<bool>("H", "flag", {}).ValueOr(false));
    EXPECT_EQ(HostBridge::Call<std::int32_t>("H", "count", {}).ValueOr(0), 7);
    EXPECT_EQ(HostBridge::Call<std::int64_t>("H", "big", {}).ValueOr(0), std::int64_t{1} << 40);
    EXPECT_EQ(HostBridge::Call<std::int64_t>("H", "count", {}).ValueOr(0), 7);  // an int widens
    EXPECT_FLOAT_EQ(HostBridge::Call<float>("H", "ratio", {}).ValueOr(0.f), 2.5f);
    EXPECT_EQ(HostBridge::Call<std::string>("H", "name", {}).ValueOr(""), "abc");
    EXPECT_TRUE(HostBridge::Call<std::monostate>("H", "name", {}));  // a result nobody wants is fine

    // A result of another kind is no result: the caller's fallback, with a reason naming both kinds.
    const auto wrong = HostBridge::Call<bool>("H", "name", {});
    EXPECT_FALSE(wrong);
    // The fallback is true so that a plain default of false could not pass for it.
    EXPECT_TRUE(wrong.ValueOr(true));
    EXPECT_NE(wrong.error.find("text"), std::string::npos);
    EXPECT_NE(wrong.error.find("bool"), std::string::npos);
    EXPECT_FALSE(HostBridge::Call<std::int32_t>("H", "big", {}));  // a long never narrows
    EXPECT_FALSE(HostBridge::Call<float>("H", "unscripted", {}));   // none is not a float
}

TEST_F(HostBridgeTest, AThrowingHostOrNoHostGivesTheFallbackAndNeverThrows) {
    host->Throws("broken", "java.lang.NoSuchMethodError");
    const auto thrown = HostBridge::Call<std::int32_t>("H", "broken", {std::string("x")});
    EXPECT_EQ(thrown.ValueOr(-1), -1);
    EXPECT_EQ(thrown.error, "java.lang.NoSuchMethodError");
    ASSERT_EQ(host->calls.size(), 1u);  // the call was made and recorded
    EXPECT_EQ(std::get<std::string>(host->calls[0].args[0]), "x");

    const auto field = HostBridge::Get("H", "missing");
    EXPECT_FALSE(field);
    // A field that was never set is an error naming the field, not an empty value.
    EXPECT_NE(field.error.find("missing"), std::string::npos);
    host->SetField("H", "present", engine::HostObject{"a#1"});
    EXPECT_EQ(std::get<engine::HostObject>(*HostBridge::Get("H", "present").value).handle, "a#1");

    HostBridge::Attach(nullptr);
    // The reason is the missing host, although "flag" is not scripted in this test either.
    const auto none = HostBridge::Call<bool>("H", "flag", {});
    EXPECT_FALSE(none);
    EXPECT_EQ(none.error, HostBridge::kNoHost);
}

}  // namespace
