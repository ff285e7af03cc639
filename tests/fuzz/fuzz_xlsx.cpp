// The Food Agency's .xlsx export: a zip archive of XML parts.
#include "core/catalogue/XlsxReader.h"
#include "fuzz/FuzzFiles.h"

using namespace vexamat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path =
        FuzzFiles::write(QStringLiteral("fuzz.xlsx"), FuzzFiles::bytes(data, size));
    QList<XlsxRow> rows;
    QString error;
    XlsxReader::read(path, &rows, &error);
    return 0;
}
