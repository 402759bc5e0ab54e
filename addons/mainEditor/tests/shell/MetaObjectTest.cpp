// What the rest of the add-on sees of the window and its views through Qt's meta-objects: class
// names, casts by name, and the slots in their order with their parameter names, since other
// add-ons connect them by their signature texts.
#include "addons/mainEditor/mixers/adhbus/MixerADhBusSBar.h"
#include "addons/mainEditor/mixers/part/MixerPartLBar.h"
#include "addons/mainEditor/mixers/part/MixerPartSBar.h"
#include "addons/mainEditor/shell/ContextMenuKeys.h"
#include "addons/mainEditor/tests/support/PageFixture.h"

#include <QAbstractButton>
#include <QMetaMethod>
#include <QPushButton>

#include <vector>

namespace {

struct Entry {
    const char* signature;
    const char* names; // joined by ","
};

// The window's slots in meta-object order: the shorter forms of a slot with default arguments
// follow it.
const Entry kWindowSlots[] = {
    {"refresh()", ""},
    {"edit(CEditor*)", ""},
    {"voiceLibrary()", ""},
    {"arpeggioLibrary(int)", "sf"},
    {"waveLibrary(int)", "element"},
    {"phraseLibrary()", ""},
    {"multiLibrary()", ""},
    {"screenShift(bool,Area)", "open,target"},
    {"screenShift(bool)", "open"},
    {"screenShift()", ""},
    {"screenSlide(bool,Area)", "open,target"},
    {"screenSlide(bool)", "open"},
    {"screenSlide()", ""},
    {"showInfoMessage(QString)", "message"},
    {"showInfoParam(TMemProxy*)", ""},
    {"hideInfo()", ""},
    {"updateInfo(bool)", "updateParam"},
    {"updateInfo()", ""},
    {"setInfoHideMessage(QString)", "message"},
    {"performUndoRedo(bool,QList<IMemAPI::TSingleBaseAddress>)", ","},
    {"updateMode()", ""},
    {"updateOnline()", ""},
    {"updateSelectPart(bool)", "checkSubWindow"},
    {"updateSelectPart()", ""},
    {"updateVoiceType()", ""},
    {"updateMenuEnable(bool)", "immed"},
    {"updateMenuEnable()", ""},
    {"muteAll()", ""},
    {"selectPartTab(bool)", "force"},
    {"selectPartTab()", ""},
    {"selectADhBusTab(bool)", "force"},
    {"selectADhBusTab()", ""},
    {"selectMultiCommon(bool)", "force"},
    {"selectMultiCommon()", ""},
    {"selectMultiPart(int,bool,bool)", "part,force,silent"},
    {"selectMultiPart(int,bool)", "part,force"},
    {"selectMultiPart(int)", "part"},
    {"selectVoicePart(bool)", "force"},
    {"selectVoicePart()", ""},
    {"selectADhBus(int,bool)", "part,force"},
    {"selectADhBus(int)", "part"},
    {"selectVoice(int,int,int)", "part,bank,number"},
    {"soloChange(int,bool)", "part,on"},
    {"selfCompare(bool)", "on"},
    {"selfAudition(bool)", "on"},
    {"selfLock(bool)", "on"},
    {"selfJob(bool)", "on"},
    {"cancelCompare()", ""},
    {"cancelLibrary()", ""},
    {"abortVoiceCompare()", ""},
    {"waitBulk(bool,bool)", "on,changeSyncReadyFlag"},
    {"waitBulk(bool)", "on"},
    {"waitBulk()", ""},
    {"translucentScreenSync()", ""},
    {"waitSync(bool)", "on"},
    {"waitSync()", ""},
    {"progressSync(int)", "percent"},
    {"errorSync(Bulk::Error)", "error"},
    {"completeSync(int)", "percent"},
    {"initialError(int,QString)", "msec,message"},
    {"initialError(int)", "msec"},
    {"initialError()", ""},
    {"initialErrorAbort()", ""},
    {"modeChanging(bool)", ""},
    {"setNoteMonitor(bool)", "enable"},
    {"noteOnReceive(int,int,int)", "ch,note,velocity"},
    {"noteOffReceive(int,int,int)", "ch,note,velocity"},
    {"allNoteOff()", ""},
    {"doUndo()", ""},
    {"doRedo()", ""},
    {"doCopy()", ""},
    {"doPaste()", ""},
    {"doMultiInitialize()", ""},
    {"doVoiceInitialize()", ""},
    {"doGlobalStore()", ""},
    {"doMultiStore()", ""},
    {"doVoiceStore()", ""},
    {"doMultiCompare()", ""},
    {"doVoiceCompare()", ""},
    {"editMode()", ""},
    {"mixerMode()", ""},
    {"doMIDIReset()", ""},
    {"partUp()", ""},
    {"partDown()", ""},
    {"element1OnOff()", ""},
    {"element2OnOff()", ""},
    {"element3OnOff()", ""},
    {"element4OnOff()", ""},
    {"element5OnOff()", ""},
    {"element6OnOff()", ""},
    {"element7OnOff()", ""},
    {"element8OnOff()", ""},
    {"cancel()", ""},
    {"doDrumInitializekey()", ""},
    {"doDrumInitializeKeyWithWav()", ""},
    {"canDrumInitialize(QPoint)", "pos"},
    {"updateWindowTitle(QString)", "filePath"},
};

struct Method {
    const char* signature;
    const char* names;
    QMetaMethod::MethodType type = QMetaMethod::Slot;
    QMetaMethod::Access access = QMetaMethod::Public;
};

void expectMethods(const QMetaObject& meta, const std::vector<Method>& expected) {
    SCOPED_TRACE(meta.className());
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + static_cast<int>(i));
        SCOPED_TRACE(expected[i].signature);
        EXPECT_EQ(method.methodSignature(), QByteArray(expected[i].signature));
        EXPECT_EQ(method.parameterNames().join(','), QByteArray(expected[i].names));
        EXPECT_EQ(method.methodType(), expected[i].type);
        EXPECT_EQ(method.access(), expected[i].access);
    }
}

