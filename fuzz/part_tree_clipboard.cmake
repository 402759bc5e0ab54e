# The part tree's clipboard payload reader.
krqx_fuzz(part_tree_clipboard LIBS krqx_mainEditor_framework)
