# Main editor pages: an effect page bound to another part under one LateUpdater.
krqx_bench(page_rebind LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
           vst_rack_qx_modelservice vst_rack_qx_orvcma)
