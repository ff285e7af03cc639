#include "core/analysis/NutrientTopList.h"

#include "core/catalogue/FoodTable.h"
#include "core/catalogue/FoodTableColumns.h"
#include "core/catalogue/NutrientNames.h"
#include "core/catalogue/Nutrients.h"
#include "core/catalogue/TableSchema.h"
#include "core/text/TextCodec.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vexamat {

namespace {

constexpr double kSmallest = 0.011;
constexpr int kAmountWidth = 10;

struct Entry {
    qint64 amount; // the amount as its text shows it, in hundredths
    QString line;
    // For ordering lines of equal amounts: the line case-folded a unit at a time, and whether
    // it holds a surrogate, whose pair must be compared as one character.
    QString folded;
    bool surrogates = false;
};

// The digits of an amount text ("   12.50") as a whole number of hundredths.
qint64 hundredths(QStringView amount) {
    qint64 n = 0;
    for (const QChar c : amount) {
        if (c.isDigit())
            n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

// A positive number written with the decimals (2 or 0) as QString::number(v, 'f', decimals)
// writes it, with its digits as a whole number. Worked out directly unless the number lies so
// close to halfway between two results that the product's rounding could tip it; then, and
// for numbers too large for that check, Qt writes it.
QString fixed(double v, int decimals, qint64* digits) {
    const double scaled = decimals == 2 ? v * 100 : v;
    const double whole = std::floor(scaled);
    const double part = scaled - whole;
    if (!(scaled >= 0 && scaled < 1e9) || std::abs(part - 0.5) < 1e-6) {
        const QString text = QString::number(v, 'f', decimals);
        *digits = hundredths(text);
        return text;
    }
    const qint64 n = qint64(whole) + (part > 0.5 ? 1 : 0);
    *digits = n;
    char16_t buffer[24];
    char16_t* end = buffer + 24;
    char16_t* p = end;
    qint64 rest = n;
    for (int i = 0; i < decimals; ++i) {
        *--p = char16_t(u'0' + rest % 10);
        rest /= 10;
    }
    if (decimals > 0)
        *--p = u'.';
    do {
        *--p = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    return QString(reinterpret_cast<const QChar*>(p), end - p);
}

// Folds the line from position from on: the lines of one amount begin alike up to there.
void fold(Entry& e, qsizetype from) {
    const QStringView rest = QStringView(e.line).mid(from);
    e.folded.resize(rest.size());
    char16_t* out = reinterpret_cast<char16_t*>(e.folded.data());
    for (const QChar c : rest) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            *out++ = (u >= 'A' && u <= 'Z') ? char16_t(u + ('a' - 'A')) : u;
        } else {
            e.surrogates = e.surrogates || c.isSurrogate();
            *out++ = c.toCaseFolded().unicode();
        }
    }
}

// The lines' order without regard to letter case, as QString compares them, but over the
// folded texts made once per line rather than once per comparison. Without surrogates, the
// folded texts compare unit by unit as the lines do character by character.
bool before(const Entry& a, const Entry& b) {
    if (a.surrogates || b.surrogates)
        return QStringView(a.line).compare(QStringView(b.line), Qt::CaseInsensitive) > 0;
    return QStringView(a.folded).compare(QStringView(b.folded), Qt::CaseSensitive) > 0;
}

} // namespace

QString NutrientTopList::heading(const QString& tableName, bool perPortion) {
    QString source;
    if (tableName == TableSchema::Livtab100 || tableName == TableSchema::Livtab2005)
        source = QStringLiteral("Livsmedelsverket");
    else if (tableName == TableSchema::Egna)
        source = QStringLiteral("Egna livsmedel");
    else if (tableName == TableSchema::Fabrikant)
        source = QStringLiteral("Fabrikant livsmedel");
    else if (tableName == TableSchema::Dabas)
        source = QStringLiteral("DABAS livsmedel");
    else
        return {};
    return source + (perPortion ? QStringLiteral(" per portion") : QStringLiteral(" per 100 gram"));
}

NutrientTopList::Result NutrientTopList::build(const FoodTable& table, int nutrientNo,
                                               bool perPortion, const NutrientNames& names) {
    Result result;
    result.heading = heading(table.name(), perPortion);
    if (!isNutrientNo(nutrientNo)) {
        result.error = QStringLiteral("Okänt näringsämne: %1").arg(nutrientNo);
        return result;
    }
    if (!table.isOpen()) {
        result.error = QStringLiteral("Tabellen %1 är inte öppen.").arg(table.name());
        return result;
    }
    // Only the three fields needed, kept by the table between lists while the database is
    // unchanged: decoding the rows costs most of the time.
    using Field = FoodTableColumns::Field;
    using Kind = FoodTableColumns::Kind;
    const std::vector<FoodTableColumns::ColumnPtr> columns =
        table.columns({Field{QStringLiteral("Livsmedel"), Kind::Text},
                       Field{QStringLiteral("Portionsstorlek"), Kind::Number},
                       Field{table.fieldNames().value(nutrientNo - 1), Kind::Number}});
    if (columns.empty()) {
        result.error = table.problem();
        return result;
    }
    const std::vector<QString>& foodNames = columns[0]->texts;
    const std::vector<double>& portions = columns[1]->numbers;
    const std::vector<double>& values = columns[2]->numbers;
    const QString unitPart = u' ' + names.NutrientUnit[nutrientNo] + u' ';
    std::vector<Entry> entries;
    for (std::size_t row = 0; row < foodNames.size(); ++row) {
        const double value = values[row];
        if (!(value > kSmallest))
            continue;
        double portion = portions[row];
        if (portion < 0.5)
            portion = 0;
        if (perPortion && !(portion > 0.1))
            continue;
        const QString& name = foodNames[row];
        if (name == QLatin1String("RESERV"))
            continue;
        Entry e;
        const QString amount = fixed(perPortion ? value * portion / 100 : value, 2, &e.amount);
        qint64 grams = 0;
        const QString gramText = perPortion ? fixed(portion, 0, &grams) : QString();
        const qsizetype padding = std::max<qsizetype>(kAmountWidth - amount.size(), 0);
        const qsizetype suffixSize = perPortion ? gramText.size() + 5 : 0;
        // Written in place: one allocation per line.
        e.line.resize(padding + amount.size() + unitPart.size() + name.size() + suffixSize);
        QChar* out = e.line.data();
        std::fill_n(out, padding, QChar(u' '));
        out = std::copy(amount.cbegin(), amount.cend(), out + padding);
        out = std::copy(unitPart.cbegin(), unitPart.cend(), out);
        out = std::copy(name.cbegin(), name.cend(), out);
        if (perPortion) {
            *out++ = u' ';
            *out++ = u'(';
            out = std::copy(gramText.cbegin(), gramText.cend(), out);
            *out++ = u' ';
            *out++ = u'g';
            *out++ = u')';
        }
        entries.push_back(std::move(e));
    }
    // Ordered as the lines' text, which with the amount right-aligned first is the order of
    // the amount; equal amounts, whose lines begin alike, follow the rest of the line. Richest
    // first.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.amount > b.amount; });
    for (auto run = entries.begin(); run != entries.end();) {
        const auto end = std::find_if(run, entries.end(),
                                      [&](const Entry& e) { return e.amount != run->amount; });
        if (end - run > 1) {
            const qsizetype same = std::max<qsizetype>(run->line.indexOf(unitPart), 0);
            std::for_each(run, end, [same](Entry& e) { fold(e, same); });
            std::sort(run, end, before);
        }
        run = end;
    }
    // A list from a table that could not be read to its end would rank only part of it.
    if (!table.problem().isEmpty()) {
        result.error = table.problem();
        return result;
    }
    result.lines.reserve(qsizetype(entries.size()));
    for (Entry& e : entries)
        result.lines << std::move(e.line);
    return result;
}

QStringList NutrientTopList::fileLines(const Result& list, const QString& nutrientLabel,
                                       int count) {
    QStringList lines{QStringLiteral("Näringsinnehåll ") + list.heading,
                      (QStringLiteral("Näringsämne ") + nutrientLabel).left(24), QString()};
    lines << list.lines.mid(0, std::clamp(count, 0, int(list.lines.size())));
    return lines;
}

bool NutrientTopList::write(const QString& path, const QStringList& fileLines, QString* error) {
    QString reason;
    if (TextCodec::writeLines(path, fileLines, &reason))
        return true;
    if (error)
        *error = QStringLiteral("Kunde inte skriva filen %1: %2")
                     .arg(QDir::toNativeSeparators(path), reason);
    return false;
}

} // namespace vexamat
