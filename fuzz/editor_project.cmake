# The editor's project file read back: every model chunk, the editor data and the favourites,
# into a served model set and a memory API side that keeps saved images.
krqx_fuzz(editor_project LIBS vst_rack_qx_console)
