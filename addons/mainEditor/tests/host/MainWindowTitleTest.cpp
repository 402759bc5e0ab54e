// The standalone host's window shows the document's file name before the editor's title, or the
// name an unnamed document's save question gives it, marked while it has unsaved changes; the
// title follows the memory API's file-name signal only in the standalone host.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "platform/qtoptserver/CForeignWindowWrapper_vst_rack_qx.h"

#include <gtest/gtest.h>

#include <memory>

using namespace main_editor_test;

namespace {

// The host's main widget, with the window open in it, inside a wrapper around a native view of a
// host window, as the standalone host embeds the editor.
template <typename Host> class EmbeddedTitle : public Host {
protected:
    EmbeddedTitle() {
        window = this->openWindow();
        hostWindow.resize(1014, 703);
        view->setGeometry(0, 0, 1014, 703);
        hostWindow.setWindowTitle(QStringLiteral("untitled"));
        hostWindow.show();
        wrapper = std::make_unique<CForeignWindowWrapper>(static_cast<long>(view->winId()),
                                                          QPoint(0, 0), QSize(1014, 703));
        this->main->setParent(wrapper.get());
    }
    ~EmbeddedTitle() override { this->main->setParent(this->top); }
    void fileNameSignal(const QString& path) {
        auto* source = qobject_cast<J5VQObject*>(this->api->MAPI_qself());
        ASSERT_NE(source, nullptr);
        emit source->setWindowTitleWithFileName(path);
    }

    QWidget hostWindow;
    QWidget* view = new QWidget(&hostWindow);
    std::unique_ptr<CForeignWindowWrapper> wrapper;
    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
};

using TitleInStandalone = EmbeddedTitle<StandaloneHost>;
using TitleInDaw = EmbeddedTitle<DawHost>;

TEST_F(TitleInStandalone, TheTitleNamesTheDocumentAndMarksItsUnsavedChanges) {
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getForeignWindowWrapperID(), static_cast<long>(view->winId()));
    const auto edited = [&](int on) {
        api->MAPI_setIndParam(EditorValues::kEditFlag, EditorValues::kEditFlagVst, 0, on, ~0u,
                              IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    };
    fileNameSignal(QStringLiteral("/home/someone/Songs/F.H5E"));
    EXPECT_EQ(hostWindow.windowTitle(), QStringLiteral("F.H5E - KORAL-RACK QX Editor"));
    edited(1);
    EXPECT_EQ(hostWindow.windowTitle(), QStringLiteral("F.H5E* - KORAL-RACK QX Editor"));
    edited(0);
    EXPECT_EQ(hostWindow.windowTitle(), QStringLiteral("F.H5E - KORAL-RACK QX Editor"));
    // An unnamed document: the name its save question asks about.
    window->updateWindowTitle(QString());
    auto* document = dynamic_cast<NS_Utilities_vst_rack_qx::TDocuSaveLoad*>(api->MAPI_qself());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(hostWindow.windowTitle(), document->DSL_documentName() + " - KORAL-RACK QX Editor");
    EXPECT_TRUE(document->DSL_documentName().startsWith(QLatin1String("Untitled ")));
}

TEST_F(TitleInDaw, TheHostsTitleIsLeftAlone) {
    ASSERT_NE(window, nullptr);
    fileNameSignal(QStringLiteral("/home/someone/Songs/F.H5E"));
    window->updateWindowTitle(QStringLiteral("/home/someone/Songs/F.H5E"));
    EXPECT_EQ(hostWindow.windowTitle(), QStringLiteral("untitled"));
}

} // namespace
