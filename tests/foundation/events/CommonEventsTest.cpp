/*
 * Checks named events that pass a JSON string to a list of plain functions. Handlers record their
 * calls in a global list, as function pointers cannot capture one.
 */
#include "foundation/events/CommonEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> gSeen;
void First(const std::string& json) { gSeen.push_back("first:" + json); }
void Second(const std::string& json) { gSeen.push_back("second:" + json); }

TEST(CommonEventsTest, HandlersRunInListOrderAndRemovalTakesTheFirstOccurrence) {
    gSeen.clear();
    CommonEvents::OnCommonEvent("never", "{}");  // no list: nothing
    CommonEvents::AddCommonEventHandler("e", First);
    CommonEvents::AddCommonEventHandler("e", Second);
    CommonEvents::AddCommonEventHandler("e", First);
    // The null handler leaves no trace in the result: after removal the calls are Second, then the
    // later First.
    CommonEvents::AddCommonEventHandler("e", nullptr);
    CommonEvents::RemoveCommonEventHandler("e", First);
    CommonEvents::OnCommonEvent("e", "{\"a\":1}");
    EXPECT_EQ(gSeen, (std::vector<std::string>{"second:{\"a\":1}", "first:{\"a\":1}"}));
    // The handler lists outlast the test, so both remaining entries are taken out again.
    CommonEvents::RemoveCommonEventHandler("e", Second);
    CommonEvents::RemoveCommonEventHandler("e", First);
}

}  // namespace
