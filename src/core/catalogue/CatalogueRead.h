#pragma once

#include "core/catalogue/FoodRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vexamat {

// The food tables as read for the catalogue on a connection of the read's own, so that the
// read may run on another thread while the windows are made. FoodCatalogue makes it
// (readTables) and puts it in place (LoadCatalogue, LoadDabas).
struct CatalogueRead {
    struct Table {
        std::vector<FoodRecord> foods; // in name order
        // Why the table could not be read whole, naming the database and the table.
        QString problem;
    };
    Table livtab100;
    Table fabrikant;
    Table egna;
    Table dabas;
    QStringList groupList; // livtab100's groups as the drop-down lists them
};

} // namespace vexamat
