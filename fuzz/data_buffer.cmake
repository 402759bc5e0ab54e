# Data buffers and the file views cut from them.
krqx_fuzz(data_buffer LIBS vst_rack_qx_orvcontsrv)
