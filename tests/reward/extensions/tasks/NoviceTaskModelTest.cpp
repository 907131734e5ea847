/*
 * Runs ReadEnvelope over a table of server replies and checks the result, the code and the cash
 * for each.
 */
#include "reward/extensions/tasks/NoviceTaskModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(NoviceTaskModelTest, TheEnvelopeCashIsReadFromTextAndUnreadableRepliesFail) {
    struct Case {
        std::string reply;
        bool ok;
        int code;
        double cash;
    };
    // Cash may be text or a number, but text must be a number to its end: "1.5x" and an empty text
    // are malformed. A non-zero status is passed on as the code, here 100, instead of the
    // malformed code.
    const std::vector<Case> cases = {
        {R"({"status":0,"data":{"cash":"0.35","currency":"USD","rewardType":1,"video":1}})", true, 0, 0.35},
        {R"({"status":0,"data":{"cash":2,"rewardType":1}})", true, 0, 2},
        {R"({"status":0,"data":{"cash":"1.5x"}})", false, NoviceTaskModel::kMalformedReply, 0},
        {R"({"status":0,"data":{"cash":""}})", false, NoviceTaskModel::kMalformedReply, 0},
        {R"({"status":0,"data":[]})", false, NoviceTaskModel::kMalformedReply, 0},
        {R"({"status":100,"message":"over"})", false, 100, 0},
        {"<html>", false, NoviceTaskModel::kMalformedReply, 0},
    };
    for (const Case& c : cases) {
        ZyNewUserAmount amount;
        // Starting at -9, a value no case expects, exposes a path that returns without setting the
        // code.
        int code = -9;
        std::string message;
        EXPECT_EQ(NoviceTaskModel::ReadEnvelope(c.reply, amount, code, message), c.ok) << c.reply;
        EXPECT_EQ(code, c.code) << c.reply;
        EXPECT_DOUBLE_EQ(amount.cash, c.cash) << c.reply;
    }
}
