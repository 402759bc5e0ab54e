#include "addons/mainEditor/editors/element/ElementAllParam.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "addons/mainEditor/tests/support/FormControls.h"
#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContentTypes.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/content/PresetContentsTable.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Row {
    const char* name;
    const char* className;
    QRect geometry;
    const char* parameter; // of kVoiceElementParam8; empty: unbound
};

// Every control of the row's form in creation order.
const Row kRows[] = {
    {"saMode", "CVPopup", {6, 2, 94, 17}, "kSaMode"},
    {"elmGroup", "CVPopup", {108, 2, 54, 17}, "kElementGroupNumber"},
    {"openWaveLibraryElement", "CExpress", {170, 5, 123, 11}, ""},
    {"labelWaveName", "CExpress", {182, 6, 108, 10}, ""},
    {"labelWaveLibrary", "CLabelDisplay", {170, 5, 123, 11}, ""},
    {"velocityLimit", "CTwinSlider", {28, 21, 123, 17}, "kVelocityLimitLow"},
    {"textLowVelocityLimit", "CTextSlider", {32, 41, 52, 10}, "kVelocityLimitLow"},
    {"textHighVelocityLimit", "CTextSlider", {95, 41, 52, 10}, "kVelocityLimitHigh"},
    {"noteLimit", "CTwinSlider", {173, 21, 123, 17}, "kNoteLimitLow"},
    {"textLowNoteLimit", "CTextSlider", {177, 41, 52, 10}, "kNoteLimitLow"},
    {"textHighNoteLimit", "CTextSlider", {240, 41, 52, 10}, "kNoteLimitHigh"},
    {"dialCoarseTune", "CPopupDial", {302, 13, 23, 23}, "kCoarseTune"},
    {"textCoarseTune", "CTextSlider", {299, 41, 29, 10}, "kCoarseTune"},
    {"dialFineTune", "CPopupDial", {339, 13, 23, 23}, "kFineTune"},
    {"textFineTune", "CTextSlider", {336, 41, 29, 10}, "kFineTune"},
    {"dialFilterCutoff", "CPopupDial", {375, 13, 23, 23}, "kFilterCutoffFrequency"},
    {"textFilterCutoff", "CTextSlider", {372, 41, 29, 10}, "kFilterCutoffFrequency"},
    {"dialPan", "CPopupDial", {411, 13, 23, 23}, "kPan"},
    {"textPan", "CTextSlider", {408, 41, 29, 10}, "kPan"},
    {"dialLevel", "CPopupDial", {448, 13, 23, 23}, "kElementLevel"},
    {"textLevel", "CTextSlider", {445, 41, 29, 10}, "kElementLevel"},
};

// Every named address among obj and its descendants, in walk order.
QStringList addressesOf(QObject* obj) {
    QStringList list;
    if (auto* proxy = dynamic_cast<TMemProxy_vst_rack_qx*>(obj);
        proxy && !proxy->namedAddress().isEmpty())
        list << proxy->namedAddress();
    for (QObject* child : obj->children())
        list << addressesOf(child);
    return list;
}

class ElementRow : public ::testing::Test {
protected:
    std::unique_ptr<ElementAllParam> makeRow(int element) {
        return std::make_unique<ElementAllParam>(nullptr, &window, element);
    }
    void setParameter(const TMemProxy_vst_rack_qx& proxy, int value) {
        api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    CSimpleNotifier* notifier(ElementAllParam& row, const QString& address) {
        for (CSimpleNotifier* n : row.findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly))
            if (n->namedAddress() == address)
                return n;
        ADD_FAILURE() << address.toStdString();
        return nullptr;
    }
    // Gives the preset waveform of that number a name in the content service's table, as a
    // content with category-coded names brings it.
    void nameWave(unsigned number, const char* name) {
        using namespace ContSrv_vst_rack_qx;
        PresetContentsTable& table =
            api->MAPI_getJ5VAssistant()->work()->getModel()->presetWaveforms;
        for (unsigned i = 0; i < table.getElementSum(); ++i) {
            _PresetContentInfo record{};
            table.get(record, i, false);
            if (record.contentNumber != number)
                continue;
            std::snprintf(record.name, sizeof record.name, "%s", name);
            table.setToServer(&record, i, table.getRoot(), true);
            return;
        }
        ADD_FAILURE() << "no preset waveform " << number;
    }

