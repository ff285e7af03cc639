/*
 * Reads a recipe file made of fixed-size binary records into meal rows. After a header record, the
 * data is cut into kRecordSize-byte records. RecordReader decodes each field at a fixed byte
 * offset: text as a length byte followed by Windows-1252 characters, and numbers as little-endian
 * 32-bit floats. decodeRecord checks every field before it accepts a row. parse collects the
 * accepted rows and one problem line per rejected record. read adds only opening the file.
 */
#include "core/recipes/ReceptFile.h"

#include "core/registration/AmountBounds.h"
#include "core/registration/MealEditor.h"
#include "core/text/TextCodec.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace vexamat {

namespace {

// A length byte at offset, then room for maxLength characters. Example: kod uses byte 0 for its
// length and bytes 1–22 for text, which is why livsmedel starts at 23.
struct TextField {
    const char* name;
    int offset;
    int maxLength;
};

// Four bytes at offset holding a little-endian IEEE float.
struct NumberField {
    const char* name;
    int offset;
};

constexpr TextField kKod{"kod", 0, 22};
constexpr TextField kLivsmedel{"livsmedel", 23, 80};
constexpr TextField kEnhet{"enhet", 104, 16};
constexpr NumberField kEnhetsvikt{"enhetsvikt", 124};
// Each alternative unit spans 24 bytes, with its text first and its portion weight last. For
// example, enhet1 is at 128 and port1 at 148, and enhet2 follows at 152.
constexpr TextField kAltEnhet[4] = {
    {"enhet1", 128, 16}, {"enhet2", 152, 16}, {"enhet3", 176, 16}, {"enhet4", 200, 16}};
constexpr NumberField kAltPort[4] = {
    {"port1", 148}, {"port2", 172}, {"port3", 196}, {"port4", 220}};
constexpr NumberField kGram{"gram", 224};
constexpr NumberField kKgpris{"kgpris", 228};
constexpr NumberField kAvfall{"avfall", 232};
constexpr TextField kKlockan{"klockan", 236, 5};
// tidslot is a signed 32-bit integer. The nutrient floats follow from byte 248, four bytes each.
constexpr int kTidslot = 244;
constexpr int kNaring = 248;

class RecordReader {
public:
    explicit RecordReader(const QByteArray& record) : m_data(record.constData()) {}

    bool text(TextField f, QString* out, QString* problem) const {
        // The length byte is read unsigned, so it ranges over 0–255. A length beyond the field's
        // room is refused rather than read into the next field; for example, enhet with length 20
        // fails because only 16 fit.
        const int length = quint8(m_data[f.offset]);
        if (length > f.maxLength) {
            *problem = QStringLiteral("fältet %1 anger %2 tecken, högst %3 ryms")
                           .arg(QLatin1String(f.name))
                           .arg(length)
                           .arg(f.maxLength);
            return false;
        }
        *out = TextCodec::decode1252(QByteArray(m_data + f.offset + 1, length));
        return true;
    }

    bool number(NumberField f, float* out, QString* problem) const {
        // The bytes are assembled little-endian and copied bit for bit into a float, so the result
        // is the same on any host byte order. Infinities and NaN are reported as not a number.
        const quint32 bits = qFromLittleEndian<quint32>(m_data + f.offset);
        float value = 0;
        std::memcpy(&value, &bits, 4);
        if (!std::isfinite(value)) {
            *problem = QStringLiteral("fältet %1 är inget tal").arg(QLatin1String(f.name));
            return false;
        }
        *out = value;
        return true;
    }

    // Not checked here; decodeRecord range-checks the tidslot value it reads.
    qint32 integer(int offset) const { return qFromLittleEndian<qint32>(m_data + offset); }

private:
    const char* m_data;
};

} // namespace

