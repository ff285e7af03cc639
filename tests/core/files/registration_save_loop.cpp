// The kill test's child: saves two registrations, A and B, in turn under one name until it is
// killed, starting with the one named. A has a note, B has none; each has its own norm label
// and side file.
#include "core/AppState.h"
#include "core/files/RegistrationDocument.h"
#include "core/text/TextCodec.h"

#include <QCoreApplication>
#include <QTextStream>

#include <memory>

using namespace vexamat;

namespace {

struct Version {
    explicit Version(const QString& letter)
        : state(std::make_unique<AppState>()), document(*state) {
        // Enough rows that a save takes a while, so that kills land inside one.
        for (int d = 0; d < Registration::kDays; ++d) {
            for (int m = 0; m < Registration::kMeals; ++m) {
                for (int r = 1; r <= 8; ++r) {
                    MealRow& row = state->registration.row(d, m, r);
                    row.kod = QStringLiteral("1_101");
                    row.gram = float(d + m + r);
                    row.enhet = QStringLiteral("g");
                    row.enhetsvikt = 1;
                }
            }
        }
        state->norm.NormKind = QStringLiteral("personnorm");
        state->norm.NormLabel = QStringLiteral("norm ") + letter;
        document.setDateText([letter] { return letter; });
        document.registerSideFile(QStringLiteral("personnorm"),
                                  {[letter](const QString& path, QString* error) {
                                       return TextCodec::writeLines(
                                           path, {QStringLiteral("sida ") + letter}, error);
                                   },
                                   {},
                                   {}});
    }
    std::unique_ptr<AppState> state;
    RegistrationDocument document;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const bool bFirst = QString::fromLocal8Bit(argv[2]) == QLatin1String("B");
    Version a(QStringLiteral("A"));
    Version b(QStringLiteral("B"));
    QTextStream out(stdout);
    // Says "sparad" after each save, so that the test can kill it inside the next one.
    for (;;) {
        if (!bFirst) {
            a.document.save(path, {QStringLiteral("anteckning A")});
            out << "sparad" << Qt::endl;
        }
        b.document.save(path, {});
        out << "sparad" << Qt::endl;
        if (bFirst) {
            a.document.save(path, {QStringLiteral("anteckning A")});
            out << "sparad" << Qt::endl;
        }
    }
}
