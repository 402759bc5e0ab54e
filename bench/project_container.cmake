# Project container write and read-back against a raw read of the same bytes.
krqx_bench(project_container LIBS vst_rack_qx_orvcontsrv)
