# Wave images copied between waves through the content server's hooks.
krqx_bench(wave_copy LIBS vst_rack_qx_orvcontsrv)
