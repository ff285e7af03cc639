// A registration as it is opened: the .vexa file with its note (.txt), its norm (.norm) and
// the side file of the norm kind the norm names. The input holds the four files in that
// order: .vexa, .norm, .txt, side file, separated by lines "====".
#include "core/AppState.h"
#include "core/files/ActivityFile.h"
#include "core/files/HarrisFile.h"
#include "core/files/KetogenFile.h"
#include "core/files/KgNormFile.h"
#include "core/files/OwnNormFile.h"
#include "core/files/PersonFile.h"
#include "core/files/RegistrationDocument.h"
#include "fuzz/FuzzFiles.h"

using namespace vexamat;

namespace {

template <typename Inputs, typename Read> RegistrationDocument::SideFileHandler reader(Read read) {
    RegistrationDocument::SideFileHandler handler;
    handler.read = [read](const QString& path, QString* error) {
        Inputs inputs{};
        return read(path, inputs, error);
    };
    handler.afterRead = [] {};
    return handler;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QList<QByteArray> parts = FuzzFiles::parts(FuzzFiles::bytes(data, size), 4);
    const QString path = FuzzFiles::write(QStringLiteral("fuzz.vexa"), parts[0]);
    FuzzFiles::write(QStringLiteral("fuzz.norm"), parts[1]);
    FuzzFiles::write(QStringLiteral("fuzz.txt"), parts[2]);
    for (const RegistrationDocument::SideFileKind& kind : RegistrationDocument::sideFileKinds())
        FuzzFiles::write(QStringLiteral("fuzz") + kind.extension, parts[3]);

    AppState state;
    RegistrationDocument document(state);
    document.registerSideFile(
        QStringLiteral("aktivnorm"),
        reader<ActivityInputs>([](const QString& p, ActivityInputs& in, QString* error) {
            return ActivityFile::read(p, &in, error);
        }));
    document.registerSideFile(QStringLiteral("egennorm"),
                              reader<OwnNormFile::Contents>(
                                  [](const QString& p, OwnNormFile::Contents& in, QString* error) {
                                      return OwnNormFile::read(p, in, error);
                                  }));
    document.registerSideFile(
        QStringLiteral("harrisnorm"),
        reader<HarrisInputs>([](const QString& p, HarrisInputs& in, QString* error) {
            return HarrisFile::read(p, in, error);
        }));
    document.registerSideFile(
        QStringLiteral("personnorm"),
        reader<PersonInputs>([](const QString& p, PersonInputs& in, QString* error) {
            return PersonFile::read(p, in, error);
        }));
    document.registerSideFile(
        QStringLiteral("kgkroppsviktnorm"),
        reader<KgNormInputs>([](const QString& p, KgNormInputs& in, QString* error) {
            return KgNormFile::read(p, &in, error);
        }));
    document.registerSideFile(
        QStringLiteral("ketogennorm"),
        reader<KetogenicInputs>([](const QString& p, KetogenicInputs& in, QString* error) {
            return KetogenFile::read(p, &in, error);
        }));
    document.open(path);
    (void)RegistrationFile::lines(state, QStringLiteral("1.1.2026"));
    return 0;
}
