# Host automation through the bridge, from the audio thread's call to the bytes at a port.
krqx_bench(host_automation LIBS vst_rack_qx_vstserver vst_rack_qx_genericeditor vst_rack_qx_console)
target_sources(bench_host_automation PRIVATE MallocCounter.cpp)
