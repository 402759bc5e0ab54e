# Widgets: a model change until the bound dial has repainted itself.
krqx_bench(widgets_dial LIBS vst_rack_qx_widgets vst_rack_qx_modelservice vst_rack_qx_orvcma
                             ${KRQX_ARTWORK_RESOURCE_LIBS})
