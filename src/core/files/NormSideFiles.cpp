/*
 * Builds, for each norm kind that has a side file, a handler that writes the kind's inputs from
 * state.normInputs and reads them back into it, then emits normInputsRead with the kind. handler()
 * chooses by kind. The lambdas hold references into the AppState, which must outlive the handler.
 * A failed read has different effects by kind: person, own norm and Harris read straight into
 * state, while activity, kg norm and ketogen read into a copy that is assigned only on success.
 */
#include "core/files/NormSideFiles.h"

#include "core/AppState.h"
#include "core/files/ActivityFile.h"
#include "core/files/HarrisFile.h"
#include "core/files/KetogenFile.h"
#include "core/files/KgNormFile.h"
#include "core/files/OwnNormFile.h"
#include "core/files/PersonFile.h"
#include "core/norms/HarrisBenedict.h"
#include "core/norms/KgNorm.h"
#include "core/norms/NormFromInputs.h"
#include "core/norms/OwnEnergyNorm.h"
#include "core/norms/PersonNorm.h"

namespace vexamat {

namespace {

using Handler = RegistrationDocument::SideFileHandler;

// A writer whose own reason comes after the file kind's message.
template <typename Write>
bool withSaveMessage(const QString& saveFailed, QString* error, Write write) {
    // This wrapper serves writers whose error is a bare reason. The message becomes the kind's
    // save-failed text, then ": ", then the reason. With a null error the result is still false.
    QString reason;
    if (write(&reason))
        return true;
    if (error)
        *error = saveFailed + QStringLiteral(": ") + reason;
    return false;
}

Handler personFile(AppState& state) {
    // The third member of the handler is left empty here and in every handler below.
    return {[&inputs = state.normInputs](const QString& path, QString* error) {
                return withSaveMessage(PersonFile::kSaveFailed, error, [&](QString* reason) {
                    return PersonFile::write(path, inputs.person, reason);
                });
            },
            // What was read before a damaged line is kept; the norm of the ".norm" file stays.
            [&state = state](const QString& path, QString* error) {
                // This reads into state directly and emits even on failure, so the window shows
                // whatever came before the damaged line.
                const bool ok = PersonFile::read(path, state.normInputs.person, error);
                Q_EMIT state.events.normInputsRead(PersonNorm::kKind);
                return ok;
            },
            {}};
}

Handler ownNormFile(AppState& state) {
    return {[&inputs = state.normInputs](const QString& path, QString* error) {
                return withSaveMessage(OwnNormFile::kSaveFailed, error, [&](QString* reason) {
                    return OwnNormFile::write(path, inputs.ownNorm, reason);
                });
            },
            // The stored cells come back as they were adjusted: no new proposal.
            [&state = state](const QString& path, QString* error) {
                const bool ok = OwnNormFile::read(path, state.normInputs.ownNorm, error);
                Q_EMIT state.events.normInputsRead(OwnEnergyNorm::kKind);
                return ok;
            },
            {}};
}

Handler harrisFile(AppState& state) {
    return {[&inputs = state.normInputs](const QString& path, QString* error) {
                return withSaveMessage(HarrisFile::kSaveFailed, error, [&](QString* reason) {
                    return HarrisFile::write(path, inputs.harris, reason);
                });
            },
            // The estimate is shown anew; the norm of the ".norm" file stays.
            [&state = state](const QString& path, QString* error) {
                const bool ok = HarrisFile::read(path, state.normInputs.harris, error);
                Q_EMIT state.events.normInputsRead(HarrisBenedict::kKind);
                return ok;
            },
            {}};
}

Handler activityFile(AppState& state) {
    return {[&inputs = state.normInputs](const QString& path, QString* error) {
                // ActivityFile::write is given its own kSaveFailed message, so no wrapper is added
                // here.
                return ActivityFile::write(path, inputs.activities, error);
            },
            [&state = state](const QString& path, QString* error) {
                ActivityInputs read;
                // On failure nothing in state changes and no event is sent.
                if (!ActivityFile::read(path, &read, error))
                    return false; // the norm of the norm file stays
                // The rows are assigned before activation and the event, so both get the state
                // with the file's rows.
                state.normInputs.activities = read;
                // Opening recalculates once it has read the registration.
                NormFromInputs::activateActivities(state);
                Q_EMIT state.events.normInputsRead(EnergyExpenditure::kKind);
                return true;
            },
            {}};
}

Handler kgNormFile(AppState& state) {
    return {[&inputs = state.normInputs](const QString& path, QString* error) {
                return KgNormFile::write(path, inputs.kgNorm, error);
            },
            // The stored day norm comes back as it was saved: nothing is computed.
            [&state = state](const QString& path, QString* error) {
                KgNormInputs read;
                if (!KgNormFile::read(path, &read, error))
                    return false;
                state.normInputs.kgNorm = read;
                Q_EMIT state.events.normInputsRead(KgNorm::kKind);
                return true;
            },
            {}};
}

Handler ketogenFile(AppState& state) {
    return {[&inputs = state.normInputs](const QString& path, QString* error) {
                return KetogenFile::write(path, inputs.ketogenic, error);
            },
            [&state = state](const QString& path, QString* error) {
                // The read starts from the current inputs, so fields the reader leaves alone keep
                // their values. State changes only on success.
                KetogenicInputs read = state.normInputs.ketogenic;
                if (!KetogenFile::read(path, &read, error))
                    return false; // the norm of the norm file stays
                state.normInputs.ketogenic = read;
                // The norm is rebuilt from the inputs; an unusable set leaves the saved norm.
                if (const std::optional<KetogenicResult> result =
                        NormFromInputs::proposeKetogenic(state))
                    NormFromInputs::activateKetogenic(state, *result);
                Q_EMIT state.events.normInputsRead(KetogenicPlan::kKind);
                return true;
            },
            {}};
}

} // namespace

RegistrationDocument::SideFileHandler NormSideFiles::handler(const QString& normKind,
                                                             AppState& state) {
    if (normKind == PersonNorm::kKind)
        return personFile(state);
    if (normKind == OwnEnergyNorm::kKind)
        return ownNormFile(state);
    if (normKind == HarrisBenedict::kKind)
        return harrisFile(state);
    if (normKind == EnergyExpenditure::kKind)
        return activityFile(state);
    if (normKind == KgNorm::kKind)
        return kgNormFile(state);
    if (normKind == KetogenicPlan::kKind)
        return ketogenFile(state);
    // Any kind without a side file gets an empty handler.
    return {};
}

} // namespace vexamat
