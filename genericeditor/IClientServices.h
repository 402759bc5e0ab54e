#pragma once

#include "platform/com/ComResult.h"

class QRect;
class QUuid;
class QWidget;

// The editor host's services to its clients: its windows and the editors of its add-ons.
// Results are result codes, negative on failure.
class IClientServices {
public:
    // The main widget of the editor window.
    virtual HRESULT CS_mainWidget(QWidget** widget) = 0;
    // Whether editor number `editor` of the add-on is open, with its widget.
    virtual HRESULT CS_isEditorOpened(const QUuid& addOn, int editor, QWidget** widget) = 0;
    // Opens (or raises) that editor and gives its widget.
    virtual HRESULT CS_openEditor(const QUuid& addOn, int editor, QWidget** widget,
                                  const QRect* placement, bool show) = 0;
    // Opens the editor windows that the host shows by default again.
    virtual HRESULT CS_reopenDefaultEditors(bool show) = 0;

protected:
    ~IClientServices() = default;
};
