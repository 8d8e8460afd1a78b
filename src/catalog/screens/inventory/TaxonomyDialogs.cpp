#include "TaxonomyDialogs.h"

#include "catalog/TaxonomyMatching.h"

#include "ui/ConfirmDialog.h"
#include "ui/ModalDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *field(const QString &name, const QString &text, const QString &hint)
{
    auto *edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    return edit;
}

} // namespace

QString quotedName(const QString &name)
{
    return QStringLiteral("\"") + name + QStringLiteral("\"");
}

TaxonomyItemDialog::TaxonomyItemDialog(QWidget *parent, const QString &type, const TaxonomyForm &form,
                                       std::optional<int> linkedCount, Save save)
    : QDialog(parent), m_editing(linkedCount.has_value()), m_save(std::move(save))
{
    const QString label = taxonomyKindLabel(type);
    const bool attribute = type == QLatin1String("attribute");
    setObjectName(QStringLiteral("taxonomyItemDialog"));
    setWindowTitle((m_editing ? QStringLiteral("Editar ") : QStringLiteral("Nueva ")) + label);
    setMinimumWidth(420);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);
    auto *title = new QLabel(windowTitle());
    title->setProperty("textRole", "title");
    layout->addWidget(title);
    if (m_editing) {
        auto *linked = new QLabel(
            QStringLiteral("Vinculado a %1 producto(s). Si cambiás el nombre, se actualizará "
                           "en todos ellos.")
                .arg(*linkedCount));
        linked->setObjectName(QStringLiteral("taxonomyLinked"));
        linked->setWordWrap(true);
        linked->setProperty("textRole", "muted");
        layout->addWidget(linked);
    }
    auto *fields = new QFormLayout;
    fields->setRowWrapPolicy(QFormLayout::WrapAllRows);
    m_name = field(QStringLiteral("taxonomyName"), form.name,
                   m_editing ? QString()
                   : attribute ? QStringLiteral("Ej: Color, Talle, Material")
                               : QStringLiteral("Ej: Bebidas, Vaso, Nike"));
    fields->addRow(m_editing ? QStringLiteral("Nombre *") : QStringLiteral("Nombre de la ") + label + QStringLiteral(" *"),
                   m_name);
    if (attribute) {
        m_values = field(QStringLiteral("taxonomyValues"), form.values,
                         m_editing ? QStringLiteral("Ej: Rojo, Azul, Verde")
                                   : QStringLiteral("Ej: Rojo, Azul, Verde ó S, M, L, XL"));
        fields->addRow(QStringLiteral("Valores sugeridos (separados por coma)"), m_values);
    }
    m_description = field(QStringLiteral("taxonomyDescription"), form.description, QString());
    fields->addRow(QStringLiteral("Descripción (opcional)"), m_description);
    layout->addLayout(fields);
    m_error = new QLabel;
    m_error->setObjectName(QStringLiteral("taxonomyError"));
    m_error->setProperty("textRole", "error");
    m_error->hide();
    layout->addWidget(m_error);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"));
    cancel->setObjectName(QStringLiteral("taxonomyCancel"));
    cancel->setProperty("variant", "text");
    auto *ok = new QPushButton(m_editing ? QStringLiteral("Guardar Cambios") : QStringLiteral("Guardar"));
    ok->setObjectName(QStringLiteral("taxonomySave"));
    ok->setProperty("variant", "filled");
    ok->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &TaxonomyItemDialog::submit);
}

void TaxonomyItemDialog::submit()
{
    if (m_name->text().trimmed().isEmpty()) {
        m_error->setText(m_editing ? QStringLiteral("El nombre no puede estar vacío")
                                   : QStringLiteral("Ingresá un nombre"));
        m_error->show();
        return;
    }
    const TaxonomyForm form{m_name->text(), m_description->text(), m_values ? m_values->text() : QString()};
    if (m_save(form))
        accept();
    else
        reject();
}

bool askCreateSimilarAnyway(QWidget *parent, const QString &kindLabel, const QString &typed, const QString &existing)
{
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Elemento Similar Existente"),
                                      QStringLiteral("Usar ") + quotedName(existing),
                                      QStringLiteral("Crear De Todos Modos"));
    dialog->setObjectName(QStringLiteral("taxonomySimilarDialog"));
    dialog->addText(QStringLiteral("Ya existe ") + quotedName(kindLabel)
                    + QStringLiteral(" con un nombre similar: ") + quotedName(existing)
                    + QStringLiteral(".\n\n¿Deseás crear ") + quotedName(typed)
                    + QStringLiteral(" de todas formas?"));
    return dialog.exec();
}

bool askDeleteTaxonomyItem(QWidget *parent, const TaxonomyItem &item, int linkedCount)
{
    const QString label = taxonomyKindLabel(item.type);
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Eliminar ") + label, QStringLiteral("Cancelar"),
                                      QStringLiteral("Eliminar"));
    dialog->setObjectName(QStringLiteral("taxonomyDeleteDialog"));
    dialog->confirmButton()->setStyleSheet(
        QStringLiteral("QPushButton { background: #D32F2F; color: #FFFFFF; border: none; }"));
    dialog->confirmButton()->setDefault(false);
    dialog->cancelButton()->setDefault(true);
    dialog->addText(QStringLiteral("¿Estás seguro de que deseás eliminar ") + label
                    + QStringLiteral(": ") + quotedName(item.name) + QStringLiteral("?"));
    dialog->addText(linkedCount == 0
                        ? QStringLiteral("No hay ningún producto vinculado a este elemento.")
                        : QStringLiteral("Hay %1 producto(s) asignados a esta %2. Se desvincularán automáticamente, "
                                         "pero los productos no se borrarán.")
                              .arg(linkedCount)
                              .arg(label));
    return dialog.exec();
}
