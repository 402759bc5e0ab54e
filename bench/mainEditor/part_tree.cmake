# The part tree: a part switch with an element page shown; an element copied and pasted.
krqx_bench(part_tree LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
           vst_rack_qx_modelservice vst_rack_qx_orvcma)
