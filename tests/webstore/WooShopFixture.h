#pragma once

#include "support/FakeWooShop.h"
#include "support/StoreBuilderFixture.h"

#include "data/BusinessProfile.h"
#include "webstore/woo/WooCommerceService.h"

// A profile connected to a fake WooCommerce shop: the settings hold the shop's address and
// keys with the switch on, and the process's WooCommerceService works on the profile.
class WooShopFixture : public StoreBuilderFixture
{
public:
    WooShopFixture() : m_service(f().profile().db())
    {
        WooCommerceService::setInstance(&m_service);
        connectShop(true);
    }
    ~WooShopFixture() { WooCommerceService::setInstance(nullptr); }

    FakeWooShop &shop() { return m_shop; }
    WooCommerceService &service() { return m_service; }
    Database &db() { return f().profile().db(); }

    // Stores the shop's address and keys in the settings, with the switch as given.
    void connectShop(bool enabled, const QString &url = QString())
    {
        BusinessProfile profile = state().settings().loadOrCreateSettings();
        profile.wooEnableSync = enabled;
        profile.wooStoreUrl = url.isEmpty() ? m_shop.rootUrl() : url;
        profile.wooConsumerKey = m_shop.consumerKey();
        profile.wooConsumerSecret = m_shop.consumerSecret();
        state().settings().saveSettings(profile);
    }

private:
    FakeWooShop m_shop;
    WooCommerceService m_service;
};
