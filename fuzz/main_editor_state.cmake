# The main editor window's state block as a host hands it back: any size, any values, loaded
# into a window bound to a device memory API.
krqx_fuzz(main_editor_state LIBS krqx_mainEditor_framework krqx_artwork_mainEditor)
