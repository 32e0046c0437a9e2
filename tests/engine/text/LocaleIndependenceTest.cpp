/*
 * The formatters and number parsers run here while the process uses a comma as its decimal point,
 * which must not show in their text; the fixture switches the locale before the test and puts it
 * back afterwards.
 */
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace
{

/// Switches the whole process to a comma-decimal locale for one test, and back.
class CommaLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copied into a string, because a later setlocale call may overwrite the buffer this text
        // comes from.
        savedC = std::setlocale(LC_ALL, nullptr);
        savedCpp = std::locale();
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"})
        {
            try
            {
                // An unknown name throws in the std::locale constructor, before anything global
                // has changed.
                std::locale::global(std::locale(name));
            }
            catch (const std::exception&)
            {
                continue;
            }
            std::setlocale(LC_ALL, name);
            active = true;
            break;
        }
        if (!active) GTEST_SKIP() << "no comma-decimal locale installed";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }

    void TearDown() override
    {
        // gtest also calls this after a skip, when nothing was switched.
        if (active)
        {
            std::locale::global(savedCpp);
            // Restored last, since setting a named C++ locale also sets the C one.
            std::setlocale(LC_ALL, savedC.c_str());
        }
    }

private:
    std::string savedC;
    std::locale savedCpp;
    bool active = false;
};

TEST_F(CommaLocale, FormattersIgnoreTheProcessLocale)
{
    // The comma in "1,234.6" is the group mark of N1, not a decimal point.
    EXPECT_EQ(engine::Format("{0:0.00}元|{1}|{2:N1}|{3:F2}", 2.5, 0.1f, 1234.56, 1.005),
              "2.50元|0.1|1,234.6|1.00");
    EXPECT_EQ(engine::FloatToString(0.5), "0.5");
    EXPECT_EQ(engine::ConvertFloat(1234), "1.2K");
    double d = 0.0;
    EXPECT_TRUE(engine::TryParseDouble("1.5", d));
    EXPECT_EQ(d, 1.5);
    EXPECT_FALSE(engine::TryParseDouble("1,5", d));
    EXPECT_EQ(engine::DateTime(2020, 3, 4, 5, 6, 7).ToInvariantString(), "03/04/2020 05:06:07");
}

} // namespace
