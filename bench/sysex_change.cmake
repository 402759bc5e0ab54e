# Device message protocol: one parameter change turned into the bytes handed to the bridge.
krqx_bench(sysex_change LIBS vst_rack_qx_orvcma)
