# Main editor pages: the part general page re-bound and refreshed, the arpeggiator's slot switch.
krqx_bench(part_general_page LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
           vst_rack_qx_modelservice vst_rack_qx_orvcma)
