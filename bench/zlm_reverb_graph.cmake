# The reverb window: a Decay value from the instrument to the repainted envelope graph, and one
# slider drag step to the bytes leaving for the simulated instrument of the console's tests.
if(TARGET krqx_reverb_family)
    krqx_bench(zlm_reverb_graph LIBS krqx_reverb_family krqx_artwork_zlmReverbRoom
               vst_rack_qx_console vst_rack_qx_transport krqx_midi_test_support)
endif()
