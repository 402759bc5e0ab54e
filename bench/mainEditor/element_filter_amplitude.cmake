# Main editor pages: the filter and amplitude pages re-laid by the instrument's changes.
krqx_bench(element_filter_amplitude LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
           vst_rack_qx_modelservice vst_rack_qx_orvcma)
