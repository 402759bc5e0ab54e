# Readers of waveform data and of WAV and AIFF sample files.
krqx_fuzz(wav_reader LIBS vst_rack_qx_orvcontsrv)
krqx_fuzz(aiff_reader LIBS vst_rack_qx_orvcontsrv)
krqx_fuzz(keybank_reader LIBS vst_rack_qx_orvcontsrv)
