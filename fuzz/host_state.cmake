# The plug-in's state as a host hands it back from its project: the audio component's record,
# read as the component reads it, around the editor's state block (a length, then the
# preferences and the document), read through the persistence stream of a real editor host.
krqx_fuzz(host_state LIBS krqx_vst_plugin vst_rack_qx_genericeditor vst_rack_qx_console)
