# Main editor: the mixing compare switched on and off with every bound view repainted; a
# hovered parameter's change carried to a new information line.
krqx_bench(main_editor_compare LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
                                    vst_rack_qx_modelservice vst_rack_qx_orvcma)
