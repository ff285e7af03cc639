// A registration as it is opened: the .vexa file with its note (.txt), its norm (.norm) and
// the side file of the norm kind the norm names, read by the document's own side-file
// handlers. The input holds the four files in that order: .vexa, .norm, .txt, side file,
// separated by lines "====".
#include "core/AppState.h"
#include "core/files/RegistrationDocument.h"
#include "fuzz/FuzzFiles.h"

using namespace vexamat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QList<QByteArray> parts = FuzzFiles::parts(FuzzFiles::bytes(data, size), 4);
    const QString path = FuzzFiles::write(QStringLiteral("fuzz.vexa"), parts[0]);
    FuzzFiles::write(QStringLiteral("fuzz.norm"), parts[1]);
    FuzzFiles::write(QStringLiteral("fuzz.txt"), parts[2]);
    for (const RegistrationDocument::SideFileKind& kind : RegistrationDocument::sideFileKinds())
        FuzzFiles::write(QStringLiteral("fuzz") + kind.extension, parts[3]);

    AppState state;
    RegistrationDocument document(state);
    document.open(path);
    (void)RegistrationFile::lines(state, QStringLiteral("1.1.2026"));
    return 0;
}
