#include "addons/formcheck/tests/walk/FormWalk.h"

#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/pictures/YPicture.h"
#include "addons/effects/toolkit/qt/ZlmEditor.h"
#include "addons/formcheck/tests/walk/FormWalkHost.h"
#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/editors/effect/EffectAddOnTable.h"
#include "addons/mainEditor/editors/effect/EffectCaptions.h"
#include "addons/mainEditor/editors/effect/EffectParamSuperClass.h"
#include "addons/mainEditor/modebar/ModeSync.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "cma/effects/EffectTypeTables.h"
#include "console/maps/EditorValues.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

namespace form_walk {

namespace {

const QUuid kMainEditor(QStringLiteral("{95304b36-33f5-4803-b8d7-8dffc9e2c22b}"));

// Caption distances: a page's captions sit just above or beside their controls; a mixer's
// column headings above the first strip.
constexpr int kPageDistance = 12;
constexpr int kMixerDistance = 16;
// The keyboard panel's switches sit low under their dials' captions.
constexpr int kKeyboardDistance = 16;

// The effect editors by their place in the add-on table.
const char* const kEffectNames[] = {"flanger",     "phaser-mono", "phaser-stereo", "compressor",
                                    "wah-auto",    "wah-touch",   "wah-pedal",     "equalizer",
                                    "reverb-hall", "reverb-room"};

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

// The types of the family of effect block a page edits, in type order.
std::span<const CMA_vst_rack_qx::EffectTypeSpecEntry> typesOf(effect_addons::Block block) {
    using namespace CMA_vst_rack_qx;
    switch (block) {
    case effect_addons::PartInsertion:
    case effect_addons::AudioInputInsertion:
        return insertionParameterSpecTable;
    case effect_addons::Chorus:
        return chorusParameterSpecTable;
    case effect_addons::Reverb:
        return reverbParameterSpecTable;
    case effect_addons::Master:
        return masterParameterSpecTable;
    case effect_addons::kBlocks:
        break;
    }
    return {};
}

// Whether the page's parameter cells show the parameters of the block's current type: a cell
// for each parameter in use, titled with its name.
bool cellsShowType(J5VIMemAPI_vst_rack_qx& api, EffectParamSuperClass* panel) {
    if (panel->addOnEditor() || !panel->effectParamBackground->isVisible())
        return false;
    for (size_t i = 0; i < panel->effectDialParam.size(); ++i) {
        CPopupDial* dial = panel->effectDialParam[i];
        QString name;
        bool inUse = false;
        const bool found = api.MAPI_getParamName(dial->element(), dial->param(), dial->channel(),
                                                 name, &inUse) == S_OK;
        const bool shown = found && inUse;
        // The caption is the parameter's name as it fits its cell.
        const CExpress* title = panel->effectTitleParam[i];
        if (dial->isVisible() != shown ||
            (shown &&
             title->text() != EffectCaptions::fit(name, title->font(), panel->effectParamBackground,
                                                  title->geometry().width())))
            return false;
    }
    return true;
}

// Whether an effect editor shows one of its controls in its disabled look.
bool showsDisabledLook(ZlmEditor* editor) {
    const auto& controls = editor->guiEditor()->controls();
    for (std::int64_t i = 0; i < controls.GetNumObjects(); ++i)
        if (!controls[i]->GetCanvasEnabled())
            return true;
    return false;
}

// The settings that grey a part of an effect editor's panel, by the end of the form's name:
// the stereo phaser's COLOR for four stages in mode 1 (its first two switches at their first
// positions), and a wah's Top slider below its Bottom one (Bottom 100, Top 40: the block's
// parameters 1 and 2 in each wah, the pedal wah's 0 and 1 of its own).
struct DisabledLook {
    const char* effect;
    const char* state;
    std::initializer_list<std::pair<int, int>> values; // the block's parameter index, value
};
const DisabledLook kDisabledLooks[] = {
    {"part-insertion/phaser-stereo", "colour-off", {{4, 0}, {5, 0}}},
    {"part-insertion/wah-auto", "top-below-bottom", {{1, 100}, {2, 40}}},
    {"part-insertion/wah-touch", "top-below-bottom", {{1, 100}, {2, 40}}},
    {"part-insertion/wah-pedal", "top-below-bottom", {{1, 100}, {2, 40}}},
};

// The states a page shows only after a musician switches or sets something on it: the page's
// object name, the state's name, the switch clicked or the controls set (each to its value,
// written through the model as the control writes a musician's choice), and the controls the
// state shows. Each is left as found after its form, so the pages after it show the editor's own
// data.
struct PageState {
    const char* page;
    const char* state;
    const char* button;
    std::initializer_list<std::pair<const char*, int>> values;
    std::initializer_list<const char*> shows;
};
const PageState kPageStates[] = {
    // The sustain dial shows only while the half damper is on.
    {"ElementAmplitudeLevelPanAEG", "half-damper", "halfDamper", {}, {"aegSustainTime"}},
    // A box's element switches and depth ratios show only for its element destinations (above
    // 31): "A mod", "P mod" and "F mod".
    {"PartCommonLFO",
     "element-destinations",
     nullptr,
     {{"lfoBox1Destination", 32}, {"lfoBox2Destination", 33}, {"lfoBox3Destination", 34}},
     {"frameLFO1ElementSwMod", "frameLFO2ElementSwMod", "frameLFO3ElementSwMod"}},
    // The third box alone on an element destination ("LFO spd"): its switches stand under the
    // first two boxes' empty places.
    {"PartCommonLFO",
     "box-3-element-destination",
     nullptr,
     {{"lfoBox3Destination", 37}},
     {"frameLFO3ElementSwMod"}},
};

class Walk {
public:
    Walk(FormWalkHost& host, const Visit& visit) : host(host), visit(visit) {}