using MetaObjectTest = PageFixture;

TEST_F(MetaObjectTest, TheWindowReportsItsShortNameCastsToItsInterfaceAndListsItsSlots) {
    const QMetaObject& meta = *window->metaObject();
    EXPECT_STREQ(meta.className(), "MainEditorIEditorExtensions");
    EXPECT_EQ(meta.superClass(), &QFrame::staticMetaObject);
    EXPECT_EQ(window->qt_metacast("IEditorExtensions"),
              static_cast<IEditorExtensions_vst_rack_qx*>(window.get()));
    EXPECT_EQ(window->qt_metacast("QFrame"), static_cast<QFrame*>(window.get()));
    EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());
    EXPECT_EQ(meta.enumeratorCount(), meta.enumeratorOffset());
    std::vector<Method> expected;
    for (const Entry& entry : kWindowSlots)
        expected.push_back({entry.signature, entry.names});
    expectMethods(meta, expected);
    const QMetaMethod canDrum = meta.method(meta.indexOfSlot("canDrumInitialize(QPoint)"));
    EXPECT_EQ(canDrum.returnType(), QMetaType::Bool);
}

TEST_F(MetaObjectTest, TheShortFormsCallTheSlotWithItsDefaults) {
    // "screenShift()" is screenShift(true, AreaEditor): the edit screen.
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "screenShift"));
    EXPECT_TRUE(window->isEditScreen());
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "screenShift", Q_ARG(bool, false)));
    EXPECT_FALSE(window->isEditScreen());
    // Buttons connect the forms by their texts, spaces allowed.
    QPushButton button;
    EXPECT_TRUE(QObject::connect(&button, SIGNAL(pressed()), window.get(), SLOT(screenSlide())));
    EXPECT_TRUE(
        QObject::connect(&button, SIGNAL(toggled(bool)), window.get(), SLOT(screenSlide(bool))));
    EXPECT_TRUE(QObject::connect(&button, SIGNAL(clicked()), window.get(), SLOT(waitBulk())));
    EXPECT_TRUE(QObject::connect(&button, SIGNAL(clicked()), window.get(), SLOT(initialError())));
    EXPECT_TRUE(QObject::connect(&button, SIGNAL(clicked()), window.get(), SLOT(voiceLibrary())));
}

