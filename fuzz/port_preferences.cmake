# The setup panel's port preferences as a settings file may hold them: port types, identity
# texts, names and asynchronous ids of any kind, over port lists with odd names, loaded into the
# panel and saved back.
krqx_fuzz(port_preferences LIBS krqx_sync_addon_core krqx_artwork_sync vst_rack_qx_console
          vst_rack_qx_genericeditor)
