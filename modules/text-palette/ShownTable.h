// ShownTable.h - the rows the text palette printed last, and what changed since.
//
// The palette hands in a row's cells whenever it looks at the row again; the table
// answers whether the row was added, changed or removed, so that a long table
// prints only those.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class ZrParameter;

class ShownTable {
public:
    using Cells = std::vector<std::string>;
    enum class Change { added, changed, removed };
    struct RowChange {
        std::uint64_t order; // the row's place among the palette's rows
        Change change;
        Cells cells; // as shown now, or last shown for a removed row
    };

    // `row` is shown at `order` with `cells`: a change is appended to `changes`
    // unless it was shown so already.
    void show(const ZrParameter* row, std::uint64_t order, Cells cells,
              std::vector<RowChange>& changes);
    // `row` is not shown: a removal is appended when it was. The pointer is only compared.
    void hide(const ZrParameter* row, std::vector<RowChange>& changes);
    bool contains(const ZrParameter* row) const { return mRows.count(row) != 0; }
    // The rows shown, in their order; and the pointers, for a pass over all of them.
    std::vector<Cells> rows() const;
    std::vector<const ZrParameter*> keys() const;
    std::size_t size() const { return mRows.size(); }

private:
    struct Row {
        std::uint64_t order;
        Cells cells;
    };
    std::unordered_map<const ZrParameter*, Row> mRows;
};
