# The editor's document payload loaded by the storage assistant: voices, model images, editor
# data and favourites, as this editor's document and as the instrument editor's.
krqx_fuzz(editor_file LIBS vst_rack_qx_console)
