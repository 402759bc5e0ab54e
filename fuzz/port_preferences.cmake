# The setup panel's port preferences as a settings file may hold them: port types, identity
# texts, names and asynchronous ids of any kind, over port lists with odd names, loaded into the
# panel and saved back. The panel's fonts come through fontconfig, whose caches are never freed:
# the tests' leak suppressions keep them out of the leak check.
krqx_fuzz(port_preferences LIBS krqx_sync_addon_core krqx_artwork_sync vst_rack_qx_console
          vst_rack_qx_genericeditor krqx_test_leak_suppressions)
