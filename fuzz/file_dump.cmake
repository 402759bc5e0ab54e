# Arbitrary payloads received as file dumps and stored, over a real content server.
krqx_fuzz(file_dump LIBS vst_rack_qx_orvbda vst_rack_qx_orvcma vst_rack_qx_orvcontsrv
                         vst_rack_qx_orvsyssrv)
if(TARGET fuzz_file_dump)
    target_sources(fuzz_file_dump PRIVATE ${PROJECT_SOURCE_DIR}/bda/tests/support/InstrumentWorld.cpp)
endif()
if(TARGET replay_fuzz_file_dump)
    target_sources(replay_fuzz_file_dump
                   PRIVATE ${PROJECT_SOURCE_DIR}/bda/tests/support/InstrumentWorld.cpp)
endif()
