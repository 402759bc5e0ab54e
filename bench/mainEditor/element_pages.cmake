# Main editor pages: the oscillator and pitch page built, bound, re-targeted and refreshed.
krqx_bench(element_pages LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
           vst_rack_qx_modelservice vst_rack_qx_orvcma)
