#pragma once

#include "addons/mainEditor/libraries/LibraryPanelHost.h"
#include "addons/mainEditor/libraries/LibrarySuperClass.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "console/tests/support/SettingsPrefs.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <QMap>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The device memory API over the served parameter model, with lists that a test fills and its
// MIDI output recorded.
class ListedMemAPI final : public console_test::MidiRecording<J5VIMemAPI_vst_rack_qx> {
public:
    HRESULT MAPI_getArpeggioList(QMap<unsigned, QString>& list) const override {
        list = arpeggios;
        ++arpeggioReads;
        return S_OK;
    }
    HRESULT MAPI_getWaveList(QMap<unsigned, QMap<unsigned, QString>>& list) const override {
        list = waves;
        return S_OK;
    }
    HRESULT MAPI_getPhraseList(QMap<unsigned, QString>& list) const override {
        if (phrases.isEmpty())
            return J5VIMemAPI_vst_rack_qx::MAPI_getPhraseList(list);
        list = phrases;
        return S_OK;
    }
    HRESULT MAPI_getMultiList(QMap<unsigned, QMap<unsigned, QString>>& list) const override {
        list = multis;
        return S_OK;
    }
    HRESULT MAPI_multiChange(unsigned type, unsigned number) override {
        multiChanges.emplace_back(type, number);
        return J5VIMemAPI_vst_rack_qx::MAPI_multiChange(type, number);
    }
    QMap<unsigned, QString> arpeggios;
    QMap<unsigned, QMap<unsigned, QString>> waves;
    QMap<unsigned, QMap<unsigned, QString>> multis;
    // Empty: the memory API's own phrase list.
    QMap<unsigned, QString> phrases;
    std::vector<std::pair<unsigned, unsigned>> multiChanges;
    mutable int arpeggioReads = 0;
};

// The window as the panels see it: a slide out ends at once, closing the panel as the window
// does when the panel has left; write batches are counted.
class RecordingHost : public LibraryPanelHost {
public:
    struct Batch : LibraryWriteBatch {
        explicit Batch(RecordingHost& host) : host(host) { ++host.openBatches; }
        ~Batch() override {
            --host.openBatches;
            ++host.endedBatches;
        }
        RecordingHost& host;
    };

    void slideLibraryPanel(bool open) override {
        if (open)
            return;
        ++slidesOut;
        coverShownAtSlide = panel && !panel->cover()->isHidden();
        if (panel)
            panel->close();
    }
    std::unique_ptr<LibraryWriteBatch> startWriteBatch(bool, int) override {
        return std::make_unique<Batch>(*this);
    }
    void updateMenuEnable(bool immediately) override {
        ++menuUpdates;
        EXPECT_FALSE(immediately);
    }
    void waitBulk(bool on) override { waits.push_back(on); }
    QPointer<LibrarySuperClass> panel;
    std::vector<bool> waits;
    int slidesOut = 0;
    int openBatches = 0;
    int endedBatches = 0;
    int menuUpdates = 0;
    bool coverShownAtSlide = false;
};

// A panel of the window, in a plain window of the editor's size, over the memory API above.
class LibraryPanelFixture : public ::testing::Test {
protected:
    LibraryPanelFixture() {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        setOnline(EditorValues::kOnlineNone);
        window.resize(1014, 679);
    }
    ~LibraryPanelFixture() override {
        // The panels' notifiers leave the memory API before it goes.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
        api->Release();
        server->release();
    }
    void setOnline(int state) {
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0, state, ~0u,
                              IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    int value(short element, short param, short channel) const {
        return api->MAPI_getIndParam(element, param, channel, false, nullptr);
    }
    void setValue(short element, short param, short channel, int v) {
        api->MAPI_setIndParam(element, param, channel, v, ~0u, IMemAPI::kPostNotify);
    }
    // The document's own change marks: of the whole data, the global settings, the multi and
    // the host's flag.
    std::vector<int> documentMarks() const {
        std::vector<int> marks;
        for (short mark : kDocumentMarks)
            marks.push_back(value(EditorValues::kEditFlag, mark, 0));
        return marks;
    }
    // As a saved document has them: none set.
    void clearDocumentMarks() {
        for (short mark : kDocumentMarks)
            setValue(EditorValues::kEditFlag, mark, 0, 0);
    }
    static constexpr short kDocumentMarks[] = {
        EditorValues::kEditFlagAll, EditorValues::kEditFlagGlobal, EditorValues::kEditFlagMulti,
        EditorValues::kEditFlagVst};

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    console_test::SettingsPrefs prefs;
    ListedMemAPI* api = new ListedMemAPI;
    QWidget window;
    RecordingHost host;
};
