#pragma once

#include <QStringList>

struct Product;

// The catalogue's two rules over category names, kept here until the catalogue module offers
// them: each name trimmed, empty ones and later repeats (ignoring case) dropped, at most 20.
QStringList syncNormalizeNameList(const QStringList &names);
// A product's category names: its list through the rule above, else its trimmed main category.
QStringList syncProductCategories(const Product &product);
