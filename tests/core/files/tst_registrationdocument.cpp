/*
 * Tests RegistrationDocument, which saves a registration as a set of files: the .vexa, a .txt
 * note, a .norm and one side file chosen by the norm kind. It also opens such a set into an
 * AppState. Runs use a temporary copy of the default data, so the food tables fill in what a file
 * does not carry, and a fixed date makes equal saves give equal bytes. Side files go through
 * handlers registered per norm kind, and only the active kind's handler runs. The tests cover
 * round trips, undo, failed and interrupted saves, removal and bounds on amounts.
 */
#include "core/AppState.h"
#include "core/analysis/ResultChartBuilder.h"
#include "core/files/FileSet.h"
#include "core/files/NormFile.h"
#include "core/files/RegistrationDocument.h"
#include "core/registration/MealEditor.h"
#include "core/registration/RegistrationSession.h"
#include "core/text/TextCodec.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <unistd.h>

using namespace vexamat;

namespace {

const QString kDate = QStringLiteral("10.12.2026");

// For 1_101 this gives namn 1_101{1_101}1@g.
QString companion(const QString& code) {
    return QStringLiteral("namn ") + code + QLatin1Char('{') + code + QStringLiteral("}1@g");
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A state with the food tables of a temporary copy of the default data open, and its
// document with a fixed date line.
struct Opened {
    // state is declared before document, so the AppState exists when the document takes its
    // reference; data comes first of all, so its path is ready for DataDir.
    Opened() : state(std::make_unique<AppState>()), document(*state) {
        state->DataDir = data.path();
        QString error;
        // An invalid folder leaves ok false without trying to open the tables.
        ok = data.isValid() && state->openTables(&error);
        // The date is fixed so that two saves of the same registration write the same bytes.
        document.setDateText([] { return kDate; });
    }
    TempDataFolder data;
    std::unique_ptr<AppState> state;
    RegistrationDocument document;
    bool ok = false;
};

// A handler that keeps one line of text in its side file, as a norm window keeps its inputs.
struct SideFile {
    QString written = QStringLiteral("indata");
    QString read;
    int reads = 0;
    int afterReads = 0;

    // The lambdas capture this, so the SideFile must stay where it is for as long as the document
    // may call them; the tests keep these objects as locals or in a std::map.
    RegistrationDocument::SideFileHandler handler() {
        // There are three callbacks: write puts written in as the single line, read fills read and
        // counts in reads, and the third only counts in afterReads.
        return {[this](const QString& path, QString* error) {
                    return TextCodec::writeLines(path, {written}, error);
                },
                [this](const QString& path, QString*) {
                    // The error pointer is ignored; read becomes the first line, or empty when no
                    // line came.
                    QStringList lines;
                    ++reads;
                    const bool ok = TextCodec::readLines(path, &lines);
                    read = lines.value(0);
                    return ok;
                },
                [this] { ++afterReads; }};
    }
};

// The default tables carry no prices: each table gets one, so that a price that is not
// restored shows.
void givePrices(const AppState& state) {
    // Each update must touch exactly one row, so a code missing from its table fails here. Prices
    // are given as text, such as 12,50 with a decimal comma.
    for (const auto& [table, code, price] :
         {std::tuple{"livtab100", "1_101", "12,50"}, std::tuple{"livtab100", "2_104", "30"},
          std::tuple{"livtab100", "1_104", "8,4"}, std::tuple{"livtab100", "0_553", "22,90"},
          std::tuple{"fabrikant", "Abbo001", "95"}, std::tuple{"egna", "egna001", "60,5"}}) {
        QSqlQuery query(state.database.db());
        QVERIFY(
            query.exec(QStringLiteral("UPDATE %1 SET kgpris = '%2' WHERE Kod = '%3'")
                           .arg(QLatin1String(table), QLatin1String(price), QLatin1String(code))));
        QCOMPARE(query.numRowsAffected(), 1);
    }
}

// Each field in which two rows differ, with both values; empty when they are the same.
QStringList differences(const MealRow& saved, const MealRow& opened) {
    QStringList out;
    // Values are compared exactly, floats with !=, so any rounding on the way through the file
    // shows.
    const auto text = [&](const QString& field, const QString& a, const QString& b) {
        if (a != b)
            out << QStringLiteral("%1: \"%2\" blev \"%3\"").arg(field, a, b);
    };
    const auto number = [&](const QString& field, float a, float b) {
        if (a != b)
            out << QStringLiteral("%1: %2 blev %3").arg(field).arg(a).arg(b);
    };
    text(QStringLiteral("kod"), saved.kod, opened.kod);
    text(QStringLiteral("livsmedel"), saved.livsmedel, opened.livsmedel);
    text(QStringLiteral("enhet"), saved.enhet, opened.enhet);
    number(QStringLiteral("enhetsvikt"), saved.enhetsvikt, opened.enhetsvikt);
    for (int k = 0; k < MealRow::kAltUnitCount; ++k) {
        text(QStringLiteral("enhet%1").arg(k + 1), saved.altEnhet[k], opened.altEnhet[k]);
        number(QStringLiteral("port%1").arg(k + 1), saved.altPort[k], opened.altPort[k]);
    }
    number(QStringLiteral("gram"), saved.gram, opened.gram);
    number(QStringLiteral("kgpris"), saved.kgpris, opened.kgpris);
    number(QStringLiteral("avfall"), saved.avfall, opened.avfall);
    text(QStringLiteral("klockan"), saved.klockan, opened.klockan);
    // tidslot is turned into a float only so that the number check can be reused.
    number(QStringLiteral("tidslot"), float(saved.tidslot), float(opened.tidslot));
    // Nutrients are named by nutrientNoOfSlot, not by their slot index.
    for (int n = 0; n < kNutrientCount; ++n)
        number(QStringLiteral("näring %1").arg(nutrientNoOfSlot(n)), saved.naring[n],
               opened.naring[n]);
    return out;
}

// The price line under the charts for all days.
QString priceOfAllDays(AppState& state) {
    // The state it is given is left at ViewMode 2 after the call.
    state.ViewMode = 2;
    state.recalculate();
    return ResultChartBuilder::build(state, {}).priceText;
}

// Foods on two days, a clock-time row, times, a reading and a carbohydrate setting.
void fill(AppState& state) {
    RegistrationSession s(state);
    // Four foods go to the first day and meal, rows 1 to 4. Together with the three rows on day 20
    // below, that makes the 7 non-empty rows the round trip counts.
    for (const char* code : {"1_101", "2_104", "Abbo001", "egna001"})
        QCOMPARE(
            s.addFood(QString::fromLatin1(code), companion(QString::fromLatin1(code)), 0, false)
                .status,
            FoodAdder::Status::Added);
    // Row 1 gets 250 g and row 2 a clock time; applyUnitLine then gives row 1 the unit glas.
    QCOMPARE(s.setCell(1, MealEditor::Gram, "250").status,
             RegistrationSession::CellResult::Status::Changed);
    QCOMPARE(s.setCell(2, MealEditor::Klockan, "12:30").status,
             RegistrationSession::CellResult::Status::Changed);
    QCOMPARE(s.applyUnitLine(1, "206 g/glas"), true);
    // Day and meal are indexes, and 20 and 8 match row(20, 8, ...) in the checks.
    state.CurrentDay = 20;
    state.CurrentMeal = 8;
    // The clock row takes row 1, so the food by code comes in at row 2 and the banana at row 3.
    QCOMPARE(s.addClockRow("07:45"), 1);
    QCOMPARE(s.addByCode("1104").row, 2);
    // Banana: its waste (37 %) is shown in the row's unit list.
    QCOMPARE(
        s.addFood(QStringLiteral("0_553"), companion(QStringLiteral("0_553")), 0, false).status,
        FoodAdder::Status::Added);
    // The reading, hour factor and norm are not meal rows; the round trip checks them by
    // whole-object comparison and through the norm fields.
    state.GlucoseStore.set(20, 1, QStringLiteral("8:00"), QStringLiteral("5,5"));
    state.carbohydrate.HourFactor[3] = QStringLiteral("1,5");
    state.norm.NormKind = QStringLiteral("personnorm");
    state.norm.NormLabel = QStringLiteral("Kvinna 30 år 2100 kcal/dag");
    state.norm.ActiveNeed[1] = 2100;
}

// A registration file of the current layout with one food row on Frukost, day 1, whose
// value line is given as a file would hold it.
QByteArray vexaWithRow(const QString& code, const QString& valueLine) {
    // Twelve header lines come first, the date and nine reserv lines among them, then the row's
    // code and value line, so the value line sits at index 13.
    QStringList lines{QStringLiteral("100"), kDate, QStringLiteral("flera maltider")};
    for (int i = 0; i < 9; ++i)
        lines << QStringLiteral("reserv");
    lines << code << valueLine;
    // One marker line of the form *day/meal, zero-based, follows for every meal of every day.
    for (int d = 0; d < Registration::kDays; ++d) {
        for (int m = 0; m < Registration::kMeals; ++m)
            lines << QStringLiteral("*%1/%2").arg(d).arg(m);
    }
    return TextCodec::joinLines(lines);
}

} // namespace

class TstRegistrationDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveThenOpenGivesTheSameRegistration() {
        Opened a;
        QVERIFY(a.ok);
        givePrices(*a.state);
        fill(*a.state);
        const QString price = priceOfAllDays(*a.state);
        // The price must be set and non-zero, or restoring prices would go untested.
        QVERIFY2(price.endsWith(QStringLiteral(" kr")) &&
                     !price.endsWith(QStringLiteral(" 0,00 kr")),
                 qPrintable(price));
        SideFile personA;
        a.document.registerSideFile(QStringLiteral("personnorm"), personA.handler());
        RegistrationSession sessionA(*a.state);
        // fill made changes, so the session reports unsaved work until the save.
        QVERIFY(sessionA.isChanged());

