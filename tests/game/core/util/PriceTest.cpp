// Price steps and the colour packing: the value helpers whose conversions must stay defined on any input.

#include "game/core/util/Price.h"
#include "game/core/util/ConvertUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace
{

// Checks price steps and colour conversions with ordinary values and with inputs a bare cast to an
// integer could not handle, such as NaN and huge floats. A price step computes current * modifier
// + additive for both currencies and yields a new price, leaving its source unchanged. The colour
// helpers move between floats, bytes and a packed integer with alpha in the top byte. Packing
// floats rounds, while turning them into a byte colour truncates.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct StepCase
{
    const char* name;
    int current;
    float modifier;
    float additive;
    int expected;
};

TEST(Price, EachStepMultipliesAddsAndTruncates)
{
    // 100 * 1.5 + 10 gives 160, and 7 * 1.5 = 10.5 is cut to 10. 1.15f is slightly below 1.15, so
    // the product in double would be about 114.999998 and be cut to 114; in float it rounds to 115
    // first. NaN and out-of-range results need handling before the cast, which is undefined for
    // them in C++.
    const StepCase cases[] = {
        {"modifier and additive", 100, 1.5f, 10.0f, 160},
        {"modifier alone", 100, 1.1f, 0.0f, 110},
        {"a float product just under a whole number rounds to it in float", 100, 1.15f, 0.0f, 115},
        {"fractions are cut", 7, 1.5f, 0.0f, 10},
        {"toward zero when negative", 7, -1.5f, 0.0f, -10},
        {"NaN modifier", 100, NaN, 0.0f, 0},
        {"NaN additive", 100, 1.0f, NaN, 0},
        {"huge clamps to the top", 100, 1e30f, 0.0f, INT_MAX},
        {"huge negative clamps to the bottom", 100, -1e30f, 0.0f, INT_MIN},
        {"the top stays the top", INT_MAX, 1.5f, 0.0f, INT_MAX},
        {"infinite additive", 1, 1.0f, std::numeric_limits<float>::infinity(), INT_MAX},
    };
    for (const StepCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both currencies get the same inputs, so a step that mixes up their fields or skips one
        // fails in at least one case.
        Price price;
        price.meat = c.current;
        price.meatModifier = c.modifier;
        price.meatAdditive = c.additive;
        price.mutagen = c.current;
        price.mutagenModifier = c.modifier;
        price.mutagenAdditive = c.additive;
        const Price next = Price::FromPrototype(price);
        EXPECT_EQ(next.meat, c.expected);
        EXPECT_EQ(next.mutagen, c.expected);
        // Clone advances the price by one step just as FromPrototype does; it is not a plain copy.
        const Price cloned = price.Clone();
        EXPECT_EQ(cloned.meat, c.expected);
        EXPECT_EQ(cloned.mutagen, c.expected);
    }
}

TEST(Price, StepsCopyTheRulesAndLeaveTheSourceAlone)
{
    Price price;
    price.baseMeatPrice = 100;
    price.baseMutagenPrice = 5;
    price.meatModifier = 1.5f;
    price.meatAdditive = 10.0f;
    price.mutagenModifier = 2.0f;
    price.mutagenAdditive = 1.0f;
    // Loads the current prices from the base ones, 100 and 5. The steps below start from these
    // current values, not from the base fields.
    price.GetBasePrice();
    const Price before = price;

    const Price second = price.Clone();
    EXPECT_EQ(price, before);
    // The first step gives 100 * 1.5 + 10 = 160 and 5 * 2 + 1 = 11. The next builds on that: 160 *
    // 1.5 + 10 = 250 and 11 * 2 + 1 = 23.
    EXPECT_EQ(second.meat, 160);
    EXPECT_EQ(second.mutagen, 11);
    EXPECT_EQ(second.baseMeatPrice, 100);
    EXPECT_FLOAT_EQ(second.meatModifier, 1.5f);
    const Price third = Price::FromPrototype(second);
    EXPECT_EQ(third.meat, 250);
    EXPECT_EQ(third.mutagen, 23);

    Price reset = third;
    // The call changes the object itself and also returns a copy of the result, so the two must be
    // equal.
    const Price copy = reset.GetBasePrice();
    EXPECT_EQ(reset.meat, 100);
    EXPECT_EQ(reset.mutagen, 5);
    EXPECT_EQ(copy, reset);
}

struct ToIntCase
{
    const char* name;
    engine::Color color;
    uint32_t expected;
};

TEST(ConvertUtil, FloatColoursPackAlphaRedGreenBlue)
{
    // An alpha of 0.5 is 127.5 in bytes and rounds to the even 128, hence 0x80. Likewise 2.5 goes
    // to 2 and 3.5 to 4.
    const ToIntCase cases[] = {
        {"transparent black", {0.0f, 0.0f, 0.0f, 0.0f}, 0x00000000u},
        {"opaque white is all ones", {1.0f, 1.0f, 1.0f, 1.0f}, 0xFFFFFFFFu},
        {"byte order", {1.0f, 0.0f, 0.0f, 0.5f}, 0x80FF0000u},
        {"a half rounds to even (2.5 -> 2)", {2.5f / 255.0f, 3.5f / 255.0f, 0.0f, 1.0f}, 0xFF020400u},
        {"channels past the byte range are held to it", {2.0f, -1.0f, NaN, 1.0f}, 0xFFFF0000u},
    };
    // The packed value is signed and turns negative once alpha reaches 0x80, so it is compared as
    // unsigned.
    for (const ToIntCase& c : cases)
        EXPECT_EQ(static_cast<uint32_t>(Utils::ConvertUtil::ToInt(c.color)), c.expected) << c.name;
}

TEST(ConvertUtil, BytePackingsAndTheirWayBack)
{
    using Utils::ConvertUtil;
    // Four different bytes, so any two swapped channels show up.
    const engine::Color32 bytes(0x11, 0x22, 0x33, 0x44);
    EXPECT_EQ(static_cast<uint32_t>(ConvertUtil::ToInt(bytes)), 0x44112233u);
    EXPECT_EQ(ConvertUtil::ToColor32(static_cast<int32_t>(0x44112233u)), bytes);

    const engine::Color fromInt = ConvertUtil::ToColor(static_cast<int32_t>(0x44112233u));
    EXPECT_FLOAT_EQ(fromInt.r, 0x11 / 255.0f);
    EXPECT_FLOAT_EQ(fromInt.g, 0x22 / 255.0f);
    EXPECT_FLOAT_EQ(fromInt.b, 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(fromInt.a, 0x44 / 255.0f);
    EXPECT_EQ(ConvertUtil::ToColor(-1), engine::Color(1.0f, 1.0f, 1.0f, 1.0f)); // read as unsigned
    EXPECT_EQ(ConvertUtil::ToColor(bytes), fromInt);

    // Every byte colour survives the trip through the int form.
    for (int v = 0; v < 256; v += 17)
    {
        // Steps of 17 reach both 0 and 255, since 255 = 15 * 17. Red rises while green falls, so
        // the two never match.
        const auto b = static_cast<uint8_t>(v);
        const engine::Color32 c(b, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v / 2), 200);
        // The trip goes from bytes to int, to floats, to int and back to bytes. It is exact
        // because b / 255 * 255 is rounded to the nearest byte.
        EXPECT_EQ(ConvertUtil::ToColor32(ConvertUtil::ToInt(ConvertUtil::ToColor(ConvertUtil::ToInt(c)))), c);
    }
}

// Here a channel of 0.5 becomes 127, whereas packing the same float into an int gives 128.
TEST(ConvertUtil, VectorsAndTruncatedBytes)
{
    using Utils::ConvertUtil;
    EXPECT_EQ(ConvertUtil::ToColor(engine::Vector3(0.1f, 0.2f, 0.3f)), engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(ConvertUtil::ToColor(engine::Vector4(0.1f, 0.2f, 0.3f, 0.4f)),
              engine::Color(0.1f, 0.2f, 0.3f, 0.4f));

    // Truncated, not rounded: 0.5 gives 127 and 0.999 gives 254.
    EXPECT_EQ(ConvertUtil::ToColor32(engine::Color(1.0f, 0.5f, 0.999f, 0.0f)),
              engine::Color32(255, 127, 254, 0));
    // Three components carry no alpha, so the result is made opaque.
    EXPECT_EQ(ConvertUtil::ToColor32(engine::Vector3(1.0f, 0.5f, 0.0f)), engine::Color32(255, 127, 0, 255));
    EXPECT_EQ(ConvertUtil::ToColor32(engine::Vector4(0.0f, 0.0f, 1.0f, 0.5f)),
              engine::Color32(0, 0, 255, 127));
    // Values are held to 0..255 and NaN becomes 0 before the cast to a byte.
    EXPECT_EQ(ConvertUtil::ToColor32(engine::Color(2.0f, -1.0f, NaN, 1e30f)),
              engine::Color32(255, 0, 0, 255));
}

} // namespace
