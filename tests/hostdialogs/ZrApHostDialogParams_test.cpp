/*
 * Checks that a family of dialog parameter classes keeps its host value through copies and moves,
 * answers run-time casts by its declared hierarchy and takes its storage from the host heap. The
 * table kFamily turns each class into a row of function pointers to template instantiations, so
 * most checks loop over rows and need no class by name. Expected cast results come from walking
 * the base names in that table. The heap tests install a scripted heap for their own scope, then
 * read what it recorded.
 */
#include <zrparameter/ZrParameters.h>
#include <zrparameter/testing/ScriptedHeapServices.h>

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string_view>
#include <utility>

namespace {

// One row per record class, with the direct base the host declares for it;
// written out here so that the library's own family list is checked, not reused.
struct Member {
    // Views a whole string literal, so name.data() is null-terminated and can be passed on as a C
    // string.
    std::wstring_view name;
    // Matched against the name of another row. The root's base, ZrRxObject, has no row, and that
    // ends the walk in derivesFrom.
    std::wstring_view base;
    ZrRxClass* (*desc)();
    ZrApHostDialogParams* (*make)(std::uintptr_t hostData);
    ZrRxObject* (*cast)(const ZrRxObject* object);
    void (*expectCopiesKeepValue)();
};

// The caller owns the result and may delete it through a base pointer, as the tests below do.
template <typename C> ZrApHostDialogParams* make(std::uintptr_t hostData) {
    return new C(hostData);
}

template <typename C> ZrRxObject* castTo(const ZrRxObject* object) {
    return C::cast(object);
}

// Every copying form gives the source's value and a C, and leaves the source as it was.
template <typename C> void expectCopiesKeepValue() {
    // Differs from the 0, 1 and 2 that the other objects start with, so an assignment that did
    // nothing would show.
    const std::uintptr_t value = 0x5eed;
    C source(value);
    C copied(source);
    // The source is read again after this move, and after the one below, because a move here has
    // to behave like a copy.
    C moved(std::move(source));
    C copyAssigned(1);
    copyAssigned = source;
    C moveAssigned(2);
    moveAssigned = std::move(source);
    for (const C* result : {&copied, &moved, &copyAssigned, &moveAssigned}) {
        EXPECT_EQ(result->hostData(), value);
        // Catches a copy that carries the value but reports another class of the family, such as
        // its base.
        EXPECT_EQ(result->isA(), C::desc());
    }
    EXPECT_EQ(source.hostData(), value);
    EXPECT_EQ(C().hostData(), 0u);
}

// L"" #C joins an empty wide literal to the stringised class name, which gives one wide literal.
// The same two arguments thus supply both the names and the template instantiations, so they
// cannot drift apart.
#define MEMBER(C, Base)                                                                            \
    { L"" #C, L"" #Base, &C::desc, &make<C>, &castTo<C>, &expectCopiesKeepValue<C> }

const Member kFamily[] = {
    MEMBER(ZrApHostDialogParams, ZrRxObject),
    MEMBER(ZrApPartialOpenDialogParamsBase, ZrApHostDialogParams),
    MEMBER(ZrApPartialLoadDialogParams, ZrApPartialOpenDialogParamsBase),
    MEMBER(ZrApPartialOpenDialogParams, ZrApPartialOpenDialogParamsBase),
    MEMBER(ZrAp3DPrintingDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApAnnoSelectScaleDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApZmxAppDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApBlockPropertyTableDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApBoundaryDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApCloudFolderBrowseDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApColorDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApCreatePlotProgressDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApDigitalSignatureConcernDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApDraggerLDimDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApDwgInitialViewDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApFileSecurityConcernDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApFileSelectDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApFontSelectDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApGetValidBlockNameDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApHatchPatternDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApHatchPatternStyleDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApInfoBalloonDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApLayerPickerDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApLayerPlotStyleDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApLayoutFromTemplateDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApLineWeightDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApLoftSettingsDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApNewDrawingDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApPathAccessRequestDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApPlotStyleDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApProxyInfoDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApReinitDeviceDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApResetSysvarMonitorDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApSaveModifiedDrawingDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApTabbedHostDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApTemplateDescDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApTrueColorDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApUcsIconDialogParams, ZrApHostDialogParams),
    MEMBER(ZrApUcsManDialogParams, ZrApHostDialogParams),
};

#undef MEMBER

// Returns a pointer into kFamily itself, so callers may compare rows by address. A name without a
// row gives null.
const Member* find(std::wstring_view name) {
    for (const Member& member : kFamily)
        if (member.name == name)
            return &member;
    return nullptr;
}

// True when `derived` is `base` or reaches it through the table's base chain.
bool derivesFrom(const Member& derived, const Member& base) {
    // ZrApPartialLoadDialogParams steps to ZrApPartialOpenDialogParamsBase, then to
    // ZrApHostDialogParams, and then find(L"ZrRxObject") gives null and the loop ends. The first
    // step compares the row with itself, so a class counts as derived from itself.
    for (const Member* member = &derived; member; member = find(member->base))
        if (member == &base)
            return true;
    return false;
}

// A run-time object that names no class.
class Unclassed : public ZrRxObject {
public:
    // A cast that used the descriptor without checking it would dereference null here.
    ZrRxClass* isA() const override { return nullptr; }
};

} // namespace

TEST(ZrApHostDialogParams, CastIsNonNullExactlyForTheClassAndItsDescendants) {
    for (const Member& actual : kFamily) {
        SCOPED_TRACE(actual.name.data());
        // Ties the row to the class it describes: the name registered at run time must equal the
        // one spelled in the table.
        EXPECT_EQ(actual.desc()->name().compare(actual.name.data()), 0);
        std::unique_ptr<ZrRxObject> object(actual.make(7));
        for (const Member& wanted : kFamily) {
            SCOPED_TRACE(wanted.name.data());
            // Runs for every pair of rows. A ZrApPartialLoadDialogParams object must come back
            // unchanged from its own cast and those of its two ancestors, and as null from its
            // sibling ZrApPartialOpenDialogParams.
            EXPECT_EQ(wanted.cast(object.get()),
                      derivesFrom(actual, wanted) ? object.get() : nullptr);
        }
    }
}

TEST(ZrApHostDialogParams, CastRejectsNullAndObjectsOutsideTheFamily) {
    // Has a class descriptor, but one outside the family, while the unclassed object below has
    // none. Together with null they cover three different ways for a cast to fail.
    const ZrDbEntity entity;
    const Unclassed unclassed;
    for (const Member& wanted : kFamily) {
        SCOPED_TRACE(wanted.name.data());
        EXPECT_EQ(wanted.cast(nullptr), nullptr);
        EXPECT_EQ(wanted.cast(&entity), nullptr);
        EXPECT_EQ(wanted.cast(&unclassed), nullptr);
    }
}

TEST(ZrApHostDialogParams, CopiesAndMovesKeepTheValueAndTheSource) {
    for (const Member& member : kFamily) {
        SCOPED_TRACE(member.name.data());
        member.expectCopiesKeepValue();
    }
}

TEST(ZrApHostDialogParams, TemplateDescriptionDefaultsToNoParentWindow) {
    int window = 0;
    // Any distinct non-null address serves as a handle, since the test just compares its integer
    // value.
    const HWND parent = reinterpret_cast<HWND>(&window);
    EXPECT_EQ(ZrApTemplateDescDialogParams(parent).hostData(),
              reinterpret_cast<std::uintptr_t>(parent));
    EXPECT_EQ(ZrApTemplateDescDialogParams().hostData(),
              ZrApTemplateDescDialogParams(HWND(nullptr)).hostData());
}

TEST(ZrApHostDialogParams, StorageComesFromAndGoesBackToTheHostHeap) {
    ZrTest::ScriptedHeapServices heap;
    ZrHost::ScopedInstall<ZrHost::HeapServices> installed(heap);
    int count = 0;
    for (const Member& member : kFamily) {
        SCOPED_TRACE(member.name.data());
        ZrRxObject* object = member.make(3);
        // Noted before the delete, so that the address given back can be compared with the one
        // handed out.
        void* storage = heap.lastAllocated;
        EXPECT_GE(heap.lastSize, sizeof(ZrApHostDialogParams));
        // Deletes through the ZrRxObject base, so the match below also shows that destruction and
        // release follow the object's real class.
        delete object;
        EXPECT_EQ(heap.lastReleased, storage);
        ++count;
    }
    // An array goes through the array forms of new and delete. Its two elements share one
    // allocation, hence count + 1 below rather than count + 2.
    ZrApColorDialogParams* array = new ZrApColorDialogParams[2];
    EXPECT_EQ(array[1].hostData(), 0u);
    delete[] array;
    EXPECT_EQ(heap.allocations, count + 1);
    EXPECT_EQ(heap.releases, count + 1);
    EXPECT_FALSE(heap.sawNonNullHeap);
}

TEST(ZrApHostDialogParams, AnExhaustedHostHeapThrowsInsteadOfBuildingAtNull) {
    ZrTest::ScriptedHeapServices heap;
    ZrHost::ScopedInstall<ZrHost::HeapServices> installed(heap);
    heap.failNext = true;
    // If the allocation wrongly succeeded, the delete would free the object; when it throws, the
    // delete is not reached. Nothing was handed out, so no release may follow.
    EXPECT_THROW(delete new ZrApColorDialogParams(), std::bad_alloc);
    EXPECT_EQ(heap.releases, 0);
}
