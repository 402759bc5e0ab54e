# Widgets: a received note until the keyboard has repainted itself.
krqx_bench(widgets_graphs LIBS vst_rack_qx_widgets)
