# Arbitrary data received as the multi and system blocks of a run.
krqx_fuzz(multi_system_blocks LIBS vst_rack_qx_orvbda vst_rack_qx_orvcma vst_rack_qx_orvsyssrv)
