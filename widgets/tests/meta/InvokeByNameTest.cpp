// What the editor's code reaches when it invokes a control's slot or signal by its name, as
// connections made from forms do: the default-argument forms and the overrides of subclasses.
#include "testsupport/QtTestApplication.h"
#include "widgets/curves/CMasterEqCurve.h"
#include "widgets/frames/CFocusFrame.h"
#include "widgets/graphs/CGraphEdit.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/spin/CSpinButton.h"
#include "widgets/text/CLabelDisplay.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <utility>
#include <vector>

namespace {

TEST(InvokeByNameTest, TheFocusFramesShortSignalSaysTrue) {
    testApplication();
    CFocusFrame frame;
    // The spy listens to the signal with the bool, while the call below names the form without
    // arguments. One recorded emission therefore shows that the short form raises the full signal
    // with its default value.
    QSignalSpy spy(&frame, qOverload<bool>(&CFocusFrame::hadFocus));
    ASSERT_TRUE(QMetaObject::invokeMethod(&frame, "hadFocus"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
}

struct RecordingPopup : CVPopup {
    std::vector<std::pair<bool, bool>> opened;
    // Records the arguments and does not call the base, so no list opens during the test.
    void popupOpen(bool openFromSpin, bool containsSelectRect) override {
        opened.emplace_back(openFromSpin, containsSelectRect);
    }
};

TEST(InvokeByNameTest, OpenConfirmsShortFormsOpenAsFromTheSpinPartOutsideTheSelection) {
    testApplication();
    const struct {
        const char* call;
        QList<bool> arguments;
        // What popupOpen is expected to receive, as openFromSpin and containsSelectRect. Arguments
        // left out of the call arrive as true and false respectively.
        std::pair<bool, bool> opens;
    } cases[] = {
        {"openConfirm()", {}, {true, false}},
        {"openConfirm(bool)", {false}, {false, false}},
        {"openConfirm(bool)", {true}, {true, false}},
        {"openConfirm(bool,bool)", {false, true}, {false, true}},
    };
    for (const auto& c : cases) {
        RecordingPopup popup;
        // The lookup needs the normalized signature, without spaces or parameter names. An unknown
        // one gives index -1 and an invalid method, which the assertion catches before the invoke.
        const QMetaMethod method =
            popup.metaObject()->method(popup.metaObject()->indexOfMethod(c.call));
        ASSERT_TRUE(method.isValid()) << c.call;
        bool invoked = false;
        // Each shortened form is a method of its own with its own parameter count, so the number
        // of arguments passed has to follow the signature.
        if (c.arguments.isEmpty())
            invoked = method.invoke(&popup);
        else if (c.arguments.size() == 1)
            invoked = method.invoke(&popup, Q_ARG(bool, c.arguments[0]));
        else
            invoked =
                method.invoke(&popup, Q_ARG(bool, c.arguments[0]), Q_ARG(bool, c.arguments[1]));
        ASSERT_TRUE(invoked) << c.call;
        // Checked with ASSERT because opened[0] below must exist.
        ASSERT_EQ(popup.opened.size(), 1u) << c.call;
        EXPECT_EQ(popup.opened[0], c.opens) << c.call;
    }
}

struct OwnLabel : CLabelDisplay {
    QStringList texts;
    // The subclass declares no meta-object, so the call by name resolves to the base's slot, and
    // only virtual dispatch brings it here.
    void setText(const QString& text) override {
        texts << text;
        CLabelDisplay::setText(text);
    }
};

struct OwnSpin : CSpinButton {
    QList<int> values;
    void valueChange(int value) override {
        values << value;
        CSpinButton::valueChange(value);
    }
};

TEST(InvokeByNameTest, VirtualSlotsReachASubclassesOverride) {
    testApplication();
    OwnLabel label;
    ASSERT_TRUE(QMetaObject::invokeMethod(&label, "setText", Q_ARG(QString, QStringLiteral("Hi"))));
    EXPECT_EQ(label.texts, QStringList{QStringLiteral("Hi")});
    OwnSpin spin;
    ASSERT_TRUE(QMetaObject::invokeMethod(&spin, "valueChange", Q_ARG(int, 4)));
    EXPECT_EQ(spin.values, QList<int>{4});
}

TEST(InvokeByNameTest, TheEmptyNoticeSlotsChangeNothing) {
    testApplication();
    CMasterEqCurve curve;
    curve.resize(60, 40);
    // The buffer is brought up to date first, since the check for an unset mark below means
    // something only if the mark was down before the slot ran.
    curve.flushErasePixmap(true);
    // Taken as an image because images compare by content, pixel by pixel, while pixmaps offer no
    // such comparison.
    const QImage before = curve.doubleBufferPixmap().toImage();
    ASSERT_TRUE(QMetaObject::invokeMethod(&curve, "memapiChangeEvent", Q_ARG(int, 5)));
    EXPECT_FALSE(curve.doubleBufferUpdate());
    EXPECT_EQ(curve.doubleBufferPixmap().toImage(), before);

    CGraphEdit graph;
    graph.resize(60, 40);
    graph.flushErasePixmap(true);
    // For the graph only the mark is compared: a slot that asked for a redraw would leave it set.
    ASSERT_TRUE(QMetaObject::invokeMethod(&graph, "reloadMemoryAPIValues"));
    EXPECT_FALSE(graph.doubleBufferUpdate());
}

} // namespace
