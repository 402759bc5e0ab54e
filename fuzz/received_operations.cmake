# The received operation handlers over the served model set: mode, mute and solo, voice change,
# stores, switches and favourite marks.
krqx_fuzz(received_operations LIBS vst_rack_qx_orvcma vst_rack_qx_orvsyssrv)
