# The voice drag data a part strip reads: any bytes, under the voice type or not, must be
# refused or give one voice of this editor within the banks and numbers that exist.
krqx_fuzz(voice_payload LIBS krqx_mainEditor_framework)
