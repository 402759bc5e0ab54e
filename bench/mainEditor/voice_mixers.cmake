# Main editor in voice mode: a voice received from the instrument until both voice mixers show
# its category, bank, program and name; the micro tuning page switched to another table.
krqx_bench(voice_mixers LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
                             vst_rack_qx_modelservice vst_rack_qx_orvcma)
