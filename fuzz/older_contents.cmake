# The conversions of older performances, multis, system settings and sequencer contents.
krqx_fuzz(older_contents LIBS vst_rack_qx_orvappcs)
