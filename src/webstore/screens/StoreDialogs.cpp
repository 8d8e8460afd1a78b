/*
 * Builds the two dialogs that ask for a store's subdomain, one when creating the store and one
 * when changing it. Both constructors go through startDialog for the frame and addButtons for the
 * closing row, then connect the fields to a check that enables the accept button. While the user
 * types, keepSlugified rewrites the field with slugifyWhileTyping; the getters and the checks pass
 * the text through slugify again, so what is validated is what the caller reads. The dialogs only
 * collect values and send nothing themselves.
 */
#include "StoreDialogs.h"

#include "webstore/StoreTexts.h"
#include "StoreWidgets.h"

#include "app/InstallationSettings.h"
#include "ui/StyledTextField.h"
#include "ui/WindowMetrics.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Keeps the field's text in subdomain form with the cursor at its end.
void keepSlugified(StyledTextField *field)
{
    // textEdited fires for user input only, so the setText below does not re-enter this handler,
    // and text set from code is not rewritten here.
    QObject::connect(field->lineEdit(), &QLineEdit::textEdited, field,
                     [field](const QString &text) {
                         const QString slug = slugifyWhileTyping(text);
                         // setText moves the cursor to the end, so text already in form is left
                         // alone; otherwise typing in the middle of a word would throw the cursor
                         // to the end at each key.
                         if (slug != text) {
                             field->lineEdit()->setText(slug);
                             field->lineEdit()->setCursorPosition(int(slug.size()));
                         }
                     });
}

// Adds the Cancel and accept row at the bottom of the layout and returns the accept button, which
// callers enable or disable to hold back incomplete input. Call it after the other widgets are in
// the layout.
QPushButton *addButtons(QDialog *dialog, QVBoxLayout *layout, const QString &acceptText,
                        const QString &name)
{
    auto *buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("dialogCancel"));
    QPushButton *accept = buttons->addButton(acceptText, QDialogButtonBox::AcceptRole);
    accept->setObjectName(name);
    accept->setProperty("variant", QStringLiteral("filled"));
    // The style sheet has to be evaluated again for the variant property set just above to show.
    accept->style()->polish(accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return accept;
}

// Names the dialog, sizes it to the window and puts its title at the top of its layout.
QVBoxLayout *startDialog(QDialog *dialog, const QString &name, const QString &title, int width)
{
    // The dialog must already have its parent, because the width is worked out from the parent
    // widget. Only the width is fixed; the height follows the content.
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->setFixedWidth(int(dialogWidth(dialog->parentWidget(), width)));
    auto *layout = new QVBoxLayout(dialog);
    layout->setSpacing(12);
    auto *heading = new QLabel(title, dialog);
    heading->setProperty("textRole", QStringLiteral("title"));
    layout->addWidget(heading);
    return layout;
}

} // namespace

// A status domain made only of spaces counts as unknown and gives the configured default.
QString storeBaseDomain(const QString &statusBaseDomain)
{
    return statusBaseDomain.trimmed().isEmpty()
               ? InstallationSettings::instance().storeBuilderBaseDomain
               : statusBaseDomain.trimmed();
}

