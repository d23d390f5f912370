/*
 * Tests isValidUtf8, validUtf8 (which replaces ill-formed input with U+FFFD) and utf8Prefix (which
 * cuts a text to a byte count without splitting a character).
 */
#include "classwork/utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace classwork;

namespace {

struct Bytes {
    const char* name;
    std::string text;
    std::string valid; // U+FFFD for each maximal ill-formed part, as browsers decode
};

std::string replacements(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\uFFFD";
    return text;
}

class Utf8Texts : public testing::TestWithParam<Bytes> {};

TEST_P(Utf8Texts, AreTakenAsWellFormedOnlyWhenTheyAre)
{
    // A text is valid exactly when replacement leaves it unchanged, and the replaced text must
    // always validate.
    EXPECT_EQ(isValidUtf8(GetParam().text), GetParam().text == GetParam().valid);
    EXPECT_EQ(validUtf8(GetParam().text), GetParam().valid);
    EXPECT_TRUE(isValidUtf8(validUtf8(GetParam().text)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Texts,
    testing::Values(Bytes{"Ascii", "P;n_nom", "P;n_nom"}, Bytes{"Cyrillic", "Петренко Іван", "Петренко Іван"},
                    Bytes{"FourBytes", "\xF0\x9F\x93\x90", "\xF0\x9F\x93\x90"},
                    Bytes{"Windows1251", "\xCF\xE5\xF2\xF0\xE5\xED\xEA\xEE", replacements(8)},
                    Bytes{"CutAtTheEnd", "a\xE2\x82", "a\uFFFD"},
                    Bytes{"Overlong", "\xC0\xAF", "\uFFFD\uFFFD"},
                    Bytes{"Surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
                    Bytes{"BeyondTheLastCharacter", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
                    Bytes{"LoneContinuation", "\x80x", "\uFFFDx"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Prefix, EndsWhereACharacterEnds)
{
    const std::string name = "aЖЖ"; // 1 + 2 + 2 bytes
    // With 4 bytes allowed, the second Ж would need bytes 4 and 5, so the prefix stops at 3.
    EXPECT_EQ(utf8Prefix(name, 5), name);
    EXPECT_EQ(utf8Prefix(name, 4), "aЖ");
    EXPECT_EQ(utf8Prefix(name, 3), "aЖ");
    EXPECT_EQ(utf8Prefix(name, 2), "a");
    EXPECT_EQ(utf8Prefix(name, 0), "");
    // A 4-byte character with only 3 bytes allowed gives nothing rather than part of it.
    EXPECT_EQ(utf8Prefix("\xF0\x9F\x93\x90!", 3), "");
}

} // namespace