TEST_F(MetaObjectTest, TheViewsListTheirSlotsAndCastToTheirForms) {
    using T = QMetaMethod;
    const std::vector<Method> modeBar = {
        {"compareMode(bool)", "on"},
        {"onlineClicked()", ""},
        {"onlineChanged(int)", "online"},
        {"syncCompleted()", ""},
    };
    const std::vector<Method> partMixer = {
        {"setMultiCommon()", ""},
        {"setPart(int)", "part"},
        {"multiCompareMode(bool)", "on"},
        {"voiceCompareMode(bool)", "on"},
        {"voiceLibraryOpen(int,bool)", "part,on"},
        {"multiLibraryOpen(bool)", "on"},
        {"stretch(bool)", "stretched"},
        {"partSelect()", ""},
        {"updateEditFlag()", ""},
        {"updateMultiName()", ""},
        {"updateVoiceEditFlag(int,bool)", "part,flag"},
        {"updateNoteOn(int,bool)", "part,on"},
        {"setFocusSelect()", ""},
        {"noteStatusClear(int)", "part"},
        {"soloChanged()", "", T::Slot, T::Protected},
        {"multiComparePartChange()", "", T::Slot, T::Protected},
    };
    const std::vector<Method> audioInputMixer = {
        {"setMultiCommon()", ""},         {"setPart(int)", "part"},       {"voiceMode(bool)", "on"},
        {"multiCompareMode(bool)", "on"}, {"stretch(bool)", "stretched"}, {"partSelect()", ""},
        {"updateEditFlag()", ""},         {"setFocusSelect()", ""},
    };
    std::vector<Method> smallStrip = {
        {"editFlagChanged(int,bool)", ",", T::Signal},
        {"setPart(int)", "part"},
        {"select(bool)", "on"},
        {"select()", ""},
        {"stretch(bool)", "on"},
        {"updateEditFlag()", ""},
        {"updateCategory()", ""},
        {"updateBank()", ""},
        {"updateProgramNumber()", ""},
        {"updateVoiceName()", ""},
        {"soloChanged(bool)", "on", T::Slot, T::Protected},
    };
    std::vector<Method> largeStrip(smallStrip.begin(), smallStrip.end() - 1);
    largeStrip.push_back({"updateVoiceType()", ""});
    largeStrip.push_back({"soloChanged(bool)", "on", T::Slot, T::Protected});
    largeStrip.push_back({"outputSelectChanged(int)", "output", T::Slot, T::Protected});
    const std::vector<Method> audioInputStrip = {
        {"setPart(int)", "part"},
        {"select(bool)", "on"},
        {"select()", ""},
        {"stretch(bool)", "on"},
    };
    expectMethods(ModeSync::staticMetaObject, modeBar);
    expectMethods(MixerPartS::staticMetaObject, partMixer);
    expectMethods(MixerPartL::staticMetaObject, partMixer);
    expectMethods(MixerADhBusS::staticMetaObject, audioInputMixer);
    expectMethods(MixerADhBusL::staticMetaObject, audioInputMixer);
    expectMethods(MixerPartSBar::staticMetaObject, smallStrip);
    expectMethods(MixerPartLBar::staticMetaObject, largeStrip);
    expectMethods(MixerADhBusSBar::staticMetaObject, audioInputStrip);
    EXPECT_STREQ(MixerADhBusL::staticMetaObject.superClass()->className(), "CBgFrame");

    MixerPartS* small = window->smallPartMixer();
    EXPECT_STREQ(small->metaObject()->className(), "MixerPartS");
    EXPECT_EQ(small->qt_metacast("Ui::MixerPartS"), static_cast<Ui::MixerPartS*>(small));
    ModeSync* bar = window->modeBar();
    EXPECT_EQ(bar->qt_metacast("Ui::ModeSync"), static_cast<Ui::ModeSync*>(bar));
    MixerADhBusL* large = window->largeADhBusMixer();
    EXPECT_EQ(large->qt_metacast("Ui::MixerADhBusL"), static_cast<Ui::MixerADhBusL*>(large));
    MixerPartLBar strip(nullptr, window.get(), 3, 4);
    EXPECT_EQ(strip.pos(), QPoint(3, 4));
    EXPECT_EQ(strip.qt_metacast("Ui::MixerPartLBar"), static_cast<Ui::MixerPartLBar*>(&strip));
}

TEST_F(MetaObjectTest, AWindowMadeWithoutAnAddOnHandsOutNoModule) {
    IGenericEditorPluginInterface* module = reinterpret_cast<IGenericEditorPluginInterface*>(this);
    window->EX_module(&module);
    EXPECT_EQ(module, nullptr);
    window->EX_module(nullptr);
}

TEST(ContextMenuKeys, DeleteBecomesBackspaceAndOtherShortcutsStay) {
    EXPECT_EQ(contextMenuShortcut(QStringLiteral("Ctrl+Delete")),
              QKeySequence(QStringLiteral("Ctrl+Backspace")));
    EXPECT_EQ(contextMenuShortcut(QStringLiteral("Delete")), QKeySequence(Qt::Key_Backspace));
    EXPECT_EQ(contextMenuShortcut(QStringLiteral("Ctrl+Z")),
              QKeySequence(QStringLiteral("Ctrl+Z")));
}

} // namespace
