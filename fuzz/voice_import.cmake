# Voices of other editors' and the instrument's files listed, read and imported by the storage
# assistant, each kind of file at the sizes it is accepted at.
krqx_fuzz(voice_import LIBS vst_rack_qx_console)
