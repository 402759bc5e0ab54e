# The receive tree: one received parameter change routed to its leaf.
krqx_bench(receive_tree LIBS vst_rack_qx_orvcma vst_rack_qx_orvsyssrv)
