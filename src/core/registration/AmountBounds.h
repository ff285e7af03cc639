#pragma once

#include <QString>

namespace vexamat {

// Amounts that come from a file, held to the bounds the meal grid holds typed ones to
// (MealEditor): a file may be damaged or made by someone else.
class AmountBounds {
public:
    // What was taken, and why it differs from what the file held (empty when it does not).
    struct Checked {
        float value = 0;
        QString problem;
    };

    // The grams of a row: a text that is no number, or not finite, gives 0, a negative
    // amount 0 and more than 10 kg 10 kg. An empty text is 0 without a problem.
    static Checked grams(const QString& text);
    // The grams of one unit: as grams(), but a bad value gives fallback.
    static Checked unitWeight(const QString& text, float fallback);
    // A gram value of a binary file: the reason it cannot be taken, or empty.
    static QString gramProblem(float value);
};

} // namespace vexamat
