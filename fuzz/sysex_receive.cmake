# Received system-exclusive bytes: bulk checksum, part index and envelope reading.
krqx_fuzz(sysex_receive LIBS vst_rack_qx_orvcma)
