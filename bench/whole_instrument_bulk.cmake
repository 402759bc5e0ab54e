# The whole instrument through the bulk dump: the all-bulk list answered from one content store
# and received into another.
krqx_bench(whole_instrument_bulk LIBS vst_rack_qx_orvbda vst_rack_qx_orvcma vst_rack_qx_orvcontsrv
                                      vst_rack_qx_orvsyssrv)
target_sources(bench_whole_instrument_bulk
               PRIVATE ${PROJECT_SOURCE_DIR}/bda/tests/support/InstrumentWorld.cpp)
