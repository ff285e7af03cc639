// nvnamn.txt: the nutrients' names, labels, units and decimals.
#include "core/catalogue/NutrientNames.h"
#include "fuzz/FuzzFiles.h"

using namespace vexamat;

// After parsing arbitrary bytes, label and decimals are asked for every index from -1 to
// kUnitCount, so both out-of-range ends are exercised.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NutrientNames names;
    names.parse(FuzzFiles::bytes(data, size));
    for (int n = -1; n <= NutrientNames::kUnitCount; ++n) {
        (void)names.label(n);
        (void)names.decimals(n);
    }
    return 0;
}
