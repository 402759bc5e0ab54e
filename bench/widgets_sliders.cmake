# Widgets: a change from the instrument until the bound fader, and sixteen until the step editor,
# have repainted themselves.
krqx_bench(widgets_sliders LIBS vst_rack_qx_widgets vst_rack_qx_console
                                ${KRQX_ARTWORK_RESOURCE_LIBS})
