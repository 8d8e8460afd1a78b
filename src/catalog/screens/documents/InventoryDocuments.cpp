/*
 * Holds the one process-wide set of document tools, created at first use.
 */
#include "InventoryDocuments.h"

InventoryDocuments &InventoryDocuments::instance()
{
    static InventoryDocuments documents;
    return documents;
}
