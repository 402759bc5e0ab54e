# The drop side of the Import window: arbitrary bytes under the import type must name no drop
# unless they are the window's own folder or voice payload with indexes among its records.
krqx_fuzz(import_drop LIBS krqx_import_store_addon_core)
