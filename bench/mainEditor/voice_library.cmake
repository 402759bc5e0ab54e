# The voice library: both views built from the device memory API's voice list over the factory
# contents, a search keystroke over them and a pick until the part's voice has changed.
if(TARGET krqx_mainEditor_framework)
    krqx_bench(voice_library LIBS krqx_mainEditor_framework vst_rack_qx_console
               ${KRQX_ARTWORK_RESOURCE_LIBS})
endif()
