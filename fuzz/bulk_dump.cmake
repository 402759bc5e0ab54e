# Arbitrary byte streams handed to the bulk dump as bulk dumps and requests.
krqx_fuzz(bulk_dump LIBS vst_rack_qx_orvbda vst_rack_qx_orvcma vst_rack_qx_orvsyssrv)
