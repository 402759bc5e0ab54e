# Effect blocks: value texts of the current effect type and preset loads.
krqx_bench(effect_lookup LIBS vst_rack_qx_orvcma vst_rack_qx_orvsyssrv)
