#include "addons/formcheck/tests/walk/FormWalk.h"

#include "addons/formcheck/tests/walk/FormWalkHost.h"
#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/editors/effect/EffectAddOnTable.h"
#include "addons/mainEditor/editors/effect/EffectParamSuperClass.h"
#include "addons/mainEditor/modebar/ModeSync.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "console/maps/EditorValues.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/popups/CVPopup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <cstdio>

namespace form_walk {

namespace {

const QUuid kMainEditor(QStringLiteral("{95304b36-33f5-4803-b8d7-8dffc9e2c22b}"));

// Caption distances: a page's captions sit just above or beside their controls; a mixer's
// column headings above the first strip.
constexpr int kPageDistance = 12;
constexpr int kMixerDistance = 16;
// The keyboard panel's switches sit low under their dials' captions.
constexpr int kKeyboardDistance = 16;

void settle() {
    for (int pass = 0; pass < 4; ++pass)
        QApplication::processEvents();
}

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    settle();
}

void write(IMemAPI& api, const QString& name, int channel, int value) {
    CSimpleNotifier address;
    address.setNamedAddress(name);
    api.MAPI_assignServerChannel(&address, channel);
    api.MAPI_setIndParam(address.element(), address.param(), address.channel(), value, ~0u,
                         IMemAPI::kPostNotify);
    settle();
}

class Walk {
public:
    Walk(FormWalkHost& host, const Visit& visit) : host(host), visit(visit) {}

    int runDialogs() {
        dialogs();
        return count;
    }

    int run() {
        window = dynamic_cast<MainEditorIEditorExtensions_vst_rack_qx*>(host.open(kMainEditor, 1));
        if (!window)
            return 0;
        window->initialError();
        window->waitSync(false);
        settle();
        mainWindow(QStringLiteral("multi"));
        click(window->modeBar()->btnVoice);
        mainWindow(QStringLiteral("voice"));
        click(window->modeBar()->btnMulti);
        dialogs();
        return count;
    }

private:
    void form(const QString& name, QWidget* widget, int distance) {
        if (!widget || seen.contains(name))
            return;
        if (!QTest::qWaitFor([widget] { return widget->isVisible(); }, 2000)) {
            std::printf("%s: not shown\n", qPrintable(name));
            return;
        }
        seen.insert(name);
        ++count;
        visit({name, widget, distance});
    }

    // Clicks each button the tree shows of those named, in order, and visits the page the
    // window shows after it.
    void pages(const QString& state, QWidget* tree, std::initializer_list<const char*> buttons) {
        for (const char* name : buttons) {
            auto* button = tree->findChild<QAbstractButton*>(QLatin1String(name));
            if (!button || !button->isVisible()) {
                if (qEnvironmentVariableIsSet("FORM_WALK_DEBUG"))
                    std::printf("%s: %s %s\n", qPrintable(state), name,
                                button ? "hidden" : "missing");
                continue;
            }
            click(button);
            if (qEnvironmentVariableIsSet("FORM_WALK_DEBUG"))
                std::printf("%s: %s -> %s\n", qPrintable(state), name,
                            window->currentPage() ? qPrintable(window->currentPage()->objectName())
                                                  : "none");
            if (CEditor* page = window->currentPage())
                form(state + QLatin1Char('/') + page->objectName(), page, kPageDistance);
        }
    }

    // The effect editors that the block's parameter page shows for the types that have one:
    // the page shown by clicking select, then each such type set as the instrument's answer
    // sets it.
    void effectEditors(const QString& where, const char* select, effect_addons::Block block) {
        CEditor* page = window->currentPage();
        if (!page)
            return;
        if (select)
            if (auto* button = page->findChild<QAbstractButton*>(QLatin1String(select)))
                click(button);
        EffectParamSuperClass* panel = nullptr;
        // By its C++ type: the add-on's own copy of the class has a meta-object of its own.
        for (QWidget* child : page->findChildren<QWidget*>())
            if (auto* candidate = dynamic_cast<EffectParamSuperClass*>(child);
                candidate && candidate->isVisible())
                panel = candidate;
        if (!panel)
            std::printf("%s: no parameter panel shown\n", qPrintable(where));
        if (!panel)
            return;
        // A panel placed on a frame that draws its captions is checked with that frame.
        QWidget* shown = panel;
        if (panel->backgroundPixmap().isNull() && panel->parentWidget())
            shown = panel->parentWidget();
        for (const effect_addons::Entry* entry = effect_addons::begin();
             entry != effect_addons::end(); ++entry) {
            const auto& served = entry->blocks[block];
            if (served.subId == 0)
                continue;
            CVPopup* type = panel->effectType;
            // The panel opens the type's editor a moment after the type changes: until then it
            // still shows the one before, unless the type is shown already.
            const QPointer<QWidget> before =
                type->value() == served.type ? nullptr : panel->addOnEditor();
            host.memApi()->MAPI_setIndParam(type->element(), type->param(), type->channel(),
                                            served.type, ~0u, IMemAPI::kPostNotify);
            QPointer<QWidget> editor;
            if (!QTest::qWaitFor(
                    [&] {
                        editor = panel->addOnEditor();
                        return editor && editor != before && editor->isVisible();
                    },
                    3000)) {
                std::printf("%s: no effect editor for type %d\n", qPrintable(where), served.type);
                continue;
            }
            settle();
            static const char* const names[] = {
                "flanger",   "phaser-mono", "phaser-stereo", "compressor",  "wah-auto",
                "wah-touch", "wah-pedal",   "equalizer",     "reverb-hall", "reverb-room"};
            form(QStringLiteral("%1/%2").arg(where,
                                             QLatin1String(names[entry - effect_addons::begin()])),
                 shown, kPageDistance);
        }
    }

