/*
 * Runs the layer menu handler against a window whose layers are plain child widgets. A layer's
 * folded state is kept in the widget itself, and the masks are computed from it: bit i set means
 * layer i is shown. Right clicks are handed straight to the handler's event filter, and the menus
 * they open are answered by choices queued beforehand in a ModalDialogDriver. The default layering
 * goes through QSettings, which its test first points at a temporary folder.
 */
#include "utilities/layers/CLayerHandler.h"
#include "testsupport/ModalDialogDriver.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/layers/CLayerData.h"
#include "utilities/layers/layerBase_vst_rack_qx.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A window whose layers are child widgets: a folded layer is hidden.
class LayerWindow : public QWidget, public layerBase_vst_rack_qx {
public:
    explicit LayerWindow(const QStringList& names) : m_handler(this) {
        m_layerSetName = QStringLiteral("TestWindow");
        for (const QString& name : names) {
            auto* layer = new QWidget(this);
            m_layers.appendUILayer(layer, true, name.toUtf8().constData());
            m_names.push_back(name.toUtf8());
        }
        // A new child widget counts as hidden until it is shown, so without this the layers would
        // start out folded although they were appended as shown.
        setLayerMask(m_layers.m_layerMask);
    }

    // An index out of range gives null rather than an assertion. The pointer stays valid because
    // the names are filled only in the constructor.
    const char* layerName(int& index) override {
        return index >= 0 && index < static_cast<int>(m_names.size()) ? m_names[index].constData()
                                                                      : nullptr;
    }
    // Asks isHidden() and not isVisible(): a child of a window that was never shown is not
    // visible, so every layer would read as folded.
    bool isLayerFolded(int index) override { return m_layers.at(index)->isHidden(); }
    void setLayerFolded(int index, bool folded) override { m_layers.at(index)->setHidden(folded); }
    void setLayerMask(unsigned mask) override {
        // Touches every layer, not just the ones that differ: 0b10 folds layer 0 and shows layer
        // 1.
        for (int i = 0; i < m_layers.size(); ++i)
            setLayerFolded(i, !(mask & (1u << i)));
    }
    unsigned layerMask() override {
        unsigned mask = 0;
        for (int i = 0; i < m_layers.size(); ++i)
            mask |= isLayerFolded(i) ? 0 : 1u << i;
        return mask;
    }
    CLayerHandler* layerHandler() override { return &m_handler; }

private:
    CLayerData m_layers;
    std::vector<QByteArray> m_names;
    // Declared last, so it is built after the layers and names and destroyed before them.
    CLayerHandler m_handler;
};

// Flattens a menu into strings that can be compared at once: a separator is "-", a checked entry
// ends in " [x]" and a disabled one in " (off)".
QStringList menuEntries(QMenu& menu) {
    QStringList entries;
    const QList<QAction*> actions = menu.actions();
    for (const QAction* action : actions) {
        if (action->isSeparator())
            entries.append(QStringLiteral("-"));
        else
            entries.append(action->text() + (action->isChecked() ? QStringLiteral(" [x]") : "") +
                           (action->isEnabled() ? "" : QStringLiteral(" (off)")));
    }
    return entries;
}

// A right click over the widget, as the handler sees it when it filters the widget's events.
bool rightClick(CLayerHandler* handler, QWidget* widget) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1),
                            widget->mapToGlobal(QPoint(1, 1)));
    // Calling the filter directly needs no event loop. True means the handler consumed the click,
    // false that it passes on.
    return handler->eventFilter(widget, &event);
}

class LayerTest : public ::testing::Test {
protected:
    // Declared before the window because members are built in order and a QWidget needs the
    // application to exist.
    QApplication& application = testApplication();
    // Voice_Edit is bit 0 and Mixer bit 1, so the window starts at 0b11.
    LayerWindow window{{QStringLiteral("Voice_Edit"), QStringLiteral("Mixer")}};
};

TEST_F(LayerTest, TheMenuOffersEveryLayerCheckedWhenShown) {
    window.setLayerFolded(1, true);
    QMenu menu;
    EXPECT_TRUE(window.layerHandler()->populateLayerMenu(&menu, &window));
    // The underscore of Voice_Edit appears as a hyphen in the entry, and the folded Mixer has no
    // check mark.
    EXPECT_EQ(menuEntries(menu),
              (QStringList{"Show All", "Fold All", "-", "Show Voice-Edit [x]", "Show Mixer"}));

    LayerWindow empty({});
    // Reuses the filled menu: the five old entries must be gone, leaving only the general ones,
    // switched off. A null source leaves the menu empty.
    EXPECT_FALSE(empty.layerHandler()->populateLayerMenu(&menu, &empty));
    EXPECT_EQ(menuEntries(menu), (QStringList{"Show All (off)", "Fold All (off)", "-"}));
    EXPECT_FALSE(empty.layerHandler()->populateLayerMenu(&menu, nullptr));
    EXPECT_TRUE(menu.actions().isEmpty());
}

