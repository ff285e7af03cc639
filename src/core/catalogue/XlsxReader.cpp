/*
 * Reads the cells of the first worksheet of an .xlsx file as rows of text, using libzip to unpack
 * parts and QXmlStreamReader to parse them. read opens the archive and loads the shared strings
 * when present. It finds the first sheet's part through the workbook and its relationships, then
 * streams that sheet, resolving shared-string indexes and placing each non-empty cell at its
 * column. Every part is size-checked before it is unpacked, and the total of kept cell slots is
 * capped, so a small archive cannot grow without bound. Failures return false with a Swedish
 * message naming the file and, where known, the part, row or cell.
 */
#include "core/catalogue/XlsxReader.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>

namespace vexamat {

namespace {

// The agency's worksheet of 2,333 foods unpacks to under 5 MB; a part larger than this is
// refused rather than unpacked into memory (a few hundred kB of zip can hold gigabytes).
constexpr zip_uint64_t kMaxPartSize = 100ull * 1024 * 1024;
// The cells kept over all rows; the agency's sheet has about 150,000.
constexpr qsizetype kMaxCells = 4'000'000;
// A worksheet's limits.
constexpr int kMaxRowNumber = 1'048'576;
// As a zero-based index this is column XFD.
constexpr int kMaxColumn = 16383;

struct ZipCloser {
    // zip_discard closes the read-only archive without writing anything back.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// A part of the archive; false when it is absent. *damaged is set when it exists but
// cannot be read whole.
bool readPart(zip_t* archive, const QString& name, QByteArray* out, bool* damaged,
              bool* tooLarge = nullptr) {
    *damaged = false;
    if (tooLarge)
        *tooLarge = false;
    const QByteArray utf8 = name.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    // A failed stat means the part is absent: false with damaged left false, which callers tell
    // apart from a damaged part.
    if (zip_stat(archive, utf8.constData(), 0, &st) != 0)
        return false;
    // An unknown size also counts as damaged, because the buffer is sized from it. tooLarge is set
    // only for a known size over the limit.
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxPartSize) {
        *damaged = true;
        if (tooLarge)
            *tooLarge = (st.valid & ZIP_STAT_SIZE) && st.size > kMaxPartSize;
        return false;
    }
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen(archive, utf8.constData(), 0));
    if (!file) {
        *damaged = true;
        return false;
    }
    out->resize(qsizetype(st.size));
    zip_int64_t done = 0;
    // zip_fread may return fewer bytes than asked, so it loops until the part is read. A result of
    // 0 or -1 ends the loop, and a short total marks the part damaged.
    while (done < zip_int64_t(st.size)) {
        const zip_int64_t n = zip_fread(file.get(), out->data() + done, st.size - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (done != zip_int64_t(st.size)) {
        *damaged = true;
        return false;
    }
    return true;
}

// The text of a string item (<si> of the shared strings, <is> of an inline string): every <t>
// except those of phonetic runs, up to the end of the item.
QString readStringItem(QXmlStreamReader& xml, QLatin1String item) {
    QString text;
    int phoneticDepth = 0;
    // phoneticDepth counts open <rPh> elements so that their <t> text is left out. readElementText
    // consumes each <t> through its end tag. The <t> texts of rich-text runs are joined.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("rPh"))
                ++phoneticDepth;
            else if (xml.name() == QLatin1String("t") && phoneticDepth == 0)
                text += xml.readElementText();
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("rPh"))
                --phoneticDepth;
            else if (xml.name() == item)
                break;
        }
    }
    return text;
}

bool readSharedStrings(const QByteArray& bytes, QStringList* strings) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        // Items are appended in document order, so a cell's index n names the n-th <si>.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
            *strings << readStringItem(xml, QLatin1String("si"));
    }
    return !xml.hasError();
}

