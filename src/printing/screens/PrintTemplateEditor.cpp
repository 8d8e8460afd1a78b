/*
 * Lets the user edit the print template in a page laid over its parent widget, beside a live
 * preview. Each control writes its value into m_template and calls changed, which queues a preview
 * build from m_template and the settings record read when the page opened. save hands m_template
 * to savePrintTemplate, invalidates the held record, reports to the callback and closes the page.
 * The controls get their first values before their signals are connected, because the preview does
 * not exist until they are built.
 */
#include "PrintTemplateEditor.h"

#include "DialogPanes.h"
#include "PdfPreviewPane.h"
#include "app/ShellState.h"
#include "ui/Icons.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/ToggleSwitch.h"
#include "ui/TopBar.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct FormatChoice
{
    // The value is what the template state stores, and it also ends the button's object name, as
    // in templateFormat_a4.
    QString value;
    QString label;
    IconKind icon;
};

const QList<FormatChoice> kFormats = {
    {QStringLiteral("ticket"), QStringLiteral("Térmico"), IconKind::Receipt},
    {QStringLiteral("a4"), QStringLiteral("A4 Formal"), IconKind::Printer},
    {QStringLiteral("digital"), QStringLiteral("Digital (WhatsApp)"), IconKind::ChatBubble},
};

QLabel *sectionTitle(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: bold;"));
    return label;
}

ToggleSwitch *switchRow(QVBoxLayout *column, const QString &title, const QString &name, bool on,
                        QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(title, parent), 1);
    auto *toggle = new ToggleSwitch(parent);
    toggle->setObjectName(name);
    toggle->setAccessibleName(title);
    toggle->setChecked(on);
    row->addWidget(toggle);
    column->addLayout(row);
    return toggle;
}

} // namespace

// m_settings is the page's own copy of the record, and it must stay declared before m_template,
// which is derived from it.
PrintTemplateEditor::PrintTemplateEditor(ShellState &state, QWidget *parent)
    : QWidget(parent),
      m_state(state),
      m_settings(state.businessProfile().held()),
      m_template(printTemplateStateOf(m_settings))
{
    setObjectName(QStringLiteral("printTemplateEditor"));
    setProperty("page", true);
    // A QWidget subclass paints its style sheet background only with this attribute; without it
    // the screen below could show through.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new TopBar(QStringLiteral("Editor de Plantillas de Impresión"), this);
    QToolButton *back = bar->addLeadingButton(IconKind::Close, QStringLiteral("Volver"));
    back->setObjectName(QStringLiteral("templateBack"));
    auto *saveButton = new QPushButton(themedIcon(IconKind::Save, IconTone::BarIcons),
                                       QStringLiteral("Guardar Cambios"), bar);
    saveButton->setObjectName(QStringLiteral("templateSave"));
    saveButton->setProperty("variant", QStringLiteral("text"));
    bar->addActionWidget(saveButton);
    layout->addWidget(bar);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(buildControls(), 4);
    row->addWidget(paneDivider(this));
    // The lambda reads the members when a build runs, not when it is asked for, so one build that
    // stands for several changes shows the latest options.
    m_preview = new PdfPreviewPane([this] { return buildTemplatePreview(m_template, m_settings); },
                                   this);
    row->addWidget(m_preview, 6);
    layout->addLayout(row, 1);

    // Leaving by this button drops unsaved changes. deleteLater waits until the click has been
    // handled, since the button is a child of the page.
    connect(back, &QToolButton::clicked, this, &QWidget::deleteLater);
    connect(saveButton, &QPushButton::clicked, this, &PrintTemplateEditor::save);
    // The page is placed by setGeometry, so it watches the parent's resize events to keep covering
    // it.
    if (parent)
        parent->installEventFilter(this);
}

