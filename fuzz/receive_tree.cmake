# The receive tree: received parameter changes and requests routed by their address bytes.
krqx_fuzz(receive_tree LIBS vst_rack_qx_orvcma vst_rack_qx_orvsyssrv)
