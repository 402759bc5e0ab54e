# The VSTi setup over host audio port lists of any names and identifiers and stored choices of
# any text: opened, Auto, Clear, picks and OK. The dialog's fonts come through fontconfig, whose
# caches are never freed: the tests' leak suppressions keep them out of the leak check.
krqx_fuzz(host_audio_ports LIBS krqx_sync_addon_core krqx_artwork_sync vst_rack_qx_console
          vst_rack_qx_genericeditor krqx_test_leak_suppressions)
