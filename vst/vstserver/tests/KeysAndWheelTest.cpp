// Keys and wheel turns that the host's view hands to the editor, as the focus widget and the
// control under the cursor receive them in a real Qt application.
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/page/CompIPropertyPage_vst_rack_qx.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "vst/vstserver/tests/support/BridgeFixture.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWheelEvent>
#include <QWidget>

#include <cstring>

using namespace bridge_test;

namespace {

// Records the key and wheel events it gets; accepts them unless told not to.
class RecordingWidget : public QWidget {
public:
    using QWidget::QWidget;
    struct Key {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    std::vector<Key> keys;
    std::vector<QPoint> wheels;
    bool accepting = true;

protected:
    void keyPressEvent(QKeyEvent* event) override { keep(event); }
    void keyReleaseEvent(QKeyEvent* event) override { keep(event); }
    void wheelEvent(QWheelEvent* event) override {
        wheels.push_back(event->angleDelta());
        event->setAccepted(accepting);
    }

private:
    void keep(QKeyEvent* event) {
        // The modifiers as sent: QKeyEvent::modifiers() turns those of a modifier key around.
        keys.push_back(
            {event->type(), event->key(), event->QInputEvent::modifiers(), event->text()});
        event->setAccepted(accepting);
    }
};

// A control bound to an editor parameter, as the widgets are: it answers a cast by the proxy's
// interface name with its proxy part.
class BoundControl : public QWidget, public TMemProxy_vst_rack_qx {
public:
    BoundControl(QWidget* parent, short element, short param, short channel) : QWidget(parent) {
        setMemAPIaddress(element, param, channel);
    }
    void* qt_metacast(const char* name) override {
        if (name && std::strcmp(name, "TMemProxy") == 0)
            return static_cast<TMemProxy_vst_rack_qx*>(this);
        return QWidget::qt_metacast(name);
    }
    void connectMemAPI() override {}
    void process(const unsigned char*, int, unsigned int) override {}
};

class KeysAndWheel : public ::testing::Test {
protected:
    KeysAndWheel() {
        getVSTEditorConnectObject(&editor);
        focus.resize(200, 100);
        focus.setFocusPolicy(Qt::StrongFocus);
        focus.show();
        QApplication::setActiveWindow(&focus);
        focus.setFocus();
    }
    ~KeysAndWheel() override { editor->release(); }

