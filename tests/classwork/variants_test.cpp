#include "classwork/variants.h"

#include <gtest/gtest.h>

#include <clocale>
#include <set>
#include <string>

using namespace classwork;

namespace {

// The C library's locale as a Ukrainian desktop sets it, for one test.
class UkrainianLocale : public testing::Test {
protected:
    void SetUp() override
    {
        m_before = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "uk_UA.UTF-8"))
            GTEST_SKIP() << "uk_UA.UTF-8 is not generated here (make test generates it)";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_before.c_str()); }

private:
    std::string m_before;
};

// Under uk_UA the C library writes 15.0 as "15,000000": the variants must
// not depend on it ("15," was written once).
TEST_F(UkrainianLocale, VariantsAreWrittenAsUnderTheCLocale)
{
    const std::set<std::string> powers = {"0,75", "1,1", "1,5", "2,2", "3",  "4",  "5,5",  "7,5",  "11", "15",
                                          "18,5", "22",  "30",  "37",  "45", "55", "75",   "90",   "110"};
    const std::vector<Variant> ukrainian = makeVariants(60, 11, {','});
    std::setlocale(LC_ALL, "C");
    const std::vector<Variant> plain = makeVariants(60, 11, {','});
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(ukrainian[i].ratings, plain[i].ratings) << i;
        EXPECT_TRUE(powers.count(plain[i].ratings[0])) << plain[i].ratings[0];
        EXPECT_EQ(plain[i].number, std::to_string(i + 1));
    }
}

} // namespace
