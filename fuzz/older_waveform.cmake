# The older-series waveform companion reader, with the conversion of its keybanks.
krqx_fuzz(older_waveform LIBS vst_rack_qx_orvappcs)
