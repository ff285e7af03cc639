/*
 * Builds the overview workbook with libxlsxwriter, which writes to a named file. The workbook
 * therefore goes to a file in a temporary folder, and its bytes are read back into memory. Formats
 * are made once up front and picked per cell: a wrapped bold heading for row 0, one format for
 * whole numbers and three one-decimal formats for normal, low and high shares. Cells without a
 * number are written as text.
 */
#include "output/OverviewXlsx.h"

#include "core/overview/OverviewTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace vexamat {

namespace {

// Drops the leading character and reads the rest as hex, so "#ffd0d0" gives 0xffd0d0.
uint32_t rgb(const QString& hex) {
    return hex.mid(1).toUInt(nullptr, 16);
}

} // namespace

bool OverviewXlsx::toBytes(const OverviewTable& table, const std::vector<OverviewEntry>& entries,
                           QByteArray* bytes) {
    // The folder and the file in it are removed when dir goes out of scope, after the bytes have
    // been read.
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const QByteArray path = dir.filePath(QStringLiteral("oversikt.xlsx")).toLocal8Bit();
    lxw_workbook* book = workbook_new(path.constData());
    if (!book)
        return false;
    const QByteArray sheetName = kSheetName.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.constData());

    lxw_format* heading = workbook_add_format(book);
    format_set_bold(heading);
    format_set_text_wrap(heading);
    // Number formats by decimals, plain and with each level's background.
    const auto numberFormat = [&](int decimals, OverviewEntry::Level level) {
        lxw_format* format = workbook_add_format(book);
        // Any positive number of decimals gets exactly one decimal place.
        format_set_num_format(format, decimals > 0 ? "0.0" : "0");
        const QString colour = OverviewTable::levelColour(level);
        if (!colour.isEmpty()) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, rgb(colour));
        }
        return format;
    };
    lxw_format* whole = numberFormat(0, OverviewEntry::Level::Normal);
    lxw_format* share = numberFormat(1, OverviewEntry::Level::Normal);
    lxw_format* low = numberFormat(1, OverviewEntry::Level::Low);
    lxw_format* high = numberFormat(1, OverviewEntry::Level::High);

    const QList<OverviewTable::Column>& columns = table.columns();
    for (int c = 0; c < columns.size(); ++c) {
        const OverviewTable::Column& column = columns.at(c);
        worksheet_write_string(sheet, 0, lxw_col_t(c), column.title.toUtf8().constData(), heading);
        const double width = column.field == OverviewTable::Field::Norm     ? 40
                             : column.field == OverviewTable::Field::Note   ? 50
                             : column.field == OverviewTable::Field::Client ? 24
                                                                            : 12;
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), width, nullptr);
    }
    // Keeps the heading row and the first column in view when scrolling.
    worksheet_freeze_panes(sheet, 1, 1);

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const OverviewEntry& entry = entries[i];
        const auto row = lxw_row_t(i + 1);
        for (int c = 0; c < columns.size(); ++c) {
            const OverviewTable::Column& column = columns.at(c);
            const std::optional<double> value = OverviewTable::number(entry, column);
            if (value) {
                // Whole numbers keep the plain format whatever their level. Only one-decimal
                // shares are coloured, and NoNeed and NoIntake look like Normal.
                lxw_format* format = whole;
                if (OverviewTable::decimals(column) > 0) {
                    switch (OverviewTable::level(entry, column)) {
                    case OverviewEntry::Level::Low:
                        format = low;
                        break;
                    case OverviewEntry::Level::High:
                        format = high;
                        break;
                    case OverviewEntry::Level::Normal:
                    case OverviewEntry::Level::NoNeed:
                    case OverviewEntry::Level::NoIntake:
                        format = share;
                        break;
                    }
                }
                worksheet_write_number(sheet, row, lxw_col_t(c), *value, format);
                continue;
            }
            // A cell written as a string is never read as a formula, whatever it starts with.
            const QString text = OverviewTable::text(entry, column);
            // An empty text leaves the cell blank instead of writing an empty string.
            if (!text.isEmpty())
                worksheet_write_string(sheet, row, lxw_col_t(c), text.toUtf8().constData(),
                                       nullptr);
        }
    }
    // Closing writes the file and frees the workbook with its formats. The file is complete only
    // after this call.
    if (workbook_close(book) != LXW_NO_ERROR)
        return false;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

} // namespace vexamat
