#pragma once

#include "partners/invoicereader/InvoiceReaderServices.h"

#include <QDialog>

class QLabel;
class StyledTextField;

// Sets or removes the business's Gemini key: the first Gemini entry of the AI key setting,
// the other providers' keys kept. Stored in the settings, then handed to the web store.
class GeminiKeyDialog final : public QDialog
{
    Q_OBJECT

public:
    GeminiKeyDialog(InvoiceReaderServices services, QWidget *parent = nullptr);

    // "Guardar y Activar". Ends accepted when the key was stored (and, for a key, pushed).
    void save();
    bool isSaving() const { return m_saving; }

Q_SIGNALS:
    // The setting was stored (the web store may still lack it).
    void keyStored();
    // Stored and handed over, the dialog done; `key` empty when it was removed.
    void keySaved(const QString &key);

private:
    InvoiceReaderServices m_services;
    std::optional<QString> m_setting; // as read at opening
    StyledTextField *m_key;
    QLabel *m_error;
    bool m_saving = false;
};
