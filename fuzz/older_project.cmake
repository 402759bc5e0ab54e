# The older-series project file reader, with the conversions of what it reads.
krqx_fuzz(older_project LIBS vst_rack_qx_orvappcs)
