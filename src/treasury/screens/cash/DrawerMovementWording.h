#pragma once

#include "ui/Icons.h"

#include <QString>
#include <QStringList>

#include <functional>

// What tells a drawer-movement dialog apart from another: its texts, the expense categories,
// and whether it asks for the expense's receipt number and shows a note.
struct DrawerMovementWording
{
    QString withdrawalTitle, expenseTitle;
    IconKind withdrawalIcon, expenseIcon;
    QString availablePrefix;
    QString withdrawalSegment, expenseSegment;
    QString amountLabel;
    // Shown for an amount not above 0 (and for any text that is not a number unless
    // tellsNotANumber, which gives the reader's own message then).
    QString amountInvalid;
    bool tellsNotANumber;
    QString reasonLabel, categoryLabel;
    QStringList expenseCategories;
    QString defaultCategory;
    QString withdrawalDetailLabel, withdrawalDetailHint;
    QString expenseDescriptionLabel, expenseDescriptionHint, descriptionRequired;
    // Empty: no receipt-number field.
    QString receiptLabel, receiptHint;
    // Empty: no note.
    QString withdrawalNote, expenseNote;
    QString withdrawalConfirm, expenseConfirm;
    std::function<QString(double typed, double available)> warning;
    std::function<QString(bool withdrawal, double amount)> success;
    int preferredWidth;
};

// The withdrawal reasons every drawer-movement dialog offers, the first being the default.
const QStringList &drawerWithdrawalReasons();
