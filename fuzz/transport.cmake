if(TARGET vst_rack_qx_transport)
    krqx_fuzz(midi_assembler LIBS vst_rack_qx_transport)
endif()
