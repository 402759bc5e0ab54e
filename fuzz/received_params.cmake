# The received-parameter handlers over a served model set.
krqx_fuzz(received_params LIBS vst_rack_qx_orvcma vst_rack_qx_orvsyssrv)
