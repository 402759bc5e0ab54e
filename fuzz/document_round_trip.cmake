# This editor's document loaded into a device memory API and saved again: refused with the open
# document as it was, or loaded and saved byte for byte as it came.
krqx_fuzz(document_round_trip LIBS vst_rack_qx_console)
