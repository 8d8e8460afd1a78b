#pragma once

#include <QDialog>

class QComboBox;

// "Imprimir Informe": the kind of report PDF to make, "Rentabilidad y Márgenes" first.
class ReportPdfDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit ReportPdfDialog(QWidget *parent = nullptr);

    static QStringList kinds();
    QString selectedKind() const;

private:
    QComboBox *m_kinds;
};
