# Client paths of the storage area and the storage client's notifications.
krqx_fuzz(storage_paths LIBS vst_rack_qx_orvcontsrv)
