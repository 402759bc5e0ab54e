# The voice clipboard and drag data: any bytes, under the voice type or not, must be refused
# or read as whole records within the banks and numbers that exist.
krqx_fuzz(voice_payload LIBS krqx_mainEditor_framework)
