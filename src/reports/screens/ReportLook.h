#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// The report screens' hues (material shade 500 unless named otherwise).
inline const QColor kBlue(0x21, 0x96, 0xF3);
inline const QColor kOrange(0xFF, 0x98, 0x00);
inline const QColor kRed(0xF4, 0x43, 0x36);
inline const QColor kGreen(0x4C, 0xAF, 0x50);
inline const QColor kTeal(0x00, 0x96, 0x88);
inline const QColor kAmber(0xFF, 0xC1, 0x07);
inline const QColor kDarkAmber(0xFF, 0x8F, 0x00);    // shade 800
inline const QColor kDarkestAmber(0xE6, 0x51, 0x00); // deep orange 900
inline const QColor kIndigo(0x3F, 0x51, 0xB5);
inline const QColor kBlueGrey(0x60, 0x7D, 0x8B);

// A plain-text label in the given style, named when a name is given.
QLabel *plainLabel(const QString &text, const QString &style, QWidget *parent,
                   const QString &name = {});
// An elevated card with 16 px inside, its 15 px bold heading (none when empty) with an
// optional trailing widget, and then 14 px; layout receives the card's column.
QFrame *reportCard(const QString &name, const QString &heading, QWidget *parent,
                   QVBoxLayout *&layout, int spacing, QWidget *trailing = nullptr);
// A checkable chip or segment that shows its choice: filled in the accent colour while checked.
void styleChoiceButton(QPushButton *button);
// Shows the stack's page at index, the stack as tall as that page alone.
void showStackPage(QStackedWidget *stack, int index);
// The centred spinner of a loading state, 40 px of space above and below.
QWidget *loadingBox(QWidget *parent);
// The state of a computation the user cancelled: a centred note and "Calcular de nuevo",
// which calls again.
QWidget *cancelledBox(QWidget *parent, std::function<void()> again);
