/*
 * Switches a tab between a spinner and a scrolling column, and swaps the column's content as a
 * whole. A subclass calls newContent, fills the layout it gets back, and then applies
 * enableCardActions, since freshly built buttons don't inherit the earlier state. showProgress
 * only flips the visible page, so content can be built behind the spinner.
 */
#include "MeliTabPage.h"

#include "ui/ProgressSpinner.h"

#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

MeliTabPage::MeliTabPage(MeliScreenSession &session, const QString &name, QWidget *parent)
    : QWidget(parent), m_session(session), m_pages(new QStackedWidget(this))
{
    setObjectName(name);
    auto *progress = new QWidget(m_pages);
    auto *progressLayout = new QVBoxLayout(progress);
    progressLayout->addWidget(new ProgressSpinner(progress), 0, Qt::AlignCenter);
    m_pages->addWidget(progress);

    auto *scroll = new QScrollArea(m_pages);
    scroll->setWidgetResizable(true);
    auto *column = new QWidget(scroll);
    column->setProperty("page", true);
    column->setAttribute(Qt::WA_StyledBackground);
    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(20, 16, 20, 20);
    // The stretch stays last and takes the spare height, so content inserted at index 0 sits at
    // the top.
    m_column->addStretch();
    scroll->setWidget(column);
    m_pages->addWidget(scroll);
    // The stack shows its first page, the spinner, until told otherwise.
    m_pages->setCurrentIndex(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
}

void markCardAction(QPushButton *button)
{
    button->setProperty("meliCardAction", true);
}

void MeliTabPage::enableCardActions(bool enabled)
{
    if (!m_content)
        return;
    for (QPushButton *button : m_content->findChildren<QPushButton *>())
        if (button->property("meliCardAction").toBool())
            button->setEnabled(enabled);
}

void MeliTabPage::showProgress(bool shown)
{
    m_pages->setCurrentIndex(shown ? 0 : 1);
}

QVBoxLayout *MeliTabPage::newContent()
{
    if (m_content) {
        m_content->hide();
        // Unparenting takes the old content out of the column at once, although its deletion
        // waits.
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
    m_content = new QWidget(m_column->parentWidget());
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(12);
    m_column->insertWidget(0, m_content);
    return content;
}
