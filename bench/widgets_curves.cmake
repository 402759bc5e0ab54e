# Widgets: the equaliser response of a five-band curve, one graphic-equaliser band changed, and a
# change from the instrument until a bound master curve and an LFO picture have repainted.
krqx_bench(widgets_curves LIBS vst_rack_qx_widgets vst_rack_qx_console ${KRQX_ARTWORK_RESOURCE_LIBS})
