#pragma once

#include "core/catalogue/FoodSection.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace vexamat {

// What the food list shows: the visible lines and, at the same index, their companion
// lines (name "{" kod "}" portion "@" unit, or a heading's own text). A food is kept as its
// place in its section, and its line and companion are read when they are asked for: a
// search with many hits then never touches the foods it does not show.
class FoodList {
public:
    int size() const { return int(m_sources.size()); }
    // Line i; empty out of range.
    QString line(int i) const;
    QStringList lines() const;
    // The companion of line i; empty out of range.
    QString companion(int i) const;
    QStringList companions() const;

    // A line with its companion given as text (a heading, a pick-list entry).
    void add(const QString& line, const QString& companion);
    // A food of a catalogue section; the list keeps the section's foods alive.
    void addFood(const std::shared_ptr<const FoodSection::Records>& foods, int index);
    // The foods at these places of one section, in this order.
    void addFoods(const std::shared_ptr<const FoodSection::Records>& foods,
                  const std::vector<int>& indexes);
    void append(const FoodList& other);
    void reserve(int lineCount);
    void clear();

private:
    struct Source {
        int section; // into m_sections, or -1 for a companion given as text
        int index;   // the food in its section, or the line in m_texts
    };
    struct Text {
        QString line;
        QString companion;
    };
    int sectionOf(const std::shared_ptr<const FoodSection::Records>& foods);

    std::vector<std::shared_ptr<const FoodSection::Records>> m_sections;
    std::vector<Source> m_sources;
    std::vector<Text> m_texts;
};

} // namespace vexamat
