# Main editor: a key of the keyboard panel pressed until its note-on is written, a received
# note-on until its key is lit, and a part switch of the panel.
krqx_bench(keyboard_panel LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
                               vst_rack_qx_modelservice vst_rack_qx_orvcma)
