# The effect toolkit's IIR filter and level meter per sample.
krqx_bench(zlm_filter LIBS krqx_effect_toolkit)
target_sources(bench_zlm_filter PRIVATE MallocCounter.cpp)
