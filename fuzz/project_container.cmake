# Readers of the content service's project files.
krqx_fuzz(project_container LIBS vst_rack_qx_orvcontsrv)
