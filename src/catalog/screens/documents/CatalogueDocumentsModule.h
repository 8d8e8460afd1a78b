#pragma once

// Gives the inventory its document tools: the catalogue PDF, the CSV import and a product's labels.
void registerCatalogueDocuments();
