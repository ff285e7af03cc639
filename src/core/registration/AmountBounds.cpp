/*
 * Turns amount texts and values read from files into grams held to the meal grid's range. Whenever
 * the value taken differs from what the text held, a Swedish message comes with it.
 */
#include "core/registration/AmountBounds.h"

#include "core/registration/MealEditor.h"
#include "core/text/DecimalText.h"

#include <cmath>
#include <limits>

namespace vexamat {

namespace {

// As TextToReal reads the program's own files: leading blanks, a decimal comma or point.
std::optional<double> parsed(const QString& text) {
    // Values beyond float range are refused here, so the later float casts cannot overflow.
    // Example: 1e40 gives nullopt.
    const std::optional<double> v = DecimalText::parse(text);
    if (!v || !std::isfinite(*v) || std::abs(*v) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return v;
}

} // namespace

AmountBounds::Checked AmountBounds::grams(const QString& text) {
    // Text of blanks only counts as empty: 0 g with no problem.
    if (text.trimmed().isEmpty())
        return {};
    const std::optional<double> v = parsed(text);
    if (!v)
        return {0, QStringLiteral("\"%1\" är inget tal och lästes som 0 g").arg(text.trimmed())};
    if (*v < 0)
        return {0, QStringLiteral("%1 g är negativt och lästes som 0 g").arg(text.trimmed())};
    // Example: 12000 becomes kMaxRowGrams with a message. A value exactly at kMaxRowGrams passes
    // unchanged.
    if (*v > double(MealEditor::kMaxRowGrams))
        return {MealEditor::kMaxRowGrams,
                QStringLiteral("%1 g är mer än 10 kg och lästes som 10 000 g").arg(text.trimmed())};
    return {float(*v), {}};
}

AmountBounds::Checked AmountBounds::unitWeight(const QString& text, float fallback) {
    if (text.trimmed().isEmpty())
        return {fallback, {}};
    const std::optional<double> v = parsed(text);
    // Unlike grams, every bad case gives the fallback, negative and too large included, instead of
    // 0 or the clamp.
    if (!v || *v < 0 || *v > double(MealEditor::kMaxRowGrams))
        return {fallback, QStringLiteral("enhetsvikten \"%1\" är orimlig och ersattes med %2 g")
                              .arg(text.trimmed())
                              .arg(double(fallback))};
    return {float(*v), {}};
}

// NaN and infinities are caught first. Every comparison with NaN is false, so the checks below
// would let it through.
QString AmountBounds::gramProblem(float value) {
    if (!std::isfinite(value))
        return QStringLiteral("fältet gram är inget tal");
    if (value < 0)
        return QStringLiteral("fältet gram är negativt");
    if (value > MealEditor::kMaxRowGrams)
        return QStringLiteral("fältet gram är mer än 10 kg");
    return {};
}

} // namespace vexamat
