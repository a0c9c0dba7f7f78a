// ZrExpressionTable.cpp - the expressions, references and values of one collection.
//
// Each parameter has an entry under a dense id: its name, its parsed expression,
// for each name the expression uses the id of the entry that holds it, and its
// value or the reason it has none. A change walks each affected entry twice, and
// under other programs' load the caches hold little from one walk to the next, so
// what the walks read is split by how often it is read: per id, 16 bytes for the
// walk that finds the affected entries (pass mark, count of what the entry waits
// for, its referrers) and one cache line for computing it (value, reason, a
// compact copy of a small tree, the holders of up to two names, the parameter to
// tell); the rest of the entry is read by changes and checks alone. Who refers
// to a name is kept in one list per name, which the entry holding the name points
// to, so that a change walks its dependents without looking anything up. A change
// marks the entries it affects, counts for each how many of the entries it uses
// are affected too, and computes them in that order (Kahn's algorithm); what is
// left over lies in or behind a loop. The working lists of a pass are kept from
// one change to the next, so that a change allocates nothing per affected entry.
#include <zrparameter/expressions/ZrExpressionTable.h>

#include <zrparameter/model/ZrParameter.h>
#include <zrparameter/platform/ZrHostApi.h>

#include "expressions/ZrExpressionCode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

std::wstring key(const ZrString& text) {
    return std::wstring(text.kwszPtr(), static_cast<std::size_t>(text.length()));
}

std::wstring quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

// The parse error as the user reads it: the message and the character, counted from 1.
std::wstring parseError(const ZrExpression& expression) {
    const ZrExpressionError& error = expression.error();
    return key(error.message) + L" (character " + ZrExpressionCode::decimal(error.position + 1) +
           L")";
}

bool hasControlCharacter(const std::wstring& text) {
    return std::any_of(text.begin(), text.end(),
                       [](wchar_t c) { return c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0); });
}

enum class Reason : std::uint8_t { None, NotParsed, UnknownName, NoValue, Loop, Fault };

// Items by index, in blocks that double in size: items with indexes near each
// other are near in memory, and an item stays where it is while others are
// added. Its types are the file's own, so that no code made for them is
// exported with the library.
template <typename Item> class Blocks {
public:
    Item& operator[](std::size_t index) { return at(index); }
    const Item& operator[](std::size_t index) const { return at(index); }
    std::size_t size() const { return mSize; }
    // A new item at the end, at index size() - 1.
    Item& add() {
        const std::size_t shifted = mSize + kFirstBlock;
        if (std::has_single_bit(shifted))
            mBlocks.push_back(Block{std::make_unique<Item[]>(shifted)});
        return at(mSize++);
    }

private:
    struct Block {
        std::unique_ptr<Item[]> items;
    };
    static constexpr std::size_t kFirstBlock = 64;
    // Block b holds kFirstBlock << b items, from index kFirstBlock * (2^b - 1) on.
    Item& at(std::size_t index) const {
        const std::size_t shifted = index + kFirstBlock;
        const int block = std::bit_width(shifted) - std::bit_width(kFirstBlock);
        return mBlocks[static_cast<std::size_t>(block)].items[shifted - (kFirstBlock << block)];
    }
    std::vector<Block> mBlocks;
    std::size_t mSize = 0;
};

} // namespace

class ZrExpressionTable::Store {
public:
    explicit Store(ZrLengthUnit baseUnit) : mBaseUnit(baseUnit) {}

    // An entry's dense index, into mEntries and mHot; ids of removed entries are reused.
    using Id = std::uint32_t;
    static constexpr Id kNoEntry = UINT32_MAX;

    // One entry's reference to a name: the entry, and which of its names it is.
    struct Link {
        Id entry;
        std::uint32_t slot;
    };
    // A referrer list's index in mLists.
    using ListId = std::uint32_t;
    static constexpr ListId kNoList = UINT32_MAX;
    // Who refers to one name. The first two links sit in place, so that a pass
    // reads them with the list and not from a block of their own; a longer list
    // is held whole in a buffer of its own, kept once made. 32 bytes, aligned: two
    // lists to a cache line and none across two. Most names have one or two
    // referrers.
    class alignas(32) Referrers {
    public:
        std::size_t size() const { return mSize; }
        bool empty() const { return mSize == 0; }
        const Link* begin() const { return data(); }
        const Link* end() const { return data() + mSize; }
        Link& operator[](std::size_t index) { return data()[index]; }
        Link& back() { return data()[mSize - 1]; }

        // Makes room for one more link, so that the next push_back() cannot fail.
        void reserveOne() {
            if (mSize < (mMore ? mCapacity : kInPlace))
                return;
            const auto capacity = static_cast<std::uint32_t>(2 * mSize + 4);
            auto more = std::make_unique<Link[]>(capacity);
            std::copy_n(data(), mSize, more.get());
            mMore = std::move(more);
            mCapacity = capacity;
        }
        void push_back(const Link& link) {
            reserveOne();
            data()[mSize++] = link;
        }
        void pop_back() { --mSize; }

