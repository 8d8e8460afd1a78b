#pragma once

#include "app/SetupWizardFinish.h"
#include "ui/CardPage.h"

#include <optional>

class GoogleSignInButton;
class QBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class SetupWizardStepIndicator;
class ShellState;
class StyledTextField;

// The first-run assistant of a business profile without users: the business's name, tax id,
// currency and VAT condition, then the first administrator. Its finish stores the settings record and the
// administrator together and logs the administrator in; nothing is stored before.
class SetupWizard final : public CardPage
{
    Q_OBJECT

public:
    explicit SetupWizard(ShellState &state, QWidget *parent = nullptr);

    int currentStep() const; // 1 "Negocio", 2 "Administrador"
    void setCurrentStep(int step);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildBusinessStep();
    QWidget *buildAdminStep();
    void updateNarrowLayout();

    SetupWizardInput collectInput() const;
    void continueToAdmin();
    void finishSetupWizard();
    void autofillAdminFromGoogle();

    ShellState &m_state;
    QLabel *m_subtitle;
    SetupWizardStepIndicator *m_indicator;
    // Only the current step is shown, so the card keeps that step's height.
    QWidget *m_businessStep;
    QWidget *m_adminStep;
    std::optional<bool> m_narrow;

    StyledTextField *m_businessName;
    StyledTextField *m_taxId;
    QLabel *m_taxIdLabel;
    QComboBox *m_currency;
    QComboBox *m_vatCondition;
    QBoxLayout *m_taxRow;
    QBoxLayout *m_continueRow;

    GoogleSignInButton *m_google;
    StyledTextField *m_adminName;
    StyledTextField *m_adminEmail;
    StyledTextField *m_password;
    StyledTextField *m_pin;
    QBoxLayout *m_finishRow;
    QPushButton *m_finish;
};