bool ReceptFile::decodeRecord(const QByteArray& record, MealRow* row, QString* problem) {
    // Every field is read by offset into the record, so a short record is refused before any read.
    if (record.size() < kRecordSize) {
        *problem = QStringLiteral("posten är avkortad (%1 av %2 byte)")
                       .arg(record.size())
                       .arg(kRecordSize);
        return false;
    }
    const RecordReader in(record);
    MealRow r;
    // Fields are read in file order, and && stops at the first bad one, leaving that field's
    // message in problem.
    bool ok = in.text(kKod, &r.kod, problem) && in.text(kLivsmedel, &r.livsmedel, problem) &&
              in.text(kEnhet, &r.enhet, problem) && in.number(kEnhetsvikt, &r.enhetsvikt, problem);
    for (int i = 0; ok && i < MealRow::kAltUnitCount; ++i)
        ok = in.text(kAltEnhet[i], &r.altEnhet[std::size_t(i)], problem) &&
             in.number(kAltPort[i], &r.altPort[std::size_t(i)], problem);
    ok = ok && in.number(kGram, &r.gram, problem) && in.number(kKgpris, &r.kgpris, problem) &&
         in.number(kAvfall, &r.avfall, problem) && in.text(kKlockan, &r.klockan, problem);
    if (!ok)
        return false;
    r.tidslot = in.integer(kTidslot);
    // Accepts 0 through kNoTimeSlot inclusive. Any other value, negative or larger, rejects the
    // whole record.
    if (r.tidslot < 0 || r.tidslot > MealRow::kNoTimeSlot) {
        *problem = QStringLiteral("fältet tidslot har värdet %1").arg(r.tidslot);
        return false;
    }
    for (int i = 0; i < kNutrientCount; ++i) {
        const NumberField f{"naring", kNaring + 4 * i};
        if (!in.number(f, &r.naring[std::size_t(i)], problem))
            return false;
    }
    // Held to what the meal grid takes when the amount is typed.
    if (const QString gram = AmountBounds::gramProblem(r.gram); !gram.isEmpty()) {
        *problem = gram;
        return false;
    }
    // The unit weight must lie between 0 and the meal editor's per-row maximum.
    if (r.enhetsvikt < 0 || r.enhetsvikt > MealEditor::kMaxRowGrams) {
        *problem = QStringLiteral("fältet enhetsvikt är orimligt");
        return false;
    }
    *row = r;
    return true;
}

ReceptFile::Result ReceptFile::parse(const QByteArray& data,
                                     const std::function<bool(const QString&)>& knownCode) {
    Result result;
    // opened is set here. read returns a default Result when the file cannot be opened.
    result.opened = true;
    int recordNo = 0;
    // The first record is a header that carries nothing.
    for (qsizetype pos = kRecordSize; pos < data.size(); pos += kRecordSize) {
        // Counting starts at 1 for the first record after the header, so the record at byte
        // kRecordSize is reported as "Post 1".
        ++recordNo;
        // A trailing partial record comes back shorter, and decodeRecord reports it as truncated.
        const QByteArray record = data.mid(pos, kRecordSize);
        const QString where = QStringLiteral("Post %1: ").arg(recordNo);
        MealRow row;
        QString problem;
        if (!decodeRecord(record, &row, &problem)) {
            result.problems << where + problem;
            continue;
        }
        // Empty rows are dropped without a message.
        if (row.isEmpty())
            continue;
        // Clock-time rows skip the code lookup. With no lookup function, every decoded food row is
        // kept.
        if (!row.isClockRow() && knownCode && !knownCode(row.kod)) {
            result.problems << where + QStringLiteral("livsmedel med nr %1 finns ej").arg(row.kod);
            continue;
        }
        result.rows << row;
    }
    // A file shorter than one record never enters the loop, so this line is its only report. An
    // empty file gives no rows and no problem.
    if (data.size() > 0 && data.size() < kRecordSize)
        result.problems << QStringLiteral("Filen är kortare än en post");
    return result;
}

ReceptFile::Result ReceptFile::read(const QString& path,
                                    const std::function<bool(const QString&)>& knownCode) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll(), knownCode);
}

} // namespace vexamat