    private:
        static constexpr std::size_t kInPlace = 2;
        // The links are in place until mMore is made, then all in mMore.
        Link* data() { return mMore ? mMore.get() : mInPlace.data(); }
        const Link* data() const { return mMore ? mMore.get() : mInPlace.data(); }
        std::array<Link, kInPlace> mInPlace{};
        std::unique_ptr<Link[]> mMore;
        std::uint32_t mSize = 0;
        std::uint32_t mCapacity = 0; // of mMore
    };
    static_assert(sizeof(Referrers) == 32);
    using EntrySet = std::unordered_set<const void*, ZrExpressionCode::PointerHash>;

    // What the walk of a change reads and writes for every entry it reaches: apart
    // from the rest and small, since the walk reaches each affected entry twice,
    // once to count what it waits for and once to compute it.
    struct Hot {
        std::uint64_t mark = 0; // the pass that last reached this entry
        ListId list = kNoList;  // who refers to the entry's name, while it holds it
        int waiting = 0;        // the affected entries it uses that are not computed yet
    };

    // A tree that parsed and is small, kept in the entry's cell in few bytes: up to
    // four nodes, at most one of them a number (`a + 1`, `a * b`, `-a`, `2 * a - b`
    // is not one). A pass evaluates most trees without reading them from blocks of
    // their own.
    struct SmallTree {
        static constexpr std::size_t kMaxNodes = 4;
        double number = 0.0;
        std::array<ZrExpressionCode::Op, kMaxNodes> ops{};
        std::array<std::uint8_t, kMaxNodes> names{}; // the name of each Name node
        std::uint8_t size = 0; // 0: not kept; the expression is evaluated itself

        SmallTree() = default;
        explicit SmallTree(const ZrExpression& expression) {
            const ZrExpressionCode::Code* code = ZrExpressionAccess::code(expression);
            if (!code || !code->valid || code->nodes.size() > kMaxNodes)
                return;
            int numbers = 0;
            for (std::size_t i = 0; i < code->nodes.size(); ++i) {
                const ZrExpressionCode::Node& node = code->nodes[i];
                ops[i] = node.op;
                if (node.op == ZrExpressionCode::Op::Number) {
                    number = node.number;
                    ++numbers;
                }
                names[i] = static_cast<std::uint8_t>(node.arg); // fewer names than nodes
            }
            if (numbers <= 1)
                size = static_cast<std::uint8_t>(code->nodes.size());
        }

        ZrExpressionFault evaluate(const double* values, double& result) const {
            std::array<ZrExpressionCode::Node, kMaxNodes> nodes;
            for (std::size_t i = 0; i < size; ++i)
                nodes[i] = ZrExpressionCode::Node{ops[i], names[i], number};
            return ZrExpressionCode::evaluate(nodes.data(), size, values, result);
        }
    };

    // What computing an entry reads and writes, in one cache line by id: its value
    // or the reason it has none, its small tree, the holders of the names it uses
    // (in place for up to two) and the parameter to tell.
    struct alignas(64) Cell {
        static constexpr std::size_t kUsesInPlace = 2;
        double value = 0.0;
        ZrParameter* parameter = nullptr; // null while the id is free
        SmallTree tree;
        std::array<Id, kUsesInPlace> uses{}; // while useCount fits, else Entry::moreUses
        std::uint32_t useCount = 0;          // the names of the expression
        std::uint32_t generation = 0;        // counts the parameters this id has had
        int reasonName = -1;                 // the name that UnknownName and NoValue are about
        Reason reason = Reason::NotParsed;
        std::uint8_t fault = 0; // the ZrExpressionFault of Reason::Fault, in a byte
    };
    static_assert(sizeof(Cell) == 64);

    // The rest of an entry, which changes and checks read.
    struct Entry {
        Id id = kNoEntry;
        ZrExpression expression;
        std::vector<Id> moreUses;  // per name of the expression: its holder, beyond kUsesInPlace
        std::wstring name;         // the name the table knows; it holds it unless another did first
        std::vector<ListId> lists; // per name: the list of who refers to it
        std::vector<std::size_t> positions; // per name: this entry's place in that list
    };

    // A parameter and the entry that tracks it, to tell later whether it still does:
    // a removed entry's id may be given to another parameter meanwhile.
    struct Tracked {
        ZrParameter* parameter;
        std::uint32_t generation;
        Id entry;
    };

    // A rename whose rewritten expressions are being checked: names resolve as if
    // it had happened.
    struct PendingRename {
        Entry* entry = nullptr;
        std::wstring oldName;
        std::wstring newName;
    };

