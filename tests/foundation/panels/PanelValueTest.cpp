/*
 * Checks the loosely typed values that panels receive as parameters and keep as variables. The
 * plain tests convert a PanelValue directly: numbers, booleans and texts turn into one another,
 * absent values read as defaults, and a conversion that can't be done throws. The fixture test
 * then passes such values through a shown PanelModule and reads them back from the module and
 * through PanelManager.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/PanelTestUtil.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelValue.h"

namespace {

TEST(PanelValueTest, ConvertsNumbersBooleansAndTexts) {
    EXPECT_EQ(PanelValue(3).As<float>(), 3.f);
    EXPECT_EQ(PanelValue(2.5f).As<int>(), 2);  // half to even
    EXPECT_EQ(PanelValue(3.5).As<int>(), 4);
    EXPECT_EQ(PanelValue("12").As<int>(), 12);
    // Blanks around a number in text are ignored, and the case of boolean text doesn't matter.
    EXPECT_EQ(PanelValue(" -7 ").As<std::int64_t>(), -7);
    EXPECT_DOUBLE_EQ(PanelValue("0.25").As<double>(), 0.25);
    EXPECT_EQ(PanelValue(true).As<int>(), 1);
    EXPECT_TRUE(PanelValue("TRUE").As<bool>());
    EXPECT_FALSE(PanelValue(0).As<bool>());
    EXPECT_EQ(PanelValue(7).As<std::string>(), "7");
    // Booleans turn into text with a capital letter, so compare with "False" and not with "false".
    EXPECT_EQ(PanelValue(false).As<std::string>(), "False");
    EXPECT_EQ(PanelValue(std::string("gift")).As<std::string>(), "gift");
}

TEST(PanelValueTest, AbsentValuesReadAsDefaults) {
    EXPECT_FALSE(PanelValue().HasValue());
    EXPECT_FALSE(PanelValue(nullptr).HasValue());
    // A null char pointer counts as no value, not as an empty text.
    EXPECT_FALSE(PanelValue(static_cast<const char*>(nullptr)).HasValue());
    EXPECT_EQ(PanelValue().As<int>(), 0);
    EXPECT_EQ(PanelValue().As<std::string>(), "");
    EXPECT_EQ(PanelValue().As<std::shared_ptr<int>>(), nullptr);
}

TEST(PanelValueTest, OtherTypesReadBackOnlyAsThemselves) {
    auto shared = std::make_shared<int>(5);
    // Compares the pointers, so the value has to hand back the same shared object and not an equal
    // copy.
    EXPECT_EQ(PanelValue(shared).As<std::shared_ptr<int>>(), shared);
    std::vector<int> list{1, 2};
    EXPECT_EQ(PanelValue(list).As<std::vector<int>>(), list);

    // Each conversion sits in a lambda so that it throws inside EXPECT_THROW. Text must hold a
    // whole number to become an int, although the float 2.5 is rounded; 300 is beyond the 127 of
    // an int8, and -1 has no unsigned form. Containers and pointers don't convert to another type.
    const std::vector<std::function<void()>> failures = {
        [] { PanelValue("1.5").As<int>(); },
        [] { PanelValue("abc").As<float>(); },
        [] { PanelValue("maybe").As<bool>(); },
        [] { PanelValue(300).As<std::int8_t>(); },
        [] { PanelValue(-1).As<unsigned>(); },
        [] { PanelValue(std::vector<int>{}).As<std::string>(); },
        [] { PanelValue(std::make_shared<int>(1)).As<std::shared_ptr<long>>(); },
    };
    for (std::size_t i = 0; i < failures.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THROW(failures[i](), PanelValue::ConversionError);
    }
    try {
        PanelValue("abc").As<int>();
    } catch (const PanelValue::ConversionError& e) {
        // The message quotes the text that failed, which helps to find the wrong value.
        EXPECT_NE(std::string(e.what()).find("'abc'"), std::string::npos);
    }
}

class PanelModuleValuesTest : public paneltest::PanelTest {};

TEST_F(PanelModuleValuesTest, VariablesAndParameters) {
    AddPanelObject("Shop");
    Init({{"shop", {"Shop"}}});
    PanelModule::Ptr shop = PanelManager::ShowPanel("shop", 5);
    EXPECT_EQ(shop->GetParam<int>(), 5);
    EXPECT_EQ(shop->GetParam<std::string>(), "5");

    shop->SetVar("count", 3).SetVar("name", "gift");
    EXPECT_EQ(shop->GetVar<int>("count"), 3);
    EXPECT_EQ(shop->GetVar<std::string>("name"), "gift");
    EXPECT_EQ(shop->GetVar<int>("missing"), 0);
    shop->SetVar("cleared", nullptr);
    // A variable set to null reads like one that was never set: both give the default of the
    // requested type.
    EXPECT_EQ(shop->GetVar<float>("cleared"), 0.f);
    // A missing name gives 0, but a present text that is no number throws, so a wrong type isn't
    // hidden by a default.
    EXPECT_THROW(shop->GetVar<int>("name"), PanelValue::ConversionError);
    EXPECT_EQ(PanelManager::GetVar<int>("shop", "count"), 3);

    // Showing the module without a parameter keeps it; showing by name replaces it, even by none.
    shop->ClosePanel();
    shop->ShowPanel();
    EXPECT_EQ(shop->GetParam<int>(), 5);
    shop->ShowPanel(8);
    EXPECT_EQ(shop->GetParam<int>(), 8);
    PanelManager::ShowPanel("shop");
    EXPECT_FALSE(shop->param().HasValue());
}

}  // namespace
