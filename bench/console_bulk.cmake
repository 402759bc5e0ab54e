# A whole voice sent by the device memory API over the in-process MIDI system to the simulated
# instrument of the console's tests.
krqx_bench(console_bulk LIBS vst_rack_qx_console vst_rack_qx_transport krqx_midi_test_support)
