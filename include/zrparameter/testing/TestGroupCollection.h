// TestGroupCollection.h - a group collection whose hooks answer as a test scripts them.
//
// By default a group name's index is its place in the list (getGroupNameIndex
// refuses a name that is not listed). Numbered as they come, as plug-ins
// number theirs, a group gets the next number from 1 when it is added, a new
// one when it is added again after its deletion, and keeps its own through a
// rename (a rename of an unlisted group numbers the new name). The add, delete
// and rename hooks answer `answer` (statusOk: accept; a refusal leaves the
// numbers alone) and, given a log, record themselves there as "add(B)",
// "delete(B)" and "rename(A,D)". setGroups replaces the whole list as a plug-in
// does through setParameterGroupsInternal, numbering nothing; names() reads it
// as "A,B,C".
#pragma once

#include <zrparameter/collections/ZrParameterGroupCollection.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace ZrTest {

class TestGroupCollection : public ZrParameterGroupCollection {
public:
    enum class Numbering { byPlace, asTheyCome };

    explicit TestGroupCollection(std::vector<std::string>* log = nullptr,
                                 Numbering numbering = Numbering::byPlace);
    explicit TestGroupCollection(Numbering numbering);

    Zrk::ErrorStatus getGroupNameIndex(const ZrString& name, short& index) const override;
    Zrk::ErrorStatus addParameterGroupInternal(const ZrString& name) override;
    Zrk::ErrorStatus deleteParameterGroupInternal(const ZrString& name) override;
    Zrk::ErrorStatus renameParameterGroupInternal(const ZrString& oldName,
                                                  const ZrString& newName) override;

    Zrk::ErrorStatus setGroups(std::initializer_list<const wchar_t*> names);
    std::string names() const;
    // The index of `name`, or -1 when it has none.
    short indexOf(const wchar_t* name) const;

    Zrk::ErrorStatus answer = Zrk::statusOk;

private:
    Zrk::ErrorStatus record(const std::string& line);
    bool numbersAsTheyCome() const { return mNumbering == Numbering::asTheyCome; }

    std::vector<std::string>* mpLog;
    Numbering mNumbering;
    std::map<std::wstring, short> mNumbers; // numbered as they come only
    short mNext = 1;
};

} // namespace ZrTest
