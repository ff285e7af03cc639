#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace vexamat {

struct AppState;

// Saved registrations made for a test: the lines of a ".vexa" file (current or oldest
// layout) from a few food rows, and of a ".norm" file.
class RegistrationFixture {
public:
    struct Row {
        int day = 0;  // 0..20
        int meal = 0; // 0..8
        QString code;
        double grams = 0;
        QString time; // clock time, may be empty
    };

    // Current layout: the header with the date, every meal's rows and end line, and the
    // carbohydrate lines, as the program saves it.
    static QStringList lines(const QList<Row>& rows,
                             const QString& date = QStringLiteral("2026-12-10"));
    // Oldest layout: 21 x 9 x 30 slots of code and grams, the rows of a meal from slot 1 on.
    static QStringList oldestLines(const QList<Row>& rows);
    // A ".norm": kind, label, kJ and every other nutrient's need.
    static QStringList normLines(const QString& kind, const QString& label, double kj,
                                 double others);
    // Every day and meal holding perMeal rows, the codes taken in turn.
    static QList<Row> fullRegistration(const QStringList& codes, int perMeal);

    // A state on the built default data as the commands prepare one to read registrations
    // into: the food tables open, the nutrient names, nvval.txt's selection, vexamat.para's
    // settings and the start norm. Null when the data cannot be opened.
    static std::unique_ptr<AppState> workingState();
};

} // namespace vexamat
