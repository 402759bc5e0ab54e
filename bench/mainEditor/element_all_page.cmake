# Main editor pages: the all-elements page re-targeted to another part, and a whole voice's
# element values changed under it.
krqx_bench(element_all_page LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
           vst_rack_qx_modelservice vst_rack_qx_orvcma)
