/*
 * Checks the runtime class descriptors: each class has one descriptor, linked to its parent's, and
 * the kind tests walk that chain upwards. TestMarker adds a level below ZrDbEntity, so the chain
 * is also tested for a class defined outside the library. Descriptors are compared by address,
 * which works only while desc() returns the same object on every call.
 */
#include <zrparameter/platform/ZrDbObject.h>
#include <zrparameter/platform/ZrRxObject.h>

#include <gtest/gtest.h>

namespace {

class TestMarker : public ZrDbEntity {
    ZR_RX_DECLARE_MEMBERS(TestMarker);
};
// The second argument names the parent and has to match the C++ base class, since myParent() and
// isDerivedFrom() answer from it.
ZR_RX_DEFINE_MEMBERS(TestMarker, ZrDbEntity)

TEST(ZrRxClass, DescriptorsFormTheClassChain) {
    EXPECT_EQ(TestMarker::desc()->myParent(), ZrDbEntity::desc());
    EXPECT_EQ(ZrDbEntity::desc()->myParent(), ZrDbObject::desc());
    EXPECT_EQ(ZrDbObject::desc()->myParent(), ZrRxObject::desc());
    EXPECT_EQ(ZrRxObject::desc()->myParent(), nullptr);
    EXPECT_EQ(TestMarker::desc(), TestMarker::desc());
    EXPECT_EQ(TestMarker::desc()->name(), ZrString(L"TestMarker"));
    EXPECT_EQ(ZrDbEntity::desc()->name(), ZrString(L"ZrDbEntity"));
}

TEST(ZrRxClass, IsDerivedFromFollowsParentsOnly) {
    struct Case {
        const ZrRxClass* cls;
        const ZrRxClass* other;
        bool derived;
    };
    // A class counts as derived from itself, a parent never from its child, and a null class gives
    // false.
    const Case cases[] = {
        {TestMarker::desc(), TestMarker::desc(), true},
        {TestMarker::desc(), ZrDbEntity::desc(), true},
        {TestMarker::desc(), ZrRxObject::desc(), true},
        {ZrDbObject::desc(), ZrDbEntity::desc(), false},
        {ZrRxObject::desc(), TestMarker::desc(), false},
        {TestMarker::desc(), nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cls->isDerivedFrom(c.other), c.derived)
            << c.cls->name().toUtf8() << " from " << (c.other ? c.other->name().toUtf8() : "null");
}

TEST(ZrRxObject, IsAAnswersTheDynamicClass) {
    TestMarker marker;
    ZrDbEntity entity;
    const ZrRxObject* asRoot = &marker;
    EXPECT_EQ(asRoot->isA(), TestMarker::desc());
    EXPECT_EQ(static_cast<const ZrRxObject&>(entity).isA(), ZrDbEntity::desc());
    EXPECT_TRUE(asRoot->isKindOf(ZrDbObject::desc()));
    EXPECT_FALSE(entity.isKindOf(TestMarker::desc()));
    EXPECT_TRUE(asRoot->isA()->isDerivedFrom(ZrDbEntity::desc()));
}

} // namespace
