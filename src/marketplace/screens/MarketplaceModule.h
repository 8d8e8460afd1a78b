#pragma once

// Installs what the marketplace gives the rest of the program: the page "Mercado Libre", the
// Mercado Libre stock push after each sale (the WooCommerce push stays with the pushes
// installed before) and the product editor's marketplace channel.
void registerMarketplaceModule();
