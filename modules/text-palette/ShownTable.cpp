// ShownTable.cpp - the rows the text palette printed last, and what changed since.
#include "ShownTable.h"

#include <algorithm>
#include <utility>

void ShownTable::show(const ZrParameter* row, std::uint64_t order, Cells cells,
                      std::vector<RowChange>& changes) {
    const auto found = mRows.find(row);
    if (found == mRows.end()) {
        // The cells are copied into the change here and moved into the table only afterwards; the
        // other order would report an empty row.
        changes.push_back({order, Change::added, cells});
        mRows.emplace(row, Row{order, std::move(cells)});
        return;
    }
    // A row with the same cells but another order counts as changed too.
    if (found->second.cells == cells && found->second.order == order)
        return;
    changes.push_back({order, Change::changed, cells});
    found->second = Row{order, std::move(cells)};
}

void ShownTable::hide(const ZrParameter* row, std::vector<RowChange>& changes) {
    const auto found = mRows.find(row);
    if (found == mRows.end())
        return;
    // The last shown cells are moved out, so the entry must be erased right after.
    changes.push_back({found->second.order, Change::removed, std::move(found->second.cells)});
    mRows.erase(found);
}

std::vector<ShownTable::Cells> ShownTable::rows() const {
    std::vector<const Row*> ordered;
    ordered.reserve(mRows.size());
    for (const auto& entry : mRows)
        ordered.push_back(&entry.second);
    // The map has no order of its own, so the rows are sorted by their recorded one.
    std::sort(ordered.begin(), ordered.end(),
              [](const Row* a, const Row* b) { return a->order < b->order; });
    std::vector<Cells> rows;
    rows.reserve(ordered.size());
    for (const Row* row : ordered)
        rows.push_back(row->cells);
    return rows;
}

// Returns a copy, in no particular order, so that the caller may hide rows while walking it.
std::vector<const ZrParameter*> ShownTable::keys() const {
    std::vector<const ZrParameter*> keys;
    keys.reserve(mRows.size());
    for (const auto& entry : mRows)
        keys.push_back(entry.first);
    return keys;
}
