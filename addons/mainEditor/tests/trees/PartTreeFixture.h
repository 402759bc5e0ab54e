#pragma once

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace part_tree_test {

using W = MainEditorIEditorExtensions_vst_rack_qx;

// The window's left pane bound to the served parameter model, its part tree on part 0 and the
// edit screen shown; on the offscreen platform.
class PartTree : public ::testing::Test {
protected:
    PartTree() {
        pane->initialize(session.api);
        pane->setPart(0);
        window->setEditScreenVisible(true);
        window->show();
    }
    static void click(QAbstractButton* button) {
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    }
    // The relative-address controls of page with their values.
    std::vector<TMemProxy_vst_rack_qx*> relativeProxies(QObject* page) const {
        std::vector<TMemProxy_vst_rack_qx*> found;
        for (QObject* object : page->findChildren<QObject*>())
            if (TMemProxy_vst_rack_qx* proxy = memProxyOf(object))
                if (proxy->connected && proxy->memAPIReady() &&
                    proxy->namedAddress().startsWith(QLatin1Char('F')))
                    found.push_back(proxy);
        return found;
    }
    // Writes the parameter of a named address at channel, as the instrument's edits arrive.
    void writeNamed(const QString& name, int channel, int value) {
        CSimpleNotifier address;
        address.setNamedAddress(name);
        api->MAPI_assignServerChannel(&address, channel);
        ASSERT_TRUE(address.memAPIReady()) << name.toStdString();
        api->MAPI_setIndParam(address.element(), address.param(), address.channel(), value, ~0u,
                              IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    int valueOf(const TMemProxy_vst_rack_qx* proxy) const {
        return api->MAPI_getIndParam(proxy->element(), proxy->param(), proxy->channel(), false,
                                     nullptr);
    }

    EditorSession session;
    console_test::RecordingMemAPI* api = session.api;
    std::unique_ptr<W> window = std::make_unique<W>();
    TreeAndInfo* pane = window->treeAndInfo();
    TreePart* tree = pane->partTree();
};

} // namespace part_tree_test
