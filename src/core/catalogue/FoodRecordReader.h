#pragma once

#include "core/catalogue/FoodRecord.h"

#include <QString>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace vexamat {

// Reads the summaries of a food table's foods (FoodRecord) in the program's name order, on
// any SQLite connection. Where the database keeps the table's name order (FoodNameOrder), the
// foods are put in their places as they are read and nothing is sorted; else, or where the
// kept order proves wrong, they are sorted. The texts of a table are made in a few large
// blocks (TextArena), so a table of any size is read and freed with a few allocations.
class FoodRecordReader {
public:
    struct Options {
        bool withGroup = false; // Grupp1, the group (livtab100) or the brand (dabas)
        // Only the foods whose name, as the name search prepares it (FoodNameIndex), holds this
        // UTF-8 text; every food when none.
        std::optional<std::string> nameHolds;
        // Stops the read early once set.
        const std::atomic<bool>* cancel = nullptr;
        // Sorts even where an order is kept (to compare the two).
        bool ignoreStoredOrder = false;
    };

    // The foods in name order; failure gets SQLite's message when the read failed (the foods
    // read until then are returned).
    static std::vector<FoodRecord> read(sqlite3* handle, const QString& table,
                                        const Options& options, QString* failure);
};

} // namespace vexamat
