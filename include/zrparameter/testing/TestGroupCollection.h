// TestGroupCollection.h - a group collection whose hooks answer as a test scripts them.
//
// A group name's index is its place in the list (getGroupNameIndex refuses a
// name that is not listed). The add, delete and rename hooks answer `answer`
// (statusOk: accept) and, given a log, record themselves there as "add(B)",
// "delete(B)" and "rename(A,D)". setGroups replaces the whole list as a
// plug-in does through setParameterGroupsInternal; names() reads it as "A,B,C".
#pragma once

#include <zrparameter/collections/ZrParameterGroupCollection.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace ZrTest {

class TestGroupCollection : public ZrParameterGroupCollection {
public:
    explicit TestGroupCollection(std::vector<std::string>* log = nullptr);

    Zrk::ErrorStatus getGroupNameIndex(const ZrString& name, short& index) const override;
    Zrk::ErrorStatus addParameterGroupInternal(const ZrString& name) override;
    Zrk::ErrorStatus deleteParameterGroupInternal(const ZrString& name) override;
    Zrk::ErrorStatus renameParameterGroupInternal(const ZrString& oldName,
                                                  const ZrString& newName) override;

    Zrk::ErrorStatus setGroups(std::initializer_list<const wchar_t*> names);
    std::string names() const;

    Zrk::ErrorStatus answer = Zrk::statusOk;

private:
    Zrk::ErrorStatus record(const std::string& line);

    std::vector<std::string>* mpLog;
};

} // namespace ZrTest
