/*
 * Turns a known length and two picture points into a length-per-pixel factor, and recalculates
 * coordinate tables when that factor or the origin changes. Both table conversions go through
 * ConvertAll, which builds a new table and leaves its input alone, so a failure yields nullopt and
 * not a half-converted table. The last two functions work out screen rectangles.
 */
#include "core/calibration.h"

#include <cmath>

#include "core/numbertext.h"

namespace motra::core {
namespace {

// One cell of a conversion: empty stays empty, otherwise the text of f(value) when
// that is finite.
template <typename F>
std::optional<std::string> ConvertCell(const std::string& cell, F f) {
    if (cell.empty()) return std::string();
    const double v = f(ReadNumber(cell));
    if (!std::isfinite(v)) return std::nullopt;
    return ZahlText(v, 5);
}

template <typename FX, typename FY>
std::optional<std::vector<Koordinatenzeile>> ConvertAll(const std::vector<Koordinatenzeile>& zeilen, FX fx,
                                                        FY fy) {
    std::vector<Koordinatenzeile> out;
    out.reserve(zeilen.size());
    // One cell without a finite result rejects the whole table, so rows never mix old and new
    // scales.
    for (const auto& z : zeilen) {
        auto x = ConvertCell(z.x, fx);
        if (!x) return std::nullopt;
        auto y = ConvertCell(z.y, fy);
        if (!y) return std::nullopt;
        out.push_back({std::move(*x), std::move(*y)});
    }
    return out;
}

}  // namespace

// Coinciding points give no factor. A length of 2 between (0,0) and (3,4) gives 2 / 5 = 0.4.
std::optional<double> Eichfaktor(double laenge, Point p1, Point p2) {
    const double dx = static_cast<double>(p2.x) - p1.x;
    const double dy = static_cast<double>(p2.y) - p1.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0.0) return std::nullopt;
    const double f = laenge / d;
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

// 0 stands for no usable length, so callers need only test for that.
double StreckenlaengeAusText(std::string_view text) {
    const double v = ReadNumber(text);
    return (std::isfinite(v) && v > 0.0) ? v : 0.0;
}

std::optional<std::vector<Koordinatenzeile>> Tabelleumrechnen(const std::vector<Koordinatenzeile>& zeilen,
                                                              double eichfaktoralt, double eichfaktor,
                                                              Point altNull, Point neuNull) {
    if (eichfaktoralt == 0.0 || !std::isfinite(eichfaktoralt) || !std::isfinite(eichfaktor)) return std::nullopt;
    // The shifts are in pixels, hence added between dividing by the old factor and multiplying by
    // the new one. With factors 0.5 and 0.25 and the origin moved from x 100 to 90, 10 becomes (20
    // + 10) * 0.25 = 7.5.
    const double dx = static_cast<double>(altNull.x) - neuNull.x;
    // The operands are swapped against dx because table y grows upwards while picture y grows
    // downwards.
    const double dy = static_cast<double>(neuNull.y) - altNull.y;
    return ConvertAll(
        zeilen, [&](double x) { return (x / eichfaktoralt + dx) * eichfaktor; },
        [&](double y) { return (y / eichfaktoralt + dy) * eichfaktor; });
}

std::optional<std::vector<Koordinatenzeile>> Nullpunktumrechnen(const std::vector<Koordinatenzeile>& zeilen,
                                                                double eichfaktor, Point nullAlt, Point nullNeu) {
    if (eichfaktor == 0.0 || !std::isfinite(eichfaktor)) return std::nullopt;
    return ConvertAll(
        zeilen,
        [&](double v) { return (static_cast<double>(nullAlt.x) + v / eichfaktor - nullNeu.x) * eichfaktor; },
        [&](double v) { return (v / eichfaktor - nullAlt.y + static_cast<double>(nullNeu.y)) * eichfaktor; });
}

}  // namespace motra::core

namespace motra::core {

Bereich EichklickRahmen(int left, int top, int width, int height) {
    // The bottom edge never lies above kEichklickUnterkante, however low the height.
    const int bottom = top + height > kEichklickUnterkante ? top + height : kEichklickUnterkante;
    return {left, top, left + width, bottom};
}

Bereich LaengeneingabeRahmen(int left, int top, int width, int height) {
    // Left 100, top 50, width 200, height 80 give {105, 70, 295, 125}.
    return {left + 5, top + 20, left + width - 5, top + height - 5};
}

}  // namespace motra::core