StoreCreationDialog::StoreCreationDialog(const QList<QJsonObject> &templates,
                                         const QString &statusBaseDomain, QWidget *parent)
    : QDialog(parent)
{
    QVBoxLayout *layout = startDialog(this, QStringLiteral("storeCreationDialog"),
                                      QStringLiteral("Crear mi tienda"), 460);

    m_name = new StyledTextField({QStringLiteral("Nombre de la tienda"), IconKind::Storefront},
                                 this);
    m_name->setObjectName(QStringLiteral("storeName"));
    layout->addWidget(m_name);
    m_slug = new StyledTextField({QStringLiteral("Subdominio (obligatorio)"), IconKind::Globe},
                                 this);
    m_slug->setObjectName(QStringLiteral("storeSlug"));
    m_slug->lineEdit()->setPlaceholderText(
        QStringLiteral("Ej: mi-almacen (letras, números y guiones)"));
    layout->addWidget(m_slug);
    m_preview = storeLabel(QString(), this);
    m_preview->setObjectName(QStringLiteral("storeSlugPreview"));
    m_preview->setStyleSheet(QStringLiteral("color: #2E7D32;"));
    layout->addWidget(m_preview);
    // The base is trimmed first, so a blank status domain selects the general wording instead of
    // an address ending in a dot. The literal <subdominio> stays visible because storeLabel shows
    // plain text; as rich text it would be taken for a tag.
    const QString base = statusBaseDomain.trimmed();
    auto *info = storeLabel(
        base.isEmpty()
            ? QStringLiteral(
                "La tienda queda publicada en el dominio del Builder (podés cambiarlo después).")
            : QStringLiteral(
                  "La tienda queda publicada en <subdominio>.%1 (podés cambiarlo después).")
                  .arg(base),
        this);
    info->setProperty("textRole", QStringLiteral("muted"));
    layout->addWidget(info);

    // Without templates no selector is created and m_template stays null, which templateKey checks
    // for.
    if (!templates.isEmpty()) {
        layout->addWidget(new QLabel(QStringLiteral("Plantilla"), this));
        m_template = new QComboBox(this);
        m_template->setObjectName(QStringLiteral("storeTemplate"));
        m_template->setPlaceholderText(QStringLiteral("Elegir plantilla"));
        // The selector asks for room for about 20 characters instead of its longest entry, so a
        // long template name does not press against the dialog's fixed width.
        m_template->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_template->setMinimumContentsLength(20);
        // Long template names end in an ellipsis, in the field and in its list.
        m_template->view()->setTextElideMode(Qt::ElideRight);
        for (const QJsonObject &entry : templates) {
            // Going through QVariant also accepts a numeric key: 7 becomes "7", while
            // QJsonValue::toString would give an empty string. The key is stored as item data and
            // stands in for a missing label.
            const QString key = entry.value(QStringLiteral("key")).toVariant().toString();
            const QString label = entry.value(QStringLiteral("label")).toString();
            m_template->addItem(label.isEmpty() ? key : label, key);
        }
        // Adding the first item to an empty combo box selects it, so the selection is cleared
        // afterwards; the placeholder then shows and no template is chosen by default.
        m_template->setCurrentIndex(-1);
        layout->addWidget(m_template);
    }

    m_create = addButtons(this, layout, QStringLiteral("Crear"), QStringLiteral("storeCreate"));
    // The subdomain follows the name until the user edits it. The setText here emits textChanged
    // but not textEdited, so following the name does not set m_slugEdited.
    connect(m_name->lineEdit(), &QLineEdit::textChanged, this, [this](const QString &name) {
        if (!m_slugEdited)
            m_slug->lineEdit()->setText(slugify(name));
        update();
    });
    keepSlugified(m_slug);
    // Connected after keepSlugified, so the text is already rewritten when update reads it. The
    // flag is never reset: even after the subdomain is cleared by hand, changing the name no
    // longer fills it.
    connect(m_slug->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_slugEdited = true;
        update();
    });
    // Sets the initial state, with the preview hidden and the button disabled while the fields are
    // empty. It needs m_create, so it comes after addButtons.
    update();
}

// Refreshes the preview and the create button from both fields. It hides QWidget::update, so an
// unqualified call in this class lands here and not on the repaint request.
void StoreCreationDialog::update()
{
    const QString slug = slugify(m_slug->text());
    m_preview->setVisible(!m_slug->text().trimmed().isEmpty());
    m_preview->setText(QStringLiteral("Tu web quedará en: %1.%2")
                           .arg(slug, InstallationSettings::instance().storeBuilderBaseDomain));
    // The slug is tested after slugify, so text that reduces to nothing keeps the button disabled
    // even though the field is not blank.
    m_create->setEnabled(!m_name->text().trimmed().isEmpty() && !slug.isEmpty());
}

QString StoreCreationDialog::name() const
{
    return m_name->text().trimmed();
}

QString StoreCreationDialog::slug() const
{
    return slugify(m_slug->text());
}

// Returns an empty string both when no selector exists and when nothing was picked.
QString StoreCreationDialog::templateKey() const
{
    return m_template && m_template->currentIndex() >= 0 ? m_template->currentData().toString()
                                                         : QString();
}

SubdomainDialog::SubdomainDialog(const QString &currentSlug, const QString &baseDomain,
                                 QWidget *parent)
    : QDialog(parent)
{
    QVBoxLayout *layout = startDialog(this, QStringLiteral("subdomainDialog"),
                                      QStringLiteral("Cambiar subdominio"), 440);
    auto *row = new QHBoxLayout;
    m_slug = new StyledTextField({QStringLiteral("Subdominio"), IconKind::Globe}, this);
    m_slug->setObjectName(QStringLiteral("subdomainSlug"));
    m_slug->setText(currentSlug);
    row->addWidget(m_slug, 1);
    auto *base = new QLabel(QLatin1Char('.') + baseDomain, this);
    // The domain comes from the caller, so it is shown literally and not interpreted as markup.
    base->setTextFormat(Qt::PlainText);
    row->addWidget(base, 0, Qt::AlignBottom);
    layout->addLayout(row);
    auto *note = storeLabel(
        QStringLiteral("El subdominio viejo deja de funcionar al cambiarlo. Los dominios propios "
                       "conectados no se tocan."),
        this);
    note->setProperty("textRole", QStringLiteral("muted"));
    layout->addWidget(note);
    QPushButton *save = addButtons(this, layout, QStringLiteral("Guardar"),
                                   QStringLiteral("subdomainSave"));
    keepSlugified(m_slug);
    // Only an empty slug blocks saving; the current subdomain left as it is can be accepted.
    const auto update = [this, save] { save->setEnabled(!slug().isEmpty()); };
    connect(m_slug->lineEdit(), &QLineEdit::textChanged, this, update);
    // The field was filled before the connection was made, so the button's first state has to be
    // set by hand.
    update();
}

QString SubdomainDialog::slug() const
{
    return slugify(m_slug->text());
}