    ZrLengthUnit mBaseUnit;
    Blocks<Entry> mEntries;
    std::vector<Hot> mHot;
    std::vector<Cell> mCells;
    std::vector<Id> mFree;
    std::unordered_map<const ZrParameter*, Id, ZrExpressionCode::PointerHash> mIds;
    std::unordered_map<std::wstring, Id, ZrExpressionCode::TextHash> mHolders;
    std::unordered_map<std::wstring, ListId, ZrExpressionCode::TextHash> mReferrers;
    // The lists of mReferrers side by side, in the order they were made; a pruned
    // one is kept spare for the next name. Named by index, so they may move.
    std::vector<Referrers> mLists;
    std::vector<ListId> mSpareLists;
    std::uint64_t mPass = 0;
    std::uint64_t mRemovals = 0; // entries removed so far
    int mBatch = 0;
    std::vector<Id> mPendingRoots; // to be computed again by the next flush()
    // The working lists of compute(), kept to spare an allocation per change.
    std::vector<Id> mAffected;
    std::vector<Id> mOrder;
    std::vector<Tracked> mChanged;
    std::vector<double> mScratch;
    PendingRename mRename;
    // The tree validateExpression() made, for expressionStored() to take.
    const ZrParameter* mpValidated = nullptr;
    ZrExpression mValidated;

    Entry* find(const ZrParameter* parameter) {
        auto it = mIds.find(parameter);
        return it == mIds.end() ? nullptr : &mEntries[it->second];
    }
    const Entry* find(const ZrParameter* parameter) const {
        auto it = mIds.find(parameter);
        return it == mIds.end() ? nullptr : &mEntries[it->second];
    }

    Hot& hot(const Entry& entry) { return mHot[entry.id]; }
    const Hot& hot(const Entry& entry) const { return mHot[entry.id]; }
    Cell& cell(const Entry& entry) { return mCells[entry.id]; }
    const Cell& cell(const Entry& entry) const { return mCells[entry.id]; }
    ZrParameter* parameterOf(Id id) const { return mCells[id].parameter; }

    // The holders of the names `id`'s expression uses, one per name.
    std::span<Id> usesOf(Id id) {
        Cell& state = mCells[id];
        if (state.useCount <= Cell::kUsesInPlace)
            return std::span<Id>(state.uses.data(), state.useCount);
        return mEntries[id].moreUses;
    }
    std::span<const Id> usesOf(Id id) const { return const_cast<Store*>(this)->usesOf(id); }

    // Who refers to the name entry `id` holds; null when it holds none.
    Referrers* referrersOf(Id id) {
        const ListId list = mHot[id].list;
        return list == kNoList ? nullptr : &mLists[list];
    }
    const Referrers* referrersOf(Id id) const { return const_cast<Store*>(this)->referrersOf(id); }

    Entry* holder(const std::wstring& name) {
        if (mRename.entry) {
            if (name == mRename.newName)
                return mRename.entry;
            if (name == mRename.oldName)
                return nullptr;
        }
        auto it = mHolders.find(name);
        return it == mHolders.end() ? nullptr : &mEntries[it->second];
    }

    const std::wstring& nameOf(const Entry& entry) const {
        return &entry == mRename.entry ? mRename.newName : entry.name;
    }

    // Calls `visit` for each entry that refers to `entry`'s name, with a pending
    // rename counted as done.
    template <typename Visit> void forEachReferrer(const Entry& entry, Visit&& visit) {
        if (const Referrers* referrers = referrersOf(entry.id))
            for (const Link& link : *referrers)
                visit(mEntries[link.entry]);
        if (&entry == mRename.entry) {
            auto it = mReferrers.find(mRename.newName);
            if (it != mReferrers.end())
                for (const Link& link : mLists[it->second])
                    visit(mEntries[link.entry]);
        }
    }

    // --- keeping names and references -------------------------------------

    Entry& track(ZrParameter* parameter, std::vector<Id>& roots) {
        auto [it, added] = mIds.try_emplace(parameter, kNoEntry);
        if (!added)
            return mEntries[it->second];
        Entry* entry = nullptr;
        try {
            entry = &makeEntry();
        } catch (...) {
            mIds.erase(it);
            throw;
        }
        it->second = entry->id;
        mCells[entry->id].parameter = parameter;
        claim(*entry, key(parameter->getName()), roots);
        setExpression(*entry, ZrExpression::parse(parameter->getExpression(), mBaseUnit));
        roots.push_back(entry->id);
        return *entry;
    }

    // A free entry, reused or added at the end.
    Entry& makeEntry() {
        if (!mFree.empty()) {
            const Id id = mFree.back();
            mFree.pop_back();
            return mEntries[id];
        }
        mHot.emplace_back();
        try {
            mCells.emplace_back();
        } catch (...) {
            mHot.pop_back();
            throw;
        }
        try {
            Entry& entry = mEntries.add();
            entry.id = static_cast<Id>(mEntries.size() - 1);
            return entry;
        } catch (...) {
            mHot.pop_back();
            mCells.pop_back();
            throw;
        }
    }

