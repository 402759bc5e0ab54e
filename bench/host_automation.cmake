# The plug-in's audio component processing host blocks: time and heap allocations per block.
krqx_bench(host_automation LIBS krqx_vst_plugin krqx_vst3_host)
