# Effect pages: a send value from the parameter model to the republished routing diagram, and
# an effect type received until the parameter page has re-read its cells.
krqx_bench(effect_pages LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
           vst_rack_qx_modelservice vst_rack_qx_orvcma)
