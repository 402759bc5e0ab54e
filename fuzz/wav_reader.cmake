# The WAV sample file reader.
krqx_fuzz(wav_reader LIBS vst_rack_qx_orvcontsrv)
