if(TARGET krqx_artwork_core)
    krqx_bench(artwork LIBS krqx_artwork_core)
endif()
