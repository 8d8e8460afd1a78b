#pragma once

class QWidget;
struct ShellPageContext;

// Registers the point of sale's module pages in the shell: the promotions (page 5).
void registerPosModulePages();

// The sales history, shown as a tab of the finance hub.
QWidget *createSalesHistoryScreen(const ShellPageContext &context, QWidget *parent);
