// Draws the program's pictures and synthesises its sounds. Run by the build; every
// resource the program ships is made here, so nothing has to be taken from elsewhere.
//
//   makeresources <output directory>
//
// writes <out>/sounds/*.wav and <out>/pictures/*.png.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <unordered_map>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Sounds: 16-bit PCM, mono, 22050 Hz.

constexpr int kRate = 22050;

void PutLe16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

bool WriteWave(const QString& path, const std::vector<double>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutLe32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe32(out, 16);
    PutLe16(out, 1);  // PCM
    PutLe16(out, 1);  // mono
    PutLe32(out, kRate);
    PutLe32(out, kRate * 2);  // bytes per second
    PutLe16(out, 2);          // block align
    PutLe16(out, 16);         // bits per sample
    PutTag(out, "data");
    PutLe32(out, dataBytes);
    for (double s : samples) {
        const double clipped = std::clamp(s, -1.0, 1.0);
        const auto v = static_cast<int16_t>(std::lround(clipped * 32767.0));
        PutLe16(out, static_cast<uint16_t>(v));
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size())) ==
           static_cast<qint64>(out.size());
}

// A smooth rise and fall (raised-cosine ramps) so that no sound starts or ends with a click.
double Envelope(double t, double length, double attack, double release) {
    if (t < 0.0 || t >= length) return 0.0;
    double e = 1.0;
    if (t < attack) e *= 0.5 - 0.5 * std::cos(kPi * t / attack);
    const double left = length - t;
    if (left < release) e *= 0.5 - 0.5 * std::cos(kPi * left / release);
    return e;
}

// Buzz for "object not found": a low tone falling from 220 Hz to 130 Hz, rich in odd
// harmonics so that it sounds like a buzzer even through small speakers.
std::vector<double> MakeFehler() {
    const double length = 0.30;
    const int n = static_cast<int>(length * kRate);
    std::vector<double> s(n);
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = 220.0 * std::pow(130.0 / 220.0, t / length);
        phase += 2.0 * kPi * f / kRate;
        double v = 0.0;
        for (int h = 1; h <= 9; h += 2) v += std::sin(h * phase) / h;  // soft square wave
        s[i] = 0.45 * v * Envelope(t, length, 0.012, 0.06);
    }
    return s;
}

// Two short low beeps for "frame refused".
std::vector<double> MakeFehler2() {
    const double beep = 0.085, gap = 0.06;
    const double length = 2 * beep + gap;
    const int n = static_cast<int>(length * kRate);
    std::vector<double> s(n);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double local = t;
        if (t >= beep + gap) local = t - beep - gap;
        else if (t >= beep) continue;  // the gap stays silent
        const double w = 2.0 * kPi * 294.0 * local;
        const double v = std::sin(w) + 0.3 * std::sin(2.0 * w) + 0.15 * std::sin(3.0 * w);
        s[i] = 0.5 * v * Envelope(local, beep, 0.008, 0.025);
    }
    return s;
}

// A bright short "ping" for a recorded point: two high partials that die away quickly.
std::vector<double> MakeGefunden() {
    const double length = 0.15;
    const int n = static_cast<int>(length * kRate);
    std::vector<double> s(n);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double v = std::sin(2.0 * kPi * 1760.0 * t) + 0.35 * std::sin(2.0 * kPi * 2637.0 * t);
        s[i] = 0.55 * v * std::exp(-t / 0.04) * Envelope(t, length, 0.003, 0.03);
    }
    return s;
}

// ---------------------------------------------------------------------------
// Palette reduction for the start picture, which is a 256-colour picture. A median cut
// over the colours actually drawn keeps the soft edges of text and dots smooth, where a
// fixed colour cube would band them.

struct ColourCount {
    QRgb rgb;
    int count;
};

