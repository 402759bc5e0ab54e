# Widgets: the filter response over a graph's columns; a received change until the filter or
# envelope editor, and a received note until the keyboard, has repainted itself.
krqx_bench(widgets_graphs LIBS vst_rack_qx_widgets vst_rack_qx_console)
