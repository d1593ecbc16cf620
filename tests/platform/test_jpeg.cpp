// The JPEG layer: the help window's example picture, and bad data.
#include "platform/jpeg.h"

#include <QFile>

#include <gtest/gtest.h>

#include "core/helplayout.h"
#include "motraresources.h"

namespace {

QByteArray ExamplePicture() {
    motra::InitResources();
    QFile f(QStringLiteral(":/pictures/filmsteuerung.jpg"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

TEST(Jpeg, ExamplePictureDecodesAtItsSize) {
    const QByteArray data = ExamplePicture();
    ASSERT_FALSE(data.isEmpty());
    const QImage img = motra::LoadJpeg(data);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), motra::core::kBeispielBildBreite);
    EXPECT_EQ(img.height(), motra::core::kBeispielBildHoehe);
    EXPECT_EQ(img.format(), QImage::Format_RGB32);
    // The blue range bar lies in the middle of the lower half: red, green and
    // blue come out in their places.
    const QRgb bar = img.pixel(160, 35);
    EXPECT_GT(qBlue(bar), 180);
    EXPECT_LT(qRed(bar), 70);
    EXPECT_LT(qGreen(bar), 70);
    // The panel's background is light grey.
    const QRgb background = img.pixel(160, 54);
    EXPECT_GT(qRed(background), 180);
    EXPECT_NEAR(qRed(background), qBlue(background), 20);
    // The file loader reads the same picture.
    EXPECT_EQ(motra::LoadJpegFile(QStringLiteral(":/pictures/filmsteuerung.jpg")), img);
}

TEST(Jpeg, BadDataGivesNoPicture) {
    const QByteArray good = ExamplePicture();
    ASSERT_GT(good.size(), 1000);
    QByteArray noise(4000, '\0');
    uint32_t x = 12345;
    for (char& c : noise) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    QByteArray brokenScan = good;
    for (qsizetype i = good.size() / 2; i < good.size() / 2 + 200; ++i) brokenScan[i] = char(0xFF);
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("not a picture at all")},
        {"random bytes", noise},
        {"start marker only", good.left(2)},
        {"header cut", good.left(100)},
        {"cut in half", good.left(good.size() / 2)},
        {"last bytes missing", good.left(good.size() - 2)},
        {"damaged scan", brokenScan},
    };
    for (const auto& c : cases) EXPECT_TRUE(motra::LoadJpeg(c.data).isNull()) << c.what;
}

TEST(Jpeg, MissingFileGivesNoPicture) {
    EXPECT_TRUE(motra::LoadJpegFile(QStringLiteral("/nonexistent/picture.jpg")).isNull());
    EXPECT_TRUE(motra::LoadJpegFile(QStringLiteral(":/pictures/nothing.jpg")).isNull());
}

}  // namespace
