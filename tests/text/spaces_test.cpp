/*
 * Runs withoutSpacesAround over typed texts: only the characters given as spaces are trimmed from
 * both ends, inner ones stay, and an all-space text becomes empty.
 */
#include "text/spaces.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct SpacesCase {
    std::string_view typed;
    // The characters to trim, any of them, in any order.
    std::string_view spaces;
    // What must remain after trimming.
    std::string_view kept;
};

class WithoutSpacesAround : public testing::TestWithParam<SpacesCase> {};

TEST_P(WithoutSpacesAround, KeepsWhatStandsBetweenThem)
{
    EXPECT_EQ(text::withoutSpacesAround(GetParam().typed, GetParam().spaces), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Typed, WithoutSpacesAround,
                         testing::Values(SpacesCase{"  1460 ", " ", "1460"}, SpacesCase{"   ", " ", ""},
                                         SpacesCase{"", " ", ""}, SpacesCase{"Петренко І.", " ", "Петренко І."},
                                         SpacesCase{"\t a\t", " \t", "a"}, SpacesCase{"\t a\t", " ", "\t a\t"},
                                         SpacesCase{" a b ", " ", "a b"}));

} // namespace