    // Gives the id of a removed entry back, its contents released.
    void freeEntry(Entry& entry) {
        Entry blank;
        blank.id = entry.id;
        if (mFree.size() == mFree.capacity())
            mFree.reserve(2 * mFree.size() + 4);
        entry = std::move(blank);
        mHot[entry.id] = Hot();
        Cell& state = mCells[entry.id];
        const std::uint32_t generation = state.generation + 1;
        state = Cell();
        state.generation = generation;
        mFree.push_back(entry.id);
    }

    // `entry` takes `name`, unless another entry holds it; the entries that refer to
    // it now use `entry`.
    void claim(Entry& entry, std::wstring name, std::vector<Id>& roots) {
        entry.name = std::move(name);
        if (entry.name.empty() || mHolders.count(entry.name))
            return;
        const ListId list = listOf(entry.name);
        mHolders.emplace(entry.name, entry.id);
        hot(entry).list = list;
        resolve(mLists[list], entry.id, roots);
    }

    // `entry` gives up its name; the entries that referred to it lose their value.
    void release(Entry& entry, std::vector<Id>& roots) {
        Hot& state = hot(entry);
        if (state.list == kNoList)
            return;
        mHolders.erase(entry.name);
        resolve(mLists[state.list], kNoEntry, roots);
        state.list = kNoList;
        prune(entry.name);
    }

    void resolve(Referrers& referrers, Id holder, std::vector<Id>& roots) {
        for (const Link& link : referrers) {
            usesOf(link.entry)[link.slot] = holder;
            roots.push_back(link.entry);
        }
    }

    // Forgets the list of `name` when nobody refers to it and nobody holds it.
    void prune(const std::wstring& name) {
        auto it = mReferrers.find(name);
        if (it == mReferrers.end() || !mLists[it->second].empty() || mHolders.count(name))
            return;
        mSpareLists.push_back(it->second); // within the room listOf() made
        mReferrers.erase(it);
    }

    // The list of who refers to `name`, made when there is none.
    ListId listOf(const std::wstring& name) {
        auto [it, added] = mReferrers.try_emplace(name, kNoList);
        if (!added)
            return it->second;
        try {
            if (mSpareLists.capacity() < mLists.size() + 1)
                mSpareLists.reserve(2 * mLists.size() + 4);
            if (mSpareLists.empty()) {
                mLists.emplace_back();
                it->second = static_cast<ListId>(mLists.size() - 1);
            } else {
                it->second = mSpareLists.back();
                mSpareLists.pop_back();
            }
        } catch (...) {
            mReferrers.erase(it);
            throw;
        }
        return it->second;
    }

