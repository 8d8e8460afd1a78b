/*
 * Guards the rule that a property id is a position in a name-sorted field list.
 */
#include "RecordDescription.h"

void checkPropertyId(int id, size_t count)
{
    if (id < 0 || size_t(id) >= count)
        throw DatabaseError(QStringLiteral("Unknown property with id %1").arg(id));
}

void checkPropertyOrder(const QString &owner, const QStringList &names)
{
    for (qsizetype i = 1; i < names.size(); ++i) {
        // The strict comparison makes a duplicate name fail too.
        if (!(names[i - 1] < names[i]))
            throw std::logic_error(QStringLiteral("%1: properties out of id order at %2")
                                       .arg(owner, names[i]).toStdString());
    }
}
