/*
 * Unregisters a proxy's info text without redrawing the line; unregistered proxies change nothing.
 */
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

void MainEditorIEditorExtensions::removeInfoMessageList(TMemProxy_vst_rack_qx* proxy) {
    infoMessages.remove(proxy);
}