    // Replaces the expression and its links. Whatever may fail to allocate is done
    // before anything changes, so that a failure leaves the entry as it was.
    void setExpression(Entry& entry, ZrExpression expression) {
        const auto count = static_cast<std::size_t>(expression.nameCount());
        std::array<Id, Cell::kUsesInPlace> inPlace{};
        std::vector<Id> more(count > Cell::kUsesInPlace ? count : 0, kNoEntry);
        const std::span<Id> uses = more.empty() ? std::span<Id>(inPlace.data(), count) : more;
        std::vector<ListId> lists(count, kNoList);
        std::vector<std::size_t> positions(count, 0);
        if (mScratch.size() < count) // the values evaluate() hands to the widest expression
            mScratch.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::wstring name = key(expression.name(static_cast<int>(i)));
            lists[i] = listOf(name);
            mLists[lists[i]].reserveOne();
            auto holder = mHolders.find(name);
            uses[i] = holder == mHolders.end() ? kNoEntry : holder->second;
        }
        unlink(entry);
        for (std::size_t i = 0; i < count; ++i) {
            positions[i] = mLists[lists[i]].size();
            mLists[lists[i]].push_back(
                Link{entry.id, static_cast<std::uint32_t>(i)}); // reserved above
        }
        Cell& state = cell(entry);
        state.tree = SmallTree(expression);
        state.uses = inPlace;
        state.useCount = static_cast<std::uint32_t>(count);
        entry.moreUses.swap(more);
        ZrExpression old = std::exchange(entry.expression, std::move(expression));
        entry.lists.swap(lists);
        entry.positions.swap(positions);
        for (int i = 0; i < old.nameCount(); ++i)
            prune(key(old.name(i)));
    }

    // Takes `entry` off the lists of the names it refers to; a list keeps its order
    // but for the entry that moves into the place.
    void unlink(Entry& entry) {
        for (std::size_t i = 0; i < entry.lists.size(); ++i) {
            Referrers& list = mLists[entry.lists[i]];
            const std::size_t at = entry.positions[i];
            list[at] = list.back();
            mEntries[list[at].entry].positions[list[at].slot] = at;
            list.pop_back();
        }
        entry.lists.clear();
        entry.positions.clear();
    }

    // --- computing values ---------------------------------------------------

    // How far ahead the parameters to be told are asked for.
    static constexpr std::size_t kAskAhead = 8;

    // Computes the values that depend on the scheduled entries and tells the
    // parameters whose value changed; nothing while a batch is open.
    void flush() {
        if (mBatch > 0)
            return;
        compute();
        // A reactor may change the table while it is told, which computes again:
        // the list to tell is taken out of the way, and its room given back after.
        std::vector<Tracked> changed;
        changed.swap(mChanged);
        const std::uint64_t removals = mRemovals;
        for (std::size_t i = 0; i < changed.size(); ++i) {
            // Telling reads the reactor list, which need not share a line with the
            // start of the parameter.
            if (i + kAskAhead < changed.size())
                ZrExpressionCode::prefetch(&changed[i + kAskAhead].parameter->reactors());
            const Tracked& change = changed[i];
            // A reactor may have removed (and deleted) a parameter still to be told.
            if (mRemovals != removals && !stillTracks(change))
                continue;
            change.parameter->notifyParameterModified();
        }
        changed.clear();
        if (changed.capacity() > mChanged.capacity())
            changed.swap(mChanged);
    }

    Tracked trackedOf(Id id) const {
        return Tracked{mCells[id].parameter, mCells[id].generation, id};
    }
    // Whether the entry still tracks the parameter, which may be gone: compares
    // pointer values only.
    bool stillTracks(const Tracked& tracked) const {
        const Cell& state = mCells[tracked.entry];
        return state.parameter == tracked.parameter && state.generation == tracked.generation;
    }

    // Computes the pending roots and what depends on them, into mChanged.
    void compute() {
        const std::uint64_t pass = ++mPass;
        // Reach what depends on the roots. Each use of an affected entry by another
        // is one step of this walk, so the walk also counts what each one waits for.
        mAffected.clear();
        const auto reach = [&](Id id) {
            Hot& state = mHot[id];
            if (state.mark != pass) {
                state.mark = pass;
                state.waiting = 0;
                mAffected.push_back(id);
            }
        };
        for (Id root : mPendingRoots)
            reach(root);
        const std::size_t rootCount = mAffected.size();
        for (std::size_t i = 0; i < mAffected.size(); ++i)
            if (const Referrers* referrers = referrersOf(mAffected[i]))
                for (const Link& link : *referrers) {
                    reach(link.entry);
                    ++mHot[link.entry].waiting;
                }
        mOrder.clear();
        mOrder.reserve(mAffected.size());
        mChanged.clear();
        mChanged.reserve(mAffected.size());
        // Nothing below allocates: a failure above leaves the roots for the next flush().
        mPendingRoots.clear();
        // Only a root can wait for nothing: the others were reached through a use.
        for (std::size_t i = 0; i < rootCount; ++i)
            if (mHot[mAffected[i]].waiting == 0)
                mOrder.push_back(mAffected[i]);
        for (std::size_t i = 0; i < mOrder.size(); ++i) {
            askAhead(i);
            const Id id = mOrder[i];
            if (evaluate(id))
                mChanged.push_back(trackedOf(id));
            if (const Referrers* referrers = referrersOf(id))
                for (const Link& link : *referrers)
                    if (--mHot[link.entry].waiting == 0)
                        mOrder.push_back(link.entry);
        }
        // What never became ready waits for itself: it lies in a loop or uses one.
        if (mOrder.size() < mAffected.size())
            for (Id id : mAffected)
                if (mHot[id].waiting > 0 && settle(id, Reason::Loop, -1, ZrExpressionFault::kNone))
                    mChanged.push_back(trackedOf(id));
    }

    // Asks ahead for the cell after the i-th, in the order they were reached: in
    // most tables that is the order of evaluation, and elsewhere the hint is only
    // wasted. Cells with ids near each other are near in memory, but a pass may
    // go through them in steps wider than the processor guesses.
    void askAhead(std::size_t i) const {
        constexpr std::size_t kAhead = 16;
        if (i + kAhead < mAffected.size())
            ZrExpressionCode::prefetch(&mCells[mAffected[i + kAhead]]);
    }

    // Computes entry `id` from the entries it uses; true when its value or its
    // reason for having none changed.
    bool evaluate(Id id) {
        // A text that does not parse has no names: evaluate() says kNotParsed.
        const std::span<const Id> uses = usesOf(id);
        for (std::size_t i = 0; i < uses.size(); ++i) {
            if (uses[i] == kNoEntry)
                return settle(id, Reason::UnknownName, static_cast<int>(i),
                              ZrExpressionFault::kNone);
            const Cell& holder = mCells[uses[i]];
            if (holder.reason != Reason::None)
                return settle(id, Reason::NoValue, static_cast<int>(i), ZrExpressionFault::kNone);
            mScratch[i] = holder.value;
        }
        Cell& state = mCells[id];
        double value = 0.0;
        const ZrExpressionFault fault =
            state.tree.size > 0 ? state.tree.evaluate(mScratch.data(), value)
                                : mEntries[id].expression.evaluate(mScratch.data(), value);
        if (fault == ZrExpressionFault::kNotParsed)
            return settle(id, Reason::NotParsed, -1, ZrExpressionFault::kNone);
        if (fault != ZrExpressionFault::kNone)
            return settle(id, Reason::Fault, -1, fault);
        const bool changed = state.reason != Reason::None || state.value != value;
        state.reason = Reason::None;
        state.value = value;
        state.reasonName = -1;
        state.fault = 0;
        return changed;
    }

    bool settle(Id id, Reason reason, int name, ZrExpressionFault fault) {
        Cell& state = mCells[id];
        const auto code = static_cast<std::uint8_t>(fault);
        const bool changed =
            state.reason != reason || state.reasonName != name || state.fault != code;
        state.reason = reason;
        state.value = 0.0;
        state.reasonName = name;
        state.fault = code;
        return changed;
    }

    // --- checks ---------------------------------------------------------------

    // The loop that `entry` would close by referring to `targets`, as
    // "a → b → a"; empty when there is none. A breadth-first walk of who refers
    // to `entry`, directly or not, which marks the targets and then what it has
    // seen with passes of their own.
    std::wstring loopThrough(const Entry& entry, const std::vector<const Entry*>& targets) {
        if (std::find(targets.begin(), targets.end(), &entry) != targets.end())
            return nameOf(entry) + L" \u2192 " + nameOf(entry);
        const std::uint64_t wanted = ++mPass;
        for (const Entry* target : targets)
            hot(*target).mark = wanted;
        const std::uint64_t seen = ++mPass;
        std::vector<std::pair<const Entry*, std::size_t>> reached{{&entry, 0}};
        hot(entry).mark = seen;
        for (std::size_t i = 0; i < reached.size(); ++i) {
            const Entry* found = nullptr;
            forEachReferrer(*reached[i].first, [&](const Entry& referrer) {
                std::uint64_t& mark = hot(referrer).mark;
                if (found || mark == seen)
                    return;
                if (mark == wanted)
                    found = &referrer;
                mark = seen;
                reached.emplace_back(&referrer, i);
            });
            if (found) {
                std::wstring path = nameOf(entry);
                for (std::size_t at = reached.size() - 1; at != 0; at = reached[at].second)
                    path += L" \u2192 " + nameOf(*reached[at].first);
                return path + L" \u2192 " + nameOf(entry);
            }
        }
        return std::wstring();
    }

    std::wstring loopPath(const Entry& start) const {
        EntrySet seen;
        std::wstring path;
        const Entry* at = &start;
        while (at && seen.insert(at).second) {
            path += (path.empty() ? L"" : L" \u2192 ") + at->name;
            const Entry* next = nullptr;
            for (Id used : usesOf(at->id))
                if (used != kNoEntry && mCells[used].reason == Reason::Loop) {
                    next = &mEntries[used];
                    break;
                }
            at = next;
        }
        if (at)
            path += L" \u2192 " + at->name;
        return path;
    }

    std::wstring reasonText(const Entry& entry) const {
        switch (cell(entry).reason) {
        case Reason::None:
            return std::wstring();
        case Reason::NotParsed:
            return parseError(entry.expression);
        case Reason::UnknownName:
            return L"no parameter is named " +
                   quoted(key(entry.expression.name(cell(entry).reasonName)));
        case Reason::NoValue:
            return quoted(key(entry.expression.name(cell(entry).reasonName))) + L" has no value";
        case Reason::Loop:
            return L"loop: " + loopPath(entry);
        case Reason::Fault:
            return key(ZrExpressionFaultText(static_cast<ZrExpressionFault>(cell(entry).fault)));
        }
        return std::wstring();
    }

    Zrk::ErrorStatus checkExpression(const Entry* entry, const ZrExpression& expression,
                                     std::wstring& message) {
        const std::wstring text = quoted(key(expression.text()));
        if (!expression.isValid()) {
            message = text + L" does not parse: " + parseError(expression) + L".";
            return Zrk::statusInvalidInput;
        }
        std::vector<const Entry*> used;
        bool computable = true;
        for (int i = 0; i < expression.nameCount(); ++i) {
            const Entry* found = holder(key(expression.name(i)));
            if (!found) {
                message = L"There is no parameter " + quoted(key(expression.name(i))) + L".";
                return Zrk::statusInvalidInput;
            }
            used.push_back(found);
            computable = computable && cell(*found).reason == Reason::None;
        }
        if (entry && !used.empty()) {
            const std::wstring loop = loopThrough(*entry, used);
            if (!loop.empty()) {
                message = text + L" would make a loop: " + loop + L".";
                return Zrk::statusInvalidInput;
            }
        }
        // A name without a value is the other parameter's fault, not this text's.
        if (!computable)
            return Zrk::statusOk;
        std::vector<double> values;
        for (const Entry* found : used)
            values.push_back(cell(*found).value);
        double value = 0.0;
        const ZrExpressionFault fault = expression.evaluate(values.data(), value);
        if (fault != ZrExpressionFault::kNone) {
            message = text + L" does not evaluate: " + key(ZrExpressionFaultText(fault)) + L".";
            return Zrk::statusInvalidInput;
        }
        return Zrk::statusOk;
    }

    Zrk::ErrorStatus checkName(const ZrParameter* parameter, const std::wstring& name,
                               std::wstring& message) const {
        if (name.empty()) {
            message = L"A parameter name may not be empty.";
            return Zrk::statusInvalidInput;
        }
        if (hasControlCharacter(name)) {
            message = L"A parameter name may not hold control characters.";
            return Zrk::statusInvalidInput;
        }
        const ZrString text(name.c_str());
        if (!ZrExpression::isName(text)) {
            message = quoted(name) + L" is not a name: use letters, digits and '_'.";
            return Zrk::statusInvalidInput;
        }
        if (ZrExpression::isReservedName(text)) {
            message = quoted(name) + L" is reserved for a function, a constant or a unit.";
            return Zrk::statusInvalidInput;
        }
        auto it = mHolders.find(name);
        if (it != mHolders.end() && parameterOf(it->second) != parameter) {
            message = quoted(name) + L" is taken by another parameter.";
            return Zrk::statusInvalidInput;
        }
        return Zrk::statusOk;
    }

    // Asks each parameter that refers to `entry`'s name whether it takes its
    // expression rewritten for `newName`, as if the rename had happened.
    Zrk::ErrorStatus checkRewrites(Entry& entry, const std::wstring& newName,
                                   std::wstring& message) {
        const Referrers* links = referrersOf(entry.id);
        if (!links || links->empty())
            return Zrk::statusOk;
        std::vector<ZrParameter*> referrers;
        for (const Link& link : *links)
            referrers.push_back(parameterOf(link.entry));
        struct Pending {
            PendingRename& rename;
            ~Pending() { rename = PendingRename(); }
        } pending{mRename};
        mRename = PendingRename{&entry, entry.name, newName};
        const ZrString oldText(entry.name.c_str());
        const ZrString newText(newName.c_str());
        for (ZrParameter* parameter : referrers) {
            const Entry* referrer = find(parameter);
            if (!referrer)
                continue;
            ZrString refusal;
            const Zrk::ErrorStatus status = parameter->validateExpression(
                referrer->expression.renamed(oldText, newText), refusal);
            if (status != Zrk::statusOk) {
                message = L"Renaming " + quoted(entry.name) + L" to " + quoted(newName) +
                          L" would change the expression of " + quoted(key(parameter->getName())) +
                          L", which refuses it: " + key(refusal);
                return status;
            }
        }
        return Zrk::statusOk;
    }
};

