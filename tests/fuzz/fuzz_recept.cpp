// A .recept file: fixed-size meal-row records after a header record.
#include "core/recipes/ReceptFile.h"
#include "fuzz/FuzzFiles.h"

using namespace vexamat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Some codes known, some not, so that both paths are taken.
    const auto knownCode = [](const QString& code) { return code.size() % 2 == 0; };
    const QString path =
        FuzzFiles::write(QStringLiteral("fuzz.recept"), FuzzFiles::bytes(data, size));
    ReceptFile::read(path, knownCode);
    return 0;
}
