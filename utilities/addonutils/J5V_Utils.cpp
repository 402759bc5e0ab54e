#include "utilities/addonutils/J5V_Utils.h"

#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <filesystem>

namespace J5V_Utils {

namespace {

// Every entry of a folder but "." and "..": hidden ones too (a folder holding a dot-file would
// otherwise never be removed whole), and system entries, so that a dangling link is seen as the
// link it is.
QFileInfoList entriesOf(const QDir& folder) {
    return folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

// Makes the link at destination again with the link's own text, so that a relative link stays
// relative and a dangling one is kept as it is; a file there is replaced.
bool copyLink(const QString& link, const QString& destination) {
    std::error_code error;
    const std::filesystem::path text = std::filesystem::read_symlink(link.toStdString(), error);
    if (error)
        return false;
    const std::filesystem::path to = destination.toStdString();
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(to, error)) ||
        QFileInfo(destination).isFile())
        QFile::remove(destination);
    std::filesystem::create_symlink(text, to, error);
    return !error;
}

void widgetShow_bridge(QObject* object) {
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setVisible(true);
}

} // namespace

QPixmap extractPixmap(const QPixmap& strip, int index, int count) {
    if (count < 1 || index < 0 || index >= count)
        return QPixmap();
    const int height = strip.height() / count;
    return strip.copy(0, index * height, strip.width(), height);
}

bool removeDirRecursive(const QDir& folder) {
    for (const QFileInfo& entry : entriesOf(folder)) {
        bool removed = false;
        if (entry.isSymLink())
            removed = QFile::remove(entry.absoluteFilePath());
        else if (entry.isDir())
            removed = removeDirRecursive(QDir(entry.absoluteFilePath()));
        else if (entry.isFile())
            removed = QFile::remove(entry.absoluteFilePath());
        if (!removed)
            return false;
    }
    return folder.rmdir(folder.absolutePath());
}

bool copyDirRecursive(const QDir& source, QDir& target, const std::atomic_bool* abort) {
    if (!source.exists())
        return false;
    if (!target.exists() && !target.mkpath(target.absolutePath()))
        return false;
    for (const QFileInfo& entry : entriesOf(source)) {
        if (abort != nullptr && abort->load())
            return true;
        const QString destination = target.absolutePath() + QLatin1Char('/') + entry.fileName();
        if (entry.isSymLink()) {
            if (!copyLink(entry.absoluteFilePath(), destination))
                return false;
        } else if (entry.isDir()) {
            QDir sub(destination);
            if (!copyDirRecursive(QDir(entry.absoluteFilePath()), sub, abort))
                return false;
        } else if (entry.isFile()) {
            QFile::remove(destination);
            if (!QFile::copy(entry.absoluteFilePath(), destination))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

void widgetShow(QWidget& widget) {
    QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher;
    if (dispatcher == nullptr)
        return;
    QCoreApplication::postEvent(dispatcher,
                                new TMarshallEvent_vst_rack_qx(&widget, widgetShow_bridge));
}

} // namespace J5V_Utils
