#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct Product;

// The category names as a product keeps them: each name trimmed, empty names dropped, a
// repeat in other capitals dropped (the first spelling stays; accents are not folded), and
// at most 20 names.
QStringList normalizeNameList(const QStringList &names);

// The product's categories through normalizeNameList; when that is empty, its single
// category trimmed (as a one-name list when not empty).
QStringList productCategories(const Product &product);

// Stores a chosen list on the product: categories and its first name as the main category,
// both absent when the list is empty.
void setProductCategories(Product &product, const QStringList &names);

// Whether the name, trimmed and lower-cased, is one of the product's categories in lower
// case; an empty name is in none.
bool productInCategory(const Product &product, const QString &name);
