#include "band_colours.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mivera {
namespace {

struct ChooseCase {
    BandPosition position;
    int index;
    Colour paintColour;
    Number storedValue;
    std::optional<std::string> toleranceText;
};

Number Field(const StoredBandValues& stored, BandPosition position) {
    switch (position) {
    case BandPosition::FirstBand:
        return stored.BandDigit1;
    case BandPosition::SecondBand:
        return stored.BandDigit2;
    case BandPosition::MultiplierBand:
        return stored.BandMultiplier;
    case BandPosition::ToleranceBand:
        break;
    }
    return stored.BandTolerance;
}

TEST(ChooseBandTest, PaintsThePaintColourAndReplacesOnlyItsOwnStoredValue) {
    const ChooseCase cases[] = {
        // Brown paints (150, 100, 100), not its swatch colour (142, 94, 89).
        {BandPosition::FirstBand, 1, 0x00646496, Number::Whole(1), std::nullopt},
        {BandPosition::FirstBand, 9, 0x00FFFFFF, Number::Whole(9), std::nullopt},
        {BandPosition::SecondBand, 0, 0x00000000, Number::Whole(0), std::nullopt},
        {BandPosition::SecondBand, 7, 0x00FF96B4, Number::Whole(7), std::nullopt},
        {BandPosition::MultiplierBand, 0, 0x00000000, Number::Whole(1), std::nullopt},
        {BandPosition::MultiplierBand, 3, 0x000A84FF, Number::Whole(1000), std::nullopt},
        {BandPosition::MultiplierBand, 6, 0x00FF0000, Number::Whole(1000000), std::nullopt},
        {BandPosition::MultiplierBand, 7, 0x0000D2DC, Number::Double(0.1), std::nullopt},
        {BandPosition::MultiplierBand, 8, 0x00C8C8C8, Number::Double(0.01), std::nullopt},
        {BandPosition::ToleranceBand, 0, 0x000000FF, Number::Whole(2), "2"},
        {BandPosition::ToleranceBand, 1, 0x0000D2DC, Number::Whole(5), "5"},
        {BandPosition::ToleranceBand, 2, 0x00C8C8C8, Number::Whole(10), "10"},
        {BandPosition::ToleranceBand, 3, 0x00787800, Number::Whole(20), "20"},
    };
    // Every field holds a value no case stores, so a wrong field shows.
    const StoredBandValues before{Number::Whole(3), Number::Whole(3), Number::Whole(100),
                                  Number::Unset()};
    const BandPosition positions[] = {BandPosition::FirstBand, BandPosition::SecondBand,
                                      BandPosition::MultiplierBand, BandPosition::ToleranceBand};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position) * 100 + c.index);
        const auto choice = ChooseBand(before, c.position, c.index);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->PaintColour, c.paintColour);
        EXPECT_EQ(choice->StoredValue, c.storedValue);
        EXPECT_EQ(choice->ToleranceText, c.toleranceText);
        for (BandPosition p : positions)
            EXPECT_EQ(Field(choice->StoredValues, p),
                      p == c.position ? c.storedValue : Field(before, p));
    }
}

TEST(ChooseBandTest, ASecondChoiceInAColumnReplacesTheFirst) {
    const StoredBandValues start{};
    EXPECT_EQ(start, (StoredBandValues{Number::Unset(), Number::Unset(), Number::Unset(),
                                       Number::Unset()}));
    const auto red = ChooseBand(start, BandPosition::SecondBand, 2);
    ASSERT_TRUE(red.has_value());
    const auto green = ChooseBand(red->StoredValues, BandPosition::SecondBand, 5);
    ASSERT_TRUE(green.has_value());
    EXPECT_EQ(green->StoredValues, (StoredBandValues{Number::Unset(), Number::Whole(5),
                                                     Number::Unset(), Number::Unset()}));
}

TEST(ChooseBandTest, IndexesWithoutASwatchGiveNoChoice) {
    const struct {
        BandPosition position;
        int index;
    } cases[] = {
        {BandPosition::FirstBand, 0},      {BandPosition::FirstBand, 10},
        {BandPosition::SecondBand, -1},    {BandPosition::SecondBand, 10},
        {BandPosition::MultiplierBand, 9}, {BandPosition::ToleranceBand, 4},
        {BandPosition::ToleranceBand, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position) * 100 + c.index);
        EXPECT_FALSE(ChooseBand(StoredBandValues{}, c.position, c.index).has_value());
    }
}

TEST(BandSwatchesTest, ColumnsOfferContiguousIndexesAndNeverPaintTheUnselectedColour) {
    const struct {
        BandPosition position;
        int firstIndex;
        int lastIndex;
    } columns[] = {
        {BandPosition::FirstBand, 1, 9},
        {BandPosition::SecondBand, 0, 9},
        {BandPosition::MultiplierBand, 0, 8},
        {BandPosition::ToleranceBand, 0, 3},
    };
    for (const auto& column : columns) {
        SCOPED_TRACE(static_cast<int>(column.position));
        const auto swatches = BandSwatches(column.position);
        ASSERT_EQ(swatches.size(),
                  static_cast<std::size_t>(column.lastIndex - column.firstIndex + 1));
        int expectedIndex = column.firstIndex;
        for (const auto& swatch : swatches) {
            EXPECT_EQ(swatch.Index, expectedIndex++);
            ASSERT_GE(swatch.Row, 0);
            ASSERT_LT(swatch.Row, static_cast<int>(BandColourTable.size()));
            EXPECT_NE(BandColourTable[static_cast<std::size_t>(swatch.Row)].PaintColour,
                      UnselectedColour);
            EXPECT_EQ(swatch.ToleranceText.empty(), column.position != BandPosition::ToleranceBand);
        }
    }
}

} // namespace
} // namespace mivera
