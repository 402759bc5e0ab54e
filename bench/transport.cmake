if(TARGET vst_rack_qx_transport)
    krqx_bench(transport LIBS vst_rack_qx_transport krqx_midi_test_support)
    target_sources(bench_transport PRIVATE MallocCounter.cpp)
endif()
