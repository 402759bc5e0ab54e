# A whole normal voice through the bulk dump: received block by block, and dumped for a request.
krqx_bench(bulk_dump LIBS vst_rack_qx_orvbda vst_rack_qx_orvcma vst_rack_qx_orvcontsrv
                          vst_rack_qx_orvsyssrv)
