#pragma once
// Decodes a JPEG picture with libjpeg into a QImage (32-bit RGB). Grey and
// colour pictures are both accepted; a picture that is damaged, truncated or
// not a JPEG at all gives a null image and never ends the program.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace motra {

// The picture held in data; a null QImage when data is no decodable JPEG.
[[nodiscard]] QImage LoadJpeg(const QByteArray& data);

// The picture in the file or resource at path (":/..." works); a null QImage
// when it cannot be read or decoded.
[[nodiscard]] QImage LoadJpegFile(const QString& path);

}  // namespace motra