QList<QRgb> MedianCutPalette(const std::vector<ColourCount>& colours, int maxColours) {
    struct Box {
        std::vector<ColourCount> items;
    };
    auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
    auto widest = [&](const Box& b, int& range) {
        int best = 0;
        range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (const auto& it : b.items) {
                lo = std::min(lo, channel(it.rgb, ch));
                hi = std::max(hi, channel(it.rgb, ch));
            }
            if (hi - lo > range) {
                range = hi - lo;
                best = ch;
            }
        }
        return best;
    };
    std::vector<Box> boxes(1);
    boxes[0].items = colours;
    while (static_cast<int>(boxes.size()) < maxColours) {
        // Split the box whose spread, weighted by its pixel count, is largest.
        int pick = -1;
        double pickScore = 0.0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (boxes[i].items.size() < 2) continue;
            int range = 0;
            widest(boxes[i], range);
            long total = 0;
            for (const auto& it : boxes[i].items) total += it.count;
            const double score = static_cast<double>(range) * std::sqrt(static_cast<double>(total));
            if (range > 0 && score > pickScore) {
                pickScore = score;
                pick = i;
            }
        }
        if (pick < 0) break;
        int range = 0;
        const int ch = widest(boxes[pick], range);
        auto& items = boxes[pick].items;
        std::sort(items.begin(), items.end(),
                  [&](const ColourCount& a, const ColourCount& b) { return channel(a.rgb, ch) < channel(b.rgb, ch); });
        long total = 0;
        for (const auto& it : items) total += it.count;
        long run = 0;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            run += items[i].count;
            cut = i + 1;
            if (run * 2 >= total) break;
        }
        Box upper;
        upper.items.assign(items.begin() + static_cast<long>(cut), items.end());
        items.resize(cut);
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const auto& b : boxes) {
        double r = 0, g = 0, bl = 0, w = 0;
        for (const auto& it : b.items) {
            r += qRed(it.rgb) * static_cast<double>(it.count);
            g += qGreen(it.rgb) * static_cast<double>(it.count);
            bl += qBlue(it.rgb) * static_cast<double>(it.count);
            w += it.count;
        }
        palette.push_back(qRgb(static_cast<int>(std::lround(r / w)), static_cast<int>(std::lround(g / w)),
                               static_cast<int>(std::lround(bl / w))));
    }
    while (palette.size() < maxColours) palette.push_back(qRgb(0, 0, 0));
    return palette;
}

QImage ToIndexed256(const QImage& source) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<QRgb, int> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) ++histogram[line[x] | 0xFF000000u];
    }
    std::vector<ColourCount> colours;
    colours.reserve(histogram.size());
    for (const auto& [c, n] : histogram) colours.push_back({c, n});
    std::sort(colours.begin(), colours.end(), [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });
    const QList<QRgb> palette = MedianCutPalette(colours, 256);

    std::unordered_map<QRgb, int> nearest;
    auto lookup = [&](QRgb c) {
        auto it = nearest.find(c);
        if (it != nearest.end()) return it->second;
        int best = 0;
        long bestD = -1;
        for (int i = 0; i < palette.size(); ++i) {
            const long dr = qRed(c) - qRed(palette[i]);
            const long dg = qGreen(c) - qGreen(palette[i]);
            const long db = qBlue(c) - qBlue(palette[i]);
            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestD < 0 || d < bestD) {
                bestD = d;
                best = i;
            }
        }
        nearest.emplace(c, best);
        return best;
    };
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) dst[x] = static_cast<uchar>(lookup(in[x] | 0xFF000000u));
    }
    return out;
}

// ---------------------------------------------------------------------------
// Pictures.

