/*
 * Fills a layer list so that its widgets, their names and the bits of those shown at first stay in
 * step.
 */
#include "utilities/layers/CLayerData.h"

#include <QWidget>

namespace {

constexpr int MaskBits = 32;

} // namespace

CLayerData::CLayerData() = default;

CLayerData::~CLayerData() = default;

void CLayerData::appendUILayer(QWidget* widget, bool shown, const char* name) {
    if (!widget)
        return;
    append(widget);
    m_layerNames.append(name ? QString::fromUtf8(name) : widget->objectName());
    // Taken after the append, so size() - 1 is the new layer's index; the remainder keeps the
    // shift below 32, as a shift by 32 would be undefined.
    if (shown)
        m_layerMask |= 1u << ((size() - 1) % MaskBits);
}
