/*
 * Keeps the wizard's progress: it tells which steps count as done and folds the outcomes of the
 * generation and of the check into the fields its pages are drawn from.
 */
#include "CertificateWizardState.h"

bool CertificateWizardState::isComplete(int index) const
{
    switch (index) {
    case 2:
        return !certificatePath.isEmpty();
    case 3:
        return verified;
    default:
        // Steps 0 and 1 count as done once the wizard has moved past them.
        return step > index;
    }
}

QString CertificateWizardState::csrFileName() const
{
    return csrPath.isEmpty() ? QStringLiteral("pedido_arca.csr") : fileNameOf(csrPath);
}

void CertificateWizardState::applyGeneration(const KeyAndCsrResult &result)
{
    generating = false;
    // A failed run leaves the step and any earlier paths untouched.
    if (!result.ok) {
        error = result.error;
        return;
    }
    keyPath = result.keyPath;
    csrPath = result.csrPath;
    csrFolder = result.csrFolder;
    step = 1;
}

void CertificateWizardState::applyVerdict(const PointOfSaleVerdict &verdict)
{
    checking = false;
    verified = verdict.verified;
    checkMessage = verdict.message;
}

QString fileNameOf(const QString &path)
{
    // With no separator both searches give -1, so mid(0) returns the whole text.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}
