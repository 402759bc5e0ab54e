# Main editor pages: a user-wave template on the part LFO page until its graph has repainted, and
# the part effect page moved to another part.
krqx_bench(part_lfo_effect_pages LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
           vst_rack_qx_modelservice vst_rack_qx_orvcma)
