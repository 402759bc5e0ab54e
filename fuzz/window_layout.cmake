# The window layout read back from a host's stream: records of four values up to the end
# record, damaged or cut anywhere, reopened through the user-interface server.
krqx_fuzz(window_layout LIBS vst_rack_qx_genericeditor)
