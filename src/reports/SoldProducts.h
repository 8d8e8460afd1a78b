#pragma once

#include <QString>

#include <unordered_map>

class Database;

// What the reports take of a product sold: today's cost price (0 when missing or unset) and
// its category with the blanks around it trimmed ("Sin Categoría" when the product is
// missing, or its category is unset or blank).
struct SoldProduct
{
    double cost = 0;
    QString category;
};

// Products looked up once each, the first time a report meets them, whatever their flags.
class SoldProducts
{
public:
    explicit SoldProducts(Database &db) : m_db(db) {}

    // The product's facts; the reference stays valid as long as this lives.
    const SoldProduct &of(qint64 productId);

private:
    Database &m_db;
    std::unordered_map<qint64, SoldProduct> m_known; // nodes never move
};
