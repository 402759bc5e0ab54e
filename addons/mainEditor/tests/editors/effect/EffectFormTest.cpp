// The effect form as a page built on it sees it: the addresses and undo lists that the form sets
// in its retranslate step, the panel's dials driving the routing diagram, the category labels
// opening their type popups, and setPart re-showing the current effect.
#include "addons/mainEditor/tests/support/EffectTestPage.h"
#include "addons/mainEditor/tests/support/PageFixture.h"

#include <QTest>
#include <QTranslator>

#include <set>
#include <string>

namespace {

// Tests the effect form inside a page that is built on it. The static tests find controls by
// object name and read the addresses and undo lists that the form gives them; the others
// initialize the page with the memory API and follow a change from a parameter to its dial and on
// to the routing diagram, or from a click to a popup. Controls that belong to the current part
// also need setPart before they are bound, so tests that use them call it after initialize.
class EffectFormTest : public PageFixtureOf<EffectTestPage> {
protected:
    // Sets the parameter a bound control shows, as an edit elsewhere in the editor does.
    void setParameter(const TMemProxy_vst_rack_qx& control, int value) {
        api->MAPI_setIndParam(control.element(), control.param(), control.channel(), value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        // The edit is made with kPostNotify, so the event queue is run here; the tests can then
        // read the controls and the diagram straight after the call.
        QCoreApplication::processEvents();
    }
};

// "kParameter1" to "kParameter16" of a block, after the given leading entries.
QString undoList(const QString& block, const QStringList& leading) {
    QStringList entries;
    // The leading entries bring their own slash. A block B with "/kTypeIndex" gives
    // B/kTypeIndex;B/kParameter1 and so on up to B/kParameter16, 17 entries in all. The order
    // matters, because the result is compared as one string.
    for (const QString& l : leading)
        entries << block + l;
    for (int i = 1; i <= 16; ++i)
        entries << QStringLiteral("%1/kParameter%2").arg(block).arg(i);
    return entries.join(u';');
}

TEST_F(EffectFormTest, TheFormReadsBackItsAddressesAndUndoLists) {
    const QString chorus = QStringLiteral("00kMultiChorusParam16");
    const QString reverb = QStringLiteral("00kMultiReverbParam16");
    // An address starts with its channel as two hexadecimal digits counted from 0, so switch 11
    // has 0A and switch 16 has 0F. FE is no fixed channel but the place of the current part, which
    // setPart fills in.
    const struct {
        const char* name;
        const char* className;
        const char* address;
        QString undo;
    } rows[] = {
        {"insertionEffectSwCurrent", "COnOffButton", "FEkMultiPartParam8/kInsertionSwitch", {}},
        {"insertionEffectSw1", "COnOffButton", "00kMultiPartParam8/kInsertionSwitch", {}},
        {"insertionEffectSw11", "COnOffButton", "0AkMultiPartParam8/kInsertionSwitch", {}},
        {"insertionEffectSw16", "COnOffButton", "0FkMultiPartParam8/kInsertionSwitch", {}},
        {"dialChorusReturn", "CPopupDial", "00kMultiChorusParam8/kReturn", {}},
        {"dialChorusPan", "CPopupDial", "00kMultiChorusParam8/kPan", {}},
        {"dialChorusSendToReverb", "CPopupDial", "00kMultiChorusParam8/kSendToReverb", {}},
        {"textChorusPan", "CTextSlider", "00kMultiChorusParam8/kPan", {}},
        {"textChorusSendToReverb", "CTextSlider", "00kMultiChorusParam8/kSendToReverb", {}},
        {"textChorusReturn", "CTextSlider", "00kMultiChorusParam8/kReturn", {}},
        {"dialChorusSend", "CPopupDial", "FEkMultiPartParam8/kChorusSend", {}},
        {"textChorusSend", "CTextSlider", "FEkMultiPartParam8/kChorusSend", {}},
        {"dialInsChorusSend", "CPopupDial", "FEkVoiceCommonParam8/kInsEfChorusSendLevel", {}},
        {"textInsChorusSend", "CTextSlider", "FEkVoiceCommonParam8/kInsEfChorusSendLevel", {}},
        {"chorusCategory", "CLabelDisplay", "00kMultiChorusParam16/kCategoryIndex",
         undoList(chorus, {"/kTypeIndex", "/kTemplateNumber"})},
        {"chorusType", "CVPopup", "00kMultiChorusParam16/kTypeIndex",
         undoList(chorus, {"/kTemplateNumber"})},
        {"chorusPreset", "CVPopup", "00kMultiChorusParam16/kTemplateNumber", undoList(chorus, {})},
        {"dialReverbSend", "CPopupDial", "FEkMultiPartParam8/kReverbSend", {}},
        {"textReverbSend", "CTextSlider", "FEkMultiPartParam8/kReverbSend", {}},
        {"dialInsReverbSend", "CPopupDial", "FEkVoiceCommonParam8/kInsEfReverbSendLevel", {}},
        {"textInsReverbSend", "CTextSlider", "FEkVoiceCommonParam8/kInsEfReverbSendLevel", {}},
        {"reverbCategory", "CLabelDisplay", "00kMultiReverbParam16/kCategoryIndex",
         undoList(reverb, {"/kTypeIndex"})},
        {"reverbType", "CVPopup", "00kMultiReverbParam16/kTypeIndex", undoList(reverb, {})},
        {"reverbPreset", "CVPopup", "00kMultiReverbParam16/kTemplateNumber", undoList(reverb, {})},
        {"dialReverbReturn", "CPopupDial", "00kMultiReverbParam8/kReturn", {}},
        {"textReverbReturn", "CTextSlider", "00kMultiReverbParam8/kReturn", {}},
        {"dialReverbPan", "CPopupDial", "00kMultiReverbParam8/kPan", {}},
        {"textReverbPan", "CTextSlider", "00kMultiReverbParam8/kPan", {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The output blocks in the stack reuse some names; the form's own lie in these two.
        const QWidget* control =
            page->upperRightBackground->findChild<QWidget*>(QLatin1String(r.name));
        // The order of the two searches decides which control is meant when a name occurs more
        // than once on the page.
        if (!control)
            control = page->insertionEffectSwFrame->findChild<QWidget*>(QLatin1String(r.name));
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), r.className);
        EXPECT_EQ(control->property("namedAddress").toString(), QLatin1String(r.address));
        // A row given {} has a null string and its undo list is not checked. undoList never
        // returns null, so the other rows are compared in full.
        if (!r.undo.isNull())
            EXPECT_EQ(control->property("undoNamedAddressList").toString(), r.undo);
    }
    // The chorus lists carry the template number and the reverb type's list doesn't. Copying one
    // block's list to the other would break one of these two checks.
    EXPECT_TRUE(page->chorusCategory->undoNamedAddressList().contains(
        QStringLiteral("00kMultiChorusParam16/kTemplateNumber")));
    EXPECT_FALSE(page->reverbType->undoNamedAddressList().contains(
        QStringLiteral("00kMultiReverbParam16/kTemplateNumber")));
    EXPECT_EQ(page->textChorusPan->rangeOffset(), -64);
    EXPECT_FALSE(page->textReverbPan->useTableId());
    EXPECT_EQ(page->chorusType->property("trimLabel").toString(), QString(QChar(0xFB02)));
    EXPECT_STREQ(page->metaObject()->className(), "EffectSuperClass");
    EXPECT_NE(page->qt_metacast("Ui::EffectSuperClass"), nullptr);
}

// Every text of the form passes through the translator, in the form's own context, when the
// form is translated again: an address a translation gives replaces the form's.
class RecordingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        // translate is const in QTranslator, which is why the set has to be mutable.
        contexts.insert(context);
        if (QLatin1String(source) == QLatin1String("00kMultiChorusParam8/kReturn"))
            return QStringLiteral("00kMultiChorusParam8/kPan");
        // A null string tells Qt that there is no translation, so the form keeps its source text.
        // Only the one address above is replaced.
        return {};
    }
    // A translator without a loaded file counts as empty, and installTranslator returns false for
    // an empty one without announcing a language change.
    bool isEmpty() const override { return false; }
    mutable std::set<std::string> contexts;
};