TEST_F(LayerTest, ChoosingAnEntryTogglesItsLayer) {
    // The choices are queued before the first click, because a menu run waits for its answer. The
    // mask goes from 0b11 to 0b10, back to 0b11, to 0 with Fold All and to 0b11 with Show All.
    ModalDialogDriver driver;
    driver.then(ModalDialogDriver::pick(QStringLiteral("Show Voice-Edit")))
        .then(ModalDialogDriver::pick(QStringLiteral("Show Voice-Edit")))
        .then(ModalDialogDriver::pick(QStringLiteral("Fold All")))
        .then(ModalDialogDriver::pick(QStringLiteral("Show All")));

    auto* child = new QWidget(&window);
    // The click lands on a child that is no layer itself; the handler still finds the window above
    // it.
    EXPECT_TRUE(rightClick(window.layerHandler(), child));
    EXPECT_EQ(window.layerMask(), 0b10u);
    EXPECT_TRUE(window.layerHandler()->executeLayerMenu(&window, QPoint(0, 0)));
    EXPECT_EQ(window.layerMask(), 0b11u);
    EXPECT_TRUE(rightClick(window.layerHandler(), &window));
    EXPECT_EQ(window.layerMask(), 0u);
    EXPECT_TRUE(rightClick(window.layerHandler(), &window));
    EXPECT_EQ(window.layerMask(), 0b11u);
    EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();
    // Each menu went away after its run.
    EXPECT_TRUE(window.findChildren<QMenu*>().isEmpty());
}

TEST_F(LayerTest, ARightClickOverASourceWithoutLayersGoesOn) {
    LayerWindow empty({});
    ModalDialogDriver driver;
    EXPECT_FALSE(rightClick(empty.layerHandler(), &empty));
    EXPECT_FALSE(empty.layerHandler()->executeLayerMenu(&empty, QPoint()));
    // Has no parent, so no layer source can be found from it.
    QWidget stranger;
    EXPECT_FALSE(rightClick(window.layerHandler(), &stranger));
    QEvent other(QEvent::MouseButtonPress);
    EXPECT_FALSE(window.layerHandler()->eventFilter(&window, &other));
    EXPECT_TRUE(driver.shown.isEmpty());
}

TEST_F(LayerTest, TheDefaultLayeringIsStoredPerLayerSet) {
    QTemporaryDir settings;
    // Keeps the test away from the user's own settings. It has to come before the handler opens
    // its settings, since setPath() does not affect QSettings objects that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    CLayerHandler::applyDefaultLayering(&window);
    EXPECT_EQ(window.layerMask(), 0b11u); // nothing stored yet

    window.setLayerFolded(0, true);
    // Calls the slot by name through the meta object, so it need not be public. The assertion
    // catches a name that cannot be invoked.
    ASSERT_TRUE(QMetaObject::invokeMethod(window.layerHandler(), "setDefault"));
    // Moves away from the stored 0b10 first; otherwise applying the default would change nothing
    // and prove nothing.
    CLayerHandler::setBitMask(&window, 0b11u);
    CLayerHandler::applyDefaultLayering(&window);
    EXPECT_EQ(CLayerHandler::getBitMask(&window), 0b10u);

    // A stored mask of 0 is a real default and must not be taken for "nothing stored", which would
    // leave 0b11 in place.
    CLayerHandler::setBitMask(&window, 0);
    ASSERT_TRUE(QMetaObject::invokeMethod(window.layerHandler(), "setDefault"));
    CLayerHandler::setBitMask(&window, 0b11u);
    CLayerHandler::applyDefaultLayering(&window);
    EXPECT_EQ(window.layerMask(), 0u);

    CLayerHandler::applyDefaultLayering(nullptr);
    EXPECT_EQ(CLayerHandler::getBitMask(nullptr), 0u);
}

TEST_F(LayerTest, SourcesAreFoundFromTheirDescendants) {
    auto* child = new QWidget(&window);
    auto* grandchild = new QWidget(child);
    // The search climbs the parents, here two levels up, and gives null when it runs out of them.
    EXPECT_EQ(CLayerHandler::findLayer(grandchild), &window);
    EXPECT_EQ(window.layerHandler()->getCurrentLayerBase(), &window);
    QWidget stranger;
    EXPECT_EQ(CLayerHandler::findLayer(&stranger), nullptr);
    EXPECT_EQ(CLayerHandler::findLayer(nullptr), nullptr);
    CLayerHandler orphan(nullptr);
    EXPECT_EQ(orphan.getCurrentLayerBase(), nullptr);
}

TEST(CLayerData, LayersPastTheThirtySecondShareTheMaskBits) {
    testApplication();
    QWidget window;
    CLayerData layers;
    // Uses up all 32 bits with hidden layers, so the mask stays 0 and the next bit to be set
    // stands out.
    for (int i = 0; i < 32; ++i)
        layers.appendUILayer(new QWidget(&window), false, nullptr);
    EXPECT_EQ(layers.m_layerMask, 0u);
    auto* named = new QWidget(&window);
    named->setObjectName(QStringLiteral("Filter"));
    // This is index 32, and 32 modulo 32 is 0, so the mask becomes 1. With no name given, the
    // widget's object name is used.
    layers.appendUILayer(named, true, nullptr);
    EXPECT_EQ(layers.m_layerMask, 1u);
    EXPECT_EQ(layers.m_layerNames.last(), QStringLiteral("Filter"));
    // A null widget is not appended even with a name, so layers and names stay at 33 and keep
    // matching by index.
    layers.appendUILayer(nullptr, true, "none");
    EXPECT_EQ(layers.size(), 33);
    EXPECT_EQ(layers.m_layerNames.size(), 33);
}

} // namespace
