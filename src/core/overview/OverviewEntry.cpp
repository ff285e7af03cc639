#include "core/overview/OverviewEntry.h"

#include <cmath>

namespace vexamat {

OverviewEntry::Level OverviewEntry::level(int nutrientNo) const {
    if (!isRead() || daysWithFood < 1)
        return Level::NoIntake;
    const int slot = nutrientSlot(nutrientNo);
    if (!hasNeed.test(std::size_t(slot)))
        return Level::NoNeed;
    // The share as shown, so that a cell reading "67 %" is never marked as below 67 %.
    const double shown = std::round(double(percent[slot]));
    if (shown < kLowPercent)
        return Level::Low;
    if (shown > kHighPercent)
        return Level::High;
    return Level::Normal;
}

} // namespace vexamat
