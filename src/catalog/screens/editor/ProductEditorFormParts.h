#pragma once

#include <QStringList>

#include <functional>

class QFrame;
class QLayout;
class QLineEdit;
class QVBoxLayout;
class QWidget;

// The small builders the product editor's cards share.
namespace productform {

// A framed card under its bold title; body is the layout its content goes in.
QFrame *card(const QString &title, QVBoxLayout *&body);
// A text field named by its label, which labelled() shows above it.
QLineEdit *field(const QString &label, const QString &value, const QString &name,
                 const std::function<void(const QString &)> &write);
// The field under its label, so that the label stays in sight once the field holds a value.
QWidget *labelled(QWidget *field, QWidget *shown = nullptr);
// A price field above the line that tells the amount it will be read as.
QWidget *withTakenAmount(QLineEdit *edit);
// A name field with the suggestions of the options; every change, typed or chosen, is written.
QLineEdit *chooser(const QString &label, const QStringList &options, const QString &value,
                   const QString &name, const std::function<void(const QString &)> &write,
                   bool severalValues = false);
// Deletes every item of the layout and its widget.
void clearLayout(QLayout *layout);
// The failure's text without the "Exception: " a remote error starts with.
QString withoutExceptionPrefix(QString text);

} // namespace productform