        // The name is chosen without an extension: the save adds .vexa, and the note and side
        // files take the same stem.
        const QString chosen = a.data.filePath(QStringLiteral("kalle"));
        const RegistrationDocument::SaveResult saved =
            a.document.save(chosen, {QStringLiteral("Anteckning"), QStringLiteral("rad 2")});
        QVERIFY(saved.saved);
        QCOMPARE(saved.messages, QStringList());
        QCOMPARE(saved.path, chosen + QStringLiteral(".vexa"));
        QCOMPARE(a.state->RegistrationTitle, saved.path);
        QVERIFY(!sessionA.isChanged());
        // The note is written as CRLF lines, and the .pers appears because personnorm is the
        // active norm kind.
        QCOMPARE(bytesOf(chosen + ".txt"), QByteArray("Anteckning\r\nrad 2\r\n"));
        QCOMPARE(bytesOf(chosen + ".pers"), QByteArray("indata\r\n"));
        QVERIFY(QFile::exists(chosen + ".norm"));

        Opened b;
        QVERIFY(b.ok);
        // b gets the same prices so that what its tables give can match a, row by row and in the
        // price line.
        givePrices(*b.state);
        SideFile personB;
        b.document.registerSideFile(QStringLiteral("personnorm"), personB.handler());
        const RegistrationDocument::OpenResult opened = b.document.open(saved.path);
        QCOMPARE(opened.file.status, RegistrationFile::Status::Ok);
        QCOMPARE(opened.messages, QStringList());
        QVERIFY(opened.noteRead);
        QCOMPARE(opened.noteLines, (QStringList{"Anteckning", "rad 2"}));
        // The title of an opened file is its path, three spaces and the file's date line.
        QCOMPARE(b.state->RegistrationTitle, saved.path + QStringLiteral("   ") + kDate);
        QCOMPARE(personB.read, QStringLiteral("indata"));
        // The after-read callback runs once, after the side file is read.
        QCOMPARE(personB.afterReads, 1);
        QCOMPARE(b.state->norm.NormKind, QStringLiteral("personnorm"));
        QCOMPARE(b.state->norm.NormLabel, a.state->norm.NormLabel);
        QCOMPARE(b.state->norm.ActiveNeed, a.state->norm.ActiveNeed);
        RegistrationSession sessionB(*b.state);
        QVERIFY(!sessionB.isChanged());
        // Opening leaves one undo step named kOpenStep and no unsaved change.
        QCOMPARE(sessionB.undoName(), RegistrationSession::kOpenStep);

