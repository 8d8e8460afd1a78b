#pragma once

#include "data/Sale.h"
#include "ui/Icons.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QColor;
class QFrame;
class QObject;
class QLabel;
class QPushButton;
class QWidget;

// Small pieces the cash screen's sections and dialogs share.

// A plain-text label; style is an optional style-sheet body ("font-weight: bold;").
QLabel *cashLabel(const QString &text, const QString &name, QWidget *parent, const QString &style = {});
// A rounded box tinted with the colour (a light fill, a border of the colour).
QFrame *tintedBox(const QString &name, const QColor &fill, const QColor &border, QWidget *parent);
// A button of the theme's variant ("filled", "tonal", "text") that is never the default.
QPushButton *cashButton(const QString &text, const QString &name, const QString &variant, QWidget *parent);
// A filled button of the colour with white text.
QPushButton *coloredButton(const QString &text, const QString &name, const QColor &color, QWidget *parent);

// What an awaited action gave: the sale, or the error's text for the user.
struct SaleResult
{
    std::optional<Sale> sale;
    QString error;
};
// Awaits the action and, while the context lives, hands its result to done.
void whenDone(QObject *context, QCoro::Task<Sale> task, std::function<void(const SaleResult &)> done);
// The same for an action without a result: done gets the error's text, empty when it ended well.
void whenDone(QObject *context, QCoro::Task<void> task, std::function<void(const QString &)> done);


// An information dialog with a title icon of the colour, a text and one button "Entendido".
void showNotice(QWidget *parent, const QString &name, IconKind icon, const QColor &color, const QString &title,
                const QString &text);
