# Device memory API: a view's write to the instrument's bytes and a message from the instrument to
# the observing view, through the update path with the whole vocabulary.
krqx_bench(device_road LIBS vst_rack_qx_console)
