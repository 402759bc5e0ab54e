# Waveform data: the keybank records of a user waveform.
krqx_fuzz(keybank_reader LIBS vst_rack_qx_orvcontsrv)
