#pragma once

#include "genericeditor/IEditorExtensions_vst_rack_qx.h"

#include <QWidget>

// A form that stands for an editor window: controls hand it the focus after a wheel step.
class EditorWindow : public QWidget, public IEditorExtensions_vst_rack_qx {
public:
    using QWidget::QWidget;
    void ppd_save(QVariant*) override {}
    void ppd_load(const QVariant*) override {}
    void EX_postInitialize(IMemAPI*) override {}
    HRESULT EX_execute() override { return E_NOTIMPL; }
    HRESULT EX_module(IGenericEditorPluginInterface**) override { return E_FAIL; }
};
