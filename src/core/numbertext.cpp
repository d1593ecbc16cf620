#include "core/numbertext.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

namespace motra::core {

namespace {

constexpr size_t kSignificantDigits = 18;
constexpr int kExactDigits = 780;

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
    char buf[800];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                   kExactDigits);
    std::string digits;
    const char* p = buf;
    for (; p != res.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits.push_back(*p);
        }
    }
    int exponent = 0;
    if (p != res.ptr) {
        const char* e = p + 1;
        if (e != res.ptr && *e == '+') {
            ++e;  // from_chars takes a "-" but no "+"
        }
        std::from_chars(e, res.ptr, exponent);
    }
    if (digits.size() > kSignificantDigits) {
        const bool up = digits[kSignificantDigits] >= '5';
        digits.resize(kSignificantDigits);
        if (up) {
            int i = static_cast<int>(kSignificantDigits) - 1;
            for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i) {
                digits[static_cast<size_t>(i)] = '0';
            }
            if (i >= 0) {
                ++digits[static_cast<size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent;
            }
        }
    }

    // Digit of the power of ten `power` (1 = tens, 0 = units, -1 = tenths ...).
    auto digitAt = [&](int power) -> int {
        const int index = exponent - power;
        if (index < 0 || index >= static_cast<int>(digits.size())) {
            return 0;
        }
        return digits[static_cast<size_t>(index)] - '0';
    };

    // Kept digits from the highest integer power down to 10^-decimals.
    const int high = exponent > 0 ? exponent : 0;
    std::vector<int> kept;
    kept.reserve(static_cast<size_t>(high + decimals + 2));
    for (int power = high; power >= -decimals; --power) {
        kept.push_back(digitAt(power));
    }
    if (digitAt(-decimals - 1) >= 5) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<size_t>(i)] == 9) {
                kept[static_cast<size_t>(i)] = 0;
            } else {
                ++kept[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            kept.insert(kept.begin(), 1);
        }
    }

    const size_t integerCount = kept.size() - static_cast<size_t>(decimals);
    std::string out;
    if (negative) {
        out.push_back('-');
    }
    size_t first = 0;
    while (first + 1 < integerCount && kept[first] == 0) {
        ++first;  // no leading zeros, but at least one integer digit
    }
    for (size_t i = first; i < integerCount; ++i) {
        out.push_back(static_cast<char>('0' + kept[i]));
    }
    if (decimals > 0) {
        out.push_back('.');
        for (size_t i = integerCount; i < kept.size(); ++i) {
            out.push_back(static_cast<char>('0' + kept[i]));
        }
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

std::string ZahlText(double value, int decimals) {
    return Nullenweg(FormatFixed(value, decimals));
}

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
