/*
 * Declares the help texts that helpRules() puts into its rules; each function takes no argument
 * and returns a complete text by value, so no answer varies with the question asked.
 */
#pragma once

#include <QString>

// The prepared Markdown answers of the help assistant's rules.
namespace HelpAnswers {

QString arcaRejection();
QString printLabels();
QString productTags();
QString closeCash();
QString openCash();
QString promotions();
QString ticketPrinting();
QString arcaSetup();
QString purchaseScanner();
QString currentAccount();
QString cheques();
QString cards();
QString wooDifferences();
QString wooResync();
QString wooLimits();
QString newProduct();
QString csvImport();
QString bulkDelete();
QString inventory();
QString clients();
QString webStore();
QString mercadoLibre();
QString statistics();

} // namespace HelpAnswers
