#include "CarrierKinds.h"

const QList<CarrierKind> &carrierProviderKinds()
{
    static const QList<CarrierKind> kinds = {
        {QStringLiteral("andreani"), QStringLiteral("Andreani"), IconKind::Truck, QColor(0xFF6B35)},
        {QStringLiteral("correo_argentino"), QStringLiteral("Correo Argentino"),
         IconKind::Description, QColor(0x0066CC)},
        {QStringLiteral("manual"), QStringLiteral("Manual / Propio"), IconKind::People,
         QColor(0x4CAF50)},
        {QStringLiteral("custom"), QStringLiteral("Personalizado"), IconKind::Inventory,
         QColor(0x6C63FF)},
    };
    return kinds;
}

const CarrierKind &carrierStyle(const QString &providerName)
{
    const QString kind = providerName.toLower();
    for (const CarrierKind &candidate : carrierProviderKinds()) {
        if (candidate.kind == kind)
            return candidate;
    }
    return carrierProviderKinds().last();
}
