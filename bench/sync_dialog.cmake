# A whole synchronisation from the simulated instrument through the synchronisation dialog and
# its bar (offscreen), beside the same run without the dialog.
krqx_bench(sync_dialog LIBS krqx_sync_addon_core krqx_artwork_sync vst_rack_qx_console
           vst_rack_qx_transport krqx_midi_test_support)
