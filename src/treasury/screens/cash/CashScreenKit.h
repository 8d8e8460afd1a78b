#pragma once

#include "treasury/cash/ShiftReceiptActions.h"

#include "data/Sale.h"
#include "ui/Icons.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QColor;
class QFont;
class QFrame;
class QObject;
class QLabel;
class QPushButton;
class QWidget;

// Small parts the cash screen's sections and dialogs share.

// The font made larger or smaller by the factor, whether it is sized in points or pixels.
QFont scaledFont(QFont font, double factor);
// A plain-text label; style is an optional style-sheet body ("font-weight: bold;").
QLabel *cashLabel(const QString &text, const QString &name, QWidget *parent, const QString &style = {});
// A label of a tinted notice: the same, with room around the text.
QLabel *noticeLabel(const QString &text, const QString &name, QWidget *parent, const QString &style);
// The style of an amber notice (information the cashier should read before acting).
QString amberNoticeStyle();
// A rounded box tinted with the colour (a faint fill and a border of it), readable in every theme.
QFrame *tintedBox(const QString &name, const QColor &color, QWidget *parent);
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
// What an awaited annulment gave: the annulment, or the error's text for the user.
struct AnnulmentResult
{
    std::optional<CashAnnulment> annulment;
    QString error;
};
void whenDone(QObject *context, QCoro::Task<CashAnnulment> task,
              std::function<void(const AnnulmentResult &)> done);
// The same for an action without a result: done gets the error's text, empty when it ended well.
void whenDone(QObject *context, QCoro::Task<void> task, std::function<void(const QString &)> done);


// An information dialog with a title icon of the colour, a text and one button "Entendido".
void showNotice(QWidget *parent, const QString &name, IconKind icon, const QColor &color, const QString &title,
                const QString &text);
