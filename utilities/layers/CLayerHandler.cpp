/*
 * Builds and runs the menu that shows and folds a window's layers, and stores and restores a
 * default mask for them. A context-menu event climbs from the watched object to the nearest layer
 * source, whose names and fold states fill a fresh menu. The chosen entry then acts through the
 * slots on the handler's parent. The handler holds no layer state itself: folding and masks live
 * in the source, and the defaults in QSettings.
 */
#include "utilities/layers/CLayerHandler.h"

#include "utilities/dialogs/NestedLoopRuns.h"
#include "utilities/layers/layerBase_vst_rack_qx.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QWidget>

namespace {

// The default layerings live apart from the editor's own settings.
constexpr char LayerSettingsOrganisation[] = "Orvane";
constexpr char LayerSettingsApplication[] = "KORAL-RACK QX View Layers";

constexpr unsigned AllLayers = 0xFFFFFFFFu;

// The set name leads the key, so each layer set has its own default: a set named "Main" uses
// "Main/Preferences/LayerDefault".
QString defaultLayeringKey(const layerBase_vst_rack_qx& source) {
    return source.layerSetName() + QLatin1String("/Preferences/LayerDefault");
}

QSettings layerSettings() {
    // QSettings cannot be copied; returning it straight from its constructor call builds it in the
    // caller's place.
    return QSettings(QSettings::UserScope, QLatin1String(LayerSettingsOrganisation),
                     QLatin1String(LayerSettingsApplication));
}

} // namespace

CLayerHandler::CLayerHandler(QObject* parent) : QObject(parent) {}

CLayerHandler::~CLayerHandler() = default;

layerBase_vst_rack_qx* CLayerHandler::findLayer(QObject* object) {
    for (; object; object = object->parent()) {
        // The layer base is no QObject, so dynamic_cast does the sideways cast that qobject_cast
        // could not.
        if (auto* source = dynamic_cast<layerBase_vst_rack_qx*>(object))
            return source;
    }
    return nullptr;
}

layerBase_vst_rack_qx* CLayerHandler::getCurrentLayerBase() const {
    return dynamic_cast<layerBase_vst_rack_qx*>(parent());
}

bool CLayerHandler::populateLayerMenu(QMenu* menu, layerBase_vst_rack_qx* source) {
    if (!menu)
        return false;
    // Cleared before the source is checked, so a reused menu keeps no entries of an earlier source
    // even when the answer is false.
    menu->clear();
    if (!source)
        return false;
    QAction* showAllItem =
        menu->addAction(QStringLiteral("Show All"), this, &CLayerHandler::showAll);
    QAction* foldAllItem =
        menu->addAction(QStringLiteral("Fold All"), this, &CLayerHandler::foldAll);
    menu->addSeparator();
    int index = 0;
    const char* name = source->layerName(index);
    if (!name) {
        showAllItem->setEnabled(false);
        foldAllItem->setEnabled(false);
        return false;
    }
    // layerName takes the index by reference, so the loop goes on from whatever value the call
    // leaves in it; a null name ends it.
    for (; name; name = source->layerName(++index)) {
        // A layer named "Low_Band" is listed as "Show Low-Band".
        const QString text = QStringLiteral("Show %1")
                                 .arg(QString::fromUtf8(name))
                                 .replace(QLatin1Char('_'), QLatin1Char('-'));
        QAction* item = menu->addAction(text);
        // The index is captured by value, so each entry keeps its own layer number after the loop
        // moves on. The toggle reaches the handler's parent, while source only supplies the names
        // and check marks here.
        connect(item, &QAction::triggered, this, [this, index] { changeLayer(index); });
        item->setCheckable(true);
        // setChecked emits toggled but not triggered, so setting the mark does not fold or show
        // the layer.
        item->setChecked(!source->isLayerFolded(index));
    }
    return true;
}

bool CLayerHandler::runLayerMenu(QWidget* owner, layerBase_vst_rack_qx* source, const QPoint& at) {
    // Each run builds its own menu and drops it afterwards, so menus never pile up. The owner
    // is its only owner: an owner that goes while the menu runs takes the menu with it.
    const QPointer<QMenu> menu = new QMenu(owner);
    if (!populateLayerMenu(menu, source)) {
        delete menu.data();
        return false;
    }
    NS_Utilities_vst_rack_qx::execMenu(*menu, at, owner);
    // The QPointer is null if the owner took the menu with it during the run, and deleting null
    // does nothing.
    delete menu.data();
    return true;
}

bool CLayerHandler::executeLayerMenu(layerBase_vst_rack_qx* source, const QPoint& globalPosition) {
    // A null source, or one that is no widget, gives a null owner and so the answer false.
    auto* owner = dynamic_cast<QWidget*>(source);
    return owner && runLayerMenu(owner, source, globalPosition);
}

bool CLayerHandler::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu)
        return false;
    layerBase_vst_rack_qx* source = findLayer(watched);
    auto* owner = qobject_cast<QWidget*>(watched);
    if (!source || !owner)
        return false;
    // The cast relies on the event type checked at the top. The menu belongs to the watched
    // widget, which may be a child deep inside the source.
    return runLayerMenu(owner, source, static_cast<QContextMenuEvent*>(event)->globalPos());
}

void CLayerHandler::setBitMask(layerBase_vst_rack_qx* source, unsigned mask) {
    if (source)
        source->setLayerMask(mask);
}

unsigned CLayerHandler::getBitMask(layerBase_vst_rack_qx* source) {
    return source ? source->layerMask() : 0;
}

void CLayerHandler::applyDefaultLayering(layerBase_vst_rack_qx* source) {
    if (!source)
        return;
    const QSettings settings = layerSettings();
    const QString key = defaultLayeringKey(*source);
    // The key is looked up first because a stored 0 is a real default, with every layer folded,
    // and must differ from having none.
    if (settings.contains(key))
        source->setLayerMask(static_cast<unsigned>(settings.value(key).toInt()));
}

void CLayerHandler::changeLayer(int index) {
    if (layerBase_vst_rack_qx* source = getCurrentLayerBase())
        source->setLayerFolded(index, !source->isLayerFolded(index));
}

void CLayerHandler::showAll() {
    setBitMask(getCurrentLayerBase(), AllLayers);
}

void CLayerHandler::foldAll() {
    setBitMask(getCurrentLayerBase(), 0);
}

void CLayerHandler::setDefault() {
    layerBase_vst_rack_qx* source = getCurrentLayerBase();
    if (!source)
        return;
    QSettings settings = layerSettings();
    // Stored as a signed number, which applyDefaultLayering reads with toInt and casts back:
    // 0xFFFFFFFF is kept as -1 and returns as 0xFFFFFFFF.
    settings.setValue(defaultLayeringKey(*source), static_cast<qint32>(source->layerMask()));
}