    Walked runDialogs() {
        dialogs();
        return walked;
    }

    Walked run() {
        // Opened as the host opens the editors it shows by default, under its start-up picture.
        StartupPicture startup(*this);
        host.main->installEventFilter(&startup);
        for (const TAddOnDescriptor* addOn : host.addOns())
            if (addOn->addOnGuid == kMainEditor)
                host.ui->editor_helper(0, const_cast<TAddOnDescriptor*>(addOn), 0);
        host.main->removeEventFilter(&startup);
        QWidget* opened = nullptr;
        host.ui->CS_isEditorOpened(kMainEditor, 1, &opened);
        window = dynamic_cast<MainEditorIEditorExtensions_vst_rack_qx*>(opened);
        if (!seen.contains(QStringLiteral("startup")))
            walked.missing << QStringLiteral("startup");
        if (!window) {
            walked.missing << QStringLiteral("main editor");
            return walked;
        }
        call("initialError");
        call("waitSync", Q_ARG(bool, false));
        mainWindow(QStringLiteral("multi"));
        click(window->modeBar()->btnVoice);
        mainWindow(QStringLiteral("voice"));
        // The initialise dialog of a part in voice mode.
        dialog(QStringLiteral("sync"), 2, QStringLiteral("voice"));
        click(window->modeBar()->btnMulti);
        dialogs();
        // The same dialog for a drum voice.
        write(*host.memApi(), QStringLiteral("FEkVoiceCommon/kType"), 0, 1);
        dialog(QStringLiteral("sync"), 2, QStringLiteral("drum"));
        write(*host.memApi(), QStringLiteral("FEkVoiceCommon/kType"), 0, 0);
        return walked;
    }

private:
    void form(const QString& name, QWidget* widget, int distance) {
        if (seen.contains(name))
            return;
        if (!widget || !QTest::qWaitFor([widget] { return widget->isVisible(); }, 2000)) {
            walked.missing << name;
            return;
        }
        seen.insert(name);
        walked.shown << name;
        visit({name, widget, distance});
    }

    // The picture the host shows over its view while the first editor window is made: checked
    // as it shows, since the window takes it away when it shows in turn.
    class StartupPicture : public QObject {
    public:
        explicit StartupPicture(Walk& walk) : walk(walk) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::ChildAdded)
                if (auto* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
                    child->installEventFilter(this);
            // The host sets the picture as the window brush of a widget over its whole view.
            auto* widget = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show && widget &&
                widget->parentWidget() == walk.host.main && widget->autoFillBackground() &&
                !widget->palette().brush(QPalette::Window).texture().isNull())
                walk.form(QStringLiteral("startup"), widget, kPageDistance);
            return false;
        }