    void libraries(const QString& mode) {
        const std::pair<const char*, std::function<void()>> opens[] = {
            {"voice", [this] { window->voiceLibrary(); }},
            {"arpeggio", [this] { window->arpeggioLibrary(0); }},
            {"wave", [this] { window->waveLibrary(0); }},
            {"phrase", [this] { window->phraseLibrary(); }},
            {"multi", [this] { window->multiLibrary(); }},
        };
        for (const auto& [name, open] : opens) {
            open();
            QWidget* panel = nullptr;
            (void)QTest::qWaitFor(
                [&] {
                    panel = window->openLibraryPanel();
                    return panel && panel->isVisible() &&
                           panel->x() == MainEditorIEditorExtensions_vst_rack_qx::kLibraryPanelX;
                },
                3000);
            if (panel)
                form(QStringLiteral("%1/library/%2").arg(mode, QLatin1String(name)), panel,
                     kPageDistance);
            window->cancelLibrary();
            (void)QTest::qWaitFor([&] { return !window->openLibraryPanel(); }, 3000);
            settle();
        }
    }

    // Every editor window of the dialog add-ons, opened as their menu entries open them.
    void dialogs() {
        for (const TAddOnDescriptor* addOn : host.addOns()) {
            const QString file = QFileInfo(addOn->library->fileName()).fileName();
            if (file.contains(QLatin1String("mainEditor")) || file.contains(QLatin1String("zlm")) ||
                file.contains(QLatin1String("saveload")))
                continue;
            const int editors = addOn->plugIn->GP_editorCount(nullptr);
            for (int index = 1; index <= editors; ++index) {
                QPointer<QWidget> dialog = host.open(addOn->addOnGuid, index);
                if (!dialog)
                    continue;
                settle();
                const QString name = QStringLiteral("%1/%2/%3")
                                         .arg(file.section(QLatin1Char('_'), 3, -2))
                                         .arg(index)
                                         .arg(dialog->objectName());
                form(name, dialog, kPageDistance);
                dialog->close();
                (void)QTest::qWaitFor([&] { return dialog.isNull() || !dialog->isVisible(); },
                                      3000);
                settle();
            }
        }
    }

