#include "directed_operands.h"

#include <algorithm>

namespace directed_operands {
namespace {

constexpr std::uint64_t top = 1ull << 63;
constexpr std::uint64_t ones = ~0ull;

// The shapes for the low bit counts given; each count from 0 to 63 is a
// position from the bottom, or the length of a run there.
std::vector<std::uint64_t> shapes(const std::vector<int>& counts)
{
    std::vector<std::uint64_t> result;
    for (const int k : counts) {
        result.push_back(top | 1ull << k);             // a single bit beside the top one
        result.push_back(top | ((1ull << k) - 1));     // ones at the low end
        result.push_back(ones << k);                   // ones from the top, zeros at the low end
        result.push_back(k == 63 ? ones : ones ^ 1ull << k); // all ones but one bit
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

} // namespace

std::vector<std::uint64_t> significands()
{
    std::vector<int> counts(64);
    for (int k = 0; k < 64; ++k)
        counts[k] = k;
    return shapes(counts);
}

std::vector<std::uint64_t> fewSignificands() { return shapes({0, 1, 2, 31, 32, 33, 61, 62, 63}); }

std::vector<long> distances()
{
    std::vector<long> result;
    for (long d = 0; d <= 132; ++d)
        result.push_back(d);
    for (const long d : {191L, 192L, 193L, 1000L, 40'000L})
        result.push_back(d);
    return result;
}

std::vector<long> exponentsAtTheEnds(long highest)
{
    std::vector<long> exponents;
    for (long e = highest; e >= leastExponent - 2; --e)
        exponents.push_back(e);
    for (long e = greatestExponent - 1; e <= greatestExponent + 1; ++e)
        exponents.push_back(e);
    return exponents;
}

calc::Extended regular(bool negative, std::uint64_t significand, long exponent)
{
    const long bits = std::min(64L, exponent - leastExponent + 1);
    if (bits <= 0)
        return calc::Extended::fromParts(negative, 0, 0);
    return calc::Extended::fromParts(negative, significand >> (64 - bits), static_cast<int>(exponent - bits));
}

} // namespace directed_operands
