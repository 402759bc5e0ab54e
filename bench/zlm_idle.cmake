if(TARGET krqx_effect_toolkit)
    krqx_bench(zlm_idle LIBS krqx_effect_toolkit)
endif()
