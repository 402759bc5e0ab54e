# Main editor: a mixing's part levels and pans received from the instrument until both part
# mixers have repainted; a part selection switched on both mixers; one tick of the window's
# slide to the edit screen.
krqx_bench(main_editor_mixers LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
                                   vst_rack_qx_modelservice vst_rack_qx_orvcma)
