#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace host_test {

// Copies the test add-on of that kind ("normal", "null_factory", "no_factory") into the
// install root's Plugins folder under the name (which may hold sub-folders); the target path,
// or an empty text when the copy failed.
inline QString installTestAddOn(const QString& root, const QString& name,
                                const char* kind = "normal") {
    const QString target = root + QStringLiteral("/Plugins/") + name;
    QDir().mkpath(QFileInfo(target).path());
    const QString source =
        QStringLiteral(KRQX_TEST_ADDON_DIR "/test_addon_%1.so").arg(QLatin1String(kind));
    return QFile::copy(source, target) ? target : QString();
}

} // namespace host_test
