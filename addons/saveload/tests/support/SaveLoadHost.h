#pragma once

#include "addons/common/tests/support/AddOnHostFixture.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "testsupport/ModalDialogDriver.h"

#include <QFileDialog>
#include <QSettings>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace saveload_test {

inline constexpr int kPrefWorkingDirectory = 537;
inline const QString kUnwritten = QStringLiteral("(not written)");
inline const QString kWorkingKey = QStringLiteral("/preferences/enum537");

// The editor host with the file-command add-on (and any others given), the commands run from
// the host's File menu on the editor's real document, with Qt's own file dialogs answered as a
// person would, in a home folder of the test's own whose user-dirs.dirs names its Documents
// folder.
class SaveLoadHost : public addon_test::AddOnHostFixture {
protected:
    // The file-command add-on and the add-ons given besides.
    explicit SaveLoadHost(std::vector<addon_test::AddOnFile> others = {})
        : AddOnHostFixture(withSaveLoad(std::move(others))) {
        documents = home.filePath(QStringLiteral("Documents"));
        QDir().mkpath(documents);
        QDir().mkpath(home.filePath(QStringLiteral(".config")));
        QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
        dirs.close();
        savedHome = qgetenv("HOME");
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        prefs()->setProperty(kPrefWorkingDirectory, QString());
    }
    ~SaveLoadHost() override {
        qputenv("HOME", savedHome);
        if (savedConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig);
    }
    void TearDown() override {
        EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();
        EXPECT_TRUE(driver.allStepsTaken());
    }

    static QSettings userSettings() {
        return QSettings(QSettings::UserScope,
                         QLatin1String(J5VMemAPIConstants::kSettingsOrganisation),
                         QLatin1String(J5VMemAPIConstants::kSettingsApplication));
    }
    // Chooses the File menu's item as the user does and waits until the command has written
    // the preferences into the user settings, its last step.
    bool run(const char* item) {
        userSettings().setValue(kWorkingKey, kUnwritten);
        QAction* action = menuAction(QStringLiteral("&File"), QLatin1String(item));
        if (action == nullptr)
            return false;
        action->trigger();
        return runEventsUntil([] { return userSettings().value(kWorkingKey) != kUnwritten; });
    }
    QByteArray image() const {
        QByteArray data;
        api->getJ5VEditorFileData(data);
        return data;
    }
    auto* document() const { return api->qself(); }
    QString inDocuments(const char* name) const {
        return documents + QLatin1Char('/') + QLatin1String(name);
    }
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A step that checks the file dialog starts in folder, then goes on with the next one.
    static ModalDialogDriver::Step startsIn(const QString& folder, ModalDialogDriver::Step next) {
        return [folder, next](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            EXPECT_NE(dialog, nullptr);
            if (dialog != nullptr)
                EXPECT_EQ(dialog->directory().absolutePath(), folder);
            next(window);
        };
    }
    // Saves the current document as name in the Documents folder through Save As.
    void saveAs(const char* name) {
        driver.then(ModalDialogDriver::choose(inDocuments(name)));
        ASSERT_TRUE(run("Save &As..."));
    }

    static std::vector<addon_test::AddOnFile>
    withSaveLoad(std::vector<addon_test::AddOnFile> list) {
        list.emplace_back(QStringLiteral(KRQX_SAVELOAD_ADDON),
                          QStringLiteral("libvst_rack_qx_saveload_addon.so.1"));
        return list;
    }

    QTemporaryDir home;
    QString documents;
    QByteArray savedHome;
    QByteArray savedConfig;
    ModalDialogDriver driver;
};

} // namespace saveload_test
