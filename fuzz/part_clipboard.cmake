# The mixer part payload that any application may put on the clipboard.
krqx_fuzz(part_clipboard LIBS krqx_mainEditor_framework)
