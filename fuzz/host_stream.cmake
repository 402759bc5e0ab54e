# A host's project stream restored into a device memory API: the preferences, then the editor's
# document to the stream's end, with a plug-in side that offers audio ports.
krqx_fuzz(host_stream LIBS vst_rack_qx_console)
