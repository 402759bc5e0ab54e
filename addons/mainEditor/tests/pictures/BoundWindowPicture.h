#pragma once

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/tests/support/PortSetup.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "testsupport/WindowPicture.h"

#include <QApplication>
#include <QTest>

// The main window as the pictures programs show it: bound to a device memory API on the
// in-process MIDI system, shown and painted. The application server goes after everything
// that uses it.
class BoundWindowPicture {
public:
    BoundWindowPicture() {
        window.EX_postInitialize(editor.api);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        settle();
    }

    // Lets the window's views paint what they were just given.
    static void settle() {
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
    }
    // Writes the picture to folder/name.png; false when it cannot.
    static bool write(const QImage& image, const QString& folder, const QString& name) {
        return window_picture::write(
            image, QStringLiteral("%1/%2.png").arg(folder, name).toLocal8Bit().constData());
    }
    // The window as the screen shows it.
    bool write(const QString& folder, const QString& name) {
        return write(window_picture::capture(window), folder, name);
    }

private:
    struct Server {
        ~Server() { server->release(); }
        CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&testApplication());
    };
    Server server;
    console_test::FreshPortEnvironment environment;
    console_test::HostPreferences prefs;

public:
    console_test::EditorInstance editor{&prefs};
    MainEditorIEditorExtensions_vst_rack_qx window{false, nullptr, nullptr};
    bool exposed = false;
};
