#pragma once

#include "addons/sync/tests/support/SyncDialogFixture.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/RecordingPluginSide.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <gtest/gtest.h>

#include <optional>

namespace sync_test {

// The editor's state as a host saves it with its project; none when the save failed.
inline std::optional<QByteArray> savedHostState(J5VIMemAPI_vst_rack_qx& api) {
    QByteArray state;
    QBuffer buffer(&state);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    if (api.MAPI_saveViaStream(stream) != S_OK)
        return std::nullopt;
    return state;
}

// The host restores a state it saved; true when the editor took it.
inline bool restoredHostState(J5VIMemAPI_vst_rack_qx& api, QByteArray state) {
    QBuffer buffer(&state);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    return api.MAPI_loadViaStream(stream) == S_OK;
}

// The editor in a DAW with a project, whose state holds the document: a fresh editor, its
// plug-in side a DAW's.
class DawProjectFixture : public SyncDialogFixture {
protected:
    DawProjectFixture() {
        daw.needsPortConnection = false;
        api->MAPI_setVSTConnectInterface(&daw);
        freshEditor();
    }
    ~DawProjectFixture() override { api->MAPI_setVSTConnectInterface(nullptr); }

    QByteArray hostState() {
        const std::optional<QByteArray> state = savedHostState(*api);
        EXPECT_TRUE(state) << "the host's state was not saved";
        return state.value_or(QByteArray());
    }
    void restore(const QByteArray& state) {
        EXPECT_TRUE(restoredHostState(*api, state)) << "the host's state was refused";
    }

    console_test::RecordingPluginSide daw{VSTHostType::kHostTypeDAW};
};

} // namespace sync_test