// The worksheet part of the first sheet named in the workbook.
QString firstSheetPart(zip_t* archive) {
    // This is the usual first-sheet path, used when the workbook or its relationships cannot be
    // read or name no match.
    const QString fallback = QStringLiteral("xl/worksheets/sheet1.xml");
    QByteArray workbook;
    QByteArray rels;
    bool damaged = false;
    if (!readPart(archive, QStringLiteral("xl/workbook.xml"), &workbook, &damaged) ||
        !readPart(archive, QStringLiteral("xl/_rels/workbook.xml.rels"), &rels, &damaged))
        return fallback;
    QString relationId;
    QXmlStreamReader wb(workbook);
    // Only the first <sheet> counts; its r:id attribute is matched by the local name "id".
    while (!wb.atEnd() && relationId.isEmpty()) {
        if (wb.readNext() == QXmlStreamReader::StartElement &&
            wb.name() == QLatin1String("sheet")) {
            for (const QXmlStreamAttribute& a : wb.attributes()) {
                if (a.name() == QLatin1String("id"))
                    relationId = a.value().toString();
            }
        }
    }
    QXmlStreamReader rl(rels);
    while (!rl.atEnd()) {
        if (rl.readNext() == QXmlStreamReader::StartElement &&
            rl.name() == QLatin1String("Relationship") &&
            rl.attributes().value(QLatin1String("Id")) == relationId) {
            QString target = rl.attributes().value(QLatin1String("Target")).toString();
            // An absolute target drops its leading slash, and a relative one is resolved against
            // xl/: "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
            if (target.startsWith(QLatin1Char('/')))
                return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    return fallback;
}

} // namespace

QString XlsxReader::columnName(int column) {
    QString name;
    // This is bijective base 26. Column 27 gives c = 28, whose last letter is B; then c = 1 gives
    // A, so the result is "AB".
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

int XlsxReader::columnOfReference(QStringView reference) {
    // Reads the leading capitals of a reference: "AB12" gives 1·26 + 2 = 28 and returns 27, and
    // the digits end the letters. More than four letters, or none, give -1, which also keeps
    // column from overflowing; the caller rejects anything past kMaxColumn.
    int column = 0;
    int letters = 0;
    for (const QChar ch : reference) {
        const char16_t u = ch.unicode();
        if (u < u'A' || u > u'Z')
            break;
        column = column * 26 + (u - u'A' + 1);
        ++letters;
        if (letters > 4)
            return -1;
    }
    return letters == 0 ? -1 : column - 1;
}

bool XlsxReader::read(const QString& path, QList<XlsxRow>* rows, QString* error) {
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    // rows is cleared first. After a later failure it may still hold the rows read before that
    // failure.
    rows->clear();
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("Filen %1 finns inte.").arg(path));
    int zipError = 0;
    // QFile::encodeName gives the path in the local file-system encoding that zip_open takes.
    ZipArchive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &zipError));
    if (!archive)
        return fail(QStringLiteral("Filen %1 är ingen .xlsx-fil eller är skadad "
                                   "(den kan inte öppnas som zip-arkiv).")
                        .arg(path));

    bool damaged = false;
    bool tooLarge = false;
    const auto tooLargeMessage = [&path](const QString& part) {
        return QStringLiteral("Filen %1 är för stor: %2 packas upp till mer än %3 MB.")
            .arg(path, part)
            .arg(kMaxPartSize / (1024 * 1024));
    };
    QStringList shared;
    QByteArray bytes;
    // A workbook without sharedStrings.xml is allowed: shared stays empty, and any "s" cell then
    // fails its index check.
    if (readPart(archive.get(), QStringLiteral("xl/sharedStrings.xml"), &bytes, &damaged,
                 &tooLarge)) {
        if (!readSharedStrings(bytes, &shared))
            return fail(QStringLiteral("Filen %1 är skadad: texterna (xl/sharedStrings.xml) "
                                       "kan inte läsas.")
                            .arg(path));
    } else if (tooLarge) {
        return fail(tooLargeMessage(QStringLiteral("xl/sharedStrings.xml")));
    } else if (damaged) {
        return fail(QStringLiteral("Filen %1 är skadad: xl/sharedStrings.xml kan inte packas upp.")
                        .arg(path));
    }

    const QString sheet = firstSheetPart(archive.get());
    bytes.clear();
    if (!readPart(archive.get(), sheet, &bytes, &damaged, &tooLarge)) {
        if (tooLarge)
            return fail(tooLargeMessage(sheet));
        if (damaged)
            return fail(
                QStringLiteral("Filen %1 är skadad: %2 kan inte packas upp.").arg(path, sheet));
        return fail(QStringLiteral("Filen %1 är ingen .xlsx-fil: kalkylbladet saknas.").arg(path));
    }

    QXmlStreamReader xml(bytes);
    XlsxRow row;
    bool inRow = false;
    // nextRowNumber and nextColumn are used for omitted r attributes: such a row follows the
    // previous row, and such a cell follows the previous cell.
    int nextRowNumber = 1;
    int nextColumn = 0;
    qsizetype cellCount = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const auto name = xml.name();
            if (name == QLatin1String("row")) {
                row = XlsxRow{};
                bool ok = false;
                const auto numberText = xml.attributes().value(QLatin1String("r"));
                const qlonglong number = numberText.toLongLong(&ok);
                // A given r must be a row number from 1 to kMaxRowNumber. The message uses
                // nextRowNumber - 1, the previous row's number.
                if (!numberText.isEmpty() && (!ok || number < 1 || number > kMaxRowNumber))
                    return fail(QStringLiteral("Filen %1 är skadad: radnumret \"%2\" efter rad "
                                               "%3 är inget radnummer i ett kalkylblad.")
                                    .arg(path, numberText.toString())
                                    .arg(nextRowNumber - 1));
                row.number = numberText.isEmpty() ? nextRowNumber : int(number);
                // This catches rows numbered implicitly past the limit when r is omitted.
                if (row.number > kMaxRowNumber)
                    return fail(QStringLiteral("Filen %1 är skadad: fler än %2 rader.")
                                    .arg(path)
                                    .arg(kMaxRowNumber));
                nextRowNumber = row.number + 1;
                nextColumn = 0;
                inRow = true;
            } else if (name == QLatin1String("c") && inRow) {
                const QXmlStreamAttributes attrs = xml.attributes();
                int column = nextColumn;
                if (attrs.hasAttribute(QLatin1String("r")))
                    column = columnOfReference(attrs.value(QLatin1String("r")));
                if (column < 0 || column > kMaxColumn)
                    return fail(QStringLiteral("Filen %1 är skadad: en cell på rad %2 har en "
                                               "felaktig referens.")
                                    .arg(path)
                                    .arg(row.number));
                nextColumn = column + 1;
                const QString type = attrs.value(QLatin1String("t")).toString();
                QString value;
                // The cell's value: <v>, or the text of an inline string.
                while (!xml.atEnd()) {
                    const auto t = xml.readNext();
                    if (t == QXmlStreamReader::StartElement) {
                        if (xml.name() == QLatin1String("v"))
                            value = xml.readElementText();
                        else if (xml.name() == QLatin1String("is"))
                            value = readStringItem(xml, QLatin1String("is"));
                    } else if (t == QXmlStreamReader::EndElement &&
                               xml.name() == QLatin1String("c")) {
                        break;
                    }
                }
                // For "s" the value is an index into shared, so "2" becomes the third shared
                // string.
                if (type == QLatin1String("s")) {
                    bool ok = false;
                    const int index = value.toInt(&ok);
                    if (!ok || index < 0 || index >= shared.size())
                        return fail(QStringLiteral("Filen %1 är skadad: cell %2%3 pekar på en "
                                                   "text som saknas.")
                                        .arg(path, columnName(column))
                                        .arg(row.number));
                    value = shared.at(index);
                }
                // An empty cell reads as absent: a row is never padded out to a far empty cell.
                if (value.isEmpty())
                    continue;
                // cellCount grows by every slot a resize adds, gaps included, so the cap bounds
                // memory: a lone cell in column 16383 adds 16384.
                if (row.cells.size() <= column) {
                    cellCount += column + 1 - row.cells.size();
                    if (cellCount > kMaxCells)
                        return fail(QStringLiteral("Filen %1 är för stor: kalkylbladet har fler "
                                                   "än %2 celler.")
                                        .arg(path)
                                        .arg(kMaxCells));
                    row.cells.resize(column + 1);
                }
                // A repeated column overwrites the earlier value.
                row.cells[column] = value;
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("row")) {
            // A row is kept only at its end tag. A self-closing <row/> still yields a start and an
            // end, so it is kept with no cells.
            rows->append(std::move(row));
            row = XlsxRow{};
            inRow = false;
        }
    }
    if (xml.hasError()) {
        // For malformed XML the message names the last complete row, or 0 when none was read.
        const int lastRow = rows->isEmpty() ? 0 : rows->last().number;
        return fail(QStringLiteral("Filen %1 är skadad: kalkylbladet går inte att läsa efter "
                                   "rad %2 (%3).")
                        .arg(path)
                        .arg(lastRow)
                        .arg(xml.errorString()));
    }
    return true;
}

} // namespace vexamat
