#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <QApplication>
#include <QDir>
#include <QString>

#include <cstdio>
#include <initializer_list>

// What the picture programs share around their pictures.

// The folder a picture program writes into: its first argument, made when missing, with the
// product's fonts registered for the views. Empty, with a usage line naming program, when no
// folder was given or the fonts cannot be registered.
inline QString pictureFolder(int argc, char** argv, const char* program) {
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: %s <folder>\n", program);
        return {};
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    return folder;
}

// Sets the parameter at a named address, its part or block in the name, as a view's edit does.
inline void setNamed(J5VIMemAPI_vst_rack_qx& api, const QString& name, int value) {
    QObject owner;
    const CSimpleNotifier* n = CSimpleNotifier::Create(api, &owner, name, 0, nullptr);
    api.MAPI_setIndParam(n->element(), n->param(), n->channel(), value,
                         api.MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
}

struct NamedValue {
    const char* name;
    int value;
};
// Sets each named parameter in turn, then lets the views follow.
inline void setNamed(J5VIMemAPI_vst_rack_qx& api, std::initializer_list<NamedValue> values) {
    for (const NamedValue& v : values)
        setNamed(api, QLatin1String(v.name), v.value);
    QCoreApplication::processEvents();
}

// Lets the widget paint and writes what it shows to file; false, with a message, when the
// picture was not written.
inline bool grabPicture(QWidget& widget, const QString& file) {
    QApplication::processEvents();
    return window_picture::write(widget.grab().toImage(), file.toLocal8Bit().constData());
}