ZrExpressionTable::ZrExpressionTable(ZrLengthUnit baseUnit) : mpStore(new Store(baseUnit)) {}

ZrExpressionTable::~ZrExpressionTable() {
    delete mpStore;
}

ZrLengthUnit ZrExpressionTable::baseUnit() const {
    return mpStore->mBaseUnit;
}

Zrk::ErrorStatus ZrExpressionTable::validateName(ZrParameter* parameter, const ZrString& newName,
                                                 ZrString& message) {
    std::wstring text;
    const std::wstring name = key(newName);
    Zrk::ErrorStatus status = mpStore->checkName(parameter, name, text);
    Store::Entry* entry = mpStore->find(parameter);
    if (status == Zrk::statusOk && entry && name != entry->name)
        status = mpStore->checkRewrites(*entry, name, text);
    if (status != Zrk::statusOk)
        message = text.c_str();
    return status;
}

Zrk::ErrorStatus ZrExpressionTable::validateExpression(ZrParameter* parameter,
                                                       const ZrString& newExpression,
                                                       ZrString& message) {
    ZrExpression expression = ZrExpression::parse(newExpression, mpStore->mBaseUnit);
    std::wstring text;
    const Zrk::ErrorStatus status =
        mpStore->checkExpression(mpStore->find(parameter), expression, text);
    if (status != Zrk::statusOk) {
        message = text.c_str();
        return status;
    }
    mpStore->mpValidated = parameter;
    mpStore->mValidated = std::move(expression);
    return Zrk::statusOk;
}

