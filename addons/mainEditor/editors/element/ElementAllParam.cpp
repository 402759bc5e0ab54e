/*
 * Turns the form's current-element addresses into those of one fixed element and keeps the
 * waveform name in step with it. First initialize creates the bank and number notifiers and
 * renames the object tree, then setPart binds that tree to a part. A change of either notifier, or
 * a new part, runs updateWave, which sets the name label and the window's information text.
 */
#include "addons/mainEditor/editors/element/ElementAllParam.h"

#include "addons/mainEditor/editors/element/WaveDisplay.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QPointer>

ElementAllParam::ElementAllParam(QWidget* parent,
                                 MainEditorIEditorExtensions_vst_rack_qx* mainWindow, int element)
    : QFrame(parent), window(mainWindow), rowElement(element) {
    setupUi(this);
    openWaveLibraryElement->hide();
    connect(labelWaveLibrary, &CLabelDisplay::clicked, this, &ElementAllParam::showWaveLibrary);
}

ElementAllParam::~ElementAllParam() {
    // This body runs before Qt deletes the child widgets, so the label can still serve as the key
    // of its entry.
    if (window)
        window->removeInfoMessageList(labelWaveLibrary);
}

void ElementAllParam::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
    waveBank = CSimpleNotifier::Create(
        *api, this, QStringLiteral("FCkVoiceElementParam8/kWaveSelect"), -1, SLOT(updateWave()));
    waveNumber = CSimpleNotifier::Create(
        *api, this, QStringLiteral("FCkVoiceElementParam16/kWaveNumber"), -1, SLOT(updateWave()));
    // Runs after both notifiers are created, since the walk reaches only objects that are in the
    // tree at that time.
    resetNamedAddress(this);
}

void ElementAllParam::resetNamedAddress(QObject* obj) {
    if (auto* proxy = dynamic_cast<TMemProxy_vst_rack_qx*>(obj)) {
        const QString address = proxy->namedAddress();
        // For element 3, FCkVoiceElementParam16/kWaveNumber becomes
        // FE03kVoiceElementParam16/kWaveNumber. An address that already starts with FE does not
        // match, so a second pass leaves it alone.
        if (address.size() >= 3 && address.startsWith(QLatin1String("FC")))
            proxy->setNamedAddress(QStringLiteral("FE%1").arg(rowElement, 2, 10, QLatin1Char('0')) +
                                   address.mid(2));
    }
    // Guarded copies: a proxy given a new address may make or delete children of its own (a
    // graph makes its notifiers anew), and those it made already carry the new address.
    QList<QPointer<QObject>> children;
    for (QObject* child : obj->children())
        children.append(child);
    for (const QPointer<QObject>& child : children)
        if (child)
            resetNamedAddress(child);
}

void ElementAllParam::setPart(int part) {
    currentPart = part;
    // Before initialize only the part number is stored, and updateWave returns at once.
    if (api)
        api->MAPI_assignServerPartElement(this, part, rowElement);
    updateWave();
}

void ElementAllParam::openWaveLibrary(bool open) {
    if (open) {
        openWaveLibraryElement->show();
        // Draws the mark immediately instead of waiting for the event loop to come round.
        openWaveLibraryElement->repaint();
    } else {
        openWaveLibraryElement->hide();
    }
}

void ElementAllParam::showWaveLibrary() {
    if (window)
        window->waveLibrary(rowElement);
}

void ElementAllParam::updateWave() {
    if (!api)
        return;
    const std::optional<WaveLabels> labels = WaveLabels::read(*api, waveBank, waveNumber);
    // When the labels can't be read, the previous name and information text stay as they are.
    if (!labels)
        return;
    labelWaveName->setText(labels->name);
    // The heading names the part in voice mode too: each row is one element of the part shown.
    if (window)
        window->appendInfoMessageList(
            labelWaveLibrary,
            labels->infoMessage(elementHeading(false, false, currentPart, rowElement)));
    labelWaveLibrary->update();
}
