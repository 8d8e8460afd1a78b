#pragma once

#include "fiscal/certificate/CertificateWizardState.h"

#include <QDialog>

#include <QCoroTask>

#include <functional>
#include <optional>

class QBoxLayout;
class QVBoxLayout;

// "Asistente de Certificados ARCA (ex-AFIP)": generates the key and the certificate request,
// explains the upload to ARCA, takes the certificate and checks the point of sale. It writes
// no settings: "Finalizar" hands the key path and the certificate path (none when not chosen)
// to onComplete, once a key was generated here.
class ArcaCertificateWizard final : public QDialog
{
    Q_OBJECT

public:
    using Completion = std::function<void(const QString &keyPath, const std::optional<QString> &certificatePath)>;

    ArcaCertificateWizard(QWidget *parent, const QString &cuit, const QString &businessName, int pointOfSale,
                          bool production, Completion onComplete);

    const CertificateWizardState &state() const { return m_state; }

    QCoro::Task<void> generate();
    QCoro::Task<void> verifyPointOfSale();
    void chooseCertificate();
    void goToStep(int step);
    void finish();

private:
    void refresh();
    QWidget *dataStep();
    QWidget *uploadStep();
    QWidget *certificateStep();
    QWidget *pointOfSaleStep();

    QString m_cuit;
    QString m_name;
    int m_pointOfSale;
    bool m_production;
    Completion m_onComplete;
    CertificateWizardState m_state;
    QVBoxLayout *m_banner;
    QBoxLayout *m_steps;
    QVBoxLayout *m_content;
};
