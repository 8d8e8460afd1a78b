/*
 * Builds the widgets that settings pages are put together from and ties inputs to the form in both
 * directions. A page builder makes the page, adds rows to the returned column, then binds the
 * fields by a pointer to the member they show. A binding copies the form's value at once, writes
 * user edits through form.update, and follows the form's changed signal from then on.
 */
#include "SettingsPageKit.h"

#include "ui/FieldCaption.h"
#include "ui/ToggleSwitch.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

SettingsPage makeSettingsPage(const QString &objectName)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(objectName);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scroll);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 80);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignTop);
    // Qt wants the layout in place before setWidget, which also hands the content to the scroll
    // area. The scroll area itself has no parent yet, so the caller must place it.
    scroll->setWidget(content);
    return {scroll, column};
}

QLabel *settingsTitle(const QString &text, QWidget *parent, int pointSize)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: bold;").arg(pointSize));
    return label;
}

QLabel *settingsMutedText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setProperty("textRole", QStringLiteral("muted"));
    return label;
}

QFrame *settingsDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setProperty("divider", true);
    line->setFixedHeight(1);
    return line;
}

LabelledField makeLabelledField(const QString &label, const QString &objectName, QWidget *parent,
                                const QString &hint)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(objectName);
    QWidget *box = captionedField(label, edit, hint);
    box->setParent(parent);
    return {box, edit};
}

ToggleSwitch *addSwitchRow(QVBoxLayout *column, const QString &title, const QString &explanation,
                           const QString &objectName, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 10, 0, 10);
    layout->setSpacing(16);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = new QLabel(title, row);
    name->setWordWrap(true);
    name->setStyleSheet(QStringLiteral("font-weight: 600;"));
    texts->addWidget(name);
    texts->addWidget(settingsMutedText(explanation, row));
    layout->addLayout(texts, 1);
    auto *toggle = new ToggleSwitch(row);
    toggle->setObjectName(objectName);
    toggle->setAccessibleName(title);
    layout->addWidget(toggle, 0, Qt::AlignVCenter);
    column->addWidget(row);
    return toggle;
}

QLayout *settingsPair(bool wide, QWidget *first, QWidget *second, int firstStretch, int secondStretch)
{
    // The cast gives both branches the common type QBoxLayout. Stretches count just side by side:
    // 2 and 1 give the first widget about two thirds of the width.
    QBoxLayout *layout = wide ? static_cast<QBoxLayout *>(new QHBoxLayout) : new QVBoxLayout;
    layout->setSpacing(12);
    layout->addWidget(first, wide ? firstStretch : 0);
    layout->addWidget(second, wide ? secondStretch : 0);
    return layout;
}

void bindText(QLineEdit *edit, SettingsForm &form, QString SettingsFormValues::*field)
{
    edit->setText(form.values().*field);
    // textEdited reports typing but not setText, so the write-back below cannot loop. The form is
    // the context and the edit the sender: destroying either ends the connection.
    QObject::connect(edit, &QLineEdit::textEdited, &form, [&form, field](const QString &text) {
        form.update([&](SettingsFormValues &v) { v.*field = text; });
    });
    QObject::connect(&form, &SettingsForm::changed, edit, [edit, &form, field] {
        // setText moves the cursor to the end, so an edit that already shows the value is left
        // alone while the user types.
        if (edit->text() != form.values().*field)
            edit->setText(form.values().*field);
    });
}

void bindSwitch(QAbstractButton *button, SettingsForm &form, bool SettingsFormValues::*field)
{
    button->setChecked(form.values().*field);
    // clicked comes from the user and not from setChecked, so following the form does not write
    // back to it. The button must be checkable.
    QObject::connect(button, &QAbstractButton::clicked, &form, [&form, field](bool on) {
        form.update([&](SettingsFormValues &v) { v.*field = on; });
    });
    QObject::connect(&form, &SettingsForm::changed, button, [button, &form, field] {
        button->setChecked(form.values().*field);
    });
}
