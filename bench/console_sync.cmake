# A whole synchronisation from the simulated instrument of the console's tests, over the
# in-process MIDI system and over a private JACK server.
krqx_bench(console_sync LIBS vst_rack_qx_console vst_rack_qx_transport krqx_midi_test_support)
