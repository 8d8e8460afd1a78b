/*
 * Asks the product editor's two modal questions and hands each answer back as an optional value,
 * empty when the user dismissed the dialog. The similar-name question is a dialog class that
 * remembers the pressed button, wrapped by a callable that the saving code can hold without
 * knowing about widgets. The share question is built on the stack, and its checkboxes write
 * straight into the options that are returned. Both block in exec(), so the caller goes on only
 * once the user has answered.
 */
#include "ProductEditorDialogs.h"

#include "ui/WindowMetrics.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// Each of the three buttons closes the dialog through accept(), even the one for going back, so
// the result code only tells a pressed button from a dismissed dialog. Which button it was must be
// read from choice().
SimilarNameDialog::SimilarNameDialog(const QString &kindLabel, const QString &typed, const QString &existing,
                                     QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("similarNameDialog"));
    setWindowTitle(QStringLiteral("⚠ ") + kindLabel + QStringLiteral(" similar detectada"));
    setMinimumWidth(int(dialogWidth(parent, 420)));
    auto *layout = new QVBoxLayout(this);
    auto *body = new QLabel(QStringLiteral("Escribiste ") + quoted(typed) + QStringLiteral(", pero ya existe la ")
                            + kindLabel + QStringLiteral(" registrada ") + quoted(existing) + QLatin1Char('.'));
    body->setWordWrap(true);
    auto *hint = new QLabel(QStringLiteral("💡 Usar ") + quoted(existing)
                            + QStringLiteral(" evita que existan duplicados como ") + quoted(typed)
                            + QStringLiteral(" y ") + quoted(existing) + QLatin1Char('.'));
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("background: rgba(255,193,7,0.18); border-radius: 6px; padding: 8px;"));
    layout->addWidget(body);
    layout->addWidget(hint);
    auto *buttons = new QDialogButtonBox;
    // ActionRole buttons do not close a dialog by themselves, hence the explicit accept(). The
    // choice is stored first, so it is in place when exec() returns. The lambda copies choice
    // because add's arguments are gone by the time of a click.
    auto add = [&](const QString &text, SimilarChoice choice, const char *name) {
        QPushButton *button = buttons->addButton(text, QDialogButtonBox::ActionRole);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [this, choice] {
            m_choice = choice;
            accept();
        });
        return button;
    };
    add(QStringLiteral("Volver a editar"), SimilarChoice::Cancel, "similarBack");
    add(QStringLiteral("Crear ") + quoted(typed) + QStringLiteral(" igualmente"), SimilarChoice::KeepNew, "similarKeep");
    // The existing name is the default button, so Enter avoids the duplicate.
    add(QStringLiteral("Usar ") + quoted(existing), SimilarChoice::UseExisting, "similarUse")->setDefault(true);
    layout->addWidget(buttons);
}

// The returned callable may be kept longer than the parent lives. The guarded pointer turns null
// with the parent, and the call then answers nothing without opening a dialog.
SimilarNameAsker similarNameAsker(QWidget *parent)
{
    QPointer<QWidget> guard(parent);
    return [guard](const QString &kindLabel, const QString &typed,
                   const QString &existing) -> std::optional<SimilarChoice> {
        if (!guard)
            return std::nullopt;
        SimilarNameDialog dialog(kindLabel, typed, existing, guard);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.choice();
    };
}

std::optional<ShareOptions> askShareOptions(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("shareDialog"));
    dialog.setWindowTitle(QStringLiteral("Compartir por WhatsApp"));
    dialog.setMinimumWidth(int(dialogWidth(parent, 400)));
    auto *layout = new QVBoxLayout(&dialog);
    ShareOptions options;
    // Each row pairs a label with the address of its flag in options, which lives on this stack
    // frame until after exec(). Unticking "Precio" sets options.price to false and leaves the
    // other four alone.
    const QList<std::pair<QString, bool *>> rows{{QStringLiteral("Nombre"), &options.name},
                                                 {QStringLiteral("Descripción Corta"), &options.shortDescription},
                                                 {QStringLiteral("Precio"), &options.price},
                                                 {QStringLiteral("SKU"), &options.sku},
                                                 {QStringLiteral("Link de la Web"), &options.webLink}};
    for (const auto &[label, flag] : rows) {
        auto *box = new QCheckBox(label);
        box->setChecked(true);
        // A plain copy of the pointer for the lambda, since a structured binding cannot be
        // captured before C++20.
        bool *target = flag;
        QObject::connect(box, &QCheckBox::toggled, &dialog, [target](bool on) { *target = on; });
        layout->addWidget(box);
    }
    auto *note = new QLabel(QStringLiteral("Nota: Para enviar imágenes, WhatsApp no permite el adjunto directo vía "
                                           "link web. Se compartirá la información seleccionada."));
    note->setWordWrap(true);
    layout->addWidget(note);
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    buttons->addButton(QStringLiteral("Enviar a WhatsApp"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("shareSend"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Ticks change options at once, so after a cancel the changed flags are simply dropped with
    // it.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return options;
}
