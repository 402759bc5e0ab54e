# The editor's whole state saved into a host's stream and loaded back.
krqx_bench(host_state LIBS vst_rack_qx_genericeditor vst_rack_qx_console)
