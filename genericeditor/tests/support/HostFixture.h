#pragma once

#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/addons/TAddOnDescriptor.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "genericeditor/tests/support/TestAddOnControl.h"
#include "genericeditor/tests/support/TestAddOnFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace host_test {

inline const Y_GUID kUnknownGuid(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);

// An install root of the test's own, named by KORAL_RACK_QX_ROOT, with the test add-ons
// copied into its Plugins folder under the names the test gives.
class InstallRoot {
public:
    InstallRoot() {
        EXPECT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("Plugins"));
        qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(folder.path()));
    }
    ~InstallRoot() { qunsetenv("KORAL_RACK_QX_ROOT"); }

    QString plugins() const { return folder.path() + QStringLiteral("/Plugins"); }
    // Copies test add-on kind ("normal", "null_factory", "no_factory") to Plugins/<name>.
    QString addOn(const QString& name, const char* kind = "normal") const {
        const QString target = installTestAddOn(folder.path(), name, kind);
        EXPECT_FALSE(target.isEmpty()) << name.toStdString();
        return target;
    }
    QString file(const QString& name, const QByteArray& contents) const {
        const QString target = plugins() + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(target).path());
        QFile out(target);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(contents);
        return target;
    }

    QTemporaryDir folder;
};

// A root component as the factory function makes one.
inline CompIMPInitialise_vst_rack_qx* makeRoot() {
    return new CompIMPInitialise_vst_rack_qx(nullptr, kUnknownGuid, false);
}

inline TestAddOnControl* control(const TAddOnDescriptor* descriptor) {
    return static_cast<TestAddOnControl*>(
        descriptor->plugIn->GP_queryInterface(kTestAddOnControlId));
}

inline QStringList loadedNames(const CompIMPInitialise_vst_rack_qx& root) {
    QStringList names;
    for (const TAddOnDescriptor* descriptor : *root.modules())
        names << control(descriptor)->fileName();
    return names;
}

} // namespace host_test
