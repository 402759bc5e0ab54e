# Received control changes through the model assistant's controllers and handlers into its
# served model set.
krqx_bench(assistant_control_change LIBS vst_rack_qx_orvcma vst_rack_qx_orvsyssrv)
