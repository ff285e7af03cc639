#pragma once

#include <QString>
#include <QStringList>

namespace vexamat {

class VexamatDatabase;

// A food table's foods ("code|name") in three orders, to compare the name order the database
// keeps with the order the program makes by sorting.
class NameOrderCheck {
public:
    // As the program sorts them, ignoring any kept order.
    static QStringList sorted(const VexamatDatabase& db, const QString& table);
    // In the order the database keeps; {"none"} when it keeps none that it trusts.
    static QStringList stored(const VexamatDatabase& db, const QString& table);
    // As the catalogue reads them: by the kept order where it holds.
    static QStringList read(const VexamatDatabase& db, const QString& table);
};

} // namespace vexamat
