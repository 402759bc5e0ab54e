/*
 * Paints each row of the image table, encodes it as PNG and puts it on disk, together with the
 * .qrc lists that name the resource images. Control runs from writeArtwork through encodePng to
 * writeIfChanged, and the first failure ends the run with a message in the caller's error string.
 * List entries gather per owner while images and caption files are written; the lists themselves
 * come last, so a failure before then leaves the earlier .qrc files as they were.
 */
#include "tools/artwork/ArtworkWriter.h"

#include "tools/artwork/CaptionTable.h"
#include "tools/artwork/Painters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QMap>
#include <QStringList>
#include <exception>

namespace Artwork {

QByteArray encodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(50); // zlib level from the quality: fixed, so the bytes are too
    // Without a resolution the writer would carry the screen's, which differs between machines.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    out.setDotsPerMeterX(2835);
    out.setDotsPerMeterY(2835);
    writer.write(out);
    return bytes;
}

// For resource rows only: the two characters are cut unchecked, so a file row "ab.png" would come
// back as ".png".
QString resourceFilePath(const ImageSpec& spec) {
    return QString::fromUtf8(spec.path).mid(2); // drop ":/"
}

namespace {

bool writeFile(const QString& path, const QByteArray& bytes, QString* error) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = "cannot make the folder of " + path;
        return false;
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

// A missing or unreadable file counts as changed. Equal bytes leave the file untouched,
// modification time included, which works only while encodePng gives the same bytes for the same
// pixels.
bool writeIfChanged(const QString& path, const QByteArray& bytes, QString* error) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
        return true;
    }
    existing.close();
    return writeFile(path, bytes, error);
}

} // namespace

bool writeArtwork(const QString& resourceRoot, const QString& fileRoot, QString* error) {
    QMap<QString, QStringList> qrcEntries;
    for (const OwnerInfo& o : owners()) {
        // Indexing inserts an empty list, so an owner without any image still gets its .qrc.
        qrcEntries[QString::fromLatin1(o.name)];
    }
    for (const ImageSpec& spec : imageTable()) {
        QImage image;
        try {
            // Painters throw on arguments they do not know, such as an unknown wave shape; the
            // message then names the row.
            image = paintImage(spec);
        } catch (const std::exception& e) {
            *error = QString::fromUtf8(spec.path) + ": " + QString::fromUtf8(e.what());
            return false;
        }
        if (image.size() != QSize(spec.width, spec.height)) {
            *error = QString::fromUtf8(spec.path) + ": painted at the wrong size";
            return false;
        }
        const QByteArray png = encodePng(image);
        if (isFile(spec)) {
            if (!writeIfChanged(fileRoot + '/' + QString::fromUtf8(spec.path), png, error)) {
                return false;
            }
            continue;
        }
        for (const OwnerInfo& o : owners()) {
            // An image with owners WahTouch | WahAuto (32 + 64 = 96) passes for the bits 32 and 64
            // and is written twice, from the same bytes.
            if ((spec.owners & o.owner) == 0) {
                continue;
            }
            const QString owner = QString::fromLatin1(o.name);
            const QString file = owner + '/' + resourceFilePath(spec);
            if (!writeIfChanged(resourceRoot + '/' + file, png, error)) {
                return false;
            }
            // The alias leaves out the owner's folder, so the program finds "<owner>/img/a.png" as
            // ":/img/a.png".
            qrcEntries[owner] << QStringLiteral("    <file alias=\"%1\">%2</file>\n")
                                     .arg(resourceFilePath(spec), file);
        }
    }
    // The captions that follow their controls, for the owners whose backgrounds carry them.
    for (const OwnerInfo& o : owners()) {
        QStringList images;
        for (const ImageSpec& spec : imageTable())
            if ((spec.owners & o.owner) != 0 && !isFile(spec))
                images << QString::fromUtf8(spec.path);
        const QByteArray lines = followingCaptionLines(images);
        // Without lines there is neither a caption file nor an entry for one.
        if (lines.isEmpty())
            continue;
        const QString owner = QString::fromLatin1(o.name);
        const QString file = owner + QStringLiteral("/captions/") + owner + QStringLiteral(".txt");
        if (!writeIfChanged(resourceRoot + '/' + file, lines, error))
            return false;
        qrcEntries[owner]
            << QStringLiteral("    <file alias=\"captions/%1.txt\">%2</file>\n").arg(owner, file);
    }
    for (auto it = qrcEntries.cbegin(); it != qrcEntries.cend(); ++it) {
        QByteArray qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
        qrc += it.value().join(QString()).toUtf8();
        qrc += "  </qresource>\n</RCC>\n";
        // Always written: the build compiles the resources again whenever the generator ran.
        if (!writeFile(resourceRoot + '/' + it.key() + ".qrc", qrc, error)) {
            return false;
        }
    }
    return true;
}

} // namespace Artwork