        // Every field of every row comes back: what the file carries, and what the food
        // tables give.
        int rows = 0;
        for (int d = 0; d < Registration::kDays; ++d) {
            for (int m = 0; m < Registration::kMeals; ++m) {
                // Row numbers start at 1 and run up to kLastRow.
                for (int r = 1; r <= Registration::kLastRow; ++r) {
                    const MealRow& x = a.state->registration.row(d, m, r);
                    const MealRow& y = b.state->registration.row(d, m, r);
                    // An empty row is not kept; the time carried into it is not either.
                    if (x.isEmpty()) {
                        QVERIFY(y.isEmpty());
                        continue;
                    }
                    const QStringList differ = differences(x, y);
                    QVERIFY2(differ.isEmpty(),
                             qPrintable(QStringLiteral("dag %1 måltid %2 rad %3: ")
                                            .arg(d + 1)
                                            .arg(m + 1)
                                            .arg(r) +
                                        differ.join(QStringLiteral(", "))));
                    QVERIFY(y == x); // a field the list above does not name yet
                    ++rows;
                }
            }
        }
        // Seven rows: four on the first day and meal, plus the clock row, the food by code and the
        // banana on day 20.
        QCOMPARE(rows, 7);
        // The banana, third row of day 20 meal 8, keeps its waste of 37 %.
        QCOMPARE(b.state->registration.row(20, 8, 3).avfall, 37.0f);
        QCOMPARE(priceOfAllDays(*b.state), price);
        // applyUnitLine gave row 1 its glas unit, and the file brings it back.
        QCOMPARE(b.state->registration.row(0, 0, 1).enhet, QStringLiteral("glas"));
        QVERIFY(b.state->GlucoseStore == a.state->GlucoseStore);
        QVERIFY(b.state->carbohydrate == a.state->carbohydrate);
        // The pick lists hold the foods of the opened registration.
        QCOMPARE(b.state->MealTypeFoods[0].size(), 4);

