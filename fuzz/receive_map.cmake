# The whole receive tree as the holder builds it, over the served model set with the block
# updaters subscribed: received changes and requests at any address, in any state.
krqx_fuzz(receive_map LIBS vst_rack_qx_orvcma vst_rack_qx_orvsyssrv)
