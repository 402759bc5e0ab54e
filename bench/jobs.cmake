# The model assistant's heaviest jobs against a real content server: a whole multi reflected
# with its sixteen parts' voices, and a voice stored.
krqx_bench(jobs LIBS vst_rack_qx_orvcma vst_rack_qx_orvcontsrv vst_rack_qx_orvsyssrv)