        // Saved again, the file is the same byte for byte.
        const RegistrationDocument::SaveResult again =
            b.document.save(b.data.filePath(QStringLiteral("kalle2.vexa")), {});
        QVERIFY(again.saved);
        // Both documents use kDate and the same prices, so the second .vexa must match the first
        // byte for byte; an empty note writes no .txt.
        QCOMPARE(bytesOf(again.path), bytesOf(saved.path));
        QVERIFY(!QFile::exists(b.data.filePath(QStringLiteral("kalle2.txt"))));
    }

    void openingIsOneUndoableStep() {
        Opened a;
        QVERIFY(a.ok);
        fill(*a.state);
        // save returns the path with .vexa added, which open needs.
        const QString path = a.document.save(a.data.filePath(QStringLiteral("kalle")), {}).path;
        RegistrationSession session(*a.state);
        // A new, different registration with 1_106 on row 1 is the state the opening must be
        // undoable back to.
        session.newRegistration();
        QVERIFY(session.addFood("namn 1_106", companion("1_106"), 0, false).row == 1);
        QVERIFY(session.isChanged());

        // Opening replaces the unsaved 1_106 registration without asking; the undo below brings it
        // back.
        a.document.open(path);
        QVERIFY(!session.isChanged());
        QCOMPARE(a.state->registration.row(0, 0, 1).kod, QStringLiteral("1_101"));
        // One undo restores everything as it was before the opening: the 1_106 row, an empty
        // day-20 meal, an empty title and the unsaved flag.
        QVERIFY(session.undo());
        QCOMPARE(a.state->registration.row(0, 0, 1).kod, QStringLiteral("1_106"));
        QVERIFY(a.state->registration.isMealEmpty(20, 8));
        QVERIFY(a.state->RegistrationTitle.isEmpty());
        QVERIFY(session.isChanged());
    }

    void aFileThatIsNoRegistrationSaysSo() {
        Opened a;
        QVERIFY(a.ok);
        const QString path = a.data.filePath(QStringLiteral("trasig.vexa"));
        // A first line that is not a number is enough for Failed and a single message.
        a.data.write(QStringLiteral("trasig.vexa"), "inget tal\r\n");
        const RegistrationDocument::OpenResult opened = a.document.open(path);
        QCOMPARE(opened.file.status, RegistrationFile::Status::Failed);
        QCOMPARE(opened.messages, QStringList{QStringLiteral("Kan ej öppna registrering")});
        QVERIFY(!opened.noteRead);
        QVERIFY(opened.noteLines.isEmpty());
    }

    void aFailedSaveKeepsTheOldFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("directory");
        QTest::addColumn<bool>("readOnlyFolder");
        // A folder sits where the file goes, so the save cannot put its file there.
        QTest::newRow("a folder where the file goes") << "kalle.vexa" << true << false;
        // No room beside the longest name a folder allows for the save's temporary file.
        QTest::newRow("no room for the temporary file")
            << QString(250, QLatin1Char('k')) + ".vexa" << false << false;
        // A folder without write permission lets no new or temporary file be created in it.
        QTest::newRow("read-only folder") << "kalle.vexa" << false << true;
    }

    void aFailedSaveKeepsTheOldFile() {
        QFETCH(QString, name);
        QFETCH(bool, directory);
        QFETCH(bool, readOnlyFolder);
        // root is not held back by permissions, so the read-only case would not fail.
        if (readOnlyFolder && ::geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        Opened a;
        QVERIFY(a.ok);
        const QString folder = a.data.filePath(QStringLiteral("registreringar"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(name);
        const QByteArray old("100\r\ntidigare\r\n");
        if (directory) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        // The owner keeps read and execute but loses write, so files can still be read but none
        // created.
        if (readOnlyFolder)
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        fill(*a.state);
        a.state->RegistrationTitle = QStringLiteral("tidigare titel");

        const RegistrationDocument::SaveResult result = a.document.save(path, {});
        // Write permission is restored before any check, because a failing QVERIFY returns at once
        // and would otherwise leave a folder that cannot be cleaned up.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!result.saved);
        // The first message starts with the save failure and ends with the old file being kept;
        // what lies between depends on the case.
        QVERIFY(!result.messages.isEmpty());
        QVERIFY2(
            result.messages.first().startsWith(QStringLiteral("Kan ej spara registreringen\n")),
            qPrintable(result.messages.first()));
        QVERIFY(result.messages.first().endsWith(
            QStringLiteral("\nEn tidigare sparad fil med samma namn är orörd.")));
        // A failed save changes nothing in the state, which stays unsaved and keeps its earlier
        // title.
        QVERIFY(RegistrationSession(*a.state).isChanged());
        QCOMPARE(a.state->RegistrationTitle, QStringLiteral("tidigare titel"));
        if (directory)
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(bytesOf(path), old);
    }

    void removeDeletesEveryFileOfTheRegistration() {
        TempDataFolder data;
        AppState state;
        RegistrationDocument document(state);
        // The set is the .vexa, .txt and .norm plus one file per side-file kind.
        QStringList files{QStringLiteral("kalle.vexa"), QStringLiteral("kalle.txt"),
                          QStringLiteral("kalle.norm")};
        for (const RegistrationDocument::SideFileKind& kind : RegistrationDocument::sideFileKinds())
            files << QStringLiteral("kalle") + kind.extension;
        // These must survive: another registration's files and a .csv with the same stem.
        const QStringList others{QStringLiteral("kalle2.vexa"), QStringLiteral("kalle2.pers"),
                                 QStringLiteral("kalle.csv")};
        for (const QString& f : files + others)
            data.write(f, "x\r\n");

        const RegistrationDocument::RemoveResult result =
            document.remove(data.filePath(QStringLiteral("kalle.vexa")));
        QStringList removed;
        // removed holds full paths, so only the names are compared, both lists sorted because the
        // order is not checked.
        for (const QString& f : result.removed)
            removed << QFileInfo(f).fileName();
        removed.sort();
        files.sort();
        QCOMPARE(removed, files);
        QCOMPARE(result.failed, QStringList());
        for (const QString& f : files)
            QVERIFY2(!QFile::exists(data.filePath(f)), qPrintable(f));
        for (const QString& f : others)
            QVERIFY2(QFile::exists(data.filePath(f)), qPrintable(f));
    }

    void sideFileKinds() {
        QStringList table;
        for (const RegistrationDocument::SideFileKind& kind : RegistrationDocument::sideFileKinds())
            table << kind.normKind + QLatin1Char(' ') + kind.extension;
        // The kinds must come in this fixed order, each with its extension.
        QCOMPARE(table, (QStringList{"aktivnorm .akt", "egennorm .enorm", "harrisnorm .harris",
                                     "personnorm .pers", "kgkroppsviktnorm .kropp",
                                     "ketogennorm .ketogen"}));
        AppState state;
        RegistrationDocument document(state);
        QCOMPARE(document.sideFileExtension(QStringLiteral("ketogennorm")),
                 QStringLiteral(".ketogen"));
        // A kind with no side file gives an empty extension.
        QCOMPARE(document.sideFileExtension(QStringLiteral("standarnorm")), QString());
    }

    void aRegisteredSideFileIsWrittenAndRead_data() {
        QTest::addColumn<QString>("kind");
        for (const RegistrationDocument::SideFileKind& kind : RegistrationDocument::sideFileKinds())
            QTest::newRow(qPrintable(kind.normKind)) << kind.normKind;
    }

    void aRegisteredSideFileIsWrittenAndRead() {
        QFETCH(QString, kind);
        Opened a;
        QVERIFY(a.ok);
        a.state->norm.NormKind = kind;
        std::map<QString, SideFile> sides; // every kind has a handler; only the active one runs
        // Every kind writes its own text, so the file that appears shows which handler ran.
        for (const RegistrationDocument::SideFileKind& k : RegistrationDocument::sideFileKinds()) {
            sides[k.normKind].written = k.normKind + QStringLiteral(" indata");
            // The handlers point into sides, and a std::map keeps each element in place as more
            // are inserted.
            a.document.registerSideFile(k.normKind, sides[k.normKind].handler());
        }
        const QString path = a.document.save(a.data.filePath(QStringLiteral("kalle")), {}).path;
        const QString extension = a.document.sideFileExtension(kind);
        // The active kind's file holds its one line in CRLF; the text is ASCII, so toLatin1 gives
        // the expected bytes.
        QCOMPARE(bytesOf(RegistrationFile::withExtension(path, extension)),
                 (kind + QStringLiteral(" indata\r\n")).toLatin1());
        // Only the active kind's file exists, because the other handlers never wrote.
        for (const RegistrationDocument::SideFileKind& k : RegistrationDocument::sideFileKinds())
            QCOMPARE(QFile::exists(RegistrationFile::withExtension(path, k.extension)),
                     k.normKind == kind);

        Opened b;
        QVERIFY(b.ok);
        std::map<QString, SideFile> read;
        for (const RegistrationDocument::SideFileKind& k : RegistrationDocument::sideFileKinds())
            b.document.registerSideFile(k.normKind, read[k.normKind].handler());
        const RegistrationDocument::OpenResult opened = b.document.open(path);
        QCOMPARE(opened.messages, QStringList());
        for (const RegistrationDocument::SideFileKind& k : RegistrationDocument::sideFileKinds()) {
            // Opening reads only the side file of the norm kind the registration carries, once,
            // and runs its after-read callback once.
            QCOMPARE(read[k.normKind].reads, k.normKind == kind ? 1 : 0);
            QCOMPARE(read[k.normKind].afterReads, k.normKind == kind ? 1 : 0);
        }
        QCOMPARE(read[kind].read, kind + QStringLiteral(" indata"));
    }

    void aSideFileThatCannotBeReadIsReported() {
        Opened a;
        QVERIFY(a.ok);
        a.state->norm.NormKind = QStringLiteral("egennorm");
        SideFile side;
        a.document.registerSideFile(QStringLiteral("egennorm"), side.handler());
        // The set is saved with a working handler so that the .enorm exists.
        const QString path = a.document.save(a.data.filePath(QStringLiteral("kalle")), {}).path;
        RegistrationDocument::SideFileHandler broken = side.handler();
        broken.read = [](const QString&, QString* error) {
            *error = QStringLiteral("rad 3 saknas");
            return false;
        };
        // Registering again under the same kind takes over from the first handler.
        a.document.registerSideFile(QStringLiteral("egennorm"), broken);
        const RegistrationDocument::OpenResult opened = a.document.open(path);
        // A side file that cannot be read does not fail the opening: the status is Ok, and one
        // message joins the side file's path and the handler's error.
        QCOMPARE(opened.file.status, RegistrationFile::Status::Ok);
        QCOMPARE(opened.messages,
                 QStringList{QStringLiteral("Kan ej läsa %1\nrad 3 saknas")
                                 .arg(RegistrationFile::withExtension(path, ".enorm"))});
    }

    void anEmptyNoteRemovesTheNoteOfAnEarlierSave() {
        Opened a;
        QVERIFY(a.ok);
        fill(*a.state);
        const QString path = a.data.filePath(QStringLiteral("kalle.vexa"));
        // The set is saved first with a note, so a .txt is on disk.
        QVERIFY(a.document.save(path, {QStringLiteral("gammal anteckning")}).saved);
        QVERIFY(QFile::exists(a.data.filePath(QStringLiteral("kalle.txt"))));
        const RegistrationDocument::SaveResult again = a.document.save(path, {});
        QVERIFY(again.saved);
        QCOMPARE(again.messages, QStringList());
        // Saving with an empty note deletes the earlier .txt rather than leaving it beside the new
        // set.
        QVERIFY(!QFile::exists(a.data.filePath(QStringLiteral("kalle.txt"))));

        Opened b;
        QVERIFY(b.ok);
        const RegistrationDocument::OpenResult opened = b.document.open(path);
        QVERIFY(!opened.noteRead);
        QVERIFY(opened.noteLines.isEmpty());
    }

    // The program was killed after the save's journal: opening moves the rest in place, says
    // so, and reads the new set whole.
    void aSaveKilledAfterItsJournalIsFinishedAtOpening() {
        Opened a;
        QVERIFY(a.ok);
        fill(*a.state);
        const QString path = a.data.filePath(QStringLiteral("kalle.vexa"));
        QVERIFY(a.document.save(path, {QStringLiteral("gammal")}).saved);
        // The new set: the registration already moved, the norm still aside, the old note
        // to go.
        QVERIFY(TextCodec::writeLines(path, {QStringLiteral("100"), QStringLiteral("ny")}));
        ActiveNorm norm = a.state->norm;
        norm.NormLabel = QStringLiteral("ny norm");
        // The new norm waits at its aside path with a label the old set lacks, so reading ny norm
        // shows that its move was finished.
        QVERIFY(NormFile::write(FileSet::asidePath(a.data.filePath("kalle.norm")), norm));
        // The journal lists two moves and one removal, one tab-separated line each after its first
        // line, and ends in slut; kalle.vexa is listed although its move is already done.
        a.data.write("kalle.vexa" + FileSet::kJournalSuffix,
                     "Vexamat sparning 1\nflytta\tkalle.vexa\nflytta\tkalle.norm\n"
                     "ta bort\tkalle.txt\nslut\n");

        Opened b;
        QVERIFY(b.ok);
        const RegistrationDocument::OpenResult opened = b.document.open(path);
        // The notice is the last message; the test does not fix what comes before it.
        QCOMPARE(opened.messages.last(),
                 QStringLiteral("Den senaste sparningen av %1 avbröts innan alla filer var på "
                                "plats. Den har nu gjorts klar.")
                     .arg(path));
        QCOMPARE(b.state->norm.NormLabel, QStringLiteral("ny norm"));
        QVERIFY(!opened.noteRead);
        // No aside file, journal or note remains, only the new .vexa and .norm.
        QCOMPARE(QDir(a.data.path()).entryList({"kalle*"}, QDir::Files),
                 (QStringList{"kalle.norm", "kalle.vexa"}));
    }

    // Killed before the journal: the new files lying aside are cleared, the old set is read.
    void aSaveKilledBeforeItsJournalLeavesTheOldSet() {
        Opened a;
        QVERIFY(a.ok);
        fill(*a.state);
        const QString path = a.data.filePath(QStringLiteral("kalle.vexa"));
        QVERIFY(a.document.save(path, {QStringLiteral("gammal")}).saved);
        const QByteArray old = bytesOf(path);
        // Aside copies of a half-written .vexa and a new note are left, with no journal beside
        // them.
        a.data.write("kalle.vexa" + FileSet::kAsideSuffix, "100\r\nhalv");
        a.data.write("kalle.txt" + FileSet::kAsideSuffix, "ny\r\n");

        Opened b;
        QVERIFY(b.ok);
        const RegistrationDocument::OpenResult opened = b.document.open(path);
        QCOMPARE(opened.file.status, RegistrationFile::Status::Ok);
        // There is exactly one message: the interruption, with the old set kept.
        QCOMPARE(opened.messages,
                 QStringList{QStringLiteral("En sparning av %1 avbröts innan den var klar. Den "
                                            "tidigare sparade registreringen är oförändrad.")
                                 .arg(path)});
        // The old note is read, not the one that lay aside.
        QCOMPARE(opened.noteLines, QStringList{"gammal"});
        QCOMPARE(bytesOf(path), old);
        // The aside files are gone, and the three files of the old set remain.
        QCOMPARE(QDir(a.data.path()).entryList({"kalle*"}, QDir::Files),
                 (QStringList{"kalle.norm", "kalle.txt", "kalle.vexa"}));
    }

    // What a row holds survives a save and an opening to the last digit.
    void amountsKeepTheirPrecision_data() {
        QTest::addColumn<float>("gram");
        QTest::addColumn<float>("unitWeight");
        QTest::addColumn<QString>("valueLine");
        // Gram is written with at least one decimal and the unit weight only with the decimals it
        // needs, so the unit weights are written as 1, 12.5, 60 and 0.3.
        QTest::newRow("quarter gram") << 27.25f << 1.0f << "27.25/1@msk";
        QTest::newRow("half-gram unit") << 25.0f << 12.5f << "25.0/12.5@msk";
        QTest::newRow("whole grams as before") << 150.0f << 60.0f << "150.0/60@msk";
        // 0.1 and 0.3 are not exact as floats, yet reading the text back must give the same float.
        QTest::newRow("a tenth") << 0.1f << 0.3f << "0.1/0.3@msk";
    }

    void amountsKeepTheirPrecision() {
        QFETCH(float, gram);
        QFETCH(float, unitWeight);
        QFETCH(QString, valueLine);
        Opened a;
        QVERIFY(a.ok);
        RegistrationSession s(*a.state);
        QCOMPARE(s.addFood("1_101", companion("1_101"), 0, false).status, FoodAdder::Status::Added);
        MealRow& row = a.state->registration.row(0, 0, 1);
        // The values are set on the row after addFood, so these, not the table's, are what gets
        // saved.
        row.gram = gram;
        row.enhetsvikt = unitWeight;
        row.enhet = QStringLiteral("msk");
        const QString path = a.data.filePath(QStringLiteral("kalle.vexa"));
        QVERIFY(a.document.save(path, {}).saved);
        QStringList lines;
        QVERIFY(TextCodec::readLines(path, &lines));
        // Index 13 is the value line of row 1, the same place vexaWithRow puts it.
        QCOMPARE(lines.at(13), valueLine);

        Opened b;
        QVERIFY(b.ok);
        QCOMPARE(b.document.open(path).messages, QStringList());
        QCOMPARE(b.state->registration.row(0, 0, 1).gram, gram);
        QCOMPARE(b.state->registration.row(0, 0, 1).enhetsvikt, unitWeight);
    }

    // Amounts the meal grid refuses when typed are not taken from a file either: each is
    // set to the nearest sensible amount and named.
    void amountsOutOfBoundsAreHeldWithAMessage_data() {
        QTest::addColumn<QString>("valueLine");
        QTest::addColumn<float>("gram");
        QTest::addColumn<float>("unitWeight");
        QTest::addColumn<QString>("problem");
        // Each data row gives the value line as read, the gram and unit weight that result, and
        // the message naming the row.
        QTest::newRow("negative") << "-50/1@g" << 0.0f << 1.0f
                                  << "dag=1 maltid=1 rad=1: -50 g är negativt och lästes som 0 g.";
        // Over 10 kg is held at 10000 g, and the message groups the thousands with a space.
        QTest::newRow("over 10 kg")
            << "20000/1@g" << 10000.0f << 1.0f
            << "dag=1 maltid=1 rad=1: 20000 g är mer än 10 kg och lästes som 10 000 g.";
        QTest::newRow("infinite")
            << "inf/1@g" << 0.0f << 1.0f
            << "dag=1 maltid=1 rad=1: \"inf\" är inget tal och lästes som 0 g.";
        QTest::newRow("not a number")
            << "nan/1@g" << 0.0f << 1.0f
            << "dag=1 maltid=1 rad=1: \"nan\" är inget tal och lästes som 0 g.";
        // 1e39 is beyond the largest float, so it counts as no number, like inf and nan.
        QTest::newRow("beyond single precision")
            << "1e39/1@g" << 0.0f << 1.0f
            << "dag=1 maltid=1 rad=1: \"1e39\" är inget tal och lästes som 0 g.";
        // A negative unit weight becomes 0, while the gram amount of 100 stands.
        QTest::newRow("negative unit")
            << "100/-5@g" << 100.0f << 0.0f
            << "dag=1 maltid=1 rad=1: enhetsvikten \"-5\" är orimlig och ersattes med 0 g.";
    }

    void amountsOutOfBoundsAreHeldWithAMessage() {
        QFETCH(QString, valueLine);
        QFETCH(float, gram);
        QFETCH(float, unitWeight);
        QFETCH(QString, problem);
        Opened a;
        QVERIFY(a.ok);
        // An unknown code: kept as read, with no table default for the unit weight.
        a.data.write("kalle.vexa", vexaWithRow(QStringLiteral("99_999"), valueLine));
        const RegistrationDocument::OpenResult opened =
            a.document.open(a.data.filePath("kalle.vexa"));
        QCOMPARE(opened.file.status, RegistrationFile::Status::Ok);
        const MealRow& row = a.state->registration.row(0, 0, 1);
        // The message's dag, maltid and rad are 1-based for row(0, 0, 1).
        QCOMPARE(row.gram, gram);
        QCOMPARE(row.enhetsvikt, unitWeight);
        // The problems come last, under a heading that names the three kinds of bad amount.
        QCOMPARE(opened.messages.last(),
                 QStringLiteral("Några mängder i filen är orimliga (negativa, mer än 10 kg på en "
                                "rad eller inga tal) och har ändrats:\n") +
                     problem);
    }

    void vexaPath_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("path");
        // With no extension, .vexa is added.
        QTest::newRow("no extension") << "/a/kalle"
                                      << "/a/kalle.vexa";
        QTest::newRow("vexa") << "/a/kalle.vexa"
                              << "/a/kalle.vexa";
        // .vexa in upper case is taken as the extension and kept as written.
        QTest::newRow("upper case") << "/a/KALLE.VEXA"
                                    << "/a/KALLE.VEXA";
        // Another extension counts as part of the name, so .vexa is added after it.
        QTest::newRow("a dot in the name") << "/a/p.andersson"
                                           << "/a/p.andersson.vexa";
    }

    void vexaPath() {
        QFETCH(QString, chosen);
        QFETCH(QString, path);
        QCOMPARE(RegistrationDocument::vexaPath(chosen), path);
    }
};

QTEST_GUILESS_MAIN(TstRegistrationDocument)
#include "tst_registrationdocument.moc"
