# The line rules for the output of the SMB client, the name-lookup tool and the disk-free tool.
krqx_fuzz(samba_output LIBS vst_rack_qx_orvappcs)