    void mainWindow(const QString& mode) {
        // The mixer screen, then the edit screen beside the narrow mixer.
        window->setEditScreenVisible(false);
        settle();
        const bool voice = mode == QLatin1String("voice");
        QWidget* large = voice ? static_cast<QWidget*>(window->largeVoiceMixer())
                               : static_cast<QWidget*>(window->largePartMixer());
        form(mode + QStringLiteral("/mixer/") + large->objectName(), large, kMixerDistance);
        window->setEditScreenVisible(true);
        settle();
        QWidget* small = voice ? static_cast<QWidget*>(window->smallVoiceMixer())
                               : static_cast<QWidget*>(window->smallPartMixer());
        form(mode + QStringLiteral("/mixer/") + small->objectName(), small, kMixerDistance);

        TreeAndInfo* pane = window->treeAndInfo();
        TreePart* tree = pane->partTree();
        // A normal voice on part 1, then a drum voice.
        if (mode == QLatin1String("voice"))
            window->selectVoicePart();
        else
            window->selectMultiPart(0);
        settle();
        write(*host.memApi(), QStringLiteral("FEkVoiceCommon/kType"), 0, 0);
        const QString normal = mode + QStringLiteral("/normal");
        pages(normal, tree,
              {"selectNormalPartCommon", "selectPartCommonGeneral", "selectPartCommonArpeggiator",
               "selectPartCommonControlSet", "selectPartCommonLFO", "selectPartCommonEffect",
               "selectNormalElement", "selectElement1", "selectElementOscillatorPitch",
               "selectElementFilter", "selectElementFilterTypeFEG", "selectElementFilterScale",
               "selectElementAmplitude", "selectElementAmplitudeLevelPanAEG",
               "selectElementAmplitudeScale", "selectElementLFOEQ", "selectNormalElementAll"});
        form(normal + QStringLiteral("/tree"), pane, kPageDistance);
        if (mode == QLatin1String("multi")) {
            click(tree->findChild<QAbstractButton*>(QStringLiteral("selectNormalPartCommon")));
            click(tree->findChild<QAbstractButton*>(QStringLiteral("selectPartCommonEffect")));
            effectEditors(QStringLiteral("effects/part-insertion"), "selectInsertionEffectA",
                          effect_addons::PartInsertion);
            effectEditors(QStringLiteral("effects/part-chorus"), "selectChorus",
                          effect_addons::Chorus);
            effectEditors(QStringLiteral("effects/part-reverb"), "selectReverb",
                          effect_addons::Reverb);
        }
        libraries(mode);
        write(*host.memApi(), QStringLiteral("FEkVoiceCommon/kType"), 0, 1);
        const QString drum = mode + QStringLiteral("/drum");
        pages(drum, tree,
              {"selectDrumPartCommon", "selectPartCommonGeneral", "selectPartCommonArpeggiator",
               "selectPartCommonControlSet", "selectPartCommonLFO", "selectPartCommonEffect",
               "selectDrumKey", "selectElementOscillatorPitch", "selectDrumKeyFilterTypeFEG",
               "selectDrumKeyAmplitudeLevelPanAEG", "selectElementLFOEQ"});
        form(drum + QStringLiteral("/tree"), pane, kPageDistance);
        write(*host.memApi(), QStringLiteral("FEkVoiceCommon/kType"), 0, 0);

        // The multi-common tree.
        window->selectMultiCommon();
        settle();
        pages(mode, pane->multiCommonTree(),
              {"selectMultiCommon", "selectMultiCommonMultiName", "selectMultiCommonMasterFXEQ",
               "selectMultiCommonEffect", "selectGlobalSettings", "selectGlobalSettingsMultiCommon",
               "selectGlobalSettingsMasterFXEQ", "selectGlobalSettingsControllerAssign",
               "selectGlobalSettingsMicroTuning"});
        form(mode + QStringLiteral("/common-tree"), pane, kPageDistance);
        if (mode == QLatin1String("multi")) {
            click(pane->multiCommonTree()->findChild<QAbstractButton*>(
                QStringLiteral("selectMultiCommonMasterFXEQ")));
            effectEditors(QStringLiteral("effects/master"), nullptr, effect_addons::Master);
        }

        // The audio-input tab: its mixers and its tree.
        window->selectADhBusTab();
        settle();
        window->selectADhBus(0);
        settle();
        pages(mode + QStringLiteral("/audio-input"), pane->adhBusTree(),
              {"selectADhBus", "selectADhBusEffect"});
        form(mode + QStringLiteral("/audio-input/tree"), pane, kPageDistance);
        // The audio-input insertion's editors have no placement: no view shows its parameter
        // page, and the model has no block for its parameters.
        form(mode + QStringLiteral("/mixer/") + window->smallADhBusMixer()->objectName(),
             window->smallADhBusMixer(), kMixerDistance);
        window->setEditScreenVisible(false);
        settle();
        form(mode + QStringLiteral("/mixer/") + window->largeADhBusMixer()->objectName(),
             window->largeADhBusMixer(), kMixerDistance);
        window->setEditScreenVisible(true);
        window->selectPartTab();
        settle();
        if (mode == QLatin1String("voice"))
            window->selectVoicePart();
        else
            window->selectMultiPart(0);
        settle();
        form(mode + QStringLiteral("/keyboard"), window->keyboardPanel(), kKeyboardDistance);
    }

    FormWalkHost& host;
    const Visit& visit;
    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    QSet<QString> seen;
    int count = 0;
};

} // namespace

int walkForms(FormWalkHost& host, const Visit& visit) {
    return Walk(host, visit).run();
}

int walkDialogs(FormWalkHost& host, const Visit& visit) {
    return Walk(host, visit).runDialogs();
}

} // namespace form_walk