void ZrExpressionTable::nameStored(ZrParameter* parameter) {
    Store& store = *mpStore;
    std::vector<Store::Id>& roots = store.mPendingRoots;
    Store::Entry& entry = store.track(parameter, roots);
    const std::wstring oldName = entry.name;
    const std::wstring newName = key(parameter->getName());
    if (oldName != newName) {
        // Who refers to the old name, taken before the name changes hands.
        std::vector<Store::Tracked> referrers;
        if (const Store::Referrers* links = store.referrersOf(entry.id))
            for (const Store::Link& link : *links)
                referrers.push_back(store.trackedOf(link.entry));
        store.release(entry, roots);
        store.claim(entry, newName, roots);
        // The rewrites leave every value as it was: compute once, after all of them.
        struct Batch {
            int& depth;
            ~Batch() { --depth; }
        } batch{++store.mBatch};
        const ZrString oldText(oldName.c_str());
        for (const Store::Tracked& referrer : referrers)
            if (store.stillTracks(referrer))
                referrer.parameter->setExpression(store.mEntries[referrer.entry].expression.renamed(
                    oldText, parameter->getName()));
    }
    store.flush();
}

void ZrExpressionTable::expressionStored(ZrParameter* parameter) {
    Store& store = *mpStore;
    Store::Entry& entry = store.track(parameter, store.mPendingRoots);
    ZrExpression expression;
    if (store.mpValidated == parameter && store.mValidated.text() == parameter->getExpression())
        expression = std::move(store.mValidated);
    else
        expression = ZrExpression::parse(parameter->getExpression(), store.mBaseUnit);
    store.mpValidated = nullptr;
    store.setExpression(entry, std::move(expression));
    store.mPendingRoots.push_back(entry.id);
    store.flush();
}

