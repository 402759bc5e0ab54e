# Parameter changes written to the asynchronous network port: gathered in its buffer and sent in
# large pieces by its output thread.
krqx_bench(async_output LIBS vst_rack_qx_console)
