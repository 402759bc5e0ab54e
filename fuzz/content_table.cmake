# The content table reader.
krqx_fuzz(content_table LIBS vst_rack_qx_orvcontsrv)
