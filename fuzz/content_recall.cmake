# Stored multis and voices from outside (content data files, compare buffers, temporary models)
# read into the live model set and into a temporary one.
krqx_fuzz(content_recall LIBS vst_rack_qx_orvcma vst_rack_qx_orvcontsrv vst_rack_qx_orvsyssrv)
