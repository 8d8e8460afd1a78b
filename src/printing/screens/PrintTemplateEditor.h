#pragma once

#include "printing/templates/PrintTemplate.h"

#include <QWidget>

#include <functional>
#include <optional>

class PdfPreviewPane;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class ShellState;

// "Editor de Plantillas de Impresión": a full page over the screen that opens it, with the
// default format, the ticket width, the visible amounts and the receipt's texts beside a live
// preview of a sample receipt. "Guardar Cambios" stores the six options and closes the page;
// a failed save is told and the page stays open.
class PrintTemplateEditor final : public QWidget
{
    Q_OBJECT

public:
    // Takes its values from the settings record the state holds now.
    PrintTemplateEditor(ShellState &state, QWidget *parent);

    const PrintTemplateState &templateState() const { return m_template; }
    PdfPreviewPane *preview() const { return m_preview; }
    // Called with the stored record after a successful save, before the page closes.
    void setOnSaved(std::function<void(const BusinessProfile &)> onSaved)
    {
        m_onSaved = std::move(onSaved);
    }

    // Nothing is written while no settings record is loaded.
    void save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildControls();
    QWidget *buildFormatChoice(QWidget *parent);
    void changed();

    ShellState &m_state;
    std::optional<BusinessProfile> m_settings;
    PrintTemplateState m_template;
    std::function<void(const BusinessProfile &)> m_onSaved;
    QButtonGroup *m_formats = nullptr;
    QWidget *m_widthBox = nullptr;
    QComboBox *m_width = nullptr;
    QLineEdit *m_footer = nullptr;
    QPlainTextEdit *m_policies = nullptr;
    PdfPreviewPane *m_preview = nullptr;
};

// Opens the editor as a page covering screen.
PrintTemplateEditor *openPrintTemplateEditor(ShellState &state, QWidget *screen);
