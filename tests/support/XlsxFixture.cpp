/*
 * Writes spreadsheet files for import tests, either as a real workbook through libxlsxwriter or as
 * a hand-built zip of given parts through libzip.
 */
#include "support/XlsxFixture.h"

#include "core/catalogue/LivsmedelsverketImport.h"

#include <QFile>

#include <xlsxwriter.h>
#include <zip.h>

namespace vexamat {

bool XlsxFixture::writeParts(const QString& path,
                             const QList<std::pair<QString, QByteArray>>& parts) {
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& [name, content] : parts) {
        // The archive reads the buffer when it is closed: it must live until then.
        zip_source_t* source =
            zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        if (!source ||
            zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // On a failed part nothing is written: the source is freed and the whole archive is
            // discarded.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

bool XlsxFixture::write(const QString& path, const QList<QStringList>& rows) {
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    if (!workbook)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Blad1");
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            const QString& text = rows.at(r).at(c);
            if (text.isEmpty())
                continue;
            bool isNumber = false;
            const double value = text.toDouble(&isNumber);
            if (isNumber)
                worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), value, nullptr);
            else
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), text.toUtf8().constData(),
                                       nullptr);
        }
    }
    // The file is only written when the workbook is closed.
    return workbook_close(workbook) == LXW_NO_ERROR;
}

QList<QStringList> XlsxFixture::headings(const QStringList& columns) {
    // A title row, the importer's own subtitle row, and then the given column names as the third
    // row.
    return {QStringList{QStringLiteral("Livsmedelsverkets livsmedelsdatabas version 2099-01-01")},
            QStringList{LivsmedelsverketImport::kSubtitle}, columns};
}

} // namespace vexamat
