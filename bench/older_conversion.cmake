# The older-series converters on a normal voice, a drum voice and a multi record.
krqx_bench(older_conversion LIBS vst_rack_qx_orvappcs)
