# A program change on one part and a GM-on through the model assistant's served model set.
krqx_bench(voice_change LIBS vst_rack_qx_orvcma vst_rack_qx_orvsyssrv)
