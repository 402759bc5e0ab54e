# The VST 3 preset container reader (preset files and the state chunk hosts keep).
krqx_fuzz(preset_file LIBS krqx_vst3)
