# The main editor window's state block as a host hands it back: any size, any values, loaded
# into a window bound to a device memory API. The window's fonts come through fontconfig, whose
# caches are never freed: the tests' leak suppressions keep them out of the leak check at exit.
krqx_fuzz(main_editor_state LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
          krqx_test_leak_suppressions)