    private:
        Walk& walk;
    };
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
            if (CEditor* page = window->currentPage()) {
                const QString name = state + QLatin1Char('/') + page->objectName();
                form(name, page, kPageDistance);
                switchedStates(name, page);
            }
        }
    }

    // The page in each state a switch or a setting on it shows: the switch clicked as a
    // musician clicks it and clicked again after the form, or the controls set and set back. A
    // switch the page hides (a drum voice's half damper) shows no state: the list of forms names
    // each state the walk must show.
    void switchedStates(const QString& name, CEditor* page) {
        for (const PageState& s : kPageStates) {
            if (page->objectName() != QLatin1String(s.page))
                continue;
            const QString switched = name + QLatin1Char('/') + QLatin1String(s.state);
            // Two tree entries show the same page: its states are shown once.
            if (seen.contains(switched) || walked.missing.contains(switched))
                continue;
            QList<QWidget*> shows;
            for (const char* shown : s.shows)
                shows << page->findChild<QWidget*>(QLatin1String(shown));
            auto allShown = [&shows] {
                return std::all_of(shows.begin(), shows.end(),
                                   [](QWidget* w) { return w && w->isVisible(); });
            };
            auto noneShown = [&shows] {
                return std::none_of(shows.begin(), shows.end(),
                                    [](QWidget* w) { return w && w->isVisible(); });
            };
            auto* button =
                s.button ? page->findChild<QAbstractButton*>(QLatin1String(s.button)) : nullptr;
            if (s.button && (!button || !button->isVisible()))
                continue;
            const bool before = !noneShown();
            // The values the controls held, to set back after the form.
            std::vector<std::pair<TMemProxy_vst_rack_qx*, int>> found;
            if (button) {
                click(button);
            } else if (!setControls(page, s.values, found)) {
                walked.missing << switched;
                continue;
            }
            if (before || !QTest::qWaitFor(allShown, 3000)) {
                walked.missing << switched;
            } else {
                settle();
                form(switched, page, kPageDistance);
            }
            if (button)
                click(button);
            else
                for (const auto& [proxy, value] : found)
                    writeAsControl(*proxy, value);
            (void)QTest::qWaitFor(noneShown, 3000);
        }
    }

    // Sets each named control of the page to its value as the control writes a musician's
    // choice, keeping the values they held; false when one is not a bound control of the page.
    bool setControls(CEditor* page, std::initializer_list<std::pair<const char*, int>> values,
                     std::vector<std::pair<TMemProxy_vst_rack_qx*, int>>& held) {
        IMemAPI& api = *host.memApi();
        for (const auto& [control, value] : values) {
            // By its C++ type: the add-on's own copy of the class has a meta-object of its own.
            auto* proxy = dynamic_cast<TMemProxy_vst_rack_qx*>(
                page->findChild<QWidget*>(QLatin1String(control)));
            int code = S_OK;
            const int current = proxy ? api.MAPI_getIndParam(proxy->element(), proxy->param(),
                                                             proxy->channel(), false, &code)
                                      : 0;
            if (!proxy || code != S_OK)
                return false;
            held.emplace_back(proxy, current);
        }
        auto value = values.begin();
        for (const auto& [proxy, before] : held)
            writeAsControl(*proxy, (value++)->second);
        return true;
    }

    void writeAsControl(TMemProxy_vst_rack_qx& proxy, int value) {
        IMemAPI& api = *host.memApi();
        api.MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value,
                             api.MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        settle();
    }

    // The effect editors that the block's parameter page shows for the types that have one:
    // the page shown by clicking select, then each such type picked from the type list, as a
    // musician picks it.
    void effectEditors(const QString& where, const char* select, effect_addons::Block block) {
        CEditor* page = window->currentPage();
        if (page && select)
            if (auto* button = page->findChild<QAbstractButton*>(QLatin1String(select)))
                click(button);
        EffectParamSuperClass* panel = nullptr;
        // By its C++ type: the add-on's own copy of the class has a meta-object of its own.
        if (page)
            for (QWidget* child : page->findChildren<QWidget*>())
                if (auto* candidate = dynamic_cast<EffectParamSuperClass*>(child);
                    candidate && candidate->isVisible())
                    panel = candidate;
        for (const effect_addons::Entry* entry = effect_addons::begin();
             entry != effect_addons::end(); ++entry) {
            const auto& served = entry->blocks[block];
            if (served.subId == 0)
                continue;
            const QString name = QStringLiteral("%1/%2").arg(
                where, QLatin1String(kEffectNames[entry - effect_addons::begin()]));
            if (!panel) {
                walked.missing << name;
                continue;
            }
            // A panel placed on a frame that draws its captions is checked with that frame.
            QWidget* shown = panel;
            if (panel->backgroundPixmap().isNull() && panel->parentWidget())
                shown = panel->parentWidget();
            CVPopup* type = panel->effectType;
            // The panel opens the type's editor a moment after the type changes: until then it
            // still shows the one before, unless the type is shown already.
            const QPointer<QWidget> before =
                type->value() == served.type ? nullptr : panel->addOnEditor();
            setType(panel, block, served.type, name);
            QPointer<QWidget> editor;
            if (!QTest::qWaitFor(
                    [&] {
                        editor = panel->addOnEditor();
                        return editor && editor != before && editor->isVisible();
                    },
                    3000)) {
                walked.missing << name;
                continue;
            }
            settle();
            form(name, shown, kPageDistance);
            disabledLook(name, dynamic_cast<ZlmEditor*>(editor.data()), shown);
        }
        // The generic cells of every other type, once: the voice mode's pages are the same.
        if (!where.startsWith(QLatin1String("effects/voice-")))
            effectGrids(where, block);
    }

    // The type picked from the page's type list, as a musician picks it: the editor writes it as
    // an edit, and the block loads the type's first template, as the instrument does on a type
    // change. Where the values shown are not that template's, the form pictures memory neither
    // the editor nor an instrument makes: noted under the form's name.
    void setType(EffectParamSuperClass* panel, effect_addons::Block block, int value,
                 const QString& name) {
        CVPopup* type = panel->effectType;
        type->popupSelected(value - type->minimum());
        settle();
        const auto types = typesOf(block);
        if (name.isEmpty() || value < 0 || size_t(value) >= types.size() ||
            types[size_t(value)].presetCount == 0)
            return;
        const CMA_vst_rack_qx::EffectTypeSpecEntry& spec = types[size_t(value)];
        for (size_t i = 0; i < panel->effectDialParam.size(); ++i) {
            const CPopupDial* dial = panel->effectDialParam[i];
            if (spec.parameters[i].sum == 0)
                continue;
            int code = S_OK;
            const int shown = host.memApi()->MAPI_getIndParam(dial->element(), dial->param(),
                                                              dial->channel(), false, &code);
            if (code != S_OK || shown != spec.presets[0].values[i])
                walked.unlike << QStringLiteral("%1: parameter %2 \"%3\" holds %4 where a change "
                                                "to the type gives its first template's %5")
                                     .arg(name)
                                     .arg(i + 1)
                                     .arg(QLatin1String(spec.parameters[i].name))
                                     .arg(code == S_OK ? QString::number(shown)
                                                       : QStringLiteral("nothing"))
                                     .arg(spec.presets[0].values[i]);
        }
    }

    // The page's parameter cells as each type of its block shows them, for the types no effect
    // editor shows: named by the type's name.
    void effectGrids(const QString& where, effect_addons::Block block) {
        EffectParamSuperClass* panel = shownPanel();
        const auto types = typesOf(block);
        // The block's type as the walk found it, set again after the walk through them.
        const int fresh = panel ? panel->effectType->value() : 0;
        for (size_t value = 0; value < types.size(); ++value) {
            const bool served = std::any_of(
                effect_addons::begin(), effect_addons::end(), [&](const effect_addons::Entry& e) {
                    return e.blocks[block].subId != 0 && e.blocks[block].type == int(value);
                });
            if (served)
                continue;
            const QString name =
                QStringLiteral("%1/grid/%2").arg(where, QLatin1String(types[value].name));
            walked.grids << name;
            if (!panel) {
                walked.missing << name;
                continue;
            }
            setType(panel, block, int(value), name);
            if (!QTest::qWaitFor([&] { return cellsShowType(*host.memApi(), panel); }, 3000)) {
                walked.missing << name;
                continue;
            }
            settle();
            // A panel placed on a frame that draws its captions is checked with that frame.
            QWidget* shown = panel;
            if (panel->backgroundPixmap().isNull() && panel->parentWidget())
                shown = panel->parentWidget();
            form(name, shown, kPageDistance);
        }
        if (panel) {
            setType(panel, block, fresh, QString());
            settle();
        }
    }

    EffectParamSuperClass* shownPanel() const {
        CEditor* page = window->currentPage();
        EffectParamSuperClass* panel = nullptr;
        if (page)
            for (QWidget* child : page->findChildren<QWidget*>())
                if (auto* candidate = dynamic_cast<EffectParamSuperClass*>(child);
                    candidate && candidate->isVisible())
                    panel = candidate;
        return panel;
    }

    // An editor that greys a part of its panel for some settings, shown in that look too.
    void disabledLook(const QString& name, ZlmEditor* editor, QWidget* shown) {
        if (!editor || showsDisabledLook(editor))
            return;
        for (const DisabledLook& look : kDisabledLooks) {
            if (!name.endsWith(QLatin1String(look.effect)))
                continue;
            for (const auto& [index, value] : look.values)
                if (CSimpleNotifier* bound = editor->notifier(index))
                    host.memApi()->MAPI_setIndParam(bound->element(), bound->param(),
                                                    bound->channel(), value, ~0u,
                                                    IMemAPI::kPostNotify);
            const QString greyed = name + QLatin1Char('/') + QLatin1String(look.state);
            if (!QTest::qWaitFor([&] { return showsDisabledLook(editor); }, 3000)) {
                walked.missing << greyed;
                return;
            }
            settle();
            form(greyed, shown, kPageDistance);
        }
    }

    void libraries(const QString& mode) {
        const std::pair<const char*, std::function<void()>> opens[] = {
            {"voice", [this] { call("voiceLibrary"); }},
            {"arpeggio", [this] { call("arpeggioLibrary", Q_ARG(int, 0)); }},
            {"wave", [this] { call("waveLibrary", Q_ARG(int, 0)); }},
            {"phrase", [this] { call("phraseLibrary"); }},
            {"multi", [this] { call("multiLibrary"); }},
        };
        for (const auto& [name, open] : opens) {
            QWidget* panel = openLibrary(open);
            form(QStringLiteral("%1/library/%2").arg(mode, QLatin1String(name)), panel,
                 kPageDistance);
            closeLibrary();
        }
    }

    QWidget* openLibrary(const std::function<void()>& open) {
        open();
        QWidget* panel = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                panel = window->openLibraryPanel();
                return panel && panel->isVisible() &&
                       panel->x() == MainEditorIEditorExtensions_vst_rack_qx::kLibraryPanelX;
            },
            3000);
        return panel;
    }

    void closeLibrary() {
        call("cancelLibrary");
        (void)QTest::qWaitFor([&] { return !window->openLibraryPanel(); }, 3000);
        settle();
    }

    // The mixers of a tab: the large one alone and beside a library panel, the narrow one
    // beside the edit screen and stretched while the edit screen slides away.
    void mixers(const QString& mode, QWidget* small, QWidget* large) {
        call("screenShift", Q_ARG(bool, false));
        form(mode + QStringLiteral("/mixer/") + large->objectName(), large, kMixerDistance);
        // The audio input has no voice: beside its mixers the multi library opens.
        const bool audioInput = large == window->largeADhBusMixer();
        openLibrary([&] { call(audioInput ? "multiLibrary" : "voiceLibrary"); });
        form(mode + QStringLiteral("/mixer/") + large->objectName() +
                 QStringLiteral("/beside-library"),
             large, kMixerDistance);
        closeLibrary();
        call("screenShift", Q_ARG(bool, true));
        form(mode + QStringLiteral("/mixer/") + small->objectName(), small, kMixerDistance);
        // The slide is stopped one step before its end, the mixer stretched nearly full: the
        // edit frame travels 2 px a millisecond from its place to the mixer screen's at 811.
        qint64 now = 0;
        window->setSlideClock([&now] { return now; });
        call("screenSlide", Q_ARG(bool, false));
        now = (811 - MainEditorIEditorExtensions_vst_rack_qx::kEditScreenFrameX) / 2 - 1;
        (void)QTest::qWaitFor([&] { return small->width() > 780 || !window->isSliding(); }, 3000);
        if (window->isSliding())
            form(mode + QStringLiteral("/mixer/") + small->objectName() +
                     QStringLiteral("/sliding"),
                 small, kMixerDistance);
        else
            walked.missing << mode + QStringLiteral("/mixer/") + small->objectName() +
                                  QStringLiteral("/sliding");
        now = 100000;
        (void)QTest::qWaitFor([&] { return !window->isSliding(); }, 3000);
        window->setSlideClock({});
        call("screenShift", Q_ARG(bool, true));
    }

    // Every editor window of the dialog add-ons, opened as their menu entries open them, and
    // the setup dialog's port panels as its switches show them.
    void dialogs() {
        for (const TAddOnDescriptor* addOn : host.addOns()) {
            const QString file = QFileInfo(addOn->library->fileName()).fileName();
            if (file.contains(QLatin1String("mainEditor")) || file.contains(QLatin1String("zlm")) ||
                file.contains(QLatin1String("saveload")))
                continue;
            const int editors = addOn->plugIn->GP_editorCount(nullptr);
            for (int index = 1; index <= editors; ++index)
                dialog(file.section(QLatin1Char('_'), 3, -2), index, {});
        }
    }

    void dialog(const QString& addOnName, int index, const QString& state) {
        for (const TAddOnDescriptor* addOn : host.addOns()) {
            const QString file = QFileInfo(addOn->library->fileName()).fileName();
            if (file.section(QLatin1Char('_'), 3, -2) != addOnName)
                continue;
            QPointer<QWidget> dialog = host.open(addOn->addOnGuid, index);
            // An entry that runs a command (a store) opens no window.
            if (!dialog) {
                if (!state.isEmpty())
                    walked.missing
                        << QStringLiteral("%1/%2/%3").arg(addOnName).arg(index).arg(state);
                return;
            }
            settle();
            QString name =
                QStringLiteral("%1/%2/%3").arg(addOnName).arg(index).arg(dialog->objectName());
            if (!state.isEmpty())
                name += QLatin1Char('/') + state;
            form(name, dialog, kPageDistance);
            if (dialog->objectName() == QLatin1String("setup"))
                portListsAsTheProgramShows(name, dialog);
            if (dialog->objectName() == QLatin1String("setup") && state.isEmpty()) {
                for (const char* button : {"btnUsbDetail", "btnHBUS"}) {
                    auto* b = dialog->findChild<QAbstractButton*>(QLatin1String(button));
                    const QString shown =
                        name + (qstrcmp(button, "btnHBUS") == 0 ? QStringLiteral("/hbus")
                                                                : QStringLiteral("/usb-detail"));
                    if (!b || !b->isVisible()) {
                        walked.missing << shown;
                        continue;
                    }
                    click(b);
                    form(shown, dialog, kPageDistance);
                }
            }
            if (dialog->objectName() == QLatin1String("storeSuperClass") && state.isEmpty())
                destinationChosen(name, dialog);
            dialog->close();
            (void)QTest::qWaitFor([&] { return dialog.isNull() || !dialog->isVisible(); }, 3000);
            settle();
            return;
        }
    }

    // The program fills the setup dialog's port lists from the MIDI system, "Not Assigned"
    // first (alone where no port fits the list): a list that still shows what the form was built
    // with was never filled.
    void portListsAsTheProgramShows(const QString& name, QWidget* dialog) {
        for (const char* list : {"lstHBUSOutPort", "lstAsync", "lstUSBPort", "lstInpPort4",
                                 "lstOutPort1", "lstOutPort4", "lstKBInpPort"}) {
            auto* popup = dialog->findChild<CVPopup*>(QLatin1String(list));
            if (!popup || !popup->isVisibleTo(dialog))
                continue;
            if (popup->labels().section(QLatin1Char(';'), 0, 0) != QLatin1String("Not Assigned"))
                walked.unlike << QStringLiteral("%1: %2 lists \"%3\", not the MIDI system's "
                                                "ports after \"Not Assigned\"")
                                     .arg(name, QLatin1String(list), popup->labels());
        }
    }

    // The store dialog as it is used: a destination chosen in its list with the keys (the first
    // folder opened, its first slot), so that it offers its Store button.
    void destinationChosen(const QString& name, QWidget* dialog) {
        const QString chosen = name + QStringLiteral("/destination");
        QWidget* list = nullptr;
        for (QWidget* child : dialog->findChildren<QWidget*>())
            if (child->inherits("CLibraryList") && child->isVisible())
                list = child;
        auto* store = dialog->findChild<QWidget*>(QStringLiteral("btnStore"));
        if (!list || !store) {
            walked.missing << chosen;
            return;
        }
        for (Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Down})
            QTest::keyClick(list, key);
        if (!QTest::qWaitFor([store] { return store->isVisible(); }, 3000)) {
            walked.missing << chosen;
            return;
        }
        settle();
        form(chosen, dialog, kPageDistance);
    }

    void mainWindow(const QString& mode) {
        const bool voice = mode == QLatin1String("voice");
        form(mode + QStringLiteral("/modebar"), window->modeBar(), kPageDistance);
        mixers(mode,
               voice ? static_cast<QWidget*>(window->smallVoiceMixer())
                     : static_cast<QWidget*>(window->smallPartMixer()),
               voice ? static_cast<QWidget*>(window->largeVoiceMixer())
                     : static_cast<QWidget*>(window->largePartMixer()));

        TreeAndInfo* pane = window->treeAndInfo();
        TreePart* tree = pane->partTree();
        // A normal voice on part 1, then a drum voice.
        if (voice)
            call("selectVoicePart");
        else
            call("selectMultiPart", Q_ARG(int, 0));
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
        const QString part =
            voice ? QStringLiteral("effects/voice-") : QStringLiteral("effects/part-");
        click(tree->findChild<QAbstractButton*>(QStringLiteral("selectNormalPartCommon")));
        click(tree->findChild<QAbstractButton*>(QStringLiteral("selectPartCommonEffect")));
        effectEditors(part + QStringLiteral("insertion"), "selectInsertionEffectA",
                      effect_addons::PartInsertion);
        effectEditors(part + QStringLiteral("chorus"), "selectChorus", effect_addons::Chorus);
        effectEditors(part + QStringLiteral("reverb"), "selectReverb", effect_addons::Reverb);
        libraries(mode);
        // A drum voice as a musician gets one without an instrument's bulk: initialised as a
        // drum voice, every parameter told its value and range for the drum voice.
        host.memApi()->MAPI_voiceInitDrum(0, true, true, true, nullptr);
        settle();
        const QString drum = mode + QStringLiteral("/drum");
        pages(drum, tree,
              {"selectDrumPartCommon", "selectPartCommonGeneral", "selectPartCommonArpeggiator",
               "selectPartCommonControlSet", "selectPartCommonLFO", "selectPartCommonEffect",
               "selectDrumKey", "selectElementOscillatorPitch", "selectDrumKeyFilterTypeFEG",
               "selectDrumKeyAmplitudeLevelPanAEG", "selectElementLFOEQ"});
        form(drum + QStringLiteral("/tree"), pane, kPageDistance);
        host.memApi()->MAPI_voiceInitNormal(0, true, true, true, nullptr);
        settle();

        // The multi-common tree.
        call("selectMultiCommon");
        pages(mode, pane->multiCommonTree(),
              {"selectMultiCommon", "selectMultiCommonMultiName", "selectMultiCommonMasterFXEQ",
               "selectMultiCommonEffect", "selectGlobalSettings", "selectGlobalSettingsMultiCommon",
               "selectGlobalSettingsMasterFXEQ", "selectGlobalSettingsControllerAssign",
               "selectGlobalSettingsMicroTuning"});
        form(mode + QStringLiteral("/common-tree"), pane, kPageDistance);
        click(pane->multiCommonTree()->findChild<QAbstractButton*>(
            voice ? QStringLiteral("selectGlobalSettingsMasterFXEQ")
                  : QStringLiteral("selectMultiCommonMasterFXEQ")));
        effectEditors(voice ? QStringLiteral("effects/voice-master")
                            : QStringLiteral("effects/master"),
                      nullptr, effect_addons::Master);

        // The audio-input tab: its mixers and its tree.
        call("selectADhBusTab");
        call("selectADhBus", Q_ARG(int, 0));
        pages(mode + QStringLiteral("/audio-input"), pane->adhBusTree(),
              {"selectADhBus", "selectADhBusEffect"});
        form(mode + QStringLiteral("/audio-input/tree"), pane, kPageDistance);
        // The audio-input insertion's editors have no placement: no view shows its parameter
        // page, and the model has no block for its parameters.
        mixers(mode, window->smallADhBusMixer(), window->largeADhBusMixer());
        call("selectPartTab");
        if (voice)
            call("selectVoicePart");
        else
            call("selectMultiPart", Q_ARG(int, 0));
        host.online();
        keyboardOnline(mode + QStringLiteral("/keyboard"));
        form(mode + QStringLiteral("/keyboard"), window->keyboardPanel(), kKeyboardDistance);
        // The keyboard panel for a drum voice: its tone and filter controls follow the voice,
        // and its keys show the drum keys' switches. The voice is initialised as a drum voice,
        // every key on, as the drum pages had it: a write of the voice type alone would keep the
        // element switches of the normal voice initialised above (element 1 on, elements 2 to 8
        // off), and the keys C#0 to G0 would show off.
        host.memApi()->MAPI_voiceInitDrum(0, true, true, true, nullptr);
        settle();
        keyboardOnline(mode + QStringLiteral("/keyboard/drum"));
        form(mode + QStringLiteral("/keyboard/drum"), window->keyboardPanel(), kKeyboardDistance);
        host.memApi()->MAPI_voiceInitNormal(0, true, true, true, nullptr);
        settle();
    }

    // The keyboard panel as a musician meets it with the instrument online: its Audition switch
    // shows once the online state has reached the panel, whatever the instrument answered last.
    // Checked offline, the panel's captions stand otherwise (no switch parts "Phrase" from
    // "Note"), and the walk would judge another picture from run to run.
    void keyboardOnline(const QString& name) {
        auto* audition =
            window->keyboardPanel()->findChild<QWidget*>(QStringLiteral("btnAudition"));
        if (!audition || !QTest::qWaitFor([audition] { return audition->isVisible(); }, 2000))
            walked.unlike << QStringLiteral("%1: the keyboard panel shows no Audition switch: it "
                                            "is offline, not as a musician meets it")
                                 .arg(name);
    }

    // Calls a slot of the window through its meta-object, so that the editor's own code runs:
    // this program holds another copy of the main editor's classes, whose casts of the
    // editor's objects (its mixers, by their meta-objects) would fail.
    template <typename... Args> void call(const char* slot, Args... args) {
        if (!QMetaObject::invokeMethod(window, slot, Qt::DirectConnection, args...))
            walked.missing << QStringLiteral("the window's slot %1").arg(QLatin1String(slot));
        settle();
    }

    FormWalkHost& host;
    const Visit& visit;
    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    QSet<QString> seen;
    Walked walked;
};

} // namespace

Walked walkForms(FormWalkHost& host, const Visit& visit) {
    return Walk(host, visit).run();
}

Walked walkDialogs(FormWalkHost& host, const Visit& visit) {
    return Walk(host, visit).runDialogs();
}

} // namespace form_walk
