# Host automation: through the bridge, from the audio thread's call to the bytes at a port; and
# the plug-in's audio component processing host blocks. Time and the calling thread's heap
# allocations per change or block.
krqx_bench(host_automation LIBS vst_rack_qx_vstserver vst_rack_qx_genericeditor vst_rack_qx_console
           krqx_vst_plugin krqx_vst3_host)
target_sources(bench_host_automation PRIVATE MallocCounter.cpp host_automation_process.cpp)
