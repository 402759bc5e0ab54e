# The whole model assistant: received messages into its served model set, requests answered.
krqx_bench(assistant_receive LIBS vst_rack_qx_orvcma vst_rack_qx_orvsyssrv)
