#pragma once

#include "fiscal/ArcaReadiness.h"

#include <QDialog>

#include <QCoroTask>

#include <optional>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

// "Verificar facturación": runs the readiness check of the settings when first shown and
// shows each step with its fix; the diagnostic can be copied and the checks run again.
class ArcaCheckDialog final : public QDialog
{
    Q_OBJECT

public:
    ArcaCheckDialog(QWidget *parent, BusinessProfile settings);

    bool isLoading() const { return m_loading; }
    const std::optional<ArcaCheckReport> &report() const { return m_report; }

    QCoro::Task<void> startArcaChecks();
    void copyArcaDiagnostic();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    BusinessProfile m_settings;
    bool m_started = false;
    bool m_loading = false;
    QString m_error;
    std::optional<ArcaCheckReport> m_report;
    QVBoxLayout *m_body;
    QScrollArea *m_scroll;
    QPushButton *m_retry;
    QPushButton *m_copy;
};