    EditorSession session;
    console_test::RecordingMemAPI* api = session.api;
    MainEditorIEditorExtensions_vst_rack_qx window;
};

TEST_F(ElementRow, TheFormPlacesEveryControlInCreationOrder) {
    std::unique_ptr<ElementAllParam> row = makeRow(0);
    std::vector<std::string> order;
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        QObject* control = row->findChild<QObject*>(QLatin1String(r.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parent(), row.get());
        EXPECT_STREQ(control->metaObject()->className(), r.className);
        EXPECT_EQ(geometryOf(control), r.geometry);
        const QString address = control->property("namedAddress").toString();
        EXPECT_EQ(address.toStdString(),
                  *r.parameter ? std::string("FCkVoiceElementParam8/") + r.parameter : "");
        order.push_back(r.name);
    }
    EXPECT_EQ(childOrder(row.get(), order.size()), order);
    EXPECT_EQ(row->objectName(), QLatin1String("ElementAllParam"));
    EXPECT_EQ((nameAfterSetup<Ui::ElementAllParam, QFrame>(QStringLiteral("kept"))),
              QLatin1String("kept"));
    EXPECT_EQ(row->size(), QSize(479, 57));
    EXPECT_TRUE(row->openWaveLibraryElement->isHidden());
    EXPECT_EQ(row->noteLimit->highAddress(), QLatin1String("FCkVoiceElementParam8/kNoteLimitHigh"));
    EXPECT_EQ(row->textHighNoteLimit->editStrRule(), QLatin1String("[A-G# \\-0-8]*"));
    EXPECT_EQ(row->textFineTune->replaceBefore(), QLatin1String("cent$"));
    EXPECT_FALSE(row->textPan->useTableId());
    EXPECT_EQ(row->textPan->rangeOffset(), -64);
    EXPECT_EQ(row->dialPan->maximumSize(), QSize(23, 23));
}

struct Rename {
    int element;
    const char* before;
    const char* after;
};

TEST_F(ElementRow, OnlyALeadingUpperCaseFcNamesTheRowsElement) {
    const Rename cases[] = {
        {0, "FCkVoiceElementParam8/kPan", "FE00kVoiceElementParam8/kPan"},
        {7, "FCkVoiceElementParam8/kPan", "FE07kVoiceElementParam8/kPan"},
        {2, "FCkVoiceElementParam16/kWaveNumber", "FE02kVoiceElementParam16/kWaveNumber"},
        {3, "FCa/b;02FCc/d", "FE03a/b;02FCc/d"},
        {3, "FC", "FC"},
        {3, "FEkMultiPartParam8/kVolume", "FEkMultiPartParam8/kVolume"},
        {3, "FDkVoiceCommonParam8/kName", "FDkVoiceCommonParam8/kName"},
        {3, "00kEditorState/kMode", "00kEditorState/kMode"},
        {3, "fckVoiceElementParam8/kPan", "fckVoiceElementParam8/kPan"},
        {3, "", ""},
    };
    for (const Rename& c : cases) {
        SCOPED_TRACE(c.before);
        std::unique_ptr<ElementAllParam> row = makeRow(c.element);
        QObject root;
        auto* nested = new QObject(&root); // a plain object passes its children on
        auto* proxy = new CSimpleNotifier(nested);
        proxy->setNamedAddress(QLatin1String(c.before));
        row->resetNamedAddress(&root);
        EXPECT_EQ(proxy->namedAddress(), QLatin1String(c.after));
    }
}

