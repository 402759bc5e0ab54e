# The AIFF sample file reader.
krqx_fuzz(aiff_reader LIBS vst_rack_qx_orvcontsrv)