void ZrExpressionTable::remove(const ZrArray<ZrParameter*>& parameters) {
    Store& store = *mpStore;
    for (ZrParameter* parameter : parameters) {
        auto it = store.mIds.find(parameter);
        if (it == store.mIds.end())
            continue;
        Store::Entry& entry = store.mEntries[it->second];
        store.release(entry, store.mPendingRoots);
        store.unlink(entry);
        for (int i = 0; i < entry.expression.nameCount(); ++i)
            store.prune(key(entry.expression.name(i)));
        ++store.mRemovals;
        if (store.mpValidated == parameter)
            store.mpValidated = nullptr;
        store.mIds.erase(it);
        store.freeEntry(entry);
    }
    // No entry is made meanwhile, so a free id is one of the gone ones.
    std::erase_if(store.mPendingRoots,
                  [&](Store::Id id) { return store.parameterOf(id) == nullptr; });
    store.flush();
}

Zrk::ErrorStatus ZrExpressionTable::checkDeletion(const ZrArray<ZrParameter*>& leaving,
                                                  ZrString& message) const {
    const std::unordered_set<const ZrParameter*, ZrExpressionCode::PointerHash> gone(
        leaving.begin(), leaving.end());
    for (const ZrParameter* parameter : leaving) {
        const Store::Entry* entry = mpStore->find(parameter);
        const Store::Referrers* links = entry ? mpStore->referrersOf(entry->id) : nullptr;
        if (!links)
            continue;
        for (const Store::Link& link : *links) {
            const Store::Entry& referrer = mpStore->mEntries[link.entry];
            if (!gone.count(mpStore->parameterOf(referrer.id))) {
                message =
                    (quoted(referrer.name) + L" still uses " + quoted(entry->name) + L".").c_str();
                return Zrk::statusInvalidInput;
            }
        }
    }
    return Zrk::statusOk;
}

ZrParameter* ZrExpressionTable::find(const ZrString& name) const {
    auto it = mpStore->mHolders.find(key(name));
    return it == mpStore->mHolders.end() ? nullptr : mpStore->parameterOf(it->second);
}

void ZrExpressionTable::getReferrers(const ZrParameter* parameter,
                                     ZrArray<ZrParameter*>& referrers) const {
    referrers.setLogicalLength(0);
    const Store::Entry* entry = mpStore->find(parameter);
    const Store::Referrers* links = entry ? mpStore->referrersOf(entry->id) : nullptr;
    if (links)
        for (const Store::Link& link : *links)
            referrers.append(mpStore->parameterOf(link.entry));
}

bool ZrExpressionTable::value(const ZrParameter* parameter, double& value) const {
    const Store::Entry* entry = mpStore->find(parameter);
    if (!entry || mpStore->cell(*entry).reason != Reason::None)
        return false;
    value = mpStore->cell(*entry).value;
    return true;
}

Zrk::ErrorStatus ZrExpressionTable::getValue(const ZrParameter* parameter,
                                             ZrDbEvalVariant& value) const {
    double number = 0.0;
    if (!this->value(parameter, number))
        return Zrk::statusInvalidInput;
    value = number;
    value.setResultType(ZrDb::kResultReal);
    return Zrk::statusOk;
}

ZrString ZrExpressionTable::valueText(const ZrParameter* parameter) const {
    ZrDbEvalVariant value;
    if (getValue(parameter, value) == Zrk::statusOk)
        return zrdbEvalVariantToString(value);
    return (L"#error: " + key(errorReason(parameter))).c_str();
}

ZrString ZrExpressionTable::errorReason(const ZrParameter* parameter) const {
    const Store::Entry* entry = mpStore->find(parameter);
    // A parameter the table has not seen yet has the empty expression.
    const std::wstring reason = entry ? mpStore->reasonText(*entry) : parseError(ZrExpression());
    return reason.c_str();
}
