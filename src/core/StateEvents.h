#pragma once

#include <QObject>
#include <QString>

namespace vexamat {

// What the views subscribe to when the program-wide state changes somewhere else than in
// them: the one notifier of AppState. A view that is not made yet reads the state when it
// is made, so nothing here is remembered.
class StateEvents : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // The note was read from a file, restored or emptied (not typed).
    void noteReplaced();
    // The meal shares, the whole-day mode or the ideal energy shares were set from outside the
    // settings window (an opened registration, a norm, the ketogenic plan).
    void settingsChanged();
    // A norm was stored in the norm table.
    void normTableChanged();
    // A food was copied into the own foods.
    void ownFoodsChanged();
    // The activity table (aktiv.txt) was read or edited.
    void activityTableChanged();
    // A food picked while the survey is open was put in row of the diet survey project; hint
    // tells how to get the first columns copied (empty after the first food).
    void surveyFoodAdded(int row, const QString& hint);
    // The diet survey project's rows changed: its summary follows.
    void surveyChanged();
    // The recipe being written was replaced (a recipe fetched) or emptied.
    void recipeDraftChanged();
    // A food was looked up for the comparison per 100 g.
    void foodLookedUp();
    // The food search was limited to the raw-material groups, or no longer.
    void searchLimitChanged(bool rawMaterialsOnly);
    // A side file was read into the inputs of a norm kind ("personnorm", ...).
    void normInputsRead(const QString& normKind);
    // The nutrient selection was changed and kept.
    void selectionChanged();
};

} // namespace vexamat
