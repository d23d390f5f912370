/*
 * Checks that piecesBetween splits at any one of its separator characters and linesOf at any line
 * end, keeping empty pieces, so n separators give n + 1 pieces.
 */
#include "text/pieces.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using Pieces = std::vector<std::string_view>;

TEST(PiecesBetween, KeepsEveryPieceEmptyOnesToo)
{
    EXPECT_EQ(text::piecesBetween("0,9;0,8", ";"), (Pieces{"0,9", "0,8"}));
    EXPECT_EQ(text::piecesBetween("a;;b;", ";"), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(text::piecesBetween("", ";"), (Pieces{""}));
    EXPECT_EQ(text::piecesBetween("1425\t165,8;x", "\t;"), (Pieces{"1425", "165,8", "x"}));
}

TEST(LinesOf, TakesEveryKindOfLineEnd)
{
    EXPECT_EQ(text::linesOf("a\r\nb\rc\nd"), (Pieces{"a", "b", "c", "d"}));
    EXPECT_EQ(text::linesOf("a\n\nb\n"), (Pieces{"a", "", "b", ""}));
    // A "\r\n" pair counts as one line end, so it leaves two empty lines.
    EXPECT_EQ(text::linesOf("\r\n"), (Pieces{"", ""}));
    EXPECT_EQ(text::linesOf(""), (Pieces{""}));
}

} // namespace
