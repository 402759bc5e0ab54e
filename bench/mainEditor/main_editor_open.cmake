# The main editor window made by its add-on and bound to the device memory API.
krqx_bench(main_editor_open LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
           vst_rack_qx_genericeditor vst_rack_qx_console)
