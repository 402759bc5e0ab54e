# Streams of channel messages handed to the model assistant that serves its own model set.
krqx_fuzz(assistant_channel LIBS vst_rack_qx_orvcma vst_rack_qx_orvsyssrv)
