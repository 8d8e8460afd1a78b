#pragma once

#include <QDialog>
#include <QJsonObject>
#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
class StyledTextField;

// "Crear mi tienda": the store's name, its subdomain (filled from the name until edited by
// hand, always in slugify form) and an optional template.
class StoreCreationDialog final : public QDialog
{
    Q_OBJECT

public:
    // statusBaseDomain: the base domain of the site status, empty when unknown.
    StoreCreationDialog(const QList<QJsonObject> &templates, const QString &statusBaseDomain,
                        QWidget *parent);

    QString name() const;
    QString slug() const;
    QString templateKey() const;

private:
    void update();

    StyledTextField *m_name;
    StyledTextField *m_slug;
    QLabel *m_preview;
    QComboBox *m_template = nullptr;
    QPushButton *m_create;
    bool m_slugEdited = false;
};

// "Cambiar subdominio": the new subdomain in slugify form beside the base domain.
class SubdomainDialog final : public QDialog
{
    Q_OBJECT

public:
    SubdomainDialog(const QString &currentSlug, const QString &baseDomain, QWidget *parent);

    QString slug() const;

private:
    StyledTextField *m_slug;
};

// The domain that store subdomains live under: the status's when known, else the builder's
// default.
QString storeBaseDomain(const QString &statusBaseDomain);
