/*
 * Checks the UTF-8 helpers against each other: validation agrees with repair, repair replaces each
 * maximal ill-formed part with U+FFFD, prefixes end on character boundaries, and characters of
 * every encoded length are written and read back alike.
 */
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace text;

namespace {

struct Bytes {
    const char* name;
    std::string text;
    std::string valid; // U+FFFD for each maximal ill-formed part, as browsers decode
};

// The expected repair of a text with count ill-formed parts: count U+FFFD characters, three bytes
// each.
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
    // A text is valid exactly when repairing it changes nothing, and every repair must itself be
    // valid.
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
    EXPECT_EQ(utf8Prefix(name, 5), name);
    // With 4 bytes the second Ж, bytes 4 and 5, does not fit, so the prefix stops at 3 bytes, as
    // with a limit of exactly 3.
    EXPECT_EQ(utf8Prefix(name, 4), "aЖ");
    EXPECT_EQ(utf8Prefix(name, 3), "aЖ");
    EXPECT_EQ(utf8Prefix(name, 2), "a");
    EXPECT_EQ(utf8Prefix(name, 0), "");
    // A four-byte character cut at 3 bytes leaves nothing before it.
    EXPECT_EQ(utf8Prefix("\xF0\x9F\x93\x90!", 3), "");
}

// Each length's first and last character, encoded and read back; the
// decoder's code is what the browsers' TextDecoder gives.
TEST(Utf8Characters, ReadBackAsWritten)
{
    for (const char32_t code : {U'\0', U'\x7F', U'\x80', U'\x7FF', U'\x800', U'\uD7FF', U'\uE000', U'\uFFFF',
                                U'\U00010000', U'\U0010FFFF'}) {
        std::string written;
        appendUtf8(written, code);
        const Utf8Character read = utf8CharacterAt(written, 0);
        EXPECT_TRUE(read.wellFormed) << std::hex << std::uint32_t(code);
        EXPECT_EQ(std::uint32_t(read.code), std::uint32_t(code));
        EXPECT_EQ(read.length, written.size());
        // Each code is the first or last of its length, so lengths 1, 2, 3 and 4 are each checked
        // at both of their ends.
        EXPECT_EQ(written.size(), code < 0x80 ? 1u : code < 0x800 ? 2u : code < 0x10000 ? 3u : 4u);
    }
    EXPECT_EQ(std::uint32_t(utf8CharacterAt("Ж", 0).code), 0x416u);
}

TEST(Utf8Characters, AnIllFormedPartIsReadAsUnicodeReadsItsMaximalPart)
{
    EXPECT_EQ(utf8CharacterAt("\xE2\x82", 0).length, 2u);
    EXPECT_EQ(utf8CharacterAt("\xE2\x82x", 0).length, 2u);
    EXPECT_EQ(utf8CharacterAt("\xC0\xAF", 0).length, 1u);
    EXPECT_EQ(utf8CharacterAt("\xED\xA0\x80", 0).length, 1u);
    EXPECT_FALSE(utf8CharacterAt("\xF4\x90\x80\x80", 0).wellFormed);
    // The ill-formed part counts as one character, so a, that part and Ж make 3.
    EXPECT_EQ(utf8Length("a\xE2\x82Ж"), 3u);
}

} // namespace
