# The whole receive tree: one received parameter change into the served model.
krqx_bench(receive_map LIBS vst_rack_qx_orvcma vst_rack_qx_orvsyssrv)
