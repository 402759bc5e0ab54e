# Library panels: the arpeggio and wave lists built from the device memory API's factory lists,
# a search keystroke over them and one page of rows painted.
if(TARGET krqx_mainEditor_framework)
    krqx_bench(library_lists LIBS krqx_mainEditor_framework vst_rack_qx_console
               ${KRQX_ARTWORK_RESOURCE_LIBS})
endif()
