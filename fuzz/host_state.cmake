# The editor's state block as a host hands it back from its project: a length, then the
# preferences and the document, read through the persistence stream of a real editor host.
krqx_fuzz(host_state LIBS vst_rack_qx_genericeditor vst_rack_qx_console)