TEST_F(EffectFormTest, AddressesAreSetInTheRetranslateStepInTheFormsContext) {
    RecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    translator.contexts.clear(); // the application's own texts
    page->retranslateUi(page.get());
    QCoreApplication::removeTranslator(&translator);
    // Comparing the whole set proves two things: the form did ask for translations, and it used no
    // other context for them.
    EXPECT_EQ(translator.contexts, std::set<std::string>{"EffectSuperClass"});
    EXPECT_EQ(page->dialChorusReturn->namedAddress(), QStringLiteral("00kMultiChorusParam8/kPan"));
    // With the translator gone, a second pass has to bring back the form's own address, so the
    // step writes addresses each time and not just once.
    page->retranslateUi(page.get());
    EXPECT_EQ(page->dialChorusReturn->namedAddress(),
              QStringLiteral("00kMultiChorusParam8/kReturn"));
}

TEST_F(EffectFormTest, ThePanelsDialsDriveTheDiagram) {
    page->initialize(api);
    // The two send dials have addresses with the placeholder for the current part. Without this
    // call they would not be bound and the readiness check below would stop the test.
    page->setPart(3);
    const struct {
        CPopupDial_vst_rack_qx* dial;
        int (EffectConnection::*state)() const;
        int value;
    } cases[] = {
        {page->dialChorusReturn, &EffectConnection::chorusReturn, 101},
        {page->dialChorusPan, &EffectConnection::chorusPan, 20},
        {page->dialChorusSendToReverb, &EffectConnection::chorusToReverb, 33},
        {page->dialReverbReturn, &EffectConnection::reverbReturn, 90},
        {page->dialReverbPan, &EffectConnection::reverbPan, 100},
        {page->dialChorusSend, &EffectConnection::sendChorus, 44},
        {page->dialReverbSend, &EffectConnection::sendReverb, 55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dial->objectName().toStdString());
        ASSERT_TRUE(c.dial->memAPIReady());
        // The value goes into the memory API and neither the dial nor the diagram is set directly,
        // so the check below covers the whole way from parameter to dial to diagram.
        setParameter(*c.dial, c.value);
        EXPECT_EQ((page->effectConnection()->*c.state)(), c.value);
    }
    // The part has to arrive in two places: as the channel of the dials that follow it and as the
    // part of the diagram, whose wiring depends on it.
    EXPECT_EQ(page->dialChorusSend->channel(), 3);
    EXPECT_EQ(page->effectConnection()->part(), 3);
    EXPECT_EQ(page->effectConnection()->pos(), EffectSuperClass::kEffectConnectionPoint);
}