QImage Transparent(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

[[maybe_unused]] void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& edge, double edgeWidth) {
    p.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QLinearGradient VerticalGradient(const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    return g;
}

// The player colours: green plays, red stops, blue moves to a place in the film.
const QColor kPlayLight(90, 200, 90), kPlayDark(20, 110, 30), kPlayEdge(10, 70, 15);
const QColor kStopLight(235, 90, 80), kStopDark(160, 25, 20), kStopEdge(100, 10, 10);
const QColor kMoveLight(100, 150, 235), kMoveDark(25, 60, 160), kMoveEdge(15, 35, 100);

QImage PlayButton(int w, int h, double size) {
    QImage img = Transparent(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double cx = w / 2.0 + size * 0.08, cy = h / 2.0;
    const QRectF box(cx - size * 0.45, cy - size / 2, size * 0.9, size);
    const QPainterPath tri = Polygon({{box.left(), box.top()}, {box.right(), cy}, {box.left(), box.bottom()}});
    p.setPen(QPen(kPlayEdge, std::max(1.0, size / 18), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(VerticalGradient(box, kPlayLight, kPlayDark));
    p.drawPath(tri);
    return img;
}

QImage StopButton(int w, int h, double size) {
    QImage img = Transparent(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // On pixel centres, so that the one-pixel edge stays crisp.
    const QRectF box(std::floor((w - size) / 2) + 0.5, std::floor((h - size) / 2) + 0.5, size, size);
    p.setPen(QPen(kStopEdge, 1.0));
    p.setBrush(VerticalGradient(box, kStopLight, kStopDark));
    p.drawRoundedRect(box, size / 10, size / 10);
    return img;
}

// A bar with a triangle pointing at it: "to the first frame". With doubled set, two
// triangles (the player's own "back to the start").
QImage ToStartButton(int w, int h, double size, bool doubled) {
    QImage img = Transparent(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double left = std::floor((w - size) / 2) + 0.5, top = std::floor((h - size) / 2) + 0.5;
    const QRectF box(left, top, size, size);
    const double barW = size * 0.18;
    QPainterPath shape;
    shape.addRect(QRectF(left, top, barW, size));
    if (doubled) {
        const double half = (size - barW) / 2;
        shape.addPath(Polygon({{left + barW, top + size / 2}, {left + barW + half, top}, {left + barW + half, top + size}}));
        shape.addPath(Polygon({{left + barW + half, top + size / 2}, {left + size, top}, {left + size, top + size}}));
    } else {
        shape.addPath(
            Polygon({{left + barW + size * 0.04, top + size / 2}, {left + size, top}, {left + size, top + size}}));
    }
    p.setPen(QPen(kMoveEdge, std::max(1.0, size / 18), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(VerticalGradient(box, kMoveLight, kMoveDark));
    p.drawPath(shape.simplified());
    return img;
}

// One step: an arrow pointing left (back) or right (forward).
QImage StepArrow(bool forward) {
    const int w = 20, h = 20;
    QImage img = Transparent(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (!forward) {  // draw the forward arrow mirrored
        p.translate(w, 0);
        p.scale(-1, 1);
    }
    const QPainterPath arrow =
        Polygon({{3, 7.5}, {10, 7.5}, {10, 3}, {17, 10}, {10, 17}, {10, 12.5}, {3, 12.5}});
    p.setPen(QPen(QColor(20, 20, 20), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(VerticalGradient(QRectF(0, 3, w, 14), QColor(110, 110, 110), QColor(30, 30, 30)));
    p.drawPath(arrow);
    return img;
}

QImage HelpButton() {
    const int s = 25;
    QImage img = Transparent(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QRadialGradient g(QPointF(9, 8), 14);
    g.setColorAt(0.0, kMoveLight);
    g.setColorAt(1.0, kMoveDark);
    p.setPen(QPen(kMoveEdge, 1.0));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, s - 3, s - 3));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(17);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, s, s + 1), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}

// The check mark of the OK buttons.
QImage OkGlyph() {
    const int s = 18;
    QImage img = Transparent(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath tick = Polygon({{1.5, 9.5}, {4.5, 6.5}, {7.5, 9.5}, {14, 2.5}, {16.5, 5.5}, {7.5, 15.5}});
    p.setPen(QPen(kPlayEdge, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(VerticalGradient(QRectF(0, 2, s, 14), kPlayLight, kPlayDark));
    p.drawPath(tick);
    return img;
}

// The range markers point up at the range bar. Their tip columns meet the bar's
// ends as the panel places them: the start marker's tip is its column 3 (the bar's
// first pixel), the end marker's tip its column 4 (the bar's last pixel).
QImage RangeMarker(int w, double tip, const QColor& light, const QColor& dark, const QColor& edge) {
    const int h = 17;
    QImage img = Transparent(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double x = tip + 0.5;  // centre of the tip column
    const QPainterPath arrow = Polygon({{x, 0.5},
                                        {x + 3.3, 7.5},
                                        {x + 1.6, 7.5},
                                        {x + 1.6, 16.5},
                                        {x - 1.6, 16.5},
                                        {x - 1.6, 7.5},
                                        {x - 3.3, 7.5}});
    p.setPen(QPen(edge, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(VerticalGradient(QRectF(0, 0, w, h), light, dark));
    p.drawPath(arrow);
    return img;
}

void DrawFilmStrip(QPainter& p, double top, double width, double height) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 48));
    p.drawRect(QRectF(0, top, width, height));
    p.setBrush(QColor(235, 232, 220));
    for (double x = 6; x + 8 < width; x += 16) p.drawRoundedRect(QRectF(x, top + height / 2 - 3, 8, 6), 1.5, 1.5);
}

// The start picture: a thrown ball, photographed at equal time steps, on a measuring
// grid, under the program's name.
QImage StartPicture() {
    const int w = 391, h = 318;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Paper.
    p.fillRect(QRectF(0, 0, w, h), VerticalGradient(QRectF(0, 0, w, h), QColor(250, 251, 255), QColor(222, 232, 248)));
    const double strip = 14;
    DrawFilmStrip(p, 0, w, strip);
    DrawFilmStrip(p, h - strip, w, strip);

    // Title.
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    title.setPixelSize(50);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(title);
    const QRectF titleRect(0, strip + 6, w, 60);
    p.setPen(QColor(180, 190, 215));
    p.drawText(titleRect.translated(2, 2), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Motra"));
    p.setPen(QColor(25, 45, 120));
    p.drawText(titleRect, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Motra"));

    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(16);
    p.setFont(sub);
    p.setPen(QColor(60, 70, 100));
    const QRectF subRect(0, strip + 64, w, 22);
    p.drawText(subRect, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Bewegungsanalyse mit Video"));

    // Measuring grid with axes.
    const QRectF plot(34, 112, 340, 170);  // x to the right, y upwards from the bottom edge
    const double step = 17;
    p.setPen(QPen(QColor(185, 200, 230), 1.0));
    for (double x = plot.left(); x <= plot.right() + 0.1; x += step)
        p.drawLine(QPointF(std::round(x) + 0.5, plot.top()), QPointF(std::round(x) + 0.5, plot.bottom()));
    for (double y = plot.bottom(); y >= plot.top() - 0.1; y -= step)
        p.drawLine(QPointF(plot.left(), std::round(y) + 0.5), QPointF(plot.right(), std::round(y) + 0.5));
    const QColor axis(50, 60, 90);
    p.setPen(QPen(axis, 1.6, Qt::SolidLine, Qt::FlatCap));
    const double ox = std::round(plot.left()) + 0.5, oy = std::round(plot.bottom()) + 0.5;
    p.drawLine(QPointF(ox, oy), QPointF(plot.right() + 8, oy));
    p.drawLine(QPointF(ox, oy), QPointF(ox, plot.top() - 8));
    p.setPen(Qt::NoPen);
    p.setBrush(axis);
    p.drawPath(Polygon({{plot.right() + 14, oy}, {plot.right() + 5, oy - 4}, {plot.right() + 5, oy + 4}}));
    p.drawPath(Polygon({{ox, plot.top() - 14}, {ox - 4, plot.top() - 5}, {ox + 4, plot.top() - 5}}));
    QFont axisFont(QStringLiteral("DejaVu Sans"));
    axisFont.setPixelSize(13);
    axisFont.setItalic(true);
    p.setFont(axisFont);
    p.setPen(axis);
    p.drawText(QRectF(plot.right() - 6, oy + 2, 20, 16), Qt::AlignCenter, QStringLiteral("x"));
    p.drawText(QRectF(ox - 22, plot.top() - 18, 18, 16), Qt::AlignCenter, QStringLiteral("y"));

    // The throw: equal time steps, so equal steps in x and a parabola in y.
    const int shots = 15;
    const double x0 = plot.left() + 14, x1 = plot.right() - 14;
    const double yBase = plot.bottom() - 10, yTop = plot.top() + 14;
    auto position = [&](double s) {  // s from 0 to 1 over the flight
        const double x = x0 + (x1 - x0) * s;
        const double y = yBase - (yBase - yTop) * 4.0 * s * (1.0 - s);
        return QPointF(x, y);
    };
    // Faint flight path.
    QPainterPath flight;
    flight.moveTo(position(0));
    for (int i = 1; i <= 100; ++i) flight.lineTo(position(i / 100.0));
    p.setPen(QPen(QColor(230, 120, 60, 110), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flight);
    for (int i = 0; i < shots; ++i) {
        const QPointF c = position(static_cast<double>(i) / (shots - 1));
        const double r = 6.0;
        QRadialGradient g(c + QPointF(-2, -2), r * 1.4);
        g.setColorAt(0.0, QColor(255, 215, 150));
        g.setColorAt(0.5, QColor(240, 110, 40));
        g.setColorAt(1.0, QColor(170, 50, 20));
        p.setPen(QPen(QColor(120, 35, 15), 0.8));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        // The measured middle, as the program marks it.
        p.setPen(QPen(QColor(20, 30, 80), 1.0));
        p.drawLine(c + QPointF(-2, 0), c + QPointF(2, 0));
        p.drawLine(c + QPointF(0, -2), c + QPointF(0, 2));
    }
    p.end();
    return ToIndexed256(img);
}

// ---------------------------------------------------------------------------
// Cursors: 32 x 32, black lines on a white rim so they show on any picture; the
// rest transparent. The hot spots are set where the program loads them.

QImage CursorCanvas() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// A line one pixel wide in black with a white rim around it, pixel-exact.
void RimmedLine(QPainter& p, QPoint a, QPoint b) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
}

// Cross-hair centred on c with arms of the given length and a free centre pixel,
// so the pixel under the hot spot stays visible.
void CrossHair(QPainter& p, QPoint c, int arm) {
    RimmedLine(p, c + QPoint(-arm, 0), c + QPoint(-2, 0));
    RimmedLine(p, c + QPoint(2, 0), c + QPoint(arm, 0));
    RimmedLine(p, c + QPoint(0, -arm), c + QPoint(0, -2));
    RimmedLine(p, c + QPoint(0, 2), c + QPoint(0, arm));
}

void CursorText(QPainter& p, const QRect& box, const QString& text, int pixelSize) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    // White shadow on every side, then the black text.
    p.setPen(Qt::white);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) p.drawText(box.translated(dx, dy), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A small ruler: a bar with ticks.
void SmallRuler(QPainter& p, int left, int top, int width) {
    RimmedLine(p, QPoint(left, top + 4), QPoint(left + width, top + 4));
    for (int x = left; x <= left + width; x += 3) RimmedLine(p, QPoint(x, top + 1), QPoint(x, top + 4));
}

// Cross-hair at (9, 9) with a label below: the calibration points and the origin.
QImage CalibrationCursor(const QString& label, bool ruler) {
    QImage img = CursorCanvas();
    QPainter p(&img);
    CrossHair(p, QPoint(9, 9), 8);
    if (ruler) {
        CursorText(p, QRect(2, 19, 10, 12), label, 11);
        SmallRuler(p, 13, 22, 15);
    } else {
        CursorText(p, QRect(1, 19, 31, 12), label, 9);
    }
    p.end();
    return img;
}

QImage EmptyCursor() { return CursorCanvas(); }

// A circle of the given diameter around the hot spot, divided by a cross.
QImage CircleCursor(QPoint hot, int diameter, bool crossThroughCentre) {
    QImage img = CursorCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int r = diameter / 2;
    const QRect circle(hot.x() - r, hot.y() - r, diameter - 1, diameter - 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 3));
    p.drawEllipse(circle);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(circle);
    if (crossThroughCentre) {
        RimmedLine(p, QPoint(hot.x() - r + 1, hot.y()), QPoint(hot.x() + r - 1, hot.y()));
        RimmedLine(p, QPoint(hot.x(), hot.y() - r + 1), QPoint(hot.x(), hot.y() + r - 1));
    } else {
        CrossHair(p, hot, r - 1);
    }
    p.end();
    return img;
}

// Two lines of 31 pixels crossing at (15, 15).
QImage LargeCrossCursor() {
    QImage img = CursorCanvas();
    QPainter p(&img);
    RimmedLine(p, QPoint(0, 15), QPoint(30, 15));
    RimmedLine(p, QPoint(15, 0), QPoint(15, 30));
    p.end();
    return img;
}

// An arrow with its tip at (0, 0) and a small hourglass beside it.
QImage ArrowHourglassCursor() {
    QImage img = CursorCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPolygon arrow({QPoint(0, 0), QPoint(0, 15), QPoint(4, 11), QPoint(7, 18), QPoint(9, 17), QPoint(6, 10),
                          QPoint(11, 10)});
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
    const QPolygon glass({QPoint(14, 14), QPoint(24, 14), QPoint(19, 20), QPoint(24, 26), QPoint(14, 26),
                          QPoint(19, 20)});
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(glass);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(16, 24), QPoint(22, 24), QPoint(19, 21)}));
    RimmedLine(p, QPoint(13, 13), QPoint(25, 13));
    RimmedLine(p, QPoint(13, 27), QPoint(25, 27));
    p.end();
    return img;
}

bool Save(const QImage& img, const QString& path) {
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "makeresources: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Text needs a font database, which needs a GUI application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime folder keeps Qt quiet on build machines that have none.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: makeresources <output directory>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("sounds")) || !out.mkpath(QStringLiteral("pictures")) ||
        !out.mkpath(QStringLiteral("cursors"))) {
        std::fprintf(stderr, "makeresources: cannot create folders in %s\n", argv[1]);
        return 1;
    }
    const QString snd = out.filePath(QStringLiteral("sounds/"));
    const QString pic = out.filePath(QStringLiteral("pictures/"));

    bool ok = true;
    ok &= WriteWave(snd + QStringLiteral("sndfehler.wav"), MakeFehler());
    ok &= WriteWave(snd + QStringLiteral("sndfehler2.wav"), MakeFehler2());
    ok &= WriteWave(snd + QStringLiteral("sndgefunden.wav"), MakeGefunden());
    if (!ok) std::fprintf(stderr, "makeresources: cannot write the sounds\n");

    ok &= Save(StartPicture(), pic + QStringLiteral("start.png"));
    ok &= Save(PlayButton(43, 44, 24), pic + QStringLiteral("play.png"));
    ok &= Save(StopButton(43, 44, 20), pic + QStringLiteral("stop.png"));
    ok &= Save(ToStartButton(43, 44, 22, false), pic + QStringLiteral("tostart.png"));
    ok &= Save(StepArrow(false), pic + QStringLiteral("stepback.png"));
    ok &= Save(StepArrow(true), pic + QStringLiteral("stepforward.png"));
    ok &= Save(HelpButton(), pic + QStringLiteral("help.png"));
    ok &= Save(OkGlyph(), pic + QStringLiteral("ok.png"));
    ok &= Save(RangeMarker(20, 3, QColor(120, 220, 120), QColor(20, 130, 30), QColor(10, 70, 15)),
               pic + QStringLiteral("startmarker.png"));
    ok &= Save(RangeMarker(16, 4, QColor(245, 120, 110), QColor(180, 25, 20), QColor(100, 10, 10)),
               pic + QStringLiteral("endmarker.png"));
    ok &= Save(PlayButton(20, 20, 12), pic + QStringLiteral("mp_play.png"));
    ok &= Save(StopButton(20, 20, 11), pic + QStringLiteral("mp_stop.png"));
    ok &= Save(ToStartButton(20, 20, 12, true), pic + QStringLiteral("mp_back.png"));

    // Cursor n is the program's cursor resource n; the program puts each into its slot.
    const QString cur = out.filePath(QStringLiteral("cursors/"));
    ok &= Save(CalibrationCursor(QStringLiteral("0-Pkt"), false), cur + QStringLiteral("cursor1.png"));
    ok &= Save(CalibrationCursor(QStringLiteral("2"), true), cur + QStringLiteral("cursor2.png"));
    ok &= Save(EmptyCursor(), cur + QStringLiteral("cursor3.png"));
    ok &= Save(CalibrationCursor(QStringLiteral("1"), true), cur + QStringLiteral("cursor4.png"));
    ok &= Save(CircleCursor(QPoint(16, 15), 25, true), cur + QStringLiteral("cursor5.png"));
    ok &= Save(CircleCursor(QPoint(15, 15), 31, false), cur + QStringLiteral("cursor6.png"));
    ok &= Save(LargeCrossCursor(), cur + QStringLiteral("cursor7.png"));
    ok &= Save(ArrowHourglassCursor(), cur + QStringLiteral("cursor8.png"));
    return ok ? 0 : 1;
}
