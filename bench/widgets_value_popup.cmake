# Widgets: opening and closing a bound value popup's list window, and a change from the
# instrument until a bound label display and text slider have repainted themselves.
krqx_bench(widgets_value_popup LIBS vst_rack_qx_widgets vst_rack_qx_console
                                    ${KRQX_ARTWORK_RESOURCE_LIBS})
