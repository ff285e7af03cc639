/*
 * Keeps the food list's entries as places rather than text: each entry is either a text pair
 * stored here or an index into a shared section of food records, and line and companion build
 * their text only when asked. add, addFood and addFoods append entries in display order, append
 * copies another list's entries, and clear drops them all together with the sections they kept
 * alive.
 */
#include "core/analysis/FoodList.h"

#include "core/analysis/FoodSearch.h"

namespace vexamat {

QString FoodList::line(int i) const {
    if (i < 0 || std::size_t(i) >= m_sources.size())
        return {};
    const Source& s = m_sources[std::size_t(i)];
    // Text entries index m_texts; food entries read livsmedel from the record at their index,
    // which must lie within that section because it is not checked here.
    if (s.section < 0)
        return m_texts[std::size_t(s.index)].line;
    return (*m_sections[std::size_t(s.section)])[std::size_t(s.index)].livsmedel;
}

QStringList FoodList::lines() const {
    QStringList all;
    all.reserve(size());
    for (int i = 0; i < size(); ++i)
        all << line(i);
    return all;
}

QString FoodList::companion(int i) const {
    if (i < 0 || std::size_t(i) >= m_sources.size())
        return {};
    const Source& s = m_sources[std::size_t(i)];
    if (s.section < 0)
        return m_texts[std::size_t(s.index)].companion;
    return FoodSearch::companionLine((*m_sections[std::size_t(s.section)])[std::size_t(s.index)]);
}

QStringList FoodList::companions() const {
    QStringList all;
    all.reserve(size());
    for (int i = 0; i < size(); ++i)
        all << companion(i);
    return all;
}

void FoodList::add(const QString& line, const QString& companion) {
    m_sources.push_back({-1, int(m_texts.size())});
    m_texts.push_back({line, companion});
}

int FoodList::sectionOf(const std::shared_ptr<const FoodSection::Records>& foods) {
    // A list holds the foods of a handful of sections; the last one is the likely one.
    for (int k = int(m_sections.size()) - 1; k >= 0; --k) {
        if (m_sections[std::size_t(k)] == foods)
            return k;
    }
    m_sections.push_back(foods);
    return int(m_sections.size()) - 1;
}

void FoodList::addFood(const std::shared_ptr<const FoodSection::Records>& foods, int index) {
    m_sources.push_back({sectionOf(foods), index});
}

void FoodList::addFoods(const std::shared_ptr<const FoodSection::Records>& foods,
                        const std::vector<int>& indexes) {
    // Returning before sectionOf keeps a section with no shown food out of m_sections.
    if (indexes.empty())
        return;
    const int section = sectionOf(foods);
    m_sources.reserve(m_sources.size() + indexes.size());
    for (int i : indexes)
        m_sources.push_back({section, i});
}

void FoodList::append(const FoodList& other) {
    for (const Source& s : other.m_sources) {
        if (s.section < 0) {
            const Text& t = other.m_texts[std::size_t(s.index)];
            // Text entries are copied into this list's own m_texts under new indexes, and sections
            // are remapped through sectionOf, so none of the other list's indexes is reused.
            add(t.line, t.companion);
        } else {
            addFood(other.m_sections[std::size_t(s.section)], s.index);
        }
    }
}

void FoodList::reserve(int lineCount) {
    // Only the entries are reserved; m_texts and m_sections grow as needed.
    m_sources.reserve(std::size_t(lineCount));
}

void FoodList::clear() {
    m_sources.clear();
    m_sections.clear();
    m_texts.clear();
}

} // namespace vexamat
