# One arpeggio slot pasted from the clipboard into the arpeggiator page of a part bound to a
# device memory API: any bytes under the slot's MIME type. The page's fonts come through
# fontconfig, whose caches are never freed: the leak suppressions keep them out of the check.
krqx_fuzz(arpeggio_slot_clipboard LIBS krqx_mainEditor_framework krqx_artwork_mainEditor
          krqx_test_leak_suppressions)
