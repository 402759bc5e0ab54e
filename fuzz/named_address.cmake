# The model service's named-address parser on arbitrary text.
krqx_fuzz(named_address LIBS vst_rack_qx_modelservice)
