/*
 * Writes a report as an Excel workbook through libxlsxwriter, into a temporary directory, and
 * reads the file back as bytes. Report line i lands on sheet row i: plain lines go in column A,
 * and bar lines are split into label, numeric percent and recommendation in A, C and D. A line's
 * title goes in column B. When pies are on, a second worksheet holds the pie values, and each
 * group gets an actual and an ideal pie chart anchored at its first row.
 */
#include "output/ReportXlsx.h"

#include "core/analysis/EnergyPie.h"
#include "core/reports/ReportBarLine.h"
#include "output/EnergyPieDrawing.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace vexamat {

namespace {

// Writes one pie's values at the row and adds its chart; the row after its values returned.
int addPie(lxw_workbook* book, lxw_worksheet* sheet, lxw_worksheet* data,
           const QByteArray& dataName, int dataRow, const QString& title,
           const QList<ResultChartData::Slice>& slices, int anchorRow, int anchorCol) {
    // Lays out a title row, then one label and value row per slice, and returns the row after one
    // blank row. For example, starting at row 0 with three slices, the title is row 0, the values
    // are rows 1 to 3, and 5 is returned.
    worksheet_write_string(data, lxw_row_t(dataRow), 0, title.toUtf8().constData(), nullptr);
    const int first = dataRow + 1;
    for (int i = 0; i < slices.size(); ++i) {
        worksheet_write_string(data, lxw_row_t(first + i), 0,
                               slices.at(i).label.toUtf8().constData(), nullptr);
        worksheet_write_number(data, lxw_row_t(first + i), 1, double(slices.at(i).value), nullptr);
    }
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_PIE);
    // With no slices, the chart gets no series but is still titled and placed.
    if (!slices.isEmpty()) {
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        const int last = first + int(slices.size()) - 1;
        chart_series_set_categories(series, dataName.constData(), lxw_row_t(first), 0,
                                    lxw_row_t(last), 0);
        chart_series_set_values(series, dataName.constData(), lxw_row_t(first), 1, lxw_row_t(last),
                                1);
        // The fill and point structs live until the end of this block, past the call that reads
        // them; the pointer list ends with the null pointer the library takes as its end.
        std::vector<lxw_chart_fill> fills(size_t(slices.size()));
        std::vector<lxw_chart_point> points(size_t(slices.size()));
        std::vector<lxw_chart_point*> pointers;
        for (size_t i = 0; i < fills.size(); ++i) {
            fills[i] = lxw_chart_fill{};
            fills[i].color = slices.at(qsizetype(i)).rgb;
            points[i] = lxw_chart_point{};
            points[i].fill = &fills[i];
            pointers.push_back(&points[i]);
        }
        pointers.push_back(nullptr);
        chart_series_set_points(series, pointers.data());
        chart_series_set_labels(series);
        // The labels show only the category name; the next calls add each slice's percentage of
        // the whole, formatted as whole percents.
        chart_series_set_labels_options(series, LXW_FALSE, LXW_TRUE, LXW_FALSE);
        chart_series_set_labels_num_format(series, "##0 %");
        chart_series_set_labels_percentage(series);
    }
    // The byte array keeps the UTF-8 title alive for the call.
    const QByteArray titleBytes = title.toUtf8();
    chart_title_set_name(chart, titleBytes.constData());
    worksheet_insert_chart(sheet, lxw_row_t(anchorRow), lxw_col_t(anchorCol), chart);
    return first + int(slices.size()) + 1;
}

} // namespace

bool ReportXlsx::toBytes(const Report& report, QByteArray* bytes) {
    // The directory and the file in it are removed when dir is destroyed, so the bytes are read
    // before returning.
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const QByteArray path = dir.filePath(QStringLiteral("utskrift.xlsx")).toLocal8Bit();
    lxw_workbook* book = workbook_new(path.constData());
    if (!book)
        return false;
    const QByteArray sheetName = kSheetName.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.constData());
    lxw_format* mono = workbook_add_format(book);
    format_set_font_name(mono, "Courier New");
    format_set_font_size(mono, 9);
    // Column A is 95 characters wide in the 9 pt fixed font, so padded lines keep their columns;
    // columns B and D are sized for titles and recommendations.
    worksheet_set_column(sheet, 0, 0, 95, mono);
    worksheet_set_column(sheet, 1, 1, 24, nullptr);
    worksheet_set_column(sheet, 3, 3, 14, nullptr);

    for (int i = 0; i < report.lines.size(); ++i) {
        const ReportLine& line = report.lines.at(i);
        const auto row = lxw_row_t(i);
        if (ReportBarLine::isBarLine(line.text)) {
            const ReportBarLine bar = ReportBarLine::parse(line.text);
            worksheet_write_string(sheet, row, 0, bar.label.trimmed().toUtf8().constData(), mono);
            worksheet_write_number(sheet, row, 2, bar.percent, nullptr);
            worksheet_write_string(sheet, row, 3, bar.recommendation.trimmed().toUtf8().constData(),
                                   nullptr);
        } else if (!line.text.isEmpty()) {
            worksheet_write_string(sheet, row, 0, line.text.toUtf8().constData(), mono);
        }
        if (!line.title.isEmpty())
            worksheet_write_string(sheet, row, 1, line.title.toUtf8().constData(), nullptr);
    }

    if (report.pies) {
        const QByteArray dataName = kPieSheetName.toUtf8();
        lxw_worksheet* data = workbook_add_worksheet(book, dataName.constData());
        int dataRow = 0;
        const QList<std::pair<int, int>> groups = report.groups();
        for (int g = 0; g < groups.size(); ++g) {
            // The charts sit beside the group's first line, with the actual pie at column F and
            // the ideal pie at column N.
            const int anchor = groups.at(g).first;
            dataRow = addPie(book, sheet, data, dataName, dataRow, EnergyPie::kActualTitle,
                             EnergyPieDrawing::actualSlices(report.energySets.value(g)), anchor, 5);
            dataRow = addPie(book, sheet, data, dataName, dataRow, EnergyPie::kIdealTitle,
                             EnergyPieDrawing::idealSlices(report.idealEnergy), anchor, 13);
        }
    }
    // Closing writes the file and frees the workbook; only after that is the file complete and
    // ready to read.
    if (workbook_close(book) != LXW_NO_ERROR)
        return false;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

} // namespace vexamat
