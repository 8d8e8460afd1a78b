/*
 * Builds a stand-alone page widget for a module index: a header row with the icon and label that
 * the index gives, and blank space below it. The index also goes into the object name, so index 3
 * gives "modulePage_3".
 */
#include "ModulePages.h"

#include "ShellModules.h"

#include "ui/Icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QWidget *titledPage(int index, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("modulePage_%1").arg(index));
    page->setProperty("page", true);
    page->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(32, 28, 32, 28);
    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    header->addWidget(new IconView(moduleIcon(index), 30, IconTone::Primary, page));
    auto *title = new QLabel(moduleLabel(index), page);
    title->setObjectName(QStringLiteral("pageTitle"));
    title->setProperty("textRole", QStringLiteral("headline"));
    header->addWidget(title, 1);
    layout->addLayout(header);
    // The stretch takes the spare height, which keeps the header at the top.
    layout->addStretch();
    return page;
}

} // namespace

QWidget *createModulePage(int index, QWidget *parent)
{
    return titledPage(index, parent);
}
