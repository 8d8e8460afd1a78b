#pragma once

// Installs the invoice reader as the purchase entry's reader: the scan buttons appear, and a
// confirmed reading comes back to the purchase as its lines and new products.
void registerInvoiceReader();
