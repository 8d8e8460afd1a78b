#pragma once

#include "assist/MiniDiagnostic.h"

#include <QFrame>

class QGridLayout;

// "Mini-diagnóstico del sistema": its rows, read again each time it opens, and the copy for
// support.
class MiniDiagnosticCard final : public QFrame
{
    Q_OBJECT

public:
    explicit MiniDiagnosticCard(DiagnosticSource source, QWidget *parent = nullptr);

    void copyMiniDiagnostic();

private:
    void fillRows();

    DiagnosticSource m_source;
    QWidget *m_body;
    QGridLayout *m_rows;
};
