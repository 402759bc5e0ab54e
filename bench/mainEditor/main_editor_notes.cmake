# Main editor: notes from the instrument until the note lamps of both part mixers hold them
# (one note, a sixteen-note chord).
krqx_bench(main_editor_notes LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
                                  vst_rack_qx_console)