TEST_F(EffectFormTest, ACategoryClickOpensItsTypePopup) {
    page->initialize(api);
    showPage();
    // Initialising named every type of each popup by its category and type.
    for (CVPopup_vst_rack_qx* popup : {page->chorusType, page->reverbType}) {
        const QStringList labels = popup->labels().split(u';');
        // The labels form one string with an entry for each value, so a popup from 0 to 9 would
        // need 10 of them. split returns at least one entry even for an empty string, which makes
        // the call to front below valid.
        EXPECT_EQ(labels.size(), popup->maximum() - popup->minimum() + 1)
            << popup->objectName().toStdString();
        EXPECT_TRUE(labels.front().contains(u':')) << labels.front().toStdString();
    }
    const struct {
        CLabelDisplay_vst_rack_qx* category;
        CVPopup_vst_rack_qx* type;
        CVPopup_vst_rack_qx* other;
    } cases[] = {{page->chorusCategory, page->chorusType, page->reverbType},
                 {page->reverbCategory, page->reverbType, page->chorusType}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category->objectName().toStdString());
        // If the popup were open already, the check after the click would prove nothing.
        ASSERT_FALSE(c.type->isOpen());
        QTest::mouseClick(c.category, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_TRUE(c.type->isOpen());
        EXPECT_FALSE(c.other->isOpen());
        // The popup is closed again because the next row expects it to be closed as the other one.
        c.type->popupClose();
    }
}

TEST_F(EffectFormTest, SetPartBeforeAnySelectionAsksForSelectionFourWhichChangesNothing) {
    page->initialize(api);
    page->setPart(6);
    // Stops the test before the element access below if effectSelect was not called exactly once.
    ASSERT_EQ(page->selectCalls.size(), 1u);
    EXPECT_EQ(page->selectCalls[0], 4);
    EXPECT_EQ(page->selection(), EffectSuperClass::kNoSelection);
    EXPECT_EQ(page->part(), 6);
    EXPECT_EQ(page->insertionEffectSwCurrent->channel(), 6);

    // Once a selection is made, a new part shows the same effect again.
    page->effectSelect(EffectSuperClass::EffectReverb);
    // Here setPart passes on the current selection in place of 4, so the stack stays on the reverb
    // page while the controls and the diagram move to part 7.
    page->setPart(7);
    EXPECT_EQ(page->selectCalls.back(), EffectSuperClass::EffectReverb);
    EXPECT_EQ(page->stackEffectParam->currentIndex(), EffectSuperClass::EffectReverb);
    EXPECT_FALSE(page->stackEffectParam->isHidden()); // shown again by the restart
    EXPECT_EQ(page->effectConnection()->part(), 7);
}

} // namespace
