# Job requests, voice reflect requests, model-information answers and content data from outside,
# through the model assistant's client interface and job toolbox.
krqx_fuzz(job_payloads LIBS vst_rack_qx_orvcma vst_rack_qx_orvcontsrv vst_rack_qx_orvsyssrv)
