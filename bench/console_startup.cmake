# Device memory API: from the factory to a ready instance, and its teardown.
krqx_bench(console_startup LIBS vst_rack_qx_console)
