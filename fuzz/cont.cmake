# Readers of the content service that take bytes from files.
krqx_fuzz(content_table LIBS vst_rack_qx_orvcontsrv)
krqx_fuzz(data_buffer LIBS vst_rack_qx_orvcontsrv)