TEST_F(ElementRow, InitialisingRenamesEveryControlAndNotifierOnce) {
    std::unique_ptr<ElementAllParam> row = makeRow(5);
    row->initialize(api);
    const QStringList addresses = addressesOf(row.get());
    for (const QString& a : addresses)
        EXPECT_TRUE(a.startsWith(QLatin1String("FE05kVoiceElementParam"))) << a.toStdString();
    // 18 controls (each range slider once), the range sliders' two ends, the two notifiers.
    EXPECT_EQ(addresses.size(), 18 + 4 + 2);
    EXPECT_EQ(row->velocityLimit->low()->namedAddress(),
              QLatin1String("FE05kVoiceElementParam8/kVelocityLimitLow"));
    EXPECT_EQ(row->noteLimit->high()->namedAddress(),
              QLatin1String("FE05kVoiceElementParam8/kNoteLimitHigh"));
    // The texts the range slider keeps for itself stay as the form wrote them.
    EXPECT_EQ(row->velocityLimit->lowAddress(),
              QLatin1String("FCkVoiceElementParam8/kVelocityLimitLow"));
    EXPECT_EQ(row->noteLimit->highAddress(), QLatin1String("FCkVoiceElementParam8/kNoteLimitHigh"));
    EXPECT_NE(notifier(*row, QStringLiteral("FE05kVoiceElementParam8/kWaveSelect")), nullptr);
    EXPECT_NE(notifier(*row, QStringLiteral("FE05kVoiceElementParam16/kWaveNumber")), nullptr);
    row->resetNamedAddress(row.get());
    EXPECT_EQ(addressesOf(row.get()), addresses);

    // The next setPart binds them all to that part and the row's element.
    row->setPart(3);
    for (QObject* o : row->findChildren<QObject*>())
        if (auto* proxy = dynamic_cast<TMemProxy_vst_rack_qx*>(o);
            proxy && !proxy->namedAddress().isEmpty())
            EXPECT_EQ(proxy->channel(), 3) << proxy->namedAddress().toStdString();
}

struct WaveText {
    const char* fullName; // of preset waveform 35; null: its factory name
    int mode;             // 0: voice mode
    const char* strip;
    const char* message;
};

TEST_F(ElementRow, TheWaveformFieldShowsTheNameAndTheInformationLineTheRest) {
    std::unique_ptr<ElementAllParam> row = makeRow(2);
    row->initialize(api);
    row->setPart(0);
    const QString bank = QStringLiteral("FE02kVoiceElementParam8/kWaveSelect");
    const QString number = QStringLiteral("FE02kVoiceElementParam16/kWaveNumber");
    const WaveText cases[] = {
        {nullptr, 1, "Waveform 0035", "Part1 - Element3\n  --\n  Preset : 35\n  Waveform 0035\n"},
        {"65:Abc", 1, "Abc", "Part1 - Element3\n  Cp\n  Preset : 35\n  Abc\n"},
        {"1:2:Abc", 1, "Abc", "Part1 - Element3\n  --\n  Preset : 35\n  Abc\n"},
        {"288:X", 1, "X", "Part1 - Element3\n  \n  Preset : 35\n  X\n"},
        // Voice mode keeps the part in the heading (the voice is part 1's).
        {"65:Abc", 0, "Abc", "Part1 - Element3\n  Cp\n  Preset : 35\n  Abc\n"},
    };
    for (const WaveText& c : cases) {
        SCOPED_TRACE(c.fullName ? c.fullName : "factory");
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kMode, 0, c.mode, ~0u,
                              IMemAPI::kPostNotify);
        setParameter(*notifier(*row, bank), 0);
        setParameter(*notifier(*row, number), 35);
        if (c.fullName)
            nameWave(35, c.fullName);
        row->updateWave();
        EXPECT_EQ(row->labelWaveName->text(), QLatin1String(c.strip));
        EXPECT_EQ(window.infoMessage(row->labelWaveLibrary), QLatin1String(c.message));
    }
    TMemProxy_vst_rack_qx* entry = row->labelWaveLibrary;
    row.reset();
    EXPECT_TRUE(window.infoMessage(entry).isEmpty());
}

TEST_F(ElementRow, NoWaveformKnownShowsNoText) {
    std::unique_ptr<ElementAllParam> row = makeRow(1);
    row->initialize(api); // the notifiers are bound by the first setPart only
    row->updateWave();
    EXPECT_TRUE(row->labelWaveName->text().isEmpty());
    EXPECT_TRUE(window.infoMessage(row->labelWaveLibrary).isEmpty());
}

} // namespace
