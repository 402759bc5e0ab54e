# Widgets: the equaliser response of a five-band curve, and one graphic-equaliser band changed.
krqx_bench(widgets_curves LIBS vst_rack_qx_widgets)
