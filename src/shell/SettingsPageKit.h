#pragma once

#include "app/SettingsForm.h"

#include <QString>

class QAbstractButton;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class QWidget;
class ToggleSwitch;

// What every settings page is made of, and the bindings of its fields to the form.

// A page that scrolls vertically: margins of 20 at the top and sides, 80 at the bottom.
struct SettingsPage
{
    QScrollArea *page;
    QVBoxLayout *column;
};
SettingsPage makeSettingsPage(const QString &objectName);

QLabel *settingsTitle(const QString &text, QWidget *parent, int pointSize = 18);
QLabel *settingsMutedText(const QString &text, QWidget *parent);
QFrame *settingsDivider(QWidget *parent);

// Two widgets side by side (wide; by the stretches given) or one under the other.
QLayout *settingsPair(bool wide, QWidget *first, QWidget *second, int firstStretch = 1, int secondStretch = 1);

// A labelled one-line field: the label above the outlined field.
struct LabelledField
{
    QWidget *box;
    QLineEdit *edit;
};
LabelledField makeLabelledField(const QString &label, const QString &objectName, QWidget *parent,
                                const QString &hint = QString());

// A row with a title (semi-bold), its explanation and a switch at its end; returns the switch.
ToggleSwitch *addSwitchRow(QVBoxLayout *column, const QString &title, const QString &explanation,
                           const QString &objectName, QWidget *parent);

// The field shows the form's text and every edit is a state update of it.
void bindText(QLineEdit *edit, SettingsForm &form, QString SettingsFormValues::*field);
void bindSwitch(QAbstractButton *button, SettingsForm &form, bool SettingsFormValues::*field);
