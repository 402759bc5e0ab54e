// A context menu whose owner goes while it runs (the owner's window deleted by the events the
// menu's loop runs): the menu goes with its owner, once, and nothing of the owner is touched
// after the menu's loop.
#include "testsupport/ModalDialogDriver.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/editors/CCustomLineEdit.h"
#include "utilities/layers/CLayerData.h"
#include "utilities/layers/CLayerHandler.h"
#include "utilities/layers/layerBase_vst_rack_qx.h"

#include <QContextMenuEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using NS_Utilities_vst_rack_qx::CCustomLineEdit;

// A window with one layer, whose handler offers the layer menu.
class OneLayerWindow : public QWidget, public layerBase_vst_rack_qx {
public:
    OneLayerWindow() : m_handler(this) {
        m_layerSetName = QStringLiteral("OwnerGone");
        m_layers.appendUILayer(new QWidget(this), true, "Layer");
    }
    const char* layerName(int& index) override { return index == 0 ? "Layer" : nullptr; }
    bool isLayerFolded(int) override { return false; }
    void setLayerFolded(int, bool) override {}
    void setLayerMask(unsigned) override {}
    unsigned layerMask() override { return 1; }
    CLayerHandler* layerHandler() override { return &m_handler; }

private:
    CLayerData m_layers;
    CLayerHandler m_handler;
};

TEST(ContextMenuOwnerGone, TheMenuGoesWithItsOwnerAndNothingOfItIsUsedAfter) {
    testApplication();
    const struct {
        const char* name;
        std::function<QWidget*()> make;
        std::function<void(QWidget*)> rightClick;
    } owners[] = {
        {"a layer window", [] { return new OneLayerWindow; },
         [](QWidget* owner) {
             auto* window = static_cast<OneLayerWindow*>(owner);
             window->layerHandler()->executeLayerMenu(window, QPoint(1, 1));
         }},
        {"a text field", [] { return new CCustomLineEdit(nullptr, "field"); },
         [](QWidget* owner) {
             QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
             QCoreApplication::sendEvent(owner, &click);
         }},
    };
    for (const auto& owner : owners) {
        SCOPED_TRACE(owner.name);
        QPointer<QWidget> widget = owner.make();
        widget->show();
        ModalDialogDriver driver;
        driver.then([&](QWidget*) { delete widget.data(); });
        owner.rightClick(widget);
        EXPECT_TRUE(driver.allStepsTaken());
        EXPECT_TRUE(widget.isNull());
        EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();
    }
}

} // namespace
