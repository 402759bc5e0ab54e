# The VST 3 preset container reader (preset files and the state chunk hosts keep), and the
# plug-in's reading of a preset's controller-state chunk.
krqx_fuzz(preset_file LIBS krqx_vst3 krqx_vst_plugin)
