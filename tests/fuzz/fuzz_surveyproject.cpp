// A diet survey project's .skv file, read whole and with a new nutrient selection.
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/NutrientNames.h"
#include "core/reports/SurveyProject.h"
#include "core/reports/SurveyProjectFile.h"
#include "fuzz/FuzzFiles.h"

using namespace vexamat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = FuzzFiles::write(QStringLiteral("fuzz.skv"), FuzzFiles::bytes(data, size));
    SurveyProject project;
    SurveyProjectFile::read(path, project);
    (void)SurveyProjectFile::lines(project);
    return 0;
}
