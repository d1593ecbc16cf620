#include "core/numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace motra::core {

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kExactDigits = 780;

// How many digits after the first show the exact decimal expansion of `magnitude` in
// full, so that to_chars need not write hundreds of trailing zeros. A double is
// m * 2^-k with m odd: k digits after the point when k > 0, an integer otherwise; the
// integer part has at most e2 * log10(2) + 1 digits. At least 18, at most kExactDigits.
int ExactPrecision(double magnitude) {
    int e2 = 0;
    const double fraction = std::frexp(magnitude, &e2);  // magnitude = fraction * 2^e2
    auto m = static_cast<uint64_t>(std::ldexp(fraction, 53));
    int k = 53 - e2;
    while (k > 0 && m != 0 && (m & 1u) == 0) {
        m >>= 1;
        --k;
    }
    const int integerDigits = e2 > 0 ? e2 * 30103 / 100000 + 1 : 0;
    const int needed = integerDigits + (k > 0 ? k : 0);
    return std::clamp(needed, kSignificantDigits, kExactDigits);
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return {};
    }
    if (decimals < 0) {
        decimals = 0;
    }
    const bool negative = value < 0.0;
    const double magnitude = std::fabs(value);

    // The exact decimal expansion of the double ("d.ddd...e±x"; no double needs more
    // than 767 significant digits), then rounded half away from zero to 18 of them.
    // Only the first 18 digits and the one after them decide that.
    char buf[800];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, ExactPrecision(magnitude));
    const char* const e = std::find(buf, res.ptr, 'e');
    std::array<char, kSignificantDigits + 1> digits{};
    int count = 0;
    for (const char* p = buf; p != e && count <= kSignificantDigits; ++p) {
        if (*p != '.') {
            digits[static_cast<size_t>(count++)] = *p;
        }
    }
    int exponent = 0;
    if (e != res.ptr) {
        const char* x = e + 1;
        if (x != res.ptr && *x == '+') {
            ++x;  // from_chars takes a "-" but no "+"
        }
        std::from_chars(x, res.ptr, exponent);
    }
    if (count > kSignificantDigits) {
        const bool up = digits[kSignificantDigits] >= '5';
        count = kSignificantDigits;
        if (up) {
            int i = kSignificantDigits - 1;
            for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i) {
                digits[static_cast<size_t>(i)] = '0';
            }
            if (i >= 0) {
                ++digits[static_cast<size_t>(i)];
            } else {
                digits[0] = '1';  // 999...9 became 1000...0, one power of ten higher
                ++exponent;
            }
        }
    }

    // Digit of the power of ten `power` (1 = tens, 0 = units, -1 = tenths ...).
    auto digitAt = [&](int power) -> char {
        const int index = exponent - power;
        if (index < 0 || index >= count) {
            return '0';
        }
        return digits[static_cast<size_t>(index)];
    };

    // Kept digits from the highest integer power down to 10^-decimals.
    const int high = exponent > 0 ? exponent : 0;
    std::string kept;
    kept.reserve(static_cast<size_t>(high) + static_cast<size_t>(decimals) + 2);
    for (int power = high; power >= -decimals; --power) {
        kept.push_back(digitAt(power));
    }
    if (digitAt(-decimals - 1) >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<size_t>(i)] == '9') {
                kept[static_cast<size_t>(i)] = '0';
            } else {
                ++kept[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        }
    }

    const size_t integerCount = kept.size() - static_cast<size_t>(decimals);
    size_t first = 0;
    while (first + 1 < integerCount && kept[first] == '0') {
        ++first;  // no leading zeros, but at least one integer digit
    }
    std::string out;
    out.reserve(kept.size() + 2);
    if (negative) {
        out.push_back('-');
    }
    out.append(kept, first, integerCount - first);
    if (decimals > 0) {
        out.push_back('.');
        out.append(kept, integerCount, std::string::npos);
    }
    return out;
}

std::string Nullenweg(const std::string& s) {
    if (s.find('.') == std::string::npos) {
        return s;
    }
    std::string r = s;
    while (!r.empty() && r.back() == '0') {
        r.pop_back();
    }
    if (!r.empty() && r.back() == '.') {
        r.pop_back();
    }
    return r;
}

std::string ZahlText(double value, int decimals) { return Nullenweg(FormatFixed(value, decimals)); }

double ReadNumber(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    auto isDigit = [&](size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };

    while (i < n && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t start = i;  // the unsigned number starts here
    size_t mantissaDigits = 0;
    while (isDigit(i)) {
        ++i;
        ++mantissaDigits;
    }
    if (i < n && text[i] == '.') {
        size_t j = i + 1;
        size_t fraction = 0;
        while (isDigit(j)) {
            ++j;
            ++fraction;
        }
        if (mantissaDigits + fraction > 0) {
            i = j;
            mantissaDigits += fraction;
        }
    }
    if (mantissaDigits == 0) {
        return 0.0;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (isDigit(j)) {
            while (isDigit(j)) {
                ++j;
            }
            i = j;
        }
    }

    double value = 0.0;
    const char* first = text.data() + start;
    const char* last = text.data() + i;
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec != std::errc() || !std::isfinite(value)) {
        return 0.0;  // out of range either way: see the header
    }
    return negative ? -value : value;
}

char Nurzahlen(char c) {
    if ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 8 || c == 13) {
        return c;
    }
    if (c == ',') {
        return '.';
    }
    return '\0';
}

}  // namespace motra::core
