/*
 * Provides the shared building blocks of the cash screens: labels, buttons and tinted boxes with a
 * common look, a one-button notice, and a bridge from coroutines to callbacks. Some widget helpers
 * build on others (noticeLabel on cashLabel, coloredButton on cashButton), so a change in the base
 * helper reaches them too. The whenDone overloads start a private coroutine that waits for the
 * task, turns an exception into text for the user and calls done if the context still exists.
 */
#include "CashScreenKit.h"

#include "treasury/TreasuryFailure.h"
#include "treasury/cash/DrawerPalette.h"

#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/ThemeStyle.h"
#include "ui/WindowMetrics.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

QFont scaledFont(QFont font, double factor)
{
    // A font sized in points reports a pixel size of -1 and takes the other branch. With factor
    // 1.2, 13 px becomes qRound(15.6) = 16 px, as pixel sizes are whole, while 10 pt becomes 12
    // pt.
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * factor));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

QLabel *cashLabel(const QString &text, const QString &name, QWidget *parent, const QString &style)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Keeps characters such as < in the given text from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!style.isEmpty())
        label->setStyleSheet(style);
    return label;
}

QLabel *noticeLabel(const QString &text, const QString &name, QWidget *parent, const QString &style)
{
    QLabel *label = cashLabel(text, name, parent, style);
    label->setMargin(10);
    return label;
}

QString amberNoticeStyle()
{
    return QStringLiteral("background: %1; color: %2; border: 1px solid %3; border-radius: 10px;")
        .arg(drawerpalette::kAmber50.name(), drawerpalette::kOrange900.name(), drawerpalette::kOrange300.name());
}

QFrame *tintedBox(const QString &name, const QColor &color, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    // The name is pasted into the selector, so it has to be a valid style-sheet identifier. In
    // return the fill and border stay off the widgets placed inside the box.
    box->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }")
                           .arg(name, cssColor(withOpacity(color, 0.08)), cssColor(withOpacity(color, 0.35))));
    return box;
}

QPushButton *cashButton(const QString &text, const QString &name, const QString &variant, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setProperty("variant", variant);
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter could then
    // press this one.
    button->setAutoDefault(false);
    return button;
}

QPushButton *coloredButton(const QString &text, const QString &name, const QColor &color, QWidget *parent)
{
    QPushButton *button = cashButton(text, name, QStringLiteral("filled"), parent);
    // The disabled rule keeps the same colour at 0.45 opacity; without it a disabled button would
    // look like an active one.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; "
                                         "padding: 8px 16px; font-weight: bold; }"
                                         "QPushButton:disabled { background: %2; }")
                              .arg(cssColor(color), cssColor(withOpacity(color, 0.45))));
    return button;
}

namespace {

// Awaits the task into the result's member, or its error's text into the result's error.
template<typename T, typename Result>
QCoro::Task<> awaitResult(QPointer<QObject> context, QCoro::Task<T> task,
                          std::optional<T> Result::*value, std::function<void(const Result &)> done)
{
    // The parameters are taken by value because they must outlive the suspension; a reference
    // could point to something already gone when the coroutine resumes.
    Result result;
    try {
        // The member pointer names the optional to fill. A throw leaves it empty, so done can tell
        // success from failure by testing it.
        result.*value = co_await std::move(task);
    } catch (const std::exception &error) {
        result.error = userErrorText(error);
    }
    // The context may be destroyed during the wait; the QPointer is then null and the result is
    // dropped, although the task itself has run. A context that is null from the start drops it
    // too.
    if (context)
        done(result);
}

// Separate from awaitResult because a Task<void> yields no value to store; the error text alone
// carries the outcome.
QCoro::Task<> awaitVoid(QPointer<QObject> context, QCoro::Task<void> task, std::function<void(const QString &)> done)
{
    QString error;
    try {
        co_await std::move(task);
    } catch (const std::exception &failure) {
        error = userErrorText(failure);
    }
    if (context)
        done(error);
}

} // namespace

void whenDone(QObject *context, QCoro::Task<Sale> task, std::function<void(const SaleResult &)> done)
{
    // The returned handle is dropped: a QCoro coroutine starts at once and keeps running without
    // it.
    awaitResult(context, std::move(task), &SaleResult::sale, std::move(done));
}

void whenDone(QObject *context, QCoro::Task<CashAnnulment> task,
              std::function<void(const AnnulmentResult &)> done)
{
    awaitResult(context, std::move(task), &AnnulmentResult::annulment, std::move(done));
}

void whenDone(QObject *context, QCoro::Task<void> task, std::function<void(const QString &)> done)
{
    awaitVoid(context, std::move(task), std::move(done));
}

// The name is also the prefix for the parts, so "x" gives "xTitle", "xText" and "xOk". It goes
// into a style-sheet selector as well and has to be a valid identifier.
void showNotice(QWidget *parent, const QString &name, IconKind icon, const QColor &color, const QString &title,
                const QString &text)
{
    if (!parent)
        return;
    ModalDialog<QDialog> dialog(parent);
    QDialog *notice = dialog.get();
    notice->setObjectName(name);
    notice->setWindowTitle(title);
    notice->setStyleSheet(QStringLiteral("QDialog#%1 { border-radius: 16px; }").arg(name));
    auto *iconView = new IconView(icon, 24, IconTone::Primary, notice);
    iconView->setColor(color);
    auto *header = new QHBoxLayout;
    header->addWidget(iconView);
    QLabel *heading = cashLabel(title, name + QStringLiteral("Title"), notice);
    heading->setProperty("textRole", QStringLiteral("title"));
    header->addWidget(heading, 1);
    QPushButton *ok = cashButton(QStringLiteral("Entendido"), name + QStringLiteral("Ok"), QStringLiteral("text"),
                                 notice);
    QObject::connect(ok, &QPushButton::clicked, notice, &QDialog::accept);
    auto *layout = new QVBoxLayout(notice);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(16);
    layout->addLayout(header);
    layout->addWidget(cashLabel(text, name + QStringLiteral("Text"), notice));
    layout->addWidget(ok, 0, Qt::AlignRight);
    notice->setFixedWidth(int(dialogWidth(parent, 420)));
    // Blocks in its own event loop until the notice is closed, so the caller's next statement runs
    // after the user has dismissed it.
    dialog.exec();
}
