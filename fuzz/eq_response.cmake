# The equaliser response maths over band lists, curve lengths and graphic-equaliser states.
krqx_fuzz(eq_response LIBS vst_rack_qx_widgets)