QWidget *PrintTemplateEditor::buildControls()
{
    QScrollArea *scroll = verticalScrollPane(QStringLiteral("templateControls"), this);
    auto *content = new QWidget(scroll);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);

    column->addWidget(sectionTitle(QStringLiteral("Formato por Defecto"), content));
    // The format buttons are built before m_widthBox; their handlers read that member only on a
    // click, when it is set.
    column->addWidget(buildFormatChoice(content));

    m_widthBox = new QWidget(content);
    auto *widthLayout = new QVBoxLayout(m_widthBox);
    widthLayout->setContentsMargins(0, 8, 0, 0);
    widthLayout->addWidget(sectionTitle(QStringLiteral("Ancho del Ticket"), m_widthBox));
    m_width = new QComboBox(m_widthBox);
    m_width->setObjectName(QStringLiteral("templateTicketWidth"));
    m_width->addItem(QStringLiteral("58mm (Impresora Pequeña)"), QStringLiteral("58mm"));
    m_width->addItem(QStringLiteral("80mm (Impresora Estándar)"), QStringLiteral("80mm"));
    // A width that is not listed gives -1, which leaves the combo without a selection and
    // m_template unchanged.
    m_width->setCurrentIndex(m_width->findData(m_template.ticketWidth));
    widthLayout->addWidget(m_width);
    column->addWidget(m_widthBox);
    connect(m_width, &QComboBox::activated, this, [this](int index) {
        m_template.ticketWidth = m_width->itemData(index).toString();
        changed();
    });

    column->addSpacing(8);
    column->addWidget(sectionTitle(QStringLiteral("Elementos Visibles"), content));
    ToggleSwitch *taxes = switchRow(column, QStringLiteral("Desglosar Impuestos (IVA)"),
                                    QStringLiteral("templateShowTaxes"), m_template.showTaxes,
                                    content);
    ToggleSwitch *discounts = switchRow(column, QStringLiteral("Mostrar Descuentos"),
                                        QStringLiteral("templateShowDiscounts"),
                                        m_template.showDiscounts, content);
    connect(taxes, &ToggleSwitch::toggled, this, [this](bool on) {
        m_template.showTaxes = on;
        changed();
    });
    connect(discounts, &ToggleSwitch::toggled, this, [this](bool on) {
        m_template.showDiscounts = on;
        changed();
    });

    column->addSpacing(8);
    column->addWidget(sectionTitle(QStringLiteral("Textos Personalizados"), content));
    column->addWidget(new QLabel(QStringLiteral("Mensaje de Pie de Página"), content));
    m_footer = new QLineEdit(m_template.footer, content);
    m_footer->setObjectName(QStringLiteral("templateFooter"));
    m_footer->setPlaceholderText(QStringLiteral("Ej: ¡Gracias por su compra!"));
    column->addWidget(m_footer);
    column->addWidget(new QLabel(QStringLiteral("Políticas de Cambio / Devolución"), content));
    m_policies = new QPlainTextEdit(m_template.policies, content);
    m_policies->setObjectName(QStringLiteral("templatePolicies"));
    m_policies->setPlaceholderText(
        QStringLiteral("Ej: Los cambios se realizan dentro de los 30 días con ticket original."));
    // Room for four lines of text plus 16 pixels: a line spacing of 17 gives a height of 84.
    m_policies->setFixedHeight(m_policies->fontMetrics().lineSpacing() * 4 + 16);
    column->addWidget(m_policies);
    column->addStretch();
    connect(m_footer, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_template.footer = text;
        changed();
    });
    connect(m_policies, &QPlainTextEdit::textChanged, this, [this] {
        m_template.policies = m_policies->toPlainText();
        changed();
    });
    // The ticket width matters only to the ticket format, so its box is hidden for the others; the
    // format buttons repeat this on a click.
    m_widthBox->setVisible(m_template.format == QLatin1String("ticket"));
    scroll->setWidget(content);
    return scroll;
}

QWidget *PrintTemplateEditor::buildFormatChoice(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const Theme &theme = appliedTheme();
    box->setStyleSheet(QStringLiteral("QPushButton:checked { background: %1; color: %2; }")
                           .arg(cssColor(theme.primary), cssColor(theme.onPrimary)));
    m_formats = new QButtonGroup(box);
    // Exclusive, so that checking one button unchecks the rest. A stored format that matches none
    // of them leaves all unchecked.
    m_formats->setExclusive(true);
    for (const FormatChoice &choice : kFormats) {
        auto *button = new QPushButton(themedIcon(choice.icon), choice.label, box);
        button->setObjectName(QStringLiteral("templateFormat_") + choice.value);
        button->setCheckable(true);
        button->setChecked(choice.value == m_template.format);
        button->setProperty("variant", QStringLiteral("tonal"));
        m_formats->addButton(button);
        row->addWidget(button, 1);
        // setChecked does not emit clicked, so marking the stored format above asks for no
        // preview.
        connect(button, &QPushButton::clicked, this, [this, value = choice.value] {
            m_template.format = value;
            m_widthBox->setVisible(value == QLatin1String("ticket"));
            changed();
        });
    }
    return box;
}

void PrintTemplateEditor::changed()
{
    m_preview->refresh();
}

void PrintTemplateEditor::save()
{
    // The state is asked again, since the record may have been dropped after the page opened;
    // m_settings would not show that.
    if (!m_state.businessProfile().held())
        return;
    try {
        const BusinessProfile stored = savePrintTemplate(m_state.settings(), m_template);
        // The record held by the state is from before the save. It is invalidated first, so that
        // the callback does not run while the old one still counts as current.
        m_state.businessProfile().invalidate();
        if (m_onSaved)
            m_onSaved(stored);
    } catch (const std::exception &e) {
        showSnackBar(
            this, QStringLiteral("No se pudo guardar la plantilla: ") + QString::fromUtf8(e.what()),
            SnackKind::Error);
        return;
    }
    // Shown on the parent, because a message on this page would vanish with it.
    if (QWidget *under = parentWidget())
        showSnackBar(under, QStringLiteral("Plantilla guardada correctamente"), SnackKind::Success);
    // Hidden at once; the deletion waits for the event loop, since this may run inside a signal
    // from the page's own button.
    hide();
    deleteLater();
}

bool PrintTemplateEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The parent's rect starts at 0,0, which is what a child's geometry is measured from. The
    // event is passed on, not consumed.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

// screen must not be null here, and it owns the page. The returned pointer is good only until the
// page closes and deletes itself.
PrintTemplateEditor *openPrintTemplateEditor(ShellState &state, QWidget *screen)
{
    auto *editor = new PrintTemplateEditor(state, screen);
    editor->setGeometry(screen->rect());
    // A child added to a visible parent stays hidden until it is shown; raise then puts it above
    // its siblings.
    editor->show();
    editor->raise();
    return editor;
}