    QApplication& application = testApplication();
    BridgeEnvironment environment;
    VstIEditorConnect* editor = nullptr;
    RecordingWidget focus;
};

TEST_F(KeysAndWheel, TheHostsKeysReachTheFocusWidgetAsQtKeys) {
    ASSERT_EQ(QApplication::focusWidget(), &focus);
    // The space bar stays with the host.
    EXPECT_FALSE(editor->sendKeyDownEventToEditor(' ', 7, 0));
    EXPECT_TRUE(focus.keys.empty());

    const struct {
        const char* what;
        bool down;
        char character;
        short virtualKey;
        short modifiers;
        int key;
        Qt::KeyboardModifiers qtModifiers;
        QString text;
    } cases[] = {
        {"shift pressed", true, 0, 54, 1, Qt::Key_Shift, Qt::NoModifier, QString(QChar(0))},
        {"shift released", false, 0, 54, 0, Qt::Key_Shift, Qt::ShiftModifier, QString(QChar(0))},
        {"character code 130", true, 0, 130, 0, 0x32, Qt::NoModifier, QStringLiteral("2")},
        {"a letter", true, 'a', 0, 0, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")},
        {"a letter with shift", true, 'A', 0, 1, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A")},
        {"command gives control and no text", true, 'c', 0, 4, Qt::Key_C, Qt::ControlModifier,
         QString(QChar(0))},
        {"pad 5", true, 0, 29, 0, Qt::Key_5, Qt::NoModifier, QStringLiteral("5")},
        {"F13", true, 0, 65, 8, Qt::Key_F13, Qt::MetaModifier, QString(QChar(0))},
    };
    for (const auto& c : cases) {
        focus.keys.clear();
        const bool used =
            c.down ? editor->sendKeyDownEventToEditor(c.character, c.virtualKey, c.modifiers)
                   : editor->sendKeyUpEventToEditor(c.character, c.virtualKey, c.modifiers);
        EXPECT_TRUE(used) << c.what;
        ASSERT_EQ(focus.keys.size(), 1u) << c.what;
        EXPECT_EQ(focus.keys[0].type, c.down ? QEvent::KeyPress : QEvent::KeyRelease) << c.what;
        EXPECT_EQ(focus.keys[0].key, c.key) << c.what;
        EXPECT_EQ(focus.keys[0].modifiers, c.qtModifiers) << c.what;
        EXPECT_EQ(focus.keys[0].text, c.text) << c.what;
    }
    // A key the editor does not take is the host's, but for the arrows.
    focus.accepting = false;
    EXPECT_FALSE(editor->sendKeyDownEventToEditor('q', 0, 0));
    EXPECT_TRUE(editor->sendKeyDownEventToEditor(0, 11, 0));
}

TEST_F(KeysAndWheel, TheControlUnderAPointGetsTheWheelAndNamesItsHostParameter) {
    auto* bridge = static_cast<CVSTEditorConnect*>(editor);
    // Without the editor in a view there is nowhere to send it.
    EXPECT_FALSE(editor->sendWheelEventToEditor(1.0f));
    QWidget area;
    area.resize(300, 200);
    QWidget* main = bridge->editorHost()->mainWidget(&area);
    main->setGeometry(0, 0, 300, 200);
    auto* control = new RecordingWidget(main);
    control->setGeometry(50, 50, 40, 40);
    QMenuBar bar;
    bridge->editorHost()->userInterfaceServer()->UI_assignContext(&bar, main);
    area.show();
    // The page as createEditorWindow binds it, short of a native view to embed in.
    ASSERT_EQ(editor->readyCreateEditorWindow(), S_OK);
    bridge->propertyPage()->VST_SetObjects(bridge->editorHost());
    QCursor::setPos(area.mapToGlobal(QPoint(70, 70)));
    ASSERT_EQ(area.childAt(area.mapFromGlobal(QCursor::pos())), control);

    EXPECT_TRUE(editor->sendWheelEventToEditor(0.5f));
    EXPECT_TRUE(editor->sendWheelEventToEditor(-1.0f));
    EXPECT_EQ(control->wheels, (std::vector<QPoint>{QPoint(0, 60), QPoint(0, -120)}));
    control->accepting = false;
    EXPECT_FALSE(editor->sendWheelEventToEditor(1.0f));
    // Elsewhere than over a control.
    QCursor::setPos(area.mapToGlobal(QPoint(5, 5)));
    control->accepting = true;
    EXPECT_NE(area.childAt(area.mapFromGlobal(QCursor::pos())), control);
    control->wheels.clear();
    editor->sendWheelEventToEditor(1.0f);
    EXPECT_TRUE(control->wheels.empty());

    // The host parameter of the control at a point of the editor window.
    auto* volume = new BoundControl(main, 47, 12, 0);
    volume->setGeometry(150, 50, 40, 40);
    volume->show();
    VstIObserver* observer = nullptr;
    getVSTObserverObject(&observer, nullptr, 47012000, 47, 12, 0, nullptr,
                         VstIObserver::kParamModeBoth, nullptr, nullptr);
    editor->addObserver(observer);
    unsigned found = 1;
    // Known by address only after connectSimpleNotifier.
    EXPECT_EQ(editor->findParameter(160, 60, found), static_cast<int>(E_FAIL));
    editor->connectSimpleNotifier();
    EXPECT_EQ(editor->findParameter(160, 60, found), S_OK);
    EXPECT_EQ(found, 47012000u);
    found = 1;
    EXPECT_EQ(editor->findParameter(60, 60, found), static_cast<int>(E_FAIL));
    EXPECT_EQ(found, 1u);
    editor->removeObserver(observer);
    observer->release();
    editor->closeEditorWindow();
}

} // namespace
