# Model service: a view's write to the instrument's bytes, a model change to the observing view.
krqx_bench(modelservice_road LIBS vst_rack_qx_modelservice vst_rack_qx_orvcma)
