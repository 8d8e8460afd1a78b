#pragma once

#include "catalog/import/CsvImport.h"

#include <QCoroTask>
#include <QDialog>

class QPushButton;

// How a CSV file will be read: the columns found (or the positional order), what is missing,
// and the rows that cannot be imported. "Plantilla" saves the template and leaves it open;
// "Importar (n)" accepts it, offered only when some row can be imported.
class CsvImportPreview final : public QDialog
{
    Q_OBJECT

public:
    CsvImportPreview(QWidget *parent, const CsvAnalysis &analysis);
    // A preview closed with its screen answers as cancelled, so that no one waits for it.
    ~CsvImportPreview() override;

    // Whether the analysis leaves rows to import under the columns it found.
    static bool canImport(const CsvAnalysis &analysis);

private:
    void addMapping(QWidget *content, const CsvColumnMapping &mapping);

    bool m_answered = false;
};

// Shows the preview over the screen; true when the user pressed "Importar".
QCoro::Task<bool> showCsvImportPreview(QWidget *parent, CsvAnalysis analysis);
